#pragma once
// Canvas: the root of a UI tree. CanvasGroup: alpha and pointer rules for a subtree. RectMask: clips
// its children to its rect.
//
// A screen-space canvas covers the screen; its units are pixels divided by the scale factor (or, with
// a reference resolution, by the factor that fits that resolution to the screen). A world-space
// canvas is a rect in world units at its object's position, shown through its camera (the main
// camera unless one is set). Canvases draw and take pointer hits by sort order, then hierarchy
// order; every screen-space canvas is above every world-space one. A canvas inside another canvas is
// part of the outer one.
//
// Canvases register with the scene's EventSystem when enabled; the event system lives on a root
// object (found by scanning the roots in order, so create it early). A canvas takes its place in the
// drawing order when it registers or its sort order or mode changes; the order is taken again only
// when siblings are reordered or objects change parents.

#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/ui_tree.h"

namespace platform {

class EventSystem;

class Canvas : public ComponentOf<Canvas> {
 public:
  enum class RenderMode : uint8_t { ScreenSpaceOverlay, WorldSpace };

  RenderMode render_mode() const { return render_mode_; }
  void set_render_mode(RenderMode m);
  float scale_factor() const { return scale_factor_; }
  void set_scale_factor(float s) { scale_factor_ = s > 0 ? s : 1; }
  // With a reference resolution (both above 0) the scale follows the screen: width, height or a
  // blend in between by match (0 = width, 1 = height), like a scaler for phone screens.
  Vec2 reference_resolution() const { return reference_resolution_; }
  void set_reference_resolution(Vec2 r, float match = 0.5f) {
    reference_resolution_ = r;
    match_ = match;
  }
  int sort_order() const { return sort_order_; }
  void set_sort_order(int order);
  // Whether this canvas's graphics take pointer hits at all.
  bool raycast() const { return raycast_; }
  void set_raycast(bool on) { raycast_ = on; }
  Handle<Camera> world_camera;  // world-space canvases: the camera they are seen through

  // The factor from canvas units to pixels on a screen of this size (screen-space canvases).
  float effective_scale(Vec2 screen) const;
  // The factor of the last canvas pass (pixels per canvas unit), what pointer movement is divided
  // by to move things in canvas units.
  float current_scale() const { return tree_.frame().map.scale.x != 0 ? tree_.frame().map.scale.x : 1; }
  // How the root sits on a screen of this size; false when it cannot be shown (a world canvas
  // without a camera). `main_camera` is what a world canvas without its own camera uses (looked
  // up when not given).
  bool frame(Vec2 screen, CanvasFrame& out, Camera* main_camera = nullptr) const;

  UiTree& tree() { return tree_; }
  const UiTree& tree() const { return tree_; }
  // The event system this canvas registered with, if any.
  EventSystem* event_system() const;
  bool nested() const { return nested_; }

  // Fields: "renderMode" ("ScreenSpaceOverlay" | "WorldSpace"), "scaleFactor", "referenceResolution",
  // "matchWidthOrHeight", "sortOrder", "raycast", "worldCamera".
  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class EventSystem;
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  float scale_factor_ = 1;
  Vec2 reference_resolution_{0, 0};
  float match_ = 0.5f;
  int sort_order_ = 0;
  bool raycast_ = true;

  UiTree tree_;
  Handle<EventSystem> system_;
  bool nested_ = false;
  // Hierarchy order: the sibling stamps from the root down, taken at registration and again when
  // the scene's sibling order changes.
  std::vector<uint64_t> order_key_;
  void take_order_key();
};

class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;              // multiplies the alpha of everything below
  bool interactable = true;     // false: no selectable below reacts
  bool blocks_raycasts = true;  // false: nothing below takes pointer hits
  bool ignore_parent_groups = false;

  // Fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
  void describe(Fields& f) override;
};

class RectMask : public ComponentOf<RectMask> {
 public:
  void describe(Fields& f) override { (void)f; }
};

// The top-most canvas above or on an object (the one whose tree holds it), or nullptr.
Canvas* root_canvas_of(const GameObject& obj);

}  // namespace platform
