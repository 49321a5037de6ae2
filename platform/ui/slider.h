#pragma once
// Slider: a value between a minimum and a maximum, set by pressing or dragging along its rect.
//
// The value always lies within [min, max]: changing the minimum, the maximum or whole_numbers
// clamps it (raising on_value_changed when that moves it), and a maximum below the minimum is
// raised to the minimum. With whole_numbers the value is rounded to the nearest integer (halves to
// even). set_value raises on_value_changed(float) only when the value changes;
// set_value_without_notify never does.

#include <array>
#include <string_view>

#include "platform/scene/scene_event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Slider : public ComponentOf<Slider, Selectable>, public DragHandler {
 public:
  enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  void set_min_value(float v);
  void set_max_value(float v);
  bool whole_numbers() const { return whole_; }
  void set_whole_numbers(bool on);
  float value() const { return value_; }
  void set_value(float v) { set(v, true); }
  void set_value_without_notify(float v) { set(v, false); }
  // 0..1 between min and max (0 when they are equal).
  float normalized_value() const;
  void set_normalized_value(float t);

  Direction direction = Direction::LeftToRight;
  SceneEvent on_value_changed{HandlerArg::Kind::Float};
  // Optional visuals: the fill's anchors span 0..value, the handle's anchors sit at the value.
  Handle<GameObject> fill_rect;
  Handle<GameObject> handle_rect;

  void on_pointer_down(PointerEventData& e) override;
  void on_drag(PointerEventData& e) override;

  // Fields: Selectable's, "minValue", "maxValue", "wholeNumbers", "value", "direction"
  // (LeftToRight | RightToLeft | BottomToTop | TopToBottom), "fillRect", "handleRect",
  // "onValueChanged".
  void describe(Fields& f) override;

 protected:
  void awake() override;
  void on_enable() override;

 private:
  float clamp(float v) const;
  void set(float v, bool notify);
  void update_visuals();
  void set_from_pointer(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace platform
