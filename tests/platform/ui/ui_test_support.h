/*
 * Gives the UI tests a pointer-event recorder and readable failure output for rects and vectors.
 * Each handler turns its event into one "object:event" string and appends it to a log that the
 * test owns, so several recorders sharing a log give a single history in the order of delivery. A
 * drop also keeps a handle to the dragged object.
 */
#pragma once
// A component that records the pointer events it receives, for the UI tests.

#include <ostream>
#include <string>
#include <vector>

#include "platform/render/rect.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/pointer_events.h"

namespace platform {

// GoogleTest finds PrintTo through the namespace of the printed type, so it must stay in platform
// beside Rect.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

}  // namespace platform

namespace platform::testing {

using EventLog = std::vector<std::string>;

class Recorder : public ComponentOf<Recorder>,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public ScrollHandler {
 public:
  // While this is null, events are handled but not logged.
  EventLog* log = nullptr;
  Handle<GameObject> last_dropped;

  void on_pointer_down(PointerEventData&) override { add("down"); }
  void on_pointer_up(PointerEventData&) override { add("up"); }
  void on_pointer_click(PointerEventData&) override { add("click"); }
  void on_pointer_enter(PointerEventData&) override { add("enter"); }
  void on_pointer_exit(PointerEventData&) override { add("exit"); }
  void on_begin_drag(PointerEventData&) override { add("begin_drag"); }
  void on_drag(PointerEventData&) override { add("drag"); }
  void on_end_drag(PointerEventData&) override { add("end_drag"); }
  void on_drop(PointerEventData& e) override {
    last_dropped = e.pointer_drag;
    add("drop");
  }
  void on_scroll(PointerEventData&) override { add("scroll"); }

 private:
  void add(const char* what) {
    // The object's name comes first, as in "Dialog:down".
    if (log) log->push_back(game_object().name() + ":" + what);
  }
};

}  // namespace platform::testing
