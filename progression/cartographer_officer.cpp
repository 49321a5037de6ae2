/*
 * Turns the server's replies about the officer into panel changes, notices and a log-book line,
 * and passes the player's send request on to my ship. The state reply does most of the work: it
 * swaps the open pages, fills in level and experience and picks one of three buttons. No officer
 * data is kept here, so the loot reply ends by calling SubaylarAc, and the page is then redrawn
 * from a fresh answer.
 */
#include "progression/cartographer_officer.h"

#include <iterator>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/ui/label.h"
#include "platform/ui/value_bar.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/panel_stack.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// The loot loop indexes this table by reward position, so a changed number of keys stops the build
// instead of pairing counts with the wrong texts.
static_assert(std::size(kOfficerLootKeys) == 14);

// The experience bar: the number label's maximum and the bar both at level x 10.
void show_experience(const MenuManager& mm, int64_t level, int64_t experience) {
  platform::GameObject* slider = mm.HaritaciSubayTecrubePuaniSlider.get();
  auto* bar = slider ? slider->get_component<platform::ValueBar>() : nullptr;
  if (!bar) return;
  const float maximum = static_cast<float>(level * kOfficerExperiencePerLevel);
  // Set before the bar's value, so the number view already has the new maximum when the bar hands
  // it the value. Level 3 with 12 points shows 12 of 30.
  if (auto* view = ui::child<platform::ValueBarText>(*slider, platform::ValueBar::kNumberViewPath))
    view->max_value = maximum;
  bar->set_value(static_cast<float>(experience), maximum);
}

}  // namespace

void HaritaciSubayiGoreveGonder(MenuManager& /*mm*/, int gorevId) {
  if (Player* ship = model::my_ship()) ship->HaritaciSubayiGoreveGonder(gorevId);
}

void TargetSetHaritaciSubayVerileri(const on::Player::TargetSetHaritaciSubayVerileri& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  // Every state reply opens the officers page (first, so that the bar set below is awake and
  // hands its value to its number label).
  ui::show(mm->SubaylarinOlduguPanel, true);
  ui::show(mm->HaritaciSubayGorevleriPanel, false);
  ui::show(mm->TershanePanel, false);
  ui::show(mm->DepoPanel, false);
  if (platform::GameObject* panel = mm->SubaylarPanel.get()) {
    panel->set_active(true);
    ui::bring_to_front(*panel);  // drawn above the panels opened before it
  }
  ui::set_text(mm->HaritaciSubaySeviyesiText, ui::plain(e.donenSubaySeviyesi));
  show_experience(*mm, e.donenSubaySeviyesi, e.donenSubayTecrubePuani);
  // A state outside the three known values leaves all three buttons as they were.
  const int32_t state = e.donenDurum;
  if (state == kOfficerAssignable || state == kOfficerOnMission || state == kOfficerLootReady) {
    ui::show(mm->HaritaciSubayGorevlendirButton, state == kOfficerAssignable);
    ui::show(mm->HaritaciSubayMesgulButton, state == kOfficerOnMission);
    ui::show(mm->HaritaciSubayGanimetiToplaButton, state == kOfficerLootReady);
  }
  // The busy button's label: the time left as the server wrote it.
  if (platform::GameObject* busy = mm->HaritaciSubayMesgulButton.get(); busy && state == kOfficerOnMission)
    if (platform::GameObject* first = busy->child_count() > 0 ? busy->child(0) : nullptr)
      if (auto* label = first->get_component<platform::Label>()) label->set_text(e.kalanSure);
}

void TargetHaritaciSubayiGoreveGonder(const on::Player::TargetHaritaciSubayiGoreveGonder& /*e*/) {
  // The panels close only if the menu manager exists; the notice is given either way.
  if (MenuManager* mm = MenuManager::menuManager) mm->PanelKapat();
  notices::notice("SubayGanimetiTopla18", "SubayGanimetiTopla19");
}

void TargetHaritaciSubayGanimetiTopla(const on::Player::TargetHaritaciSubayGanimetiTopla& e) {
  std::string line;
  // Map ids start at 1 and the table at 0, so id 2 reads entry 1. Any other id leaves out the map
  // text, but the loot is still listed.
  if (e.haritaId >= 1 && e.haritaId <= static_cast<int32_t>(std::size(kOfficerMissionKeys)))
    line = shell_text(kOfficerMissionKeys[e.haritaId - 1]);
  // Counts of 0 or less are skipped: 5, 0, 2 adds 5 with the first text and 2 with the third.
  for (size_t i = 0; i < e.donenOduller.size(); ++i)
    if (e.donenOduller[i] > 0) line += ui::plain(e.donenOduller[i]) + shell_text(kOfficerLootKeys[i]);
  notices::notice("SubayGanimetiTopla18", "SubayGanimetiTopla21");
  if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(line);
  if (MenuManager* mm = MenuManager::menuManager) mm->SubaylarAc();
}

}  // namespace progression
