/*
 * Slides a content object behind a viewport without letting its edges leave a gap. Dragging, the
 * wheel and the position setters each take a fresh Frame, turn their input into a canvas-space
 * offset and pass it to move_content, which limits it, writes the content's anchored position and
 * raises the event. No scroll position is stored: normalized_position derives it from the two
 * rects.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {

// The viewport and content rects (canvas space, scaled) and the content's parent scale.
struct ScrollView::Frame {
  Rect view;
  Rect content;
  Vec2 parent_scale{1, 1};
  Vec2 map_scale{1, 1};
};

// Fails without content, when the content has no parent node, when the viewport is not in the same
// canvas tree, or when the parent scale has a zero, which move_content would divide by.
bool ScrollView::frame(Frame& out) {
  GameObject* c = content.get();
  GameObject* v = viewport ? viewport.get() : &game_object();
  if (!c || !v) return false;
  Canvas* canvas = nullptr;
  const UiNode* cn = ui_node(*c, &canvas);
  if (!cn || cn->parent < 0) return false;
  out.content = cn->rect;
  const UiNode& parent = canvas->tree().nodes()[static_cast<size_t>(cn->parent)];
  out.parent_scale = parent.scale;
  out.map_scale = canvas->tree().frame().map.scale;
  const int vi = canvas->tree().find(*v);
  if (vi < 0) return false;
  out.view = canvas->tree().nodes()[static_cast<size_t>(vi)].rect;
  return out.parent_scale.x != 0 && out.parent_scale.y != 0;
}

// Moves the content by a canvas-space offset, kept so that it covers the viewport where it can;
// content smaller than the viewport is held at the viewport's top-left.
void ScrollView::move_content(Frame& f, Vec2 d) {
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  Rect r = f.content;
  r.x += d.x;
  r.y += d.y;
  // With a viewport at 0, 100 wide, and content 300 wide, r.x stays within -200..0. Y grows
  // upwards, so top-left for small content means matching top edges, not equal y.
  if (r.w <= f.view.w) r.x = f.view.x;
  else if (r.x > f.view.x) r.x = f.view.x;
  else if (r.right() < f.view.right()) r.x = f.view.right() - r.w;
  if (r.h <= f.view.h) r.y = f.view.top() - r.h;
  else if (r.top() < f.view.top()) r.y = f.view.top() - r.h;
  else if (r.y > f.view.y) r.y = f.view.y;
  // A locked axis gets its old coordinate back, because the limits above can shift it even for a
  // zero offset.
  if (!horizontal) r.x = f.content.x;
  if (!vertical) r.y = f.content.y;
  const Vec2 moved{r.x - f.content.x, r.y - f.content.y};
  if (moved.x == 0 && moved.y == 0) return;
  UiRect& ur = content->rect();
  // The anchored position is in the parent's units, so the canvas-space move is divided by the
  // parent's scale.
  ur.anchored_position.x += moved.x / f.parent_scale.x;
  ur.anchored_position.y += moved.y / f.parent_scale.y;
  f.content = r;
  on_value_changed.invoke();
}

Vec2 ScrollView::normalized_position() {
  Frame f;
  if (!frame(f)) return {};
  const float hidden_x = f.content.w - f.view.w;
  const float hidden_y = f.content.h - f.view.h;
  const float x = hidden_x > 0 ? (f.view.x - f.content.x) / hidden_x : 0;
  // Content 300 high in a viewport of 100 hides 200; lying 50 below the viewport's bottom it gives
  // 0.25. Content that fits counts as being at the top, 1.
  const float y = hidden_y > 0 ? (f.view.y - f.content.y) / hidden_y : 1;
  return {x < 0 ? 0 : (x > 1 ? 1 : x), y < 0 ? 0 : (y > 1 ? 1 : y)};
}

void ScrollView::set_axis(int axis, float t) {
  Frame f;
  // The second test rejects NaN, which would pass through the clamp below.
  if (!frame(f) || t != t) return;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (axis == 0) {
    const float hidden = f.content.w - f.view.w;
    if (hidden <= 0) return;
    move_content(f, {f.view.x - t * hidden - f.content.x, 0});
  } else {
    const float hidden = f.content.h - f.view.h;
    if (hidden <= 0) return;
    move_content(f, {0, f.view.y - t * hidden - f.content.y});
  }
}

void ScrollView::set_normalized_position(Vec2 p) {
  set_axis(0, p.x);
  set_axis(1, p.y);
}
void ScrollView::set_horizontal_normalized_position(float x) { set_axis(0, x); }
void ScrollView::set_vertical_normalized_position(float y) { set_axis(1, y); }

void ScrollView::scroll_by(Vec2 delta) {
  Frame f;
  if (frame(f)) move_content(f, {delta.x * f.parent_scale.x, delta.y * f.parent_scale.y});
}

void ScrollView::on_begin_drag(PointerEventData& e) { dragging_ = e.button == PointerButton::Left; }

void ScrollView::on_drag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left) return;
  Frame f;
  if (!frame(f) || f.map_scale.x == 0 || f.map_scale.y == 0) return;
  // The pointer delta is divided by the map scale: at scale 2, a drag of 10 moves the content 5
  // canvas units.
  move_content(f, {e.delta.x / f.map_scale.x, e.delta.y / f.map_scale.y});
}

void ScrollView::on_end_drag(PointerEventData& e) {
  (void)e;
  dragging_ = false;
}

void ScrollView::on_scroll(PointerEventData& e) {
  Frame f;
  if (!frame(f)) return;
  // Wheel up shows what is above: the content moves down.
  Vec2 d{e.scroll_delta.x * scroll_sensitivity, -e.scroll_delta.y * scroll_sensitivity};
  move_content(f, {d.x * f.parent_scale.x, d.y * f.parent_scale.y});
}

void ScrollView::describe(Fields& f) {
  f.ref("content", content);
  f.ref("viewport", viewport, Optional);
  f.boolean("horizontal", horizontal);
  f.boolean("vertical", vertical);
  f.number("scrollSensitivity", scroll_sensitivity);
  f.event("onValueChanged", on_value_changed);
}

}  // namespace platform
