#include "quests/daily_login.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "quests/quest_table.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace quests {

void TargetGunlukGiris(const on::Player::TargetGunlukGiris& e) {
  constexpr int32_t kDays = static_cast<int32_t>(std::size(kDailyLoginKeys));
  const int32_t day = e.donenSayi;
  if (day >= 1 && day <= kDays)
    if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(shell_text(kDailyLoginKeys[day - 1]));
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* page = mm ? mm->GunlukGirisOduluSayfasi.get() : nullptr;
  if (!page) return;
  // The page has a cell for each of the 31 days; a larger number unlocks them all and no more.
  for (int32_t d = 1; d <= std::min(day, kDays); ++d) {
    const std::string shade = "SagAlan/Content/Gun" + std::to_string(d) + "/KilitKaranligi";
    if (platform::GameObject* o = page->find(shade)) o->set_active(false);
    else ui::report_missing_child(*page, shade);
  }
  page->set_active(true);
}

}  // namespace quests
