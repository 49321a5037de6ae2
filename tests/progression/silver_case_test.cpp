// The silver case: the open request and when it is held back, the strip built from the reply
// (bands, labels, templates, sprites), the prize logged at once, the landing through the centre
// line's collider, and the refusals and clean-ups of a reply that does not fit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot_fixture.h"
#include "platform/device/console.h"
#include "platform/ui/image.h"
#include "progression/case_strip.h"
#include "progression/silver_case.h"

namespace progression_test {
namespace {

using progression::CaseBand;

// A reply's 60 tiles: blue gunpowder x2 unless a test says otherwise.
struct Reply {
  std::vector<int32_t> rolls = std::vector<int32_t>(60, 10), frames = std::vector<int32_t>(60, 0),
                       items = std::vector<int32_t>(60, 1), amounts = std::vector<int32_t>(60, 2);
  int32_t win = 30;
  Reply& tile(size_t i, int32_t roll, int32_t frame, int32_t item, int32_t amount) {
    rolls[i] = roll, frames[i] = frame, items[i] = item, amounts[i] = amount;
    return *this;
  }
  // A reply whose winning tile is tile i, as given.
  static Reply winning(size_t i, int32_t roll, int32_t frame, int32_t item, int32_t amount) {
    Reply r;
    r.tile(i, roll, frame, item, amount).win = static_cast<int32_t>(i);
    return r;
  }
};

struct SilverCase : LootFixture {
  ScriptedRandom random;
  SilverCase() {
    reel().set_random(random);
    ui.click(kHud + "/MenuButonlari/KasaSistemiButton");
  }
  CaseScript& reel() { return *gm().SandikSistemi->get_component<CaseScript>(); }
  platform::GameObject& strip() { return ui.at(kStrip); }
  ScrollScript& scroll() { return ui.component<ScrollScript>(kStrip); }
  void reply(const Reply& r, bool donen = true) {
    deliver("TargetGumusKasaAc", {NetValue(donen), ints(r.rolls), ints(r.frames), ints(r.items), ints(r.amounts),
                                  NetValue(r.win)});
  }
  std::string tile_label(size_t i) {
    return strip().child(i)->find("AdetveNesneAdi")->get_component<platform::Label>()->text();
  }
  std::string tile_sprite(size_t i) { return strip().child(i)->find("Nesne")->get_component<platform::Image>()->sprite(); }
  // Runs frames until the strip stands (at most `seconds`).
  bool run_to_stop(float seconds = 40) {
    for (float t = 0; t < seconds; t += ui.dt) {
      ui.step();
      if (scroll().hiz == 0) return true;
    }
    return false;
  }
  // Runs until the strip stands and one frame more, in which the result check sees it stand.
  bool land() { return run_to_stop() && (ui.step(), true); }
  bool result_shown() { return ui.at(kCase + "/dropPan").active_self(); }
  std::string result_label() { return ui.text(kCase + "/dropPan/finalDrop/KazanilanAdet"); }
  // The winning tile's x less the landing point's (the case object's x plus the offset).
  float past_landing() {
    return strip().child(static_cast<size_t>(reel().durulacakOdulSirasi))->position().x -
           (ui.at(kCase).position().x + static_cast<float>(reel().kaymaXDegeri));
  }
  void close() { ui.click(kCase + "/dropPan/Kapat"); }
};

TEST(CaseBands, RollsFallInTheirBands) {
  const struct {
    int32_t roll;
    CaseBand band;
  } cases[] = {{57, CaseBand::Blue},  {58, CaseBand::Purple}, {77, CaseBand::Purple}, {78, CaseBand::Pink},
               {92, CaseBand::Pink},  {93, CaseBand::Red},    {99, CaseBand::Red},    {100, CaseBand::Yellow},
               {-5, CaseBand::Blue}, {5000, CaseBand::Yellow}};
  for (const auto& c : cases) EXPECT_EQ(progression::case_band(c.roll), c.band) << c.roll;
}

TEST(CaseStrip, TilesShowTheirItemAmountAndFrameAndThePrizeIsLoggedAtOnce) {
  SilverCase f;
  Reply r;
  r.tile(0, 80, 2, 0, 1500)    // pink gold: thousands separators
      .tile(1, 95, 3, 1, 1500)  // red crystals: plain digits
      .tile(2, 100, 4, 0, 77)   // yellow: always one LC-4
      .tile(3, 60, 1, 2, 250)   // purple pumpkin balls
      .tile(4, 0, 0, 5, 1);     // blue teleport stone
  r.win = 2;
  f.reply(r);
  ASSERT_EQ(f.strip().child_count(), 60u);
  EXPECT_EQ(f.tile_label(0), "1,500x Altın");
  EXPECT_EQ(f.tile_label(1), "1500x Kristal");
  EXPECT_EQ(f.tile_label(2), "1x LC-4");
  EXPECT_EQ(f.tile_label(3), "250x Balkabağı Güllesi");
  EXPECT_EQ(f.tile_label(4), "1x Işınlanma taşı");
  EXPECT_EQ(f.tile_label(5), "2x Barut");
  EXPECT_EQ(f.tile_sprite(0), f.reel().ws[0].pinkW[0]);
  EXPECT_EQ(f.tile_sprite(2), f.reel().ws[0].yellowW[0]);
  EXPECT_EQ(f.strip().child(1)->tag(), "Kasa");
  EXPECT_EQ(f.strip().child(1)->get_component<platform::Image>()->color(),
            f.reel().tileTemplates[3]->get_component<platform::Image>()->color());
  EXPECT_EQ(f.last_log(), "1x LC-4");
  EXPECT_TRUE(f.reel().openCase);
  EXPECT_TRUE(f.shown(kCase));
}

// The landing offsets at both ends: the strip stands within 7 units right of the landing point,
// the centre line has seen the winning tile, and the result shows it.
TEST(CaseSpin, BothEndsOfTheOffsetLandOnTheWinningTile) {
  for (int32_t offset : {-90, 89}) {
    SCOPED_TRACE(offset);
    SilverCase f;
    f.random.draws = {offset};
    f.reply(Reply::winning(45, 85, 2, 1, 9000));
    EXPECT_EQ(f.reel().kaymaXDegeri, offset);
    EXPECT_EQ(f.last_log(), "9,000x İnci");  // before the strip stops
    f.ui.step();
    EXPECT_NE(f.scroll().hiz, 0);
    EXPECT_FALSE(f.result_shown());
    ASSERT_TRUE(f.land());
    EXPECT_GE(f.past_landing(), 0);
    EXPECT_LE(f.past_landing(), 7);
    EXPECT_EQ(f.reel().OdulAlinacakNesne.get(), f.strip().child(45));
    EXPECT_TRUE(f.result_shown());
    EXPECT_EQ(f.result_label(), "9,000x İnci");
    EXPECT_EQ(f.ui.component<platform::Image>(kCase + "/dropPan/finalDrop").sprite(), f.reel().ws[0].pinkW[1]);
  }
}

// A step never passes the landing point: one 5-second frame lands on the winning tile.
TEST(CaseSpin, ALongFrameStopsOnTheLandingPoint) {
  SilverCase f;
  f.random.draws = {0};
  f.reply(Reply::winning(50, 95, 3, 0, 12));
  f.ui.dt = 5;
  f.ui.step(3);
  EXPECT_EQ(f.scroll().hiz, 0);
  EXPECT_NEAR(f.past_landing(), 0, 0.01f);
  EXPECT_TRUE(f.result_shown());
  EXPECT_EQ(f.result_label(), "12x Tahta Parçası");
}

TEST(CaseOpen, TheButtonSendsOnlyWhileNoCaseIsOpenAndNoRequestIsOutstanding) {
  SilverCase f;
  const std::string button = kCasePanel + "/SandikAcButton";
  f.ui.click(button);
  f.ui.click(button);  // the first request is not answered yet
  EXPECT_EQ(f.session.count("GumusKasaAc"), 1);
  f.reply(Reply{}, false);  // no key: nothing shows
  EXPECT_FALSE(f.shown(kCase));
  EXPECT_EQ(f.strip().child_count(), 0u);
  f.ui.click(button);
  EXPECT_EQ(f.session.count("GumusKasaAc"), 2);
  f.reply(Reply{});
  f.ui.click(button);  // a case is open
  EXPECT_EQ(f.session.count("GumusKasaAc"), 2);
  ASSERT_TRUE(f.land());
  f.close();
  EXPECT_FALSE(f.shown(kCase));
  EXPECT_FALSE(f.reel().openCase);
  f.ui.click(button);
  EXPECT_EQ(f.session.count("GumusKasaAc"), 3);
  // Other case kinds send nothing.
  f.reply(Reply{}, false);
  test_support::call_handler(f.reel(), "caseBttn", platform::HandlerArg::of(1));
  EXPECT_EQ(f.session.count("GumusKasaAc"), 3);
}

TEST(CaseReply, AWinningIndexOutsideTheStripIsRefused) {
  for (int32_t win : {-1, 60, 1 << 30}) {
    SCOPED_TRACE(win);
    SilverCase f;
    platform::ConsoleCapture console;
    const size_t lines = f.log_lines();
    Reply r;
    r.win = win;
    f.reply(r);
    EXPECT_TRUE(console.contains_part("outside 0 to 59"));
    EXPECT_FALSE(f.shown(kCase));
    EXPECT_EQ(f.strip().child_count(), 0u);
    EXPECT_EQ(f.log_lines(), lines);
  }
}

// Each tile is a copy written after copying, so the templates stay blank and a tile whose item
// code has no row shows no sprite and no label (not the tile before it); a bad template index
// takes the first template.
TEST(CaseReply, BadTemplateAndItemCodesShowNothingOfAnEarlierTile) {
  SilverCase f;
  Reply r;
  r.tile(0, 80, 2, 0, 500).tile(1, 80, 9, 7, 500).tile(2, 100, -3, 1, 1).tile(3, 95, 3, -1, 4);
  r.win = 1;
  const size_t lines = f.log_lines();
  f.reply(r);
  EXPECT_EQ(f.tile_label(0), "500x Altın");
  EXPECT_EQ(f.tile_label(1), "");
  EXPECT_EQ(f.tile_sprite(1), "");
  EXPECT_EQ(f.tile_label(2), "");
  EXPECT_EQ(f.tile_label(3), "");
  EXPECT_EQ(f.strip().child(1)->get_component<platform::Image>()->color(),
            f.reel().tileTemplates[0]->get_component<platform::Image>()->color());
  EXPECT_EQ(f.log_lines(), lines) << "a prize without a row logs nothing";
  for (const auto& t : f.reel().tileTemplates) {
    EXPECT_EQ(t->find("AdetveNesneAdi")->get_component<platform::Label>()->text(), "");
    EXPECT_EQ(t->find("Nesne")->get_component<platform::Image>()->sprite(), "");
  }
}

// A reply while a strip is shown replaces it: the strip holds the new reply's 60 tiles only, from
// its start, the last result is put away and the new one waits for the new landing.
TEST(CaseReply, AReplyWhileAStripIsShownReplacesIt) {
  SilverCase f;
  f.reply(Reply::winning(20, 95, 3, 1, 3));
  ASSERT_TRUE(f.land());
  ASSERT_TRUE(f.result_shown());
  f.reply(Reply::winning(40, 80, 2, 2, 700));
  EXPECT_FALSE(f.result_shown()) << "the last result gives way with its strip";
  f.ui.step();
  EXPECT_EQ(f.strip().child_count(), 60u);
  EXPECT_EQ(f.tile_label(20), "2x Barut");
  EXPECT_NE(f.reel().OdulAlinacakNesne.get(), f.strip().child(40));
  ASSERT_TRUE(f.land());
  EXPECT_EQ(f.result_label(), "700x Etkinlik Özü");
}

// Closing forgets the tile under the line and the speed: the next spin shows nothing until its
// own strip stands.
TEST(CaseReply, ANewSpinNeverShowsTheTileOfTheLastOne) {
  SilverCase f;
  f.reply(Reply::winning(10, 93, 3, 1, 9));
  ASSERT_TRUE(f.land());
  ASSERT_EQ(f.result_label(), "9x Kristal");
  f.close();
  EXPECT_EQ(f.reel().OdulAlinacakNesne.get(), nullptr);
  EXPECT_NE(f.scroll().hiz, 0);
  EXPECT_EQ(f.strip().child_count(), 0u);
  EXPECT_EQ(f.strip().rect().anchored_position.x, f.ui.at(kCase + "/maskPanel/ScrollPanelBaslangicKonum").rect().anchored_position.x);

  f.ui.click(kCasePanel + "/SandikAcButton");
  f.reply(Reply::winning(35, 60, 1, 1, 120));
  f.ui.step(2);
  EXPECT_FALSE(f.result_shown());
  ASSERT_TRUE(f.land());
  EXPECT_EQ(f.result_label(), "120x Alev Güllesi");
}

// The shipped case names a picture for every item code of every band, and each one exists.
TEST(CaseStrip, EveryItemOfTheShippedCaseHasAPicture) {
  SilverCase f;
  const CaseScript::WSprites& w = f.reel().ws.at(0);
  const std::vector<std::string>* bands[] = {&w.blueW, &w.purpleW, &w.pinkW, &w.redW, &w.yellowW};
  const size_t items[] = {6, 3, 3, 2, 1};
  for (size_t b = 0; b < 5; ++b) {
    EXPECT_EQ(bands[b]->size(), items[b]) << b;
    for (const std::string& sprite : *bands[b]) EXPECT_TRUE(f.resources.find(sprite)) << sprite;
  }
  EXPECT_EQ(f.reel().tileTemplates.size(), 5u);
}

}  // namespace
}  // namespace progression_test
