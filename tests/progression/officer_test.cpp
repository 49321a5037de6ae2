// The cartographer officer: the state reply (level, the experience bar full at level x 10, the
// button of the state, the pages it opens), the mission's send button and reply, and the loot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot_fixture.h"
#include "platform/ui/value_bar.h"
#include "ui/panel_stack.h"

namespace progression_test {
namespace {

// Drives the cartographer's panel from both ends: replies are delivered to the player's ship, and
// buttons are clicked to see which requests go out. The state reply is the hub, since it sets the
// level, the bar and the visible button and brings the officers page forward. From there the
// assign button leads to the missions page, and the collect button to the loot request, whose
// reply makes the client ask for the state again. Each test builds its own game, and the loot test
// builds one per case.
const std::string kBar = kOfficerPage + "/HaritaciSubayTecrubePuaniSlider";
const std::string kAssign = kOfficerPage + "/HaritaciSubayGorevlendirButton";
const std::string kBusy = kOfficerPage + "/HaritaciSubayMesgulButton";
const std::string kCollect = kOfficerPage + "/HaritaciSubayGanimetiToplaButton";
const std::string kProfile = "/Canvas/ProfilPanel";

struct Officer : LootFixture {
  // Delivers the state reply and runs a frame. The value of durum picks the button: 1 shows
  // assign, 2 busy and 3 collect.
  void state(int32_t level, int32_t experience, int32_t durum, const std::string& time_left) {
    deliver("TargetSetHaritaciSubayVerileri", {NetValue(level), NetValue(experience), NetValue(durum), text(time_left)});
    ui.step();
  }
  // Joins the names of all active buttons with spaces, so a single expected name also proves that
  // the other two are off.
  std::string buttons() {
    std::string s;
    for (const auto& [path, name] : {std::pair{kAssign, "assign"}, std::pair{kBusy, "busy"}, std::pair{kCollect, "collect"}})
      if (ui.at(path).active_self()) s += std::string(s.empty() ? "" : " ") + name;
    return s;
  }
  platform::ValueBar& bar() { return ui.component<platform::ValueBar>(kBar); }
};

TEST(OfficerState, LevelBarBusyButtonAndTheOfficersPage) {
  Officer f;
  // Turned on by hand so that the reply has a page to close; the shipyard and the depot are opened
  // next for the same reason.
  f.ui.at(kMissions).set_active(true);
  f.menu().TershaneAc();
  f.menu().DepoAc();
  f.state(3, 25, 2, "01:20:00");
  EXPECT_TRUE(f.shown(kOfficers));
  EXPECT_TRUE(f.shown(kOfficerPage));
  EXPECT_FALSE(f.ui.at(kMissions).active_self());
  EXPECT_FALSE(f.ui.at("/ShipyardCanvas/TershanePanel").active_self());
  EXPECT_FALSE(f.ui.at(kDepot).active_self());
  EXPECT_EQ(f.ui.text(kOfficerPage + "/SeviyeRozeti/HaritaciSubaySeviyesiText"), "3");
  EXPECT_FLOAT_EQ(f.bar().value(), 25);
  // Level 3 gives 3 x 10 = 30, so the 25 points leave the bar short of full.
  EXPECT_FLOAT_EQ(f.bar().max_value(), 30);
  EXPECT_EQ(f.ui.text(kBar + "/BarHolder/Percentage"), "25 / 30");
  EXPECT_EQ(f.buttons(), "busy");
  EXPECT_EQ(f.ui.text(kBusy + "/KalanSure"), "01:20:00");
}

TEST(OfficerState, EachStateItsButtonAndAnUnknownStateOnlyThePages) {
  Officer f;
  f.state(1, 0, 1, "");
  EXPECT_EQ(f.buttons(), "assign");
  f.state(1, 0, 3, "");
  EXPECT_EQ(f.buttons(), "collect");
  f.ui.click(kOfficers + "/Kapat");
  f.ui.at(kMissions).set_active(true);
  // State 0 has no button of its own: collect stays from the reply before, while the level and the
  // pages are still updated.
  f.state(2, 4, 0, "");
  EXPECT_EQ(f.buttons(), "collect");
  EXPECT_TRUE(f.shown(kOfficerPage));
  EXPECT_FALSE(f.ui.at(kMissions).active_self());
  EXPECT_EQ(f.ui.text(kOfficerPage + "/SeviyeRozeti/HaritaciSubaySeviyesiText"), "2");
}

// The state reply opens the officers panel above a panel opened before it (the profile).
TEST(OfficerState, TheOfficersPanelOpensOnTop) {
  Officer f;
  f.ui.click(kHud + "/MenuButonlari/ProfilButton");
  ASSERT_TRUE(f.shown(kProfile));
  f.ui.click(kHud + "/MenuButonlari/SubaylarButton");
  f.state(1, 0, 1, "");
  EXPECT_TRUE(f.shown(kProfile));
  // Both panels count as shown, so visibility alone cannot tell which is in front; the panel order
  // has to be asked.
  EXPECT_EQ(ui::top_panel(f.menu().panels(), f.ui.events()), &f.ui.at(kOfficers));
}

// Level x 10 is worked out in 64 bits: a level beyond int32 / 10 gives a positive maximum.
TEST(OfficerState, TheBarMaximumOfAHugeLevelDoesNotOverflow) {
  Officer f;
  // 214748365 x 10 = 2147483650, three more than an int32 can hold; wrapped to 32 bits it would be
  // negative.
  f.state(214748365, 5, 1, "");
  // The product is about 2.147e9, and the looser bound leaves room for float rounding.
  EXPECT_GT(f.bar().max_value(), 2.1e9f);
}

TEST(OfficerMission, TheSendButtonSendsItsMissionAndTheReplyClosesThePanels) {
  Officer f;
  f.deliver("TargetSetOyuncuVegaHaritaParcasi", {NetValue(int32_t{0}), NetValue(int32_t{0}), NetValue(int32_t{3}),
                                                  NetValue(int32_t{1}), NetValue(int32_t{0}), NetValue(int32_t{0}),
                                                  NetValue(int32_t{0}), NetValue(int32_t{2})});
  f.state(3, 25, 1, "");
  f.ui.click(kAssign);
  EXPECT_TRUE(f.shown(kMissions));
  EXPECT_FALSE(f.shown(kOfficerPage));
  f.ui.click(kMissions + "/SiriusGorevi/SubaySiriusHaritasiGonderButton");
  f.ui.click(kMissions + "/RegulusGorevi/SubayRegulusHaritasiGonderButton");
  EXPECT_EQ(f.session.count("HaritaciSubayiGoreveGonder"), 2);
  // This reads the last request only, the 4 sent for Regulus; the Sirius click is covered by the
  // count above.
  EXPECT_EQ(f.last_ints("HaritaciSubayiGoreveGonder"), (std::vector<int32_t>{4}));

  // The shop is opened so that the reply can be seen to close it together with the officers panel.
  f.ui.click(kHud + "/MenuButonlari/MagazaButton");
  f.deliver("TargetHaritaciSubayiGoreveGonder");
  EXPECT_FALSE(f.ui.at(kOfficers).active_self());
  EXPECT_FALSE(f.ui.at(kShop).active_self());
  EXPECT_EQ(f.notice_title(), f.t("SubayGanimetiTopla18"));
  EXPECT_EQ(f.notice_text(), f.t("SubayGanimetiTopla19"));
}

TEST(OfficerLoot, OneLogLineANoticeAndTheStateAskedAgain) {
  // The line as the keys make it: "K" stands for the localised text of key K.
  const struct {
    const char* name;
    int32_t map;
    // In these rows the count at index i is followed by the text numbered 4 + i: index 1 gives
    // SubayGanimetiTopla5 and index 13 gives SubayGanimetiTopla17. Zero counts add nothing to the
    // line.
    std::vector<int32_t> counts;
    // A known map puts its own text first, 31 for map 2 and 1 for map 1. Map 9 has none, so its
    // line starts with the count.
    std::vector<std::string> line;
  } cases[] = {
      {"Sirius", 2, {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {"K:SubayGanimetiTopla31", "5", "K:SubayGanimetiTopla5", "1", "K:SubayGanimetiTopla17"}},
      {"Vega, gold first", 1, {3000, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {"K:SubayGanimetiTopla1", "3000", "K:SubayGanimetiTopla4", "40", "K:SubayGanimetiTopla6"}},
      {"no such map", 9, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"2", "K:SubayGanimetiTopla5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Officer f;
    f.ui.click(kHud + "/MenuButonlari/SubaylarButton");
    // The menu button asks for the state once; the loot reply brings the count to two at the end
    // of the case.
    EXPECT_EQ(f.session.count("HaritaciSubayVerileriniYukle"), 1);
    f.state(4, 10, 3, "");
    f.ui.click(kCollect);
    EXPECT_EQ(f.session.count("HaritaciSubayGanimetiTopla"), 1);
    f.deliver("TargetHaritaciSubayGanimetiTopla", {NetValue(c.map), f.ints(c.counts)});
    std::string line;
    for (const std::string& part : c.line) line += part.starts_with("K:") ? f.t(part.substr(2)) : part;
    EXPECT_EQ(f.last_log(), line);
    EXPECT_EQ(f.notice_title(), f.t("SubayGanimetiTopla18"));
    EXPECT_EQ(f.notice_text(), f.t("SubayGanimetiTopla21"));
    EXPECT_EQ(f.session.count("HaritaciSubayVerileriniYukle"), 2);
  }
}

}  // namespace
}  // namespace progression_test
