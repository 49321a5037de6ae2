#pragma once
// Pointer events and the handler interfaces that components implement to receive them.
//
// The event system finds a handler by dynamic_cast on the components of the object under the
// pointer; when that object has none for an event, the event bubbles to its parents and goes to
// the first one that has. Every handler of that object receives it.
//
//   class Slot : public platform::ComponentOf<Slot>, public platform::DropHandler {
//     void on_drop(platform::PointerEventData& e) override { GameObject* dragged = e.pointer_drag.get(); }
//   };

#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/ui/input.h"

namespace platform {

class GameObject;

// One press of one pointer button, from down to up; also carries hover and scroll information.
// Positions are screen pixels (origin bottom-left, y up).
struct PointerEventData {
  PointerButton button = PointerButton::Left;
  Vec2 position;        // pointer now
  Vec2 delta;           // pointer movement since the previous frame
  Vec2 press_position;  // where the press began
  Vec2 scroll_delta;    // wheel movement this frame (scroll events)
  double press_time = 0;
  int click_count = 0;  // 2 for a double click
  bool dragging = false;
  bool eligible_for_click = false;

  Handle<GameObject> pointer_enter;      // the object under the pointer (top-most hit)
  Handle<GameObject> pointer_press;      // the object that received the press (or will receive the click)
  Handle<GameObject> raw_pointer_press;  // the object hit by the press, whatever handles it
  Handle<GameObject> pointer_drag;       // the object being dragged (what a drop receives)
  Handle<GameObject> pointer_current;    // the object hit at the time of this event

  // Handlers may set this to tell later ones the event was dealt with.
  bool used = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(PointerEventData& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_pointer_up(PointerEventData& e) = 0;
};

// Down and up on the same object without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_pointer_click(PointerEventData& e) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void on_pointer_enter(PointerEventData& e) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void on_pointer_exit(PointerEventData& e) = 0;
};

// Sent once the pointer moved past the drag threshold with the button held.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void on_begin_drag(PointerEventData& e) = 0;
};

// The object that receives drags is the first one up from the pressed object with a DragHandler.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_drag(PointerEventData& e) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void on_end_drag(PointerEventData& e) = 0;
};

// Released over this object at the end of a drag; e.pointer_drag is the dragged object.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void on_drop(PointerEventData& e) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void on_scroll(PointerEventData& e) = 0;
};

}  // namespace platform
