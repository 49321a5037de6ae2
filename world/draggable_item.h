#pragma once
// DraggableItem: one shortcut item, in an inventory panel (slotTuru 0) or on the shortcut bar
// (slotTuru 1). A click uses it (Tiklandi); a drag from the inventory leaves a copy behind and,
// dropped on a bar slot (InventorySlots), becomes that slot's bar item, stored under the slot's
// settings key (world/shortcut_slots.h). A bar item dragged off the bar is removed, dropped back
// on its own slot stays, moved to another slot leaves its old slot empty. Each frame a bar item
// shows the stock of what it stands for in "AltCerceve/Adet", written only when the number
// changes.

#include <cstdint>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class Player;

namespace world {

class DraggableItem final : public platform::ComponentOf<DraggableItem>,
                            public platform::PointerClickHandler,
                            public platform::BeginDragHandler,
                            public platform::DragHandler,
                            public platform::EndDragHandler {
 public:
  platform::Handle<platform::GameObject> bagliOlduguPanel;  // hidden after a use from the inventory
  int slotTuru = 0;                                         // 0 inventory item, 1 bar item
  int itemID = 0;                                           // the KisayolEsyaId, 1 to 14
  platform::Handle<platform::Image> image;                  // catches pointer rays except while dragged
  bool Kaydirilabilir = true;
  platform::Handle<platform::GameObject> objeninEbeveyini;     // where the item goes when a drag ends
  platform::Handle<platform::GameObject> objeninEskiEbeveyini;  // its parent when the drag began

  // Uses the item: selects an ammunition kind, toggles gunpowder or shield, fires a rocket, uses
  // a speed stone, or starts a talisman or teleport journey. From the inventory it then hides its
  // panel. An id outside 1 to 14 does nothing.
  void Tiklandi();

  // A bar slot took the item in a drop (InventorySlots): it goes there when the drag ends.
  void dropped_on(platform::GameObject& slot);

  void on_pointer_click(platform::PointerEventData& e) override;
  void on_begin_drag(platform::PointerEventData& e) override;
  void on_drag(platform::PointerEventData& e) override;
  void on_end_drag(platform::PointerEventData& e) override;

  // Fields: "bagliOlduguPanel", "slotTuru", "itemID", "image", "Kaydirilabilir".
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void update() override;

 private:
  void show_stock(const Player& me);

  bool dragging_ = false;
  bool dropped_ = false;  // a bar slot took the item during this drag
  platform::Handle<platform::GameObject> count_frame_;  // "AltCerceve"
  platform::Handle<platform::Label> count_;             // "AltCerceve/Adet"
  std::optional<int64_t> shown_;                        // the count the label shows
};

// The item cooldown widget (a CooldownUI on the child "Cooldown") of a shortcut item, running or
// not; false when it has none.
bool item_cooldown_running(const platform::GameObject& item);

}  // namespace world
