/*
 * Starts the light talisman item's cooldown widget on the server's answer, when both menu and
 * widget exist.
 */
#include "quests/light_talisman.h"

#include "ui/menu_manager.h"
#include "ui/widgets/cooldown_ui.h"

namespace quests {

void TargetSunucuIsikTilsimiKullan(const on::Player::TargetSunucuIsikTilsimiKullan& /*e*/) {
  MenuManager* mm = MenuManager::menuManager;
  if (CooldownUI* c = mm ? item_cooldown(mm->esyayiKullanIsikTilsimi) : nullptr) c->Kullan();
}

}  // namespace quests
