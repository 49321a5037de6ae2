// Deck level in the shipped scene: the pips by level on my ship (the level push) and on another
// player's ship (the replicated field's change handler), the deck master's panel at levels 49 and
// 50 and at levels the tables do not hold, the upgrade button and the reply's notice.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "platform/ui/slider.h"
#include "progression/deck.h"
#include "ui/feature_support.h"

namespace progression_test {
namespace {

// Checks how a deck level turns into pips on a ship and into totals, arrows and prices on the deck
// master's panel. The pip tests read ten images back into a small enum and compare them with one
// table, for my ship and for another player's. The panel tests open the panel first, push a level
// and recompute the expected texts from the game manager's own tables, so new table values need no
// new numbers there. The last tests follow the upgrade button and the reply code to the notice.
enum Pip { Off, Green, Gold, Blue };
const platform::Color kColours[] = {{}, {71 / 255.0f, 195 / 255.0f, 23 / 255.0f, 1}, {212 / 255.0f, 193 / 255.0f, 55 / 255.0f, 1},
                                    {23 / 255.0f, 123 / 255.0f, 195 / 255.0f, 1}};

// Reads the ten pips in order, first to tenth. An inactive pip is Off whatever its colour, and an
// active pip whose colour matches none of the three also comes back as Off. The match is exact, so
// kColours must hold the same floats as the ship paints.
std::vector<Pip> pips(Player& ship) {
  std::vector<Pip> out;
  for (int k = 1; k <= 10; ++k) {
    platform::GameObject* pip = ship.game_object().find("OyuncuCanvas/Guverteler/Guverte" + std::to_string(k));
    const platform::Color c = pip->get_component<platform::Image>()->color();
    Pip p = Off;
    if (pip->active_self())
      for (int t = Green; t <= Blue; ++t)
        if (c == kColours[t]) p = static_cast<Pip>(t);
    out.push_back(p);
  }
  return out;
}
// Builds an expected row with the highest colour first, because a better colour replaces the pips
// from the left. The rest is padded with Off: row(0, 0, 0) is ten dark pips.
std::vector<Pip> row(int green, int gold, int blue) {
  std::vector<Pip> out;
  for (int i = 0; i < blue; ++i) out.push_back(Blue);
  for (int i = 0; i < gold; ++i) out.push_back(Gold);
  for (int i = 0; i < green; ++i) out.push_back(Green);
  out.resize(10, Off);
  return out;
}

// The levels sit on the edges of the colour bands. Level 2 lights the first pip green and 21 fills
// the row; 22 turns the first pip gold while nine stay green; 41 does the same with blue over
// gold. Level 60 must look like 50.
const struct {
  int32_t level;
  std::vector<Pip> shown;
} kPipCases[] = {{1, row(0, 0, 0)},  {2, {Green, Off, Off, Off, Off, Off, Off, Off, Off, Off}},
                 {21, row(10, 0, 0)}, {22, {Gold, Green, Green, Green, Green, Green, Green, Green, Green, Green}},
                 {40, row(0, 10, 0)}, {41, {Blue, Gold, Gold, Gold, Gold, Gold, Gold, Gold, Gold, Gold}},
                 {50, row(0, 0, 10)}, {60, row(0, 0, 10)}};

TEST(DeckPips, MyShipsPipsFollowTheLevelPush) {
  for (const auto& c : kPipCases) {
    // A new fixture for each level, since pips keep their paint after a later push and a reused
    // ship could pass on what an earlier case left.
    GrowthFixture f;
    f.push("TargetSetGuverteSeviyesi", c.level);
    EXPECT_EQ(pips(*f.ship), c.shown) << c.level;
  }
}

TEST(DeckPips, AnotherShipsPipsFollowItsReplicatedLevel) {
  for (const auto& c : kPipCases) {
    GrowthFixture f;
    Player& other = f.other_ship();
    f.replicate(other, [&](Player& s) { s.set_GuverteSeviyesi(c.level); });
    EXPECT_EQ(pips(other), c.shown) << c.level;
  }
}

TEST(DeckPips, ALowerLevelRecoloursOnlyThePipsItReachesAndHidesNone) {
  GrowthFixture f;
  f.push("TargetSetGuverteSeviyesi", 41);
  f.push("TargetSetGuverteSeviyesi", 2);
  // Level 41 gives one blue pip and nine gold. Level 2 reaches the first pip alone and turns it
  // green, so the nine gold ones stay. Level 1 and the negative levels reach no pip and must
  // change nothing.
  const std::vector<Pip> after_two = {Green, Gold, Gold, Gold, Gold, Gold, Gold, Gold, Gold, Gold};
  EXPECT_EQ(pips(*f.ship), after_two);
  for (int32_t level : {1, -5, std::numeric_limits<int32_t>::min()}) {
    f.push("TargetSetGuverteSeviyesi", level);
    EXPECT_EQ(pips(*f.ship), after_two) << level;
  }
}

struct DeckPanel : GrowthFixture {
  // Opens the panel before any level is pushed, so the tests read what each push writes into an
  // open panel.
  DeckPanel() { menu().GuverteciAc(); }
  std::string stat(int k, const char* part) { return kDeck + "/BeceriAciklamaAlani/Stat" + std::to_string(k) + "/" + part; }
  // Sums entries 0 to level, both included, and stops at the end of the table. With {1, 2, 3},
  // level 1 gives 3 and level 50 gives 6; a negative level gives 0. The sum is 64-bit so that
  // large entries cannot overflow it.
  int64_t total(const std::vector<int32_t>& table, int32_t level) {
    int64_t sum = 0;
    for (int32_t i = 0; i <= level && i < static_cast<int32_t>(table.size()); ++i) sum += table[static_cast<size_t>(i)];
    return sum;
  }
  // The panel as the rules say it reads at a level the tables hold.
  void expect_panel(int32_t level) {
    GameManager& g = gm();
    // Tables and titles run in parallel: row k of the panel uses index k - 1 of both, so they must
    // be reordered together.
    const std::vector<int32_t>* tables[] = {&g.GuverteTopYeri, &g.GuverteCan, &g.GuverteHasarOnleme, &g.GuverteZipkinHasari};
    const char* titles[] = {"YetenekTopYeri1", "Can", "HasarOnleme", "ZipkinHasar"};
    EXPECT_EQ(ui.text(kDeck + "/GuverteLevelText"), t("GemiPuanBaslik") + " (" + std::to_string(level) + ")");
    for (int k = 1; k <= 4; ++k) {
      const int64_t sum = total(*tables[k - 1], level);
      EXPECT_EQ(ui.text(stat(k, "BecerilerText")), t(titles[k - 1]) + " (" + std::to_string(sum) + ")") << k;
      EXPECT_FLOAT_EQ(ui.at(stat(k, "Slider")).get_component<platform::Slider>()->value(), static_cast<float>(sum)) << k;
      // An arrow means that the next level adds something, so it looks at entry level + 1. The
      // test for 50 comes first and keeps the index at 50 or below.
      const bool raises = level < 50 && (*tables[k - 1])[static_cast<size_t>(level + 1)] > 0;
      EXPECT_EQ(shown(stat(k, "YukariOk")), raises) << k;
    }
    // The price shown is that of the next level: at 49 it is entry 50, and at 50 both prices are
    // 0, which hides both boxes.
    const int32_t gold = level < 50 ? g.GuverteAltinBedeli[static_cast<size_t>(level + 1)] : 0;
    const int32_t pearls = level < 50 ? g.GuverteInciBedeli[static_cast<size_t>(level + 1)] : 0;
    EXPECT_EQ(shown(kDeck + "/YukseltmeUcretiAltin"), gold > 0);
    EXPECT_EQ(shown(kDeck + "/YukseltmeUcretiInci"), pearls > 0);
    if (gold > 0) {
      EXPECT_EQ(ui.text(kDeck + "/YukseltmeUcretiAltin/UcretMiktari"), ui::grouped(gold));
    }
    if (pearls > 0) {
      EXPECT_EQ(ui.text(kDeck + "/YukseltmeUcretiInci/UcretMiktari"), ui::grouped(pearls));
    }
  }
};

TEST(DeckPanelTest, TheShippedTablesHoldEveryLevel) {
  GrowthFixture f;
  GameManager& g = f.gm();
  // Levels 0 to 50 need 51 entries, and expect_panel indexes that far without a check of its own.
  for (const std::vector<int32_t>* t : {&g.GuverteTopYeri, &g.GuverteCan, &g.GuverteHasarOnleme, &g.GuverteZipkinHasari,
                                         &g.GuverteAltinBedeli, &g.GuverteInciBedeli})
    EXPECT_GE(t->size(), 51u);
}

TEST(DeckPanelTest, EachLevelShowsItsTotalsArrowsAndPrices) {
  DeckPanel f;
  // One panel goes through all the levels, so each push must also clear what the one before it
  // showed; a price on view at 49 has to be gone at 50.
  for (int32_t level : {1, 2, 10, 21, 30, 31, 48, 49, 50}) {
    SCOPED_TRACE(level);
    f.push("TargetSetGuverteSeviyesi", level);
    f.expect_panel(level);
  }
}

TEST(DeckPanelTest, APriceOfZeroShowsOnlyTheOtherBox) {
  DeckPanel f;
  const GameManager& g = f.gm();
  // The demo tables ask gold only up to level 10 and pearls only from level 31.
  ASSERT_GT(g.GuverteAltinBedeli[5], 0);
  ASSERT_EQ(g.GuverteInciBedeli[5], 0);
  // Level 4 reads the price in entry 5, and level 39 below reads entry 40, which is why the
  // asserts look one entry higher.
  f.push("TargetSetGuverteSeviyesi", 4);
  EXPECT_TRUE(f.shown(kDeck + "/YukseltmeUcretiAltin"));
  EXPECT_FALSE(f.shown(kDeck + "/YukseltmeUcretiInci"));
  ASSERT_EQ(g.GuverteAltinBedeli[40], 0);
  f.push("TargetSetGuverteSeviyesi", 39);
  EXPECT_FALSE(f.shown(kDeck + "/YukseltmeUcretiAltin"));
  EXPECT_TRUE(f.shown(kDeck + "/YukseltmeUcretiInci"));
}

TEST(DeckPanelTest, LevelsTheTablesDoNotHoldSumWhatExistsAndOfferNothing) {
  DeckPanel f;
  const GameManager& g = f.gm();
  // The largest int32 is the case where level + 1 would overflow.
  for (int32_t level : {60, std::numeric_limits<int32_t>::max()}) {
    f.push("TargetSetGuverteSeviyesi", level);
    EXPECT_EQ(f.ui.text(f.stat(2, "BecerilerText")),
              f.t("Can") + " (" + std::to_string(std::accumulate(g.GuverteCan.begin(), g.GuverteCan.end(), int64_t{0})) + ")")
        << level;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(f.shown(f.stat(k, "YukariOk"))) << level;
    EXPECT_FALSE(f.shown(kDeck + "/YukseltmeUcretiAltin"));
    EXPECT_FALSE(f.shown(kDeck + "/YukseltmeUcretiInci"));
  }
  for (int32_t level : {-5, std::numeric_limits<int32_t>::min()}) {
    f.push("TargetSetGuverteSeviyesi", level);
    EXPECT_EQ(f.ui.text(kDeck + "/GuverteLevelText"), f.t("GemiPuanBaslik") + " (" + std::to_string(level) + ")");
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(f.shown(f.stat(k, "YukariOk"))) << level;
    EXPECT_EQ(f.ui.text(f.stat(1, "BecerilerText")), f.t("YetenekTopYeri1") + " (0)");
    EXPECT_FALSE(f.shown(kDeck + "/YukseltmeUcretiAltin"));
  }
  // A short table (a scene with fewer entries) is summed as far as it goes.
  EXPECT_EQ(progression::deck_total(std::vector<int32_t>{1, 2, 3}, 50), 6);
  EXPECT_EQ(progression::deck_total(std::vector<int32_t>{}, 3), 0);
}

TEST(DeckPanelTest, TheButtonSendsBelowFiftyAndAnswersAtFiftyWithTheFixedNotice) {
  DeckPanel f;
  f.push("TargetSetGuverteSeviyesi", 49);
  f.ui.click(kDeck + "/YukseltButton");
  EXPECT_EQ(f.session.count("CmdGuverteSeviyesiYukselt"), 1);
  f.push("TargetSetGuverteSeviyesi", 50);
  f.ui.click(kDeck + "/YukseltButton");
  // The count is cumulative, so staying at 1 shows that the click at level 50 sent nothing.
  EXPECT_EQ(f.session.count("CmdGuverteSeviyesiYukselt"), 1);
  EXPECT_EQ(f.notice_title(), "Bildirim");
  EXPECT_EQ(f.notice_text(), "Güverteniz son seviyede");
}

TEST(DeckPanelTest, TheReplyShowsUpgradedForOneAndNotEnoughForAnythingElse) {
  DeckPanel f;
  const struct {
    int32_t code;
    const char* text;
  } cases[] = {{1, "GuverteGelistirildi"}, {2, "KaynakYetersiz"}, {0, "KaynakYetersiz"}, {-7, "KaynakYetersiz"}};
  for (const auto& c : cases) {
    // Three of the codes give the same text, so a notice left open from the case before could pass
    // for the new one.
    f.dismiss_notice();
    f.push("TargetCmdGuverteSeviyesiYukselt", c.code);
    EXPECT_TRUE(f.shown("/PopupCanvas/MobilBildirimPaneli")) << c.code;
    EXPECT_EQ(f.notice_title(), f.t("sistembildirimbaslik")) << c.code;
    EXPECT_EQ(f.notice_text(), f.t(c.text)) << c.code;
  }
}

}  // namespace
}  // namespace progression_test
