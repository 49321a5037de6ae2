#pragma once
// The UI tree of one canvas: its active objects in pre-order (parents before children, siblings in
// order) with the components the UI needs, found again only when the structure changes. Every pass
// checks the structure against the tree (object and component identity through handles, so a
// destroyed object is never mistaken for a new one at the same address; no casts), runs the layout
// groups and computes the rects; reading rects, drawing and raycasting then use the nodes.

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

  const std::vector<UiNode>& nodes() const { return nodes_; }
  const CanvasFrame& frame() const { return frame_; }
  // The node index of an object, or -1.
  int find(const GameObject& obj) const;
  // Nodes whose graphic takes a hit at a screen point, top-most first (appended to `out`).
  void raycast(Vec2 screen, std::vector<int>& out) const;

  int rebuild_count() const { return rebuilds_; }

 private:
  bool matches(const GameObject& obj, size_t& cursor) const;
  void build(GameObject& obj, int parent);
  void size_axis(int i, int axis);
  void layout_axis(int axis, const TextMeasurer& m);
  float preferred(int i, int axis, const TextMeasurer& m);
  void place_children(int i, int axis);
  void set_axis(int i, int axis, float offset, float size);
  void compute_rects();

  std::vector<UiNode> nodes_;
  std::vector<Handle<Component>> comps_;  // snapshot of each node's components, by comp_first
  std::vector<int> scratch_;
  CanvasFrame frame_;
  bool has_layout_ = false;  // any layout group or fitter in the tree
  int rebuilds_ = 0;
};

}  // namespace platform
