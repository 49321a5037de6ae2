/*
 * Keeps a canvas's settings, its place among the others and its mapping to the screen. When
 * enabled, a canvas looks up the scene's EventSystem and registers with it; a later change of sort
 * order or mode asks that system to place it again, and disabling takes it out. The event system
 * calls frame() on each refresh to get the root's size, pivot position and unit-to-pixel map.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_fields.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, 2> kRenderModes = {"ScreenSpaceOverlay", "WorldSpace"};
}

EventSystem* Canvas::event_system() const { return system_.get(); }

void Canvas::set_sort_order(int order) {
  if (order == sort_order_) return;
  sort_order_ = order;
  if (EventSystem* es = system_.get()) es->place_canvas(*this);
}

void Canvas::set_render_mode(RenderMode m) {
  if (m == render_mode_) return;
  render_mode_ = m;
  if (EventSystem* es = system_.get()) es->place_canvas(*this);
}

// Collects the sibling stamps from this object up to the root and reverses them, so that keys
// compare from the root down and a parent's key, being a prefix, sorts before its children's.
// nested_ is taken again too, since a new parent can put the canvas inside another.
void Canvas::take_order_key() {
  order_key_.clear();
  for (const GameObject* o = &game_object(); o; o = o->parent()) order_key_.push_back(o->sibling_stamp());
  std::reverse(order_key_.begin(), order_key_.end());
  const GameObject* parent = game_object().parent();
  nested_ = parent && parent->get_component_in_parent<Canvas>() != nullptr;
}

float Canvas::effective_scale(Vec2 screen) const {
  if (reference_resolution_.x > 0 && reference_resolution_.y > 0 && screen.x > 0 && screen.y > 0) {
    const float lw = std::log2(screen.x / reference_resolution_.x);
    const float lh = std::log2(screen.y / reference_resolution_.y);
    const float m = match_ < 0 ? 0 : (match_ > 1 ? 1 : match_);
    // Blends in log space, so that opposite ratios cancel out: a 200x50 screen on a 100x100
    // reference gives lw 1 and lh -1, and with match 0.5 the scale is 1.
    return std::exp2(lw + (lh - lw) * m);
  }
  return scale_factor_ > 0 ? scale_factor_ : 1;
}

bool Canvas::frame(Vec2 screen, CanvasFrame& out, Camera* main_camera) const {
  const GameObject& obj = game_object();
  if (render_mode_ == RenderMode::ScreenSpaceOverlay) {
    const float s = effective_scale(screen);
    out.root_size = {screen.x / s, screen.y / s};
    const Vec2 pivot = obj.rect().pivot;
    out.root_pivot_pos = {pivot.x * out.root_size.x, pivot.y * out.root_size.y};
    out.root_scale = {1, 1};
    out.map = {{s, s}, {0, 0}};
    return true;
  }
  Camera* cam = world_camera.get();
  if (!cam) cam = main_camera ? main_camera : Camera::main(scene());
  if (!cam) return false;
  const Vec3 p = obj.position();
  // Projects two points one unit apart on both axes at the canvas's depth: their difference is the
  // pixels per unit, and the first is the pixel where x 0, y 0 lands.
  const Vec3 a = cam->world_to_screen({0, 0, p.z});
  const Vec3 b = cam->world_to_screen({1, 1, p.z});
  out.map = {{b.x - a.x, b.y - a.y}, {a.x, a.y}};
  out.root_size = obj.rect().size;
  out.root_pivot_pos = p.xy();
  const Vec3 ls = obj.lossy_scale();
  out.root_scale = {ls.x, ls.y};
  return true;
}

void Canvas::describe(Fields& f) {
  enum_field(f, "renderMode", render_mode_, kRenderModes);
  f.number("scaleFactor", scale_factor_);
  f.vec2("referenceResolution", reference_resolution_);
  f.number("matchWidthOrHeight", match_);
  f.integer("sortOrder", sort_order_);
  f.boolean("raycast", raycast_);
  f.ref("worldCamera", world_camera, Optional);
}

void Canvas::on_enable() {
  const GameObject* parent = game_object().parent();
  nested_ = parent && parent->get_component_in_parent<Canvas>() != nullptr;
  EventSystem* es = EventSystem::find(scene());
  system_ = es;
  // Without an event system the canvas stays unregistered until one is enabled and collects it in
  // its own on_enable.
  if (es) es->register_canvas(*this);
}

void Canvas::on_disable() {
  if (EventSystem* es = system_.get()) es->unregister_canvas(*this);
  tree_.invalidate();
}

void CanvasGroup::describe(Fields& f) {
  f.number("alpha", alpha);
  f.boolean("interactable", interactable);
  f.boolean("blocksRaycasts", blocks_raycasts);
  f.boolean("ignoreParentGroups", ignore_parent_groups);
}

Canvas* root_canvas_of(const GameObject& obj) {
  Canvas* found = nullptr;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    // Overwrites found on the way up, so the outermost enabled canvas wins.
    if (Canvas* c = o->get_component<Canvas>(); c && c->enabled()) found = c;
  }
  return found;
}

}  // namespace platform
