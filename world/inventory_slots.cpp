/*
 * Handles a drop on a shortcut slot: it checks the slot and the dragged item, empties the slot,
 * hands it to the item and stores the item's id.
 */
#include "world/inventory_slots.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "world/draggable_item.h"
#include "world/shortcut_bar.h"
#include "world/shortcut_slots.h"

namespace world {

void InventorySlots::describe(platform::Fields& f) {
  f.integer("slotTuru", slotTuru);
  f.integer("slotID", slotID);
}

void InventorySlots::on_drop(platform::PointerEventData& e) {
  if (slotTuru != 1) return;
  platform::GameObject* dropped = e.pointer_drag.get();
  DraggableItem* item = dropped ? dropped->get_component<DraggableItem>() : nullptr;
  if (!item || !item->Kaydirilabilir) return;
  platform::GameObject& slot = game_object();
  if (slot.child_count() == 1) scene().destroy(slot.child(0));  // the new item replaces the old one
  item->dropped_on(slot);
  // The store comes last and is optional; without settings the drop still takes place.
  if (platform::PrefsStore* prefs = shortcut_prefs()) store_bar_drop(*prefs, slotID, item->itemID);
}

}  // namespace world
