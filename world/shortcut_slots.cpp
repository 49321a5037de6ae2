/*
 * Reads, writes and clears the bar's slots in the preferences, with a range check before each
 * access.
 */
#include "world/shortcut_slots.h"

#include "platform/store/prefs_store.h"

namespace world {
namespace {

bool is_bar_slot(int slot) { return slot >= 1 && slot <= kBarSlotCount; }

}  // namespace

std::string bar_slot_key(int slot) { return "SkillBarSlot" + std::to_string(slot); }

int32_t stored_bar_item(platform::PrefsStore& prefs, int slot) {
  if (!is_bar_slot(slot)) return 0;
  const std::string key = bar_slot_key(slot);
  const int32_t id = prefs.get_int(key, 0);
  if (id >= 1 && id <= kShortcutItemCount) return id;
  // A stored 15 is written back as 0; a stored 0 needs no write.
  if (id != 0) prefs.set_int(key, 0);
  return 0;
}

void store_bar_drop(platform::PrefsStore& prefs, int slot, int32_t item_id) {
  if (is_bar_slot(slot)) prefs.set_int(bar_slot_key(slot), item_id);
}

DragEnd finish_bar_drag(platform::PrefsStore& prefs, int old_slot, int new_slot) {
  // Slot 3 back to 3 returns before the clear, so its id survives; 3 to 5 clears slot 3.
  if (new_slot != 0 && new_slot == old_slot) return DragEnd::Keep;
  if (is_bar_slot(old_slot)) prefs.set_int(bar_slot_key(old_slot), 0);
  return new_slot == 0 ? DragEnd::Destroy : DragEnd::Keep;
}

}  // namespace world
