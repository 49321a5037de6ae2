// The shortcut bar's stored slots: drops, drag ends (outside the bar, back onto its own slot, a
// move between slots), tampered stored ids, and the restore that runs once per scene start.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/prefs_store.h"
#include "world/shortcut_slots.h"

namespace {

// Deletes any leftover file, so each store starts empty even though the table reuses one name for
// all its cases.
std::filesystem::path temp_prefs(const char* name) {
  auto p = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove(p);
  return p;
}

TEST(ShortcutSlots, DragAndDropTable) {
  struct Case {
    const char* name;
    int slot3_before, slot5_before;  // stored ids before the drag
    // Zero means no slot: an old_slot of 0 is a drag from the inventory, a new_slot of 0 a release
    // off the bar.
    int old_slot, new_slot, dropped_id;
    world::DragEnd end;
    int slot3_after, slot5_after;
  };
  const Case cases[] = {
      {"fire ball from the inventory onto empty slot 3", 0, 0, 0, 3, 2, world::DragEnd::Keep, 2, 0},
      {"shield onto slot 3 holding the fire ball", 2, 0, 0, 3, 9, world::DragEnd::Keep, 9, 0},
      {"bar item of slot 5 released outside", 0, 4, 5, 0, 0, world::DragEnd::Destroy, 0, 0},
      {"inventory item released outside", 2, 4, 0, 0, 0, world::DragEnd::Destroy, 2, 4},
      {"bar item dropped back onto its own slot", 0, 4, 5, 5, 4, world::DragEnd::Keep, 0, 4},
      {"bar item moved from slot 5 to slot 3", 0, 4, 5, 3, 4, world::DragEnd::Keep, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::PrefsStore prefs(temp_prefs("naval_shortcut_slots_table.json"));
    // A zero is not written, so an empty slot starts as a missing key.
    if (c.slot3_before) prefs.set_int("SkillBarSlot3", c.slot3_before);
    if (c.slot5_before) prefs.set_int("SkillBarSlot5", c.slot5_before);
    // The drop is stored before the drag ends. Moving id 4 from slot 5 to slot 3 first writes 4 to
    // slot 3, then finish_bar_drag clears slot 5. With old and new both 5 it must clear nothing,
    // or the item just stored would be lost.
    if (c.new_slot) world::store_bar_drop(prefs, c.new_slot, c.dropped_id);
    EXPECT_EQ(world::finish_bar_drag(prefs, c.old_slot, c.new_slot), c.end);
    EXPECT_EQ(world::stored_bar_item(prefs, 3), c.slot3_after);
    EXPECT_EQ(world::stored_bar_item(prefs, 5), c.slot5_after);
  }
}

TEST(ShortcutSlots, StoredIdsOutsideTheItemRangeAreIgnoredAndRewritten) {
  platform::PrefsStore prefs(temp_prefs("naval_shortcut_slots_tampered.json"));
  const struct {
    int slot;
    // Ids 1 to 14 are kept, so both ends are tried; 15, a negative id and the largest int32 all
    // read as 0.
    int32_t stored, read;
  } cases[] = {{1, -7, 0}, {2, 15, 0}, {3, 2147483647, 0}, {4, 14, 14}, {5, 1, 1}, {6, 0, 0}};
  for (const auto& c : cases) prefs.set_int(world::bar_slot_key(c.slot), c.stored);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(world::stored_bar_item(prefs, c.slot), c.read);
    // The read above also repairs the store. The default of -1 tells a rewritten 0 from a key that
    // was removed.
    EXPECT_EQ(prefs.get_int(world::bar_slot_key(c.slot), -1), c.read);
  }
  // Slots 0 and 10 lie just outside the bar's 1 to 9; reading them gives 0, and for slot 10
  // creates no key.
  EXPECT_EQ(world::stored_bar_item(prefs, 0), 0);
  EXPECT_EQ(world::stored_bar_item(prefs, 10), 0);
  EXPECT_FALSE(prefs.has_key("SkillBarSlot10"));
}

TEST(ShortcutSlots, RestoreRunsOncePerSceneStart) {
  world::BarRestoreOnce once;
  EXPECT_TRUE(once.take());
  EXPECT_FALSE(once.take());
  // Only reset arms it again, so a second take within one scene start restores nothing.
  once.reset();
  EXPECT_TRUE(once.take());
}

}  // namespace
