/*
 * Draws the depot and ship cannon lists and the fitted-count text from my ship's fields. Count
 * pushes lead through lay_out() to ToplariDiz(), which redraws both lists and the text; the two
 * slot pushes rewrite the text alone. Pushes for other ships are dropped before any drawing. The
 * handlers pass on the fields of e.self instead of a number from the event, so those fields must
 * already hold the new count.
 */
#include "progression/cannons.h"

#include <array>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/ui/label.h"
#include "progression/cannon_slot.h"
#include "progression/cannon_types.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// Fills one list: each entry hidden, then shown with its count where the stored count is above 0.
void lay_out_list(platform::GameObject* list, const std::array<int32_t, kCannonTypes>& stored,
                  const std::array<int32_t, kCannonTypes>& shown) {
  if (!list) return;
  std::array<platform::GameObject*, kCannonTypes> entries{};
  // All entries are hidden before any is shown, so a type whose count fell to 0 disappears. A
  // missing entry is reported and stays null, and the second loop skips it.
  for (int32_t t = 0; t < kCannonTypes; ++t) {
    entries[t] = list->find(kCannonNames[t]);
    if (entries[t]) entries[t]->set_active(false);
    else ui::report_missing_child(*list, kCannonNames[t]);
  }
  for (int32_t t = 0; t < kCannonTypes; ++t) {
    if (!entries[t] || stored[t] <= 0) continue;
    // Gives the entry's component its type number, which matches the index used by the count
    // tables.
    if (auto* slot = entries[t]->get_component<TopYuvasi>()) slot->topId = t;
    // The path starts at the list, for example "LC-1/Adet/Text".
    if (auto* count = ui::child<platform::Label>(*list, std::string(kCannonNames[t]) + "/Adet/Text"))
      count->set_text(ui::plain(shown[t]));
    // Shown last, once its type and count are in place.
    entries[t]->set_active(true);
  }
}

void lay_out(Player& p) {
  // The order is not type order: both LC4 counts come at the end, after the ship counts. All ten
  // are int32_t, so the compiler won't notice a swap.
  ToplariDiz(p.LC1Depo, p.MC1Depo, p.LC2Depo, p.LC3Depo, p.LC1Gemi, p.MC1Gemi, p.LC2Gemi, p.LC3Gemi, p.LC4Depo,
             p.LC4Gemi);
}

template <class Push>
void lay_out_for_my_ship(const Push& e) {
  if (ui::for_my_ship(e)) lay_out(e.self);
}

template <class Push>
void fitted_count_for_my_ship(const Push& e) {
  // Slot numbers don't affect which entries show, so the lists are left alone.
  if (MenuManager* mm = MenuManager::menuManager; mm && ui::for_my_ship(e)) write_fitted_count(*mm, e.self);
}

}  // namespace

void ToplariDiz(int32_t donenLC1TopDepo, int32_t donenMC1TopDepo, int32_t donenLC2TopDepo, int32_t donenLC3TopDepo,
                int32_t donenLC1TopGemi, int32_t donenMC1TopGemi, int32_t donenLC2TopGemi, int32_t donenLC3TopGemi,
                int32_t donenLC4TopDepo, int32_t donenLC4TopGemi) {
  MenuManager* mm = MenuManager::menuManager;
  Player* ship = model::my_ship();
  // Without a menu or a ship both lists and the text keep what they show.
  if (!mm || !ship) return;
  // The stored fields decide which entries show; the texts are the parameters (the callers pass
  // the stored fields, so both agree).
  lay_out_list(mm->DepodakiToplar.get(), {ship->LC1Depo, ship->MC1Depo, ship->LC2Depo, ship->LC3Depo, ship->LC4Depo},
               {donenLC1TopDepo, donenMC1TopDepo, donenLC2TopDepo, donenLC3TopDepo, donenLC4TopDepo});
  // The parameters are put back into type order here, LC4 last, because lay_out_list() reads both
  // arrays by type number.
  lay_out_list(mm->GemidekiToplar.get(), {ship->LC1Gemi, ship->MC1Gemi, ship->LC2Gemi, ship->LC3Gemi, ship->LC4Gemi},
               {donenLC1TopGemi, donenMC1TopGemi, donenLC2TopGemi, donenLC3TopGemi, donenLC4TopGemi});
  write_fitted_count(*mm, *ship);
}

void write_fitted_count(MenuManager& mm, const Player& ship) {
  // Nothing is put between the word and the number, so any space must come from the translated
  // text. With 12 fitted of 20 the string ends in "12/20)".
  ui::set_text(mm.DonanilmisTopSayisi, "(" + shell_text("Donanilmis") + ui::plain(ship.oyuncuDonanilmisTopSayisi) + "/" +
                                           ui::plain(ship.oyuncuMaksTopYuvasi) + ")");
}

// Each of the ten count pushes redraws everything, not just its own entry, so an entry appears or
// vanishes as its count leaves or reaches 0.
void TargetSetLC1Depo(const on::Player::TargetSetLC1Depo& e) { lay_out_for_my_ship(e); }
void TargetSetMC1Depo(const on::Player::TargetSetMC1Depo& e) { lay_out_for_my_ship(e); }
void TargetSetLC2Depo(const on::Player::TargetSetLC2Depo& e) { lay_out_for_my_ship(e); }
void TargetSetLC3Depo(const on::Player::TargetSetLC3Depo& e) { lay_out_for_my_ship(e); }
void TargetSetLC4Depo(const on::Player::TargetSetLC4Depo& e) { lay_out_for_my_ship(e); }
void TargetSetLC1Gemi(const on::Player::TargetSetLC1Gemi& e) { lay_out_for_my_ship(e); }
void TargetSetMC1Gemi(const on::Player::TargetSetMC1Gemi& e) { lay_out_for_my_ship(e); }
void TargetSetLC2Gemi(const on::Player::TargetSetLC2Gemi& e) { lay_out_for_my_ship(e); }
void TargetSetOtuzKilolukTopGemi(const on::Player::TargetSetOtuzKilolukTopGemi& e) { lay_out_for_my_ship(e); }
void TargetSetLC4Gemi(const on::Player::TargetSetLC4Gemi& e) { lay_out_for_my_ship(e); }
// The last two pushes change only the numbers in the fitted-count text.
void TargetSetMaksTopYuvasi(const on::Player::TargetSetMaksTopYuvasi& e) { fitted_count_for_my_ship(e); }
void TargetSetDonanilmisTopsayisi(const on::Player::TargetSetDonanilmisTopsayisi& e) { fitted_count_for_my_ship(e); }

}  // namespace progression
