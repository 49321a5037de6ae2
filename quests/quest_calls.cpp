/*
 * Routes server pushes and menu hooks to the registered QuestManager, which does the drawing. The
 * two ship pushes are filtered to my own ship, since a redraw reads that ship's state.
 */
#include "quests/quest_calls.h"

#include <iterator>

#include "quests/quest_panel.h"
#include "quests/quest_table.h"
#include "ui/notices.h"
#include "ui/shell_text.h"

namespace quests {

void TargetSetAlinanGorevId(const on::Player::TargetSetAlinanGorevId& e) {
  if (QuestManager* q = QuestManager::questManager.get(); q && model::is_my_ship(e.self))
    q->GorevBilgileriniGenislet(e.donenveri);
}

// Expanding the held quest again is what refreshes its progress text and may turn the cancel
// button into the claim button.
void TargetSetGorevIlerlemeSayisi(const on::Player::TargetSetGorevIlerlemeSayisi& e) {
  if (QuestManager* q = QuestManager::questManager.get(); q && model::is_my_ship(e.self))
    q->GorevBilgileriniGenislet(e.self.AlinanGorevId);
}

void GorevOdulMesaji(const on::Player::GorevOdulMesaji& e) {
  // Ids start at 1 and the key table at 0, so id 1 reads entry 0; ids outside the table neither
  // log nor redraw.
  if (e.gorevId < 1 || e.gorevId > static_cast<int32_t>(std::size(kFinishedQuestKeys))) return;
  if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(shell_text(kFinishedQuestKeys[e.gorevId - 1]));
  if (QuestManager* q = QuestManager::questManager.get()) q->GorevPaneliniYukle();
}

void GunlukGorevleriYenile(const on::GameManager::GunlukGorevleriYenile& e) {
  // At the login screen (no ship, or not signed in yet) there is nothing to renew.
  Player* ship = model::my_ship();
  // This returns before the notice too, so a renewal is announced only when the request was made.
  if (!ship || !e.self.OyunaGirisYapildimi) return;
  ship->GunlukGorevleriYenile();
  notices::notice("Gorevler", "GorevYenilendi");
}

void GorevPaneliniYukle(const on::MenuManager::GorevPaneliniYukle&) {
  if (QuestManager* q = QuestManager::questManager.get()) q->GorevPaneliniYukle();
}

}  // namespace quests
