#pragma once
// InventorySlots: a drop target of shortcut items. A bar slot (slotTuru 1, slotID 1 to 9) takes a
// dropped DraggableItem: the item it held is destroyed, the new one goes there when its drag ends,
// and its id is stored under the slot's settings key. Other slots take nothing.

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace world {

class InventorySlots final : public platform::ComponentOf<InventorySlots>, public platform::DropHandler {
 public:
  int slotTuru = 0;  // 1: a bar slot
  int slotID = 0;    // 1 to 9 for the bar slots

  void on_drop(platform::PointerEventData& e) override;

  // Fields: "slotTuru", "slotID".
  void describe(platform::Fields& f) override;
};

}  // namespace world
