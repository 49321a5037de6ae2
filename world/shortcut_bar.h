#pragma once
// The shortcut bar of the sea HUD (world/shortcut_bar.cpp): its restore from the stored slots,
// the digit keys 1 to 9 of the main keyboard row, the speed stone's item cooldowns and the
// auto-rocket setting (world/auto_rocket.cpp). The items themselves are DraggableItem
// (world/draggable_item.h), the slots InventorySlots (world/inventory_slots.h).

#include "model/call_events.h"

class GameManager;
class MenuManager;

namespace platform {
class GameObject;
class Input;
class PrefsStore;
}  // namespace platform

namespace world {

// The settings store of the program, or nullptr.
platform::PrefsStore* shortcut_prefs();

// MenuManager.AyarlariYukle: a copy of the stored item's template (SkillBarItems) in each bar
// slot that has a stored id; adds to what the slots hold, so it runs once per scene start
// (ShortcutBarInput).
void AyarlariYukle(MenuManager& mm);
// MenuManager.SkillBarKisayollarinaBasildimiKontrolu: for N from 1 to 9, a digit key N that went
// down this frame uses the first item of bar slot N.
void SkillBarKisayollarinaBasildimiKontrolu(MenuManager& mm, const platform::Input& input);

// The first shortcut item of a bar slot, or nullptr.
platform::GameObject* first_item(const platform::GameObject& slot);

// The server took a speed stone: every speed-stone item of the bar and the inventory's one start
// their cooldown widgets.
void start_speed_stone_cooldowns(MenuManager& mm);

// GameManager.OtoRoketDurumuDegistir: the auto-rocket drop-down's choice stored as
// "otoRoketDurumu" and sent to the server.
void OtoRoketDurumuDegistir(GameManager& gm);
void TargetOtoRoketDurumuDegistir(const on::Player::TargetOtoRoketDurumuDegistir& e);

}  // namespace world
