/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. A pointer
 * position becomes a fraction of the slide area, then a value, and passes through set, which
 * clamps, stores, redraws and notifies in that order. Values loaded through describe bypass set,
 * so awake puts them in order.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/text/number_format.h"
#include "platform/ui/ui_fields.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, 4> kDirections = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

float Slider::clamp(float v) const {
  if (std::isnan(v)) v = min_;
  // Rounding comes before the limits, so the bounds win even when they are not whole: with a
  // maximum of 2.7, 2.6 rounds to 3 and ends as 2.7.
  if (whole_) v = static_cast<float>(round_half_even(v));
  if (v < min_) v = min_;
  if (v > max_) v = max_;
  return v;
}

void Slider::set(float v, bool notify) {
  const float nv = clamp(v);
  // Compared after clamping, so pushing past a bound the value already sits on raises no event.
  if (nv == value_) return;
  value_ = nv;
  update_visuals();
  // Last, so a handler sees the new value and the updated visuals.
  if (notify) on_value_changed.invoke(value_);
}

void Slider::set_min_value(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  if (max_ < min_) max_ = min_;
  set(value_, true);
  // Needed even when set returns early: an unchanged value can stand at a new fraction. Value 1 in
  // 0..2 is at 0.5, but in -2..2 it is at 0.75.
  update_visuals();
}

void Slider::set_max_value(float v) {
  if (std::isnan(v)) return;
  max_ = v < min_ ? min_ : v;
  set(value_, true);
  update_visuals();
}

void Slider::set_whole_numbers(bool on) {
  whole_ = on;
  set(value_, true);
  update_visuals();
}

float Slider::normalized_value() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::set_normalized_value(float t) {
  if (std::isnan(t)) return;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  set_value(min_ + (max_ - min_) * t);
}

void Slider::update_visuals() {
  const float t = normalized_value();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  auto span = [&](UiRect& r, float lo, float hi) {
    if (horizontal) {
      r.anchor_min.x = lo;
      r.anchor_max.x = hi;
    } else {
      r.anchor_min.y = lo;
      r.anchor_max.y = hi;
    }
  };
  if (GameObject* fill = fill_rect.get()) {
    UiRect& r = fill->rect();
    // A reversed fill grows from the far end: at t = 0.25 it spans 0.75..1 and the handle sits at
    // 0.75.
    if (reverse) span(r, 1 - t, 1);
    else span(r, 0, t);
  }
  if (GameObject* handle = handle_rect.get()) {
    const float at = reverse ? 1 - t : t;
    span(handle->rect(), at, at);
  }
}

// The value under a screen point, measured along the handle's slide area (its parent), else the
// fill's parent, else the slider itself.
void Slider::set_from_pointer(Vec2 screen) {
  GameObject* area = &game_object();
  if (GameObject* h = handle_rect.get(); h && h->parent()) area = h->parent();
  else if (GameObject* f = fill_rect.get(); f && f->parent()) area = f->parent();
  Rect r;
  if (!screen_rect(*area, r)) return;
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const float len = horizontal ? r.w : r.h;
  if (len <= 0) return;
  float t = horizontal ? (screen.x - r.x) / len : (screen.y - r.y) / len;
  // A drag beyond the area holds the value at that end. For an area starting at 100 and 200 long,
  // a pointer at 150 gives 0.25, or 0.75 once a reversed direction flips it.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  set_normalized_value(t);
}

void Slider::on_pointer_down(PointerEventData& e) {
  // The base runs first, so the press and the selection are in place before a value event is
  // raised.
  Selectable::on_pointer_down(e);
  if (e.button == PointerButton::Left && is_interactable()) set_from_pointer(e.position);
}

void Slider::on_drag(PointerEventData& e) {
  if (e.button == PointerButton::Left && is_interactable()) set_from_pointer(e.position);
}

void Slider::awake() {
  // Values written by a scene file arrive one by one; settle them without events.
  if (std::isnan(min_)) min_ = 0;
  // The maximum is checked against the already repaired minimum, and the value is clamped only
  // once both are valid.
  if (std::isnan(max_) || max_ < min_) max_ = min_;
  value_ = clamp(value_);
  update_visuals();
}

void Slider::on_enable() {
  Selectable::on_enable();
  update_visuals();
}

void Slider::describe(Fields& f) {
  Selectable::describe(f);
  f.number("minValue", min_);
  f.number("maxValue", max_);
  f.boolean("wholeNumbers", whole_);
  f.number("value", value_);
  enum_field(f, "direction", direction, kDirections);
  f.ref("fillRect", fill_rect, Optional);
  f.ref("handleRect", handle_rect, Optional);
  f.event("onValueChanged", on_value_changed);
}

}  // namespace platform
