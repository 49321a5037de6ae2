// The shortcut bar's restore, digit keys and the speed stone's item cooldowns.

#include "world/shortcut_bar.h"

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/input.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/widgets/cooldown_ui.h"
#include "world/draggable_item.h"
#include "world/shortcut_slots.h"

namespace world {

namespace {

using platform::GameObject;

// The Kullan of the cooldown widget of an item, when it has one.
void start_cooldown(const GameObject* item) {
  // A missing item, "Cooldown" child or CooldownUI component simply starts nothing.
  GameObject* widget = item ? item->find("Cooldown") : nullptr;
  if (auto* c = widget ? widget->get_component<CooldownUI>() : nullptr) c->Kullan();
}

GameObject* bar_slot(MenuManager& mm, int slot) {
  // Slots count from 1 and the list from 0, so slot 1 reads index 0.
  const MenuManager::Object* s = ui::at(mm.SkillBarSlotlari, slot - 1);
  return s ? s->get() : nullptr;
}

// Compared with itemID, which AyarlariYukle fills from the stored id.
constexpr int kSpeedStone = 11;

}  // namespace

platform::PrefsStore* shortcut_prefs() {
  GameServices* s = model::services();
  return s ? s->prefs : nullptr;
}

GameObject* first_item(const GameObject& slot) {
  // Only child 0 is looked at: if it has no DraggableItem, the result is nullptr even when a later
  // child has one.
  GameObject* first = slot.child(0);
  return first && first->get_component<DraggableItem>() ? first : nullptr;
}

void AyarlariYukle(MenuManager& mm) {
  platform::PrefsStore* prefs = shortcut_prefs();
  if (!prefs) return;
  for (int i = 1; i <= kBarSlotCount; ++i) {
    const int32_t id = stored_bar_item(*prefs, i);  // 0 also for an id the file should not hold
    GameObject* slot = id ? bar_slot(mm, i) : nullptr;
    // Ids count from 1, so id 1 takes template 0. Id 0 has already left slot null and never
    // reaches this lookup.
    const MenuManager::Object* t = slot ? ui::at(mm.SkillBarItems, id - 1) : nullptr;
    if (!t || !t->get()) continue;
    GameObject& item = slot->scene().instantiate(*t->get(), slot);
    if (auto* d = item.get_component<DraggableItem>()) {
      d->itemID = id;
      d->slotTuru = 1;
    }
  }
}

void SkillBarKisayollarinaBasildimiKontrolu(MenuManager& mm, const platform::Input& input) {
  for (int n = 1; n <= kBarSlotCount; ++n) {
    // The loop goes on after a match, so two digits pressed in the same frame each use their own
    // slot.
    if (!input.key_down(platform::Input::key_for_digit(n))) continue;
    GameObject* slot = bar_slot(mm, n);
    if (!slot || slot->child_count() == 0) continue;
    if (auto* item = slot->get_component_in_children<DraggableItem>()) item->Tiklandi();
  }
}

void start_speed_stone_cooldowns(MenuManager& mm) {
  for (int i = 1; i <= kBarSlotCount; ++i) {
    GameObject* slot = bar_slot(mm, i);
    GameObject* item = slot ? first_item(*slot) : nullptr;
    // first_item returns only objects that have a DraggableItem, so the component can be
    // dereferenced without another check.
    if (item && item->get_component<DraggableItem>()->itemID == kSpeedStone) start_cooldown(item);
  }
  // The inventory's stone lies outside the bar slots, so the loop cannot reach it.
  if (const GameObject* place = mm.esyayiKullanHizTasi.get()) start_cooldown(place->child(0));
}

}  // namespace world
