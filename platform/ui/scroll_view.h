#pragma once
// ScrollView: shows part of a larger content object through a viewport, moved by dragging and by
// the wheel. The normalised position runs 0..1 on each axis: horizontally 0 shows the content's
// left edge, vertically 0 shows its bottom and 1 its top. The content never moves past its edges;
// content smaller than the viewport stays at its top-left. The viewport clips what it shows when it
// has a RectMask.

#include "platform/scene/scene_event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class ScrollView : public ComponentOf<ScrollView>,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Handle<GameObject> content;
  Handle<GameObject> viewport;  // none: this object
  bool horizontal = true;
  bool vertical = true;
  float scroll_sensitivity = 30;  // canvas units per wheel step
  SceneEvent on_value_changed;     // after every move of the content

  Vec2 normalized_position();
  void set_normalized_position(Vec2 p);
  float horizontal_normalized_position() { return normalized_position().x; }
  float vertical_normalized_position() { return normalized_position().y; }
  void set_horizontal_normalized_position(float x);
  void set_vertical_normalized_position(float y);
  // Moves the content by an offset in canvas units (then keeps it inside its bounds).
  void scroll_by(Vec2 delta);

  void on_begin_drag(PointerEventData& e) override;
  void on_drag(PointerEventData& e) override;
  void on_end_drag(PointerEventData& e) override;
  void on_scroll(PointerEventData& e) override;

  // Fields: "content", "viewport", "horizontal", "vertical", "scrollSensitivity", "onValueChanged".
  void describe(Fields& f) override;

 private:
  struct Frame;
  bool frame(Frame& out);
  void move_content(Frame& f, Vec2 delta_canvas);
  void set_axis(int axis, float t);
  bool dragging_ = false;
};

}  // namespace platform
