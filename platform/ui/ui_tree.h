#pragma once
// The UI tree of one canvas: its active objects in pre-order (parents before children, siblings in
// order) with the components the UI needs, found again only when the structure changes. A pass
// does only what changed since the last one, as the objects' change marks (GameObject::ui_marks)
// tell: nothing when nothing changed; the structure checked again only below marked objects
// (object and component identity through handles, so a destroyed object is never mistaken for a
// new one at the same address; no casts); layout run again when a marked object is laid out by one
// or holds one; otherwise only the rects of marked subtrees computed again, or all of them when the
// canvas moved on the screen. The public settings of canvas groups, layout groups, fitters and
// layout elements are compared with what the last pass used. Reading rects, drawing and
// raycasting then use the nodes.

#include <cstdint>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/ui/ui_node.h"

namespace platform {

class Component;
class GameObject;
class TextMeasurer;

// Where a canvas's root sits: its size and pivot in canvas units and the map to the screen.
struct CanvasFrame {
  Vec2 root_size;
  Vec2 root_pivot_pos;
  Vec2 root_scale{1, 1};
  CanvasToScreen map;
  friend bool operator==(const CanvasFrame&, const CanvasFrame&) = default;
};

class UiTree {
 public:
  UiTree() = default;
  // A copied canvas builds its own tree.
  UiTree(const UiTree&) {}
  UiTree& operator=(const UiTree&) { return *this; }

  // Brings the tree up to date for `root` and computes layout and rects.
  void refresh(GameObject& root, const CanvasFrame& frame, const TextMeasurer& measurer);
  // Forgets the structure; the next refresh rebuilds it.
  void invalidate() { nodes_.clear(); }

  // What passes did (for tests): full rebuilds, layouts run, and node rects computed.
  int layout_count() const { return layouts_; }
  long rects_computed() const { return rects_computed_; }

  const std::vector<UiNode>& nodes() const { return nodes_; }
  const CanvasFrame& frame() const { return frame_; }
  // The node index of an object, or -1.
  int find(const GameObject& obj) const;
  // Nodes whose graphic takes a hit at a screen point, top-most first (appended to `out`).
  void raycast(Vec2 screen, std::vector<int>& out) const;

  int rebuild_count() const { return rebuilds_; }

 private:
  // The settings of a node's canvas group, layout group, fitter and layout element, as a pass used them.
  struct Watched {
    int node = 0;
    float values[10] = {};
    uint32_t flags = 0;
    friend bool operator==(const Watched&, const Watched&) = default;
  };
  Watched watch(int node) const;
  bool watched_changed() const;
  bool structure_holds() const;
  bool node_matches(size_t i) const;
  void build(GameObject& obj, int parent);
  void finish_build();
  void size_axis(int i, int axis);
  void layout_axis(int axis, const TextMeasurer& m);
  float preferred(int i, int axis, const TextMeasurer& m);
  void place_children(int i, int axis);
  void set_axis(int i, int axis, float offset, float size);
  void compute_rects(int first, int end);
  void size_all();

  std::vector<UiNode> nodes_;
  std::vector<Handle<Component>> comps_;  // snapshot of each node's components, by comp_first
  std::vector<int> scratch_;
  std::vector<Watched> watched_;
  std::vector<uint8_t> holds_layout_;  // per node: a layout group or fitter in its subtree
  CanvasFrame frame_;
  const TextMeasurer* measurer_ = nullptr;
  bool has_layout_ = false;  // any layout group or fitter in the tree
  int rebuilds_ = 0, layouts_ = 0;
  long rects_computed_ = 0;
};

}  // namespace platform
