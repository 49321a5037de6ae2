// The event counters and the event ranking on the shipped scene: the damage tiers and the bar,
// the counter labels, the ranking slots (order, shortened points, shorter and longer replies,
// mark-up in names, a missing slot), and the labels of both panels.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/net/value.h"
#include "platform/ui/image.h"
#include "platform/ui/value_bar.h"
#include "quests/event_scores.h"
#include "tests/quests/quest_fixture.h"
#include "tests/support/demo_world.h"
#include "ui/interface_labels_table.h"

namespace quests_test {
namespace {

using platform::net::NetArray;
using platform::net::NetString;

// Each longer path is built on this one where it can be, so the helpers and tests below name only
// the part under a panel. The paths start at the scene's root.
const std::string kEvent = "/Canvas/EtkinlikPanel";
const std::string kBar = kEvent + "/EtkinlikGoreviSlider";
const std::string kContent = "/Canvas/EtkinlikSiralamasiPanel/EtkinlikSiralamasiListesi/Viewport/EtkinlikSiralamasiContent";

// Inherits the constructors and does not sign in by itself, because the demo test at the end uses
// this type as its client and signs in through the world. The other tests must call signed_in() or
// open_event_panel() before they deliver anything.
struct EventGame : QuestGame {
  using QuestGame::QuestGame;
  // Signed in, with the event panel opened from the menu column.
  void open_event_panel() {
    signed_in();
    ui.step();
    ui.click("/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/EtkinlikButton");
    EXPECT_TRUE(ui.at(kEvent).active_self());
  }
  // The value is the running total, not an increment: after 250,000,000 and then 300,000,000 the
  // bar reads 300,000,000.
  void damage(float d) { deliver("TargetSetOyuncuEtkinlikGemilerineVerilenZarar", {d}); }
  // "1+2" for the tiers whose text is shown; each shown tier's image must hold the LC-4 picture
  // and each hidden one the scene's own.
  std::string tiers() {
    std::string out;
    for (int t = 1; t <= 3; ++t) {
      const std::string box = kEvent + "/Kademe" + std::to_string(t);
      const bool on = ui.at(box + "/EtkinlikOdulleriOdul" + std::to_string(t) + "Text").active_self();
      const std::string& sprite =
          ui.at(box + "/EtkinlikOdulleriOdul" + std::to_string(t) + "Image").get_component<platform::Image>()->sprite();
      // Comparing two booleans checks both directions, so a picture without its text fails as well
      // as a text without its picture. Every call of tiers() makes this check for all three tiers.
      EXPECT_EQ(sprite == "sprites/icons/cannon_lc4.png", on) << "tier " << t;
      // The plus sign goes in only when something precedes it: tiers 1 and 2 give "1+2", tier 1
      // alone gives "1", and none gives the empty string.
      if (on) out += (out.empty() ? "" : "+") + std::to_string(t);
    }
    return out;
  }
  platform::ValueBar& bar() { return *ui.at(kBar).get_component<platform::ValueBar>(); }
  // Names and points travel as two separate arrays, each with its own length, so a test can send
  // lengths that do not match.
  void ranking(const std::vector<std::string>& names, const std::vector<float>& points) {
    deliver("TargetEtkinlikSiralamasiYukle",
            {NetArray<NetString>(std::vector<NetString>(names.begin(), names.end())), NetArray<float>(points)});
  }
  // Slots count from 1 while the arrays count from 0: element 0 shows in slot 1 and element 49 in
  // slot 50.
  std::string slot(int n, const char* label) {
    return ui.text(kContent + "/EtkinlikSiralamasiSlot" + std::to_string(n) + "/" + label);
  }
  // Numbering starts at 1 so that a name carries the number of the slot it belongs in: "p50" is
  // expected in slot 50. A count of 0 gives an empty list.
  std::vector<std::string> names(size_t n, const std::string& prefix) {
    std::vector<std::string> out;
    for (size_t i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
  }
};

TEST(EventCounters, DamageUnlocksTiersThatStayOnAndFillsTheBar) {
  EventGame f;
  f.open_event_panel();
  EXPECT_EQ(f.tiers(), "");
  struct Step {
    float damage;
    const char* tiers;
  };
  // 299,999,999 travels as a float and arrives as 300,000,000: tier 2.
  const Step steps[] = {{250'000'000.0f, "1"}, {300'000'000.0f, "1+2"}, {0.0f, "1+2"}, {750'000'000.0f, "1+2+3"}};
  // All steps run on one game, so their order matters. The 0 step comes after two tiers are on and
  // shows that the bar falls back while the tiers stay. The last step passes the bar's maximum:
  // value() still holds 750,000,000, and only the number view stops at 500,000,000.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.damage);
    f.damage(s.damage);
    f.ui.step();
    EXPECT_EQ(f.tiers(), s.tiers);
    EXPECT_FLOAT_EQ(f.bar().value(), s.damage);
    EXPECT_FLOAT_EQ(f.bar().max_value(), quests::kEventBarMaximum);
    // Settles the bar before the next value arrives, so a step does not begin in the middle of the
    // previous animation.
    f.bar().finish_animation();
  }
  // The bar's number view counts against the same maximum: at 750,000,000 it reads full.
  auto* view = f.ui.at(kBar + "/BarHolder/Percentage").get_component<platform::ValueBarText>();
  EXPECT_FLOAT_EQ(view->max_value, quests::kEventBarMaximum);
  f.ui.step();
  EXPECT_EQ(f.ui.text(kBar + "/BarHolder/Percentage"), "500,000,000 / 500,000,000");

  // A fresh game is needed because the tiers of the first one are already on and stay on. Floats
  // of this size are 32 apart and 300,000,000 is a multiple of 32, so 299,999,999 rounds up to it.
  // The panel is not opened here; the tiers are switched all the same.
  EventGame g;
  g.signed_in();
  g.damage(static_cast<float>(299'999'999));
  EXPECT_EQ(g.tiers(), "1+2");
}

TEST(EventCounters, LabelsShowForMyShipOnlyAnotherPlayersObjectOnlyStores) {
  EventGame f;
  f.signed_in();
  f.deliver("TargetSetOyuncuEtkinlikOzu", {int32_t{12345}});
  f.deliver("TargetSetEtkinlikKalanLC4", {int32_t{5}});
  EXPECT_EQ(f.ui.text("/Canvas/OyunIciPanel/AndroidSurumUi/TumVarliklarim/EtkinlikOzu"), "[EtkinlikOzu]\n12,345");
  EXPECT_EQ(f.ui.text(kEvent + "/LC4/EtkinlikKalanLC4"), "[Kalan]5");

  // The same messages now go to another ship's player object. Its fields must take the values,
  // while the panel keeps my 5 and, as no damage was delivered for my own ship, shows no tier and
  // an empty bar.
  Player& other = f.spawn_ship(9, false);
  f.ui.step();
  f.deliver_to(other, "Player", "TargetSetEtkinlikKalanLC4", {int32_t{77}});
  f.deliver_to(other, "Player", "TargetSetOyuncuEtkinlikGemilerineVerilenZarar", {600'000'000.0f});
  EXPECT_EQ(other.etkinlikKalanLC4, 77);
  EXPECT_FLOAT_EQ(other.oyuncuEtkinlikGemilerineVerilenZarar, 600'000'000.0f);
  EXPECT_EQ(f.ui.text(kEvent + "/LC4/EtkinlikKalanLC4"), "[Kalan]5");
  EXPECT_EQ(f.tiers(), "");
  EXPECT_FLOAT_EQ(f.bar().value(), 0.0f);
}

TEST(EventRanking, OpeningThePanelAsksOnceAndTheReplyFillsTheSlotsInOrder) {
  EventGame f;
  f.open_event_panel();
  // Drops what signing in and opening the panel have sent, so the comparison below proves that the
  // click sends exactly one request and nothing else.
  f.session.sent.clear();
  f.ui.click("/Canvas/EtkinlikPanel/EtkinlikSiralamaButton");
  EXPECT_TRUE(f.ui.at("/Canvas/EtkinlikSiralamasiPanel").active_self());
  EXPECT_EQ(f.session.names(), std::vector<std::string>{"EtkinlikSiralamasiYukle"});

  // The first and last entries differ from the rest to pin both ends of the list. 999 stays as it
  // is, being under a thousand; 1,234,567 is cut to two decimals, and 3e12 shows no decimals at
  // all.
  std::vector<float> points(50, 999.0f);
  points[0] = 1'234'567.0f;
  points[49] = 3e12f;
  f.ranking(f.names(50, "p"), points);
  EXPECT_EQ(f.slot(1, "OyuncuAdi"), "p1");
  EXPECT_EQ(f.slot(1, "EtkinlikPuani"), "1.23M");
  EXPECT_EQ(f.slot(2, "EtkinlikPuani"), "999");
  EXPECT_EQ(f.slot(50, "OyuncuAdi"), "p50");
  EXPECT_EQ(f.slot(50, "EtkinlikPuani"), "3T");
}

TEST(EventRanking, EveryLaterSlotIsEmptiedWhateverTheArraysHold) {
  // The number of rows written is the smallest of the names, the points and the 50 slots. With 50
  // names and 2 points, slots 3 to 50 lose their names too, and of 60 entries the last ten are
  // dropped.
  struct Case {
    const char* what;
    size_t names, points;
    int written;
  };
  const Case cases[] = {
      {"a full reply", 50, 50, 50},
      {"3 names with 50 points", 3, 50, 3},
      {"50 names with 2 points", 50, 2, 2},
      {"60 entries", 60, 60, 50},
      {"nothing at all", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventGame f;
    f.signed_in();
    // An earlier full ranking, which no shorter reply may leave behind.
    f.ranking(f.names(50, "old"), std::vector<float>(50, 5.0f));
    // The prefix differs from the earlier ranking's, and so do the points (1.5K instead of 5), so
    // a row left over from before cannot pass for a new one.
    f.ranking(f.names(c.names, "n"), std::vector<float>(c.points, 1500.0f));
    for (int n = 1; n <= 50; ++n) {
      const bool written = n <= c.written;
      EXPECT_EQ(f.slot(n, "OyuncuAdi"), written ? "n" + std::to_string(n) : "") << n;
      EXPECT_EQ(f.slot(n, "EtkinlikPuani"), written ? "1.5K" : "") << n;
    }
  }
}

TEST(EventRanking, NamesShowAsTypedAndAMissingSlotIsSkipped) {
  EventGame f;
  f.signed_in();
  // Renaming the object makes the lookup of slot 7 fail. The entries must not move up: "h" still
  // lands in slot 8, and "g" is shown nowhere, not even in the renamed slot.
  f.ui.at(kContent + "/EtkinlikSiralamasiSlot7").set_name("Kayip");
  f.ranking({"<size=300>x", "<b>kalin</b>", "c", "d", "e", "f", "g", "h"}, std::vector<float>(8, 10.0f));
  EXPECT_EQ(f.slot(1, "OyuncuAdi"), "<size=300>x");
  EXPECT_EQ(f.slot(2, "OyuncuAdi"), "<b>kalin</b>");
  // With rich text off the label prints the tags as letters, so a player's name cannot change its
  // size or style in the list.
  EXPECT_FALSE(f.ui.at(kContent + "/EtkinlikSiralamasiSlot1/OyuncuAdi").get_component<platform::Label>()->rich_text());
  EXPECT_EQ(f.slot(8, "OyuncuAdi"), "h");
  EXPECT_EQ(f.ui.text(kContent + "/Kayip/OyuncuAdi"), "");
}

TEST(EventPanels, TheirInterfaceLabelsAreInTheShippedSceneWithTheirTexts) {
  test_support::ShippedGame f;
  const std::vector<std::string> in_event_panel = {
      "EtkinlikBaslik",       "EtkinlikNotu",         "EtkinlikGemisiZararVer", "EtkinlikOdulKazanildi",
      "EtkinlikOdulKazanildi2", "EtkinlikOdulKazanildi3", "SiralamaOdulleri",     "EtkinlikAlevGullesi",
      "EtkinlikHavaiGullesi", "EtkinlikHerkes",       "EtkinlikSubayxp",        "EtkinlikGorev",
      "EtkinlikSiralama2",    "EtkinlikAlevGullesi1", "EtkinlikAlevGullesi2",   "EtkinlikAlevGullesi3",
      "EtkinlikHavaiGullesi1", "EtkinlikHavaiGullesi2", "EtkinlikSubayxp1",     "EtkinlikSubayxp2",
      "EtkinlikSubayxp3",     "EtkinlikSubayxp4"};
  const std::vector<std::string> in_ranking_panel = {"EtkinlikSiralama", "EtkinlikSira1", "EtkinlikAd", "EtkinlikPuan"};
  // An ASSERT inside a lambda leaves only the lambda, so a missing label ends the check of its own
  // panel and the other panel is still checked.
  auto check = [&](const std::string& panel, const std::vector<std::string>& members) {
    for (const std::string& m : members) {
      SCOPED_TRACE(m);
      std::optional<std::string> key;
      for (const ui::InterfaceLabel& row : ui::kInterfaceLabels)
        if (row.member == m) key = std::string(row.key);
      ASSERT_TRUE(key) << "not an interface label";
      platform::GameObject* found = nullptr;
      std::vector<platform::GameObject*> stack{&f.ui.at(panel)};
      // Walks all objects below the panel, switched off or not, until one has both the wanted name
      // and a Label. An object that has the name but no label is passed over.
      while (!stack.empty() && !found) {
        platform::GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == m && o->get_component<platform::Label>()) found = o;
        for (size_t i = 0; i < o->child_count(); ++i) stack.push_back(o->child(i));
      }
      ASSERT_TRUE(found) << "no label in " << panel;
      EXPECT_EQ(found->get_component<platform::Label>()->text(), f.t(*key));
    }
  };
  check(kEvent, in_event_panel);
  check("/Canvas/EtkinlikSiralamasiPanel", in_ranking_panel);
}

// The demo world's answer: the counters at sign-in, and the short ranking switch, after which the
// client shows three rows and empties the rest.
TEST(DemoEventScores, TheSignInPushesTheCountersAndTheShortRankingLeavesTheOtherSlotsEmpty) {
  test_support::DemoWorld<EventGame> w(localserver::demo::WorldOptions{{"events.ranking_entries", "3"}});
  auto& c = *w.client;
  ASSERT_TRUE(w.sign_in("baronavcisi", "mizrak301"));
  // The counters arrive some time after sign-in, so the test waits for the value before it reads
  // the label.
  ASSERT_TRUE(w.run_until([&] { return c.me().etkinlikKalanLC4 == 5; }));
  EXPECT_EQ(c.me().harita, 301);
  EXPECT_EQ(c.ui.text(kEvent + "/LC4/EtkinlikKalanLC4"), "[Kalan]5");
  c.me().EtkinlikSiralamasiYukle();
  // The reply comes back through the loopback transport. Once slot 1 is filled the whole reply has
  // been applied, so the later slots can be read without another wait.
  ASSERT_TRUE(w.run_until([&] { return !c.slot(1, "OyuncuAdi").empty(); }));
  EXPECT_EQ(c.slot(3, "OyuncuAdi"), "<b>kalin</b>");
  EXPECT_EQ(c.slot(4, "OyuncuAdi"), "");
  EXPECT_EQ(c.slot(50, "EtkinlikPuani"), "");
}

}  // namespace
}  // namespace quests_test
