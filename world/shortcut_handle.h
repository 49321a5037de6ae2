#pragma once
// KisayolYuvasi: a draggable element that follows the pointer while dragged and always returns
// to where it was; no drop target takes it.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Image;
}

namespace world {

class KisayolYuvasi final : public platform::ComponentOf<KisayolYuvasi>,
                            public platform::BeginDragHandler,
                            public platform::DragHandler,
                            public platform::EndDragHandler {
 public:
  platform::Handle<platform::Image> image;
  platform::Handle<platform::GameObject> parentAfterDrag;  // its parent when the drag began

  void on_begin_drag(platform::PointerEventData& e) override;
  void on_drag(platform::PointerEventData& e) override;
  void on_end_drag(platform::PointerEventData& e) override;

  // Fields: "image".
  void describe(platform::Fields& f) override;

 private:
  platform::Vec2 place_;  // its anchored position when the drag began
  size_t sibling_ = 0;
};

}  // namespace world
