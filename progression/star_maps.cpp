/*
 * Writes my ship's star map counts and hull buffs into the menu. The map push walks a table that
 * pairs two Player counts with the labels and button they feed, so one call redraws all four maps.
 * The hull pushes share one template, which is given the icon and bonus text of its hull. Both
 * paths stop when there is no menu manager or the push is for another ship.
 */
#include "progression/star_maps.h"

#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"

namespace progression {

namespace {

using Text = MenuManager::Text;
using Object = MenuManager::Object;

// One map kind: the two counts read from the ship and the menu parts that show them, as pointers
// to members so that a single loop serves all kinds.
struct StarMap {
  int32_t Player::*pieces;
  int32_t Player::*maps;
  Text MenuManager::*pieces_label;
  Text MenuManager::*maps_label;
  Text MenuManager::*missions_label;
  Object MenuManager::*send_button;
};

// The rows must keep the order of kStarMapPieces, because one index is used for both.
constexpr StarMap kStarMaps[] = {
    {&Player::VegaHaritaParcasi, &Player::VegaHaritasi, &MenuManager::VegaHaritaParcasiText,
     &MenuManager::VegaHaritasiText, &MenuManager::SubayVegaHaritasiText, &MenuManager::SubayVegaHaritasiGonderButton},
    {&Player::SiriusHaritaParcasi, &Player::SiriusHaritasi, &MenuManager::SiriusHaritaParcasiText,
     &MenuManager::SiriusHaritasiText, &MenuManager::SubaySiriusHaritasiText,
     &MenuManager::SubaySiriusHaritasiGonderButton},
    {&Player::CapellaHaritaParcasi, &Player::CapellaHaritasi, &MenuManager::CapellaHaritaParcasiText,
     &MenuManager::CapellaHaritasiText, &MenuManager::SubayCapellaHaritasiText,
     &MenuManager::SubayCapellaHaritasiGonderButton},
    {&Player::RegulusHaritaParcasi, &Player::RegulusHaritasi, &MenuManager::RegulusHaritaParcasiText,
     &MenuManager::RegulusHaritasiText, &MenuManager::SubayRegulusHaritasiText,
     &MenuManager::SubayRegulusHaritasiGonderButton},
};
// Catches a row added to only one of the two tables; it compares the sizes, not the order.
static_assert(std::size(kStarMaps) == std::size(kStarMapPieces));

// Where the buff icon carries its tooltip's text.
constexpr std::string_view kTooltipText = "Tooltip/Indicator/Cerceve/Text";

// The hull's bonus, the first line of its tooltip, shown as it stands.
struct Hull {
  Object MenuManager::*icon;
  std::string_view bonus;
};
// Each bonus ends in a line break, so the end date appended by show_hull starts on the second
// line.
constexpr Hull kVega{&MenuManager::VegaGovdesiBuff, "5.000 Can \n "};
constexpr Hull kSirius{&MenuManager::SiriusGovdesiBuff, "10.000 Can \n "};
constexpr Hull kCapella{&MenuManager::CapellaGovdesiBuff, "%5 Zıpkın Hasarı \n "};
constexpr Hull kRegulus{&MenuManager::RegulusGovdesiBuff, "%3 Top Hasarı \n "};

// Flag 1 shows the icon with the bonus and the end date; any other flag hides it and leaves the
// tooltip as it was.
template <class Push>
void show_hull(const Push& e, const Hull& hull) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm || !ui::for_my_ship(e)) return;
  // The hull names a member of the menu manager; the object behind it may be gone, hence the check
  // that follows.
  platform::GameObject* icon = (mm->*hull.icon).get();
  if (!icon) return;
  if (e.donenVeri != 1) {
    icon->set_active(false);
    return;
  }
  // Shown before the tooltip is looked up, so the buff is visible even if its label is missing.
  icon->set_active(true);
  if (auto* tooltip = ui::child<platform::Label>(*icon, kTooltipText))
    tooltip->set_text(std::string(hull.bonus) + e.donenBitisTarihi);
}

}  // namespace

// Named after one map but redraws all four, since the push carries the counts of each.
void TargetSetOyuncuVegaHaritaParcasi(const on::Player::TargetSetOyuncuVegaHaritaParcasi& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm || !ui::for_my_ship(e)) return;
  for (size_t i = 0; i < std::size(kStarMaps); ++i) {
    const StarMap& m = kStarMaps[i];
    const int32_t maps = e.self.*m.maps;
    // The pieces are not reduced by completed maps: 25 pieces of the first kind read "25/20".
    ui::set_text(mm->*m.pieces_label, ui::plain(e.self.*m.pieces) + "/" + ui::plain(kStarMapPieces[i]));
    ui::set_text(mm->*m.maps_label, ui::plain(maps));
    ui::set_text(mm->*m.missions_label, ui::plain(maps));
    // Set on each push, so the button goes away again when the last map is spent.
    ui::show(mm->*m.send_button, maps >= 1);
  }
}

void TargetSetOyuncuVegaGovdesi(const on::Player::TargetSetOyuncuVegaGovdesi& e) { show_hull(e, kVega); }
void TargetSetOyuncuSiriusGovdesi(const on::Player::TargetSetOyuncuSiriusGovdesi& e) { show_hull(e, kSirius); }
void TargetSetOyuncuCapellaGovdesi(const on::Player::TargetSetOyuncuCapellaGovdesi& e) { show_hull(e, kCapella); }
void TargetSetOyuncuRegulusGovdesi(const on::Player::TargetSetOyuncuRegulusGovdesi& e) { show_hull(e, kRegulus); }

}  // namespace progression
