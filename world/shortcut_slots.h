#pragma once
// The shortcut bar's stored slots: nine int settings "SkillBarSlot1".."SkillBarSlot9", each the
// shortcut item id (1..14) in that bar slot, 0 for empty. The settings file is the user's to
// edit, so a stored id outside 1..14 is treated as empty and rewritten as 0.

#include <cstdint>
#include <string>

namespace platform {
class PrefsStore;
}

namespace world {

inline constexpr int kBarSlotCount = 9;
inline constexpr int kShortcutItemCount = 14;

// "SkillBarSlot" followed by the slot number in decimal.
std::string bar_slot_key(int slot);

// The item id stored for bar slot `slot` (1..9); 0 when empty. A stored id outside 1..14 is
// rewritten as 0 and reads as 0. A slot outside 1..9 reads as 0 and touches nothing.
int32_t stored_bar_item(platform::PrefsStore& prefs, int slot);

// A drop of item `item_id` on bar slot `slot` stores the id for that slot.
void store_bar_drop(platform::PrefsStore& prefs, int slot, int32_t item_id);

// What the end of a drag does with the dragged item.
enum class DragEnd { Destroy, Keep };

// The end of a drag that began in `old_slot` (0 for an inventory item) and whose item now
// belongs to `new_slot` (0 when no bar slot took it). An item released outside the bar is
// destroyed, and a bar item so removed stores 0 for its old slot; an item dropped back onto its
// own slot stays; a move between slots stores 0 for the old slot.
DragEnd finish_bar_drag(platform::PrefsStore& prefs, int old_slot, int new_slot);

// Runs the bar's restore at most once per game-scene start.
class BarRestoreOnce {
 public:
  // True the first time after construction or reset(); false afterwards.
  bool take() { return !done_ && (done_ = true); }
  void reset() { done_ = false; }

 private:
  bool done_ = false;
};

}  // namespace world
