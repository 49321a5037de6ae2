// Star maps and hull buffs: the pieces against what one map takes (not clamped), the completed
// maps on both pages and the send buttons, another ship's push, and the four independent hull
// icons with their tooltips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot_fixture.h"

namespace progression_test {
namespace {

const char* const kMaps[] = {"Vega", "Sirius", "Capella", "Regulus"};

struct StarMaps : LootFixture {
  // The eight values in the push's order: pieces, then completed maps, per star map.
  void push_maps(std::vector<int32_t> v, Player* to = nullptr) {
    std::vector<NetValue> args(v.begin(), v.end());
    if (to) deliver_to(*to, "Player", "TargetSetOyuncuVegaHaritaParcasi", args);
    else deliver("TargetSetOyuncuVegaHaritaParcasi", args);
  }
  std::string pieces(const char* m) { return ui.text(kCauldron + "/" + m + "Haritalari/" + m + "HaritaParcasiText"); }
  std::string maps(const char* m) { return ui.text(kCauldron + "/" + m + "Haritalari/" + m + "HaritasiText"); }
  std::string mission_maps(const char* m) { return ui.text(kMissions + "/" + m + "Gorevi/Subay" + m + "HaritasiText"); }
  bool send_shown(const char* m) {
    return ui.at(kMissions + "/" + m + "Gorevi/Subay" + m + "HaritasiGonderButton").active_self();
  }
  void push_hull(const char* hull, int32_t flag, const std::string& date) {
    deliver(std::string("TargetSetOyuncu") + hull + "Govdesi", {NetValue(flag), text(date)});
  }
  std::string icon(const char* hull) { return kHud + "/" + hull + "GovdesiBuff"; }
  bool icon_shown(const char* hull) { return ui.at(icon(hull)).active_self(); }
  std::string tooltip(const char* hull) { return ui.text(icon(hull) + "/Tooltip/Indicator/Cerceve/Text"); }
};

TEST(StarMapPush, PiecesAgainstOneMapCompletedMapsAndTheSendButtons) {
  StarMaps f;
  f.push_maps({7, 0, 33, 1, 0, 0, 12, 2});
  const char* const pieces[] = {"7/20", "33/32", "0/48", "12/64"};
  const char* const maps[] = {"0", "1", "0", "2"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kMaps[i]);
    EXPECT_EQ(f.pieces(kMaps[i]), pieces[i]);
    EXPECT_EQ(f.maps(kMaps[i]), maps[i]);
    EXPECT_EQ(f.mission_maps(kMaps[i]), maps[i]);
    EXPECT_EQ(f.send_shown(kMaps[i]), i % 2 == 1);
  }
  EXPECT_EQ(f.ship->SiriusHaritaParcasi, 33);
  EXPECT_EQ(f.ship->RegulusHaritasi, 2);

  f.push_maps({7, 1, 33, 0, 0, 1, 12, 2});
  EXPECT_TRUE(f.send_shown("Vega"));
  EXPECT_FALSE(f.send_shown("Sirius"));
  EXPECT_TRUE(f.send_shown("Capella"));

  // Another ship's push is stored on it and shows nothing here.
  Player& other = f.other_ship();
  f.push_maps({1, 9, 1, 9, 1, 9, 1, 9}, &other);
  EXPECT_EQ(other.VegaHaritasi, 9);
  EXPECT_EQ(f.pieces("Vega"), "7/20");
  EXPECT_TRUE(f.send_shown("Vega"));
}

TEST(HullPush, EachFlagShowsOrHidesItsIconWithItsTooltip) {
  StarMaps f;
  for (const char* hull : kMaps) EXPECT_FALSE(f.icon_shown(hull)) << hull;
  f.push_hull("Vega", 1, "31.12.2026 23:59");
  f.push_hull("Regulus", 1, "01.01.2027");
  f.push_hull("Capella", 1, "02.01.2027");
  f.push_hull("Sirius", 1, "03.01.2027");
  EXPECT_TRUE(f.icon_shown("Vega"));
  EXPECT_EQ(f.tooltip("Vega"), "5.000 Can \n 31.12.2026 23:59");
  EXPECT_EQ(f.tooltip("Sirius"), "10.000 Can \n 03.01.2027");
  EXPECT_EQ(f.tooltip("Capella"), "%5 Zıpkın Hasarı \n 02.01.2027");
  EXPECT_EQ(f.tooltip("Regulus"), "%3 Top Hasarı \n 01.01.2027");
  EXPECT_EQ(f.ship->VegaGovdesi, 1);

  // 0 and 2 hide an icon and leave its tooltip; the others stay as they are.
  f.push_hull("Regulus", 0, "");
  f.push_hull("Sirius", 2, "later");
  EXPECT_FALSE(f.icon_shown("Regulus"));
  EXPECT_FALSE(f.icon_shown("Sirius"));
  EXPECT_EQ(f.tooltip("Sirius"), "10.000 Can \n 03.01.2027");
  EXPECT_TRUE(f.icon_shown("Vega"));
  EXPECT_TRUE(f.icon_shown("Capella"));
  f.push_hull("Regulus", 1, "05.05.2027");
  EXPECT_TRUE(f.icon_shown("Regulus"));
  EXPECT_EQ(f.tooltip("Regulus"), "%3 Top Hasarı \n 05.05.2027");

  // The tooltip shows while the pointer rests on the icon.
  EXPECT_FALSE(f.ui.at(f.icon("Vega") + "/Tooltip").active_self());
  f.ui.hover(f.icon("Vega"));
  f.ui.run_for(0.5f);
  EXPECT_TRUE(f.ui.active(f.icon("Vega") + "/Tooltip"));

  // Another ship's hull stays on that ship.
  Player& other = f.other_ship();
  f.deliver_to(other, "Player", "TargetSetOyuncuVegaGovdesi", {NetValue(int32_t{0}), f.text("")});
  EXPECT_EQ(other.VegaGovdesi, 0);
  EXPECT_TRUE(f.icon_shown("Vega"));
}

}  // namespace
}  // namespace progression_test
