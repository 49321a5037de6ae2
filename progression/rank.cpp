/*
 * Turns the server's rank and growth pushes into the labels, images and bar that show them. The
 * large rank reply derives a rank from the player's place and then fills the page with that rank,
 * its two neighbours and the points that bound it. The smaller pushes each rewrite the labels of
 * one value that is already stored in the ship. Page writes are limited to my ship and to managers
 * that exist, since a push can arrive without them.
 */
#include "progression/rank.h"

#include <array>
#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "model/ranks.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/value_bar.h"
#include "progression/level_skills.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// The name keys of the ranks 0 to 14.
constexpr std::array<std::string_view, 15> kRankNames = {
    "KaraAdami",   "Gulleci", "Oncu",     "Cavus",        "Dumenci", "SeyirSubayi", "Denizci", "KorsanAdayi",
    "KiyiKorsani", "Korsar",  "DenizHaydutu", "Yagmaci", "Baron",   "Kral",        "Imparator"};

// The index is not checked, so the rank must be within 0 to 14. The page handler keeps to this by
// asking for r + 1 only below the top rank and for r - 1 only above 0.
std::string rank_name(int32_t rank) { return shell_text(kRankNames[static_cast<size_t>(rank)]); }

// The image shows the rank's sprite (when the scene has one) and is shown; or it is hidden.
void show_rank_image(const platform::Handle<platform::Image>& image, const GameManager& gm, int32_t rank) {
  platform::Image* i = image.get();
  if (!i) return;
  // Without a sprite for the rank the image keeps its earlier one, but it is still activated,
  // which undoes an earlier hide_image.
  if (const std::string* sprite = ui::at(gm.rutbeResimler, rank)) i->set_sprite(*sprite);
  i->game_object().set_active(true);
}
void hide_image(const platform::Handle<platform::Image>& image) {
  if (platform::Image* i = image.get()) i->game_object().set_active(false);
}

}  // namespace

// At level 10 with 95000 experience, 120000 elite points and 450 war points the sum is 3 + 2 + 2 =
// 7 and the total 70. Remainders are dropped before the sum, so they never add up to a further
// point.
int64_t rank_total(const Player& ship) {
  return int64_t{ship.seviye} *
         (int64_t{ship.oyuncuTecrubePuan / 30000} + ship.oyuncuElitPuan / 50000 + ship.oyuncuSavasPuani / 200);
}

void refresh_experience_bar(MenuManager& mm, const Player& ship) {
  const std::optional<int32_t> most = ship.gerekliTecrubePuan(ship.seviye);
  platform::GameObject* slider = mm.AndroidTecrubeSlider.get();
  if (!most || !slider) return;
  auto* bar = slider->get_component<platform::ValueBar>();
  if (!bar) return;
  // The number label holds a maximum of its own beside the bar's, so both are given the same one;
  // otherwise the text and the fill would disagree.
  if (platform::GameObject* view = slider->find(platform::ValueBar::kNumberViewPath))
    if (auto* text = view->get_component<platform::ValueBarText>()) text->max_value = static_cast<float>(*most);
  // The conversion to float is exact up to 16,777,216; larger values may be rounded.
  bar->set_value(static_cast<float>(ship.oyuncuTecrubePuan), static_cast<float>(*most));
}

void TargetRutbeSinirlariniOyuncuyaGonder(const on::Player::TargetRutbeSinirlariniOyuncuyaGonder& e) {
  const auto& bounds = e.donenRutbeSinirlari;
  // Entry 0 is the player's place; the later entries are the point bounds read below.
  const int32_t r = model::rank_for_place(bounds[0]);
  if (GameManager* gm = ui::for_my_ship(e) ? GameManager::gm : nullptr) {
    // TargetSetOyuncuRutbePuan writes this same label, so it shows whichever of the two pushes
    // came last.
    ui::set_text(gm->mevcutRutbePuanText, shell_text("Toplampuan") + ui::plain(rank_total(e.self)) + "\n\n       " +
                                              shell_text("RutbeHesabi"));
    if (r == model::kTopRank) {
      ui::set_text(gm->ustRutbePuanText, shell_text("Zirvedesin"));
      hide_image(gm->ustRutbePuanImage);
    } else {
      // The bounds run from high ranks to low, two entries per rank. Rank 5 reads entry 17 for
      // rank 6, and rank 13 reads entry 1. At rank 14 the formula would give -1, which is why the
      // top rank has its own branch.
      ui::set_text(gm->ustRutbePuanText, shell_text("birustseviyeicin") + "\n" + rank_name(r + 1) + "\n" +
                                             ui::plain(bounds[static_cast<size_t>(27 - 2 * r)]));
      show_rank_image(gm->ustRutbePuanImage, *gm, r + 1);
    }
    if (r == 0) {
      ui::set_text(gm->altRutbePuanText, shell_text("bundandahadusukrutbebulunmuyor"));
      hide_image(gm->altRutbePuanImage);
    } else {
      // Rank 5 reads entry 20 for rank 4. Rank 1 reads entry 28, the highest index used here, so
      // the reply must hold at least 29 entries.
      ui::set_text(gm->altRutbePuanText, shell_text("biraltseviyerutbepuani") + "\n" + rank_name(r - 1) + "\n" +
                                             ui::plain(bounds[static_cast<size_t>(30 - 2 * r)]));
      show_rank_image(gm->altRutbePuanImage, *gm, r - 1);
    }
    show_rank_image(gm->mevcutRutbePuanImage, *gm, r);
    ui::set_text(gm->mevcutRutbeText, rank_name(r));
  }
  // Outside the page block, so the rank is set even when there is no page to fill.
  e.self.set_RutbeId(model::rank_id(r));
}

void TargetSetOyuncuRutbePuan(const on::Player::TargetSetOyuncuRutbePuan& e) {
  if (GameManager* gm = ui::for_my_ship(e) ? GameManager::gm : nullptr)
    ui::set_text(gm->mevcutRutbePuanText, shell_text("mevcutrubepuani") + ui::plain(e.self.oyuncuRutbePuan));
}

void TargetSetOyuncuTerubePuani(const on::Player::TargetSetOyuncuTerubePuani& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (ui::for_my_ship(e) && mm && e.self.seviye >= 1) refresh_experience_bar(*mm, e.self);
}

void TargetSetElitPuani(const on::Player::TargetSetElitPuani& e) {
  if (!ui::for_my_ship(e)) return;
  const std::string text = ui::plain(e.self.oyuncuElitPuan);
  if (GameManager* gm = GameManager::gm) ui::set_text(gm->ProfilElitPuani, text);
  if (MenuManager* mm = MenuManager::menuManager) ui::set_text(mm->TershaneElitPuan, text);
}

void TargetSetOyuncuSavasPuani(const on::Player::TargetSetOyuncuSavasPuani& e) {
  if (GameManager* gm = ui::for_my_ship(e) ? GameManager::gm : nullptr)
    ui::set_text(gm->SavasPuani, ui::plain(e.self.oyuncuSavasPuani));
}

// A new level changes the bar's maximum while the experience stays the same, so the bar is redrawn
// here without waiting for an experience push.
void TargetSetOyuncuSeviye(const on::Player::TargetSetOyuncuSeviye& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (!ui::for_my_ship(e) || !mm) return;
  refresh_experience_bar(*mm, e.self);
  write_free_level_skill_points(*mm, e.self);
}

}  // namespace progression
