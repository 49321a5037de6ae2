#include "quests/light_talisman.h"

#include <string>

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/widgets/cooldown_ui.h"

namespace quests {

void TargetSunucuIsikTilsimiKullan(const on::Player::TargetSunucuIsikTilsimiKullan& /*e*/) {
  MenuManager* mm = MenuManager::menuManager;
  if (CooldownUI* c = mm ? item_cooldown(mm->esyayiKullanIsikTilsimi) : nullptr) c->Kullan();
}

void TargetIsikTilsimiSayacGuncelle(const on::Player::TargetIsikTilsimiSayacGuncelle& e) {
  const int32_t n = e.donenIsikTilsimiAdmiralSayac;
  if (GameManager* gm = GameManager::gm) gm->IsikTilsimiAdmiralSayac = n;
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* counter = mm ? mm->TilsimSayac.get() : nullptr;
  platform::GameObject* left = counter ? counter->find("AdmiralResmi/KalanAdet") : nullptr;
  if (auto* label = left ? left->get_component<platform::Label>() : nullptr)
    label->set_text(n >= 2 ? std::to_string(n - 1) : std::string());
}

}  // namespace quests
