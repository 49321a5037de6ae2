#pragma once
// MenuKaydirici: while dragged, the object's pivot sits on the pointer.

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

class MenuKaydirici final : public platform::ComponentOf<MenuKaydirici>, public platform::DragHandler {
 public:
  void on_drag(platform::PointerEventData& e) override;
};
