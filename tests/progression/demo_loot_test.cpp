// The demo world's loot rules with the shipped client over the loopback transport: the star maps
// and hulls after a sign-in, rituals paid by spell mixes and then by pearls with their seeded
// rewards and pieces that become maps, the officer's mission from assigning to the loot, and the
// silver case with and without keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "loot_fixture.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "progression/case_strip.h"
#include "tests/support/demo_world.h"

namespace progression_test {
namespace {

using test_support::ShippedGame;

// Plays the loot features from sign-in to reward against the demo world, with requests and answers
// crossing the loopback transport. Each test signs in as a demo account with a known stock, clicks
// through the shipped pages or calls a command on the player, and waits until the answer shows in
// the player's fields or on the page. Rewards are drawn by the server, so the tests read what was
// won from the tiles or the log and check that the balances agree. Where a request is refused
// without an answer, a short fixed wait stands in for the missing event.
const std::string kTiles = kCauldron + "/CikanBuyular/Viewport/CadiKazaniCikanBuyulerContent";
const char* const kMaps[] = {"Vega", "Sirius", "Capella", "Regulus"};
// Pieces that make one full map, in the order of kMaps. The arrays of pieces and maps in the
// ritual test use the same order, so index k means the same map in each.
constexpr int32_t kPiecesPerMap[] = {20, 32, 48, 64};

// The shipped client with the physics stage, so that the silver case's centre line sees its tiles.
struct LootGame : ShippedGame {
  explicit LootGame(test_support::GameOptions o) : ShippedGame(std::move(o)) {
    // Attached to the client's own loop, so the physics advances with the frames that the tests
    // run.
    platform::PhysicsWorld2D::of(ui.scene()).attach(ui.loop());
  }
};
using Client = test_support::DemoClient<LootGame>;

// A demo world whose client is a LootGame. Its sign_in hides the base's, so tests start with no
// notice or daily page over the buttons they click.
struct Demo : test_support::DemoWorld<LootGame> {
  using Options = localserver::demo::WorldOptions;
  using DemoWorld::DemoWorld;
  // Signed in, with the sign-in's notice and the daily reward page put away.
  bool sign_in(const char* name, const char* password) {
    if (!DemoWorld::sign_in(name, password)) return false;
    // The notice and the daily page come after the sign-in itself, so they get a moment to arrive.
    // The page is closed only if it is shown.
    run_for(0.2f);
    client->dismiss_notice();
    if (client->shown("/QuestCanvas/GunlukGirisOduluSayfasi")) client->ui.click("/QuestCanvas/GunlukGirisOduluSayfasi/Kapat");
    return true;
  }
  Client& c() { return *client; }
  // The counts of the cauldron's result tiles by reward index (their pictures tell the kind).
  std::map<int, int32_t> won() {
    // Tiles of the same kind are added up: two tiles of kind 9 with 3 and 2 give 5. A picture that
    // is not in the sprite list would count under the list's size, one past the last kind.
    std::map<int, int32_t> out;
    const platform::GameObject& tiles = c().ui.at(kTiles);
    const auto& sprites = c().menu().CadiKazaniBuyulerSprite;
    for (size_t i = 0; i < tiles.child_count(); ++i) {
      const std::string& sprite = tiles.child(i)->get_component<platform::Image>()->sprite();
      const int kind = static_cast<int>(std::find(sprites.begin(), sprites.end(), sprite) - sprites.begin());
      out[kind] += std::stoi(tiles.child(i)->find("Adet")->get_component<platform::Label>()->text());
    }
    return out;
  }
};

TEST(DemoLoot, ASignInPushesTheStarMapsAndTheHulls) {
  Demo w;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  // The map counts arrive by push after the sign-in, so the labels and buttons are read once this
  // one is in.
  ASSERT_TRUE(w.run_until([&] { return w.c().me().RegulusHaritasi == 2; }));
  EXPECT_EQ(w.c().ui.text(kCauldron + "/VegaHaritalari/VegaHaritaParcasiText"), "7/20");
  EXPECT_EQ(w.c().ui.text(kCauldron + "/SiriusHaritalari/SiriusHaritaParcasiText"), "30/32");
  // Sending the officer needs a completed map, not pieces: Sirius has one to spend, while Vega has
  // just 7 of 20 pieces.
  EXPECT_TRUE(w.c().ui.at(kMissions + "/SiriusGorevi/SubaySiriusHaritasiGonderButton").active_self());
  EXPECT_FALSE(w.c().ui.at(kMissions + "/VegaGorevi/SubayVegaHaritasiGonderButton").active_self());
  const std::string hud = kHud + "/";
  EXPECT_TRUE(w.c().ui.at(hud + "VegaGovdesiBuff").active_self());
  EXPECT_FALSE(w.c().ui.at(hud + "SiriusGovdesiBuff").active_self());
  EXPECT_TRUE(w.c().ui.at(hud + "CapellaGovdesiBuff").active_self());
  EXPECT_FALSE(w.c().ui.at(hud + "RegulusGovdesiBuff").active_self());  // flag 2
  EXPECT_EQ(w.c().ui.text(hud + "VegaGovdesiBuff/Tooltip/Indicator/Cerceve/Text"), "5.000 Can \n 31.12.2026 23:59");
}

// Spell mixes pay first; the rest is 100 pearls a ritual, and a request the pearls do not cover
// gets no answer. Pieces won past a full set become completed maps.
TEST(DemoLoot, RitualsPayWithMixesThenPearlsAndPiecesBecomeMaps) {
  Demo w;
  ASSERT_TRUE(w.sign_in("dumenci", "pusula66"));
  Player& me = w.c().me();
  // Waits for the account's starting stock, because the copies below are the base of the sums
  // later on.
  ASSERT_TRUE(w.run_until([&] { return me.oyuncuBuyuKarisimi == 150 && me.VegaHaritasi == 1; }));
  // Copied by value, since the player's fields change in place when the rewards arrive.
  const int32_t pieces[] = {me.VegaHaritaParcasi, me.SiriusHaritaParcasi, me.CapellaHaritaParcasi, me.RegulusHaritaParcasi};
  const int32_t maps[] = {me.VegaHaritasi, me.SiriusHaritasi, me.CapellaHaritasi, me.RegulusHaritasi};
  w.c().ui.click(kHud + "/MenuButonlari/MagazaButton");
  w.c().ui.click(kShop + "/CadiKazaniButton");
  const auto& options = w.c().ui.component<platform::Dropdown>(kCauldron + "/RitualSatiri/AdetSecimi").options();
  // Picks the quantity by its text, so the test does not depend on where "100" stands in the list.
  w.c().ui.choose_option(kCauldron + "/RitualSatiri/AdetSecimi",
                         static_cast<int>(std::find(options.begin(), options.end(), "100") - options.begin()));
  w.c().ui.click(kCauldron + "/RitueliBaslatButton");
  ASSERT_TRUE(w.run_until([&] { return w.c().ui.at(kTiles).child_count() > 0; }));
  // The tiles show that the result reached the page; the extra time lets the other updates land
  // before the balances are compared.
  w.run_for(0.2f);
  std::map<int, int32_t> won = w.won();
  int32_t total = 0;
  // Kind 0 is spell mixes handed back as a reward, so it is left out to show that the rituals gave
  // something else too.
  for (const auto& [kind, n] : won) total += kind == 0 ? 0 : n;
  EXPECT_GT(total, 0);
  // 150 mixes less 100 rituals leaves 50, plus the mixes won. They covered the whole request, so
  // the 900 pearls are untouched.
  EXPECT_EQ(me.oyuncuBuyuKarisimi, 50 + won[0]);
  EXPECT_EQ(me.oyuncuInci, 900);
  EXPECT_EQ(w.c().ui.text(kCauldron + "/BuyuKarisimi/CadiKazaniBuyuKarisimiAdetText"), std::to_string(50 + won[0]));
  const int32_t now_pieces[] = {me.VegaHaritaParcasi, me.SiriusHaritaParcasi, me.CapellaHaritaParcasi, me.RegulusHaritaParcasi};
  const int32_t now_maps[] = {me.VegaHaritasi, me.SiriusHaritasi, me.CapellaHaritasi, me.RegulusHaritasi};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kMaps[k]);
    // Rewards 9 to 12 are the map pieces in the order of kMaps. For Vega, 19 pieces and 3 won make
    // 22: 22 % 20 leaves 2 pieces, and 22 / 20 adds 1 map to those held.
    const int32_t all = pieces[k] + won[9 + k];
    EXPECT_EQ(now_pieces[k], all % kPiecesPerMap[k]);
    EXPECT_EQ(now_maps[k], maps[k] + all / kPiecesPerMap[k]);
  }
  EXPECT_GT(me.VegaHaritasi, 1) << "19 Vega pieces and the seeded draws complete a map";

  // Two rituals past the mixes: 200 pearls.
  const int32_t mixes = me.oyuncuBuyuKarisimi;
  me.CmdRitueliBaslat(mixes + 2);
  ASSERT_TRUE(w.run_until([&] { return me.oyuncuInci == 700; }));
  // Rituals the pearls do not cover: refused without an answer.
  const size_t tiles = w.c().ui.at(kTiles).child_count();
  // The mixes are read again because the last rituals may have won some. Eight rituals beyond them
  // cost 800 pearls, more than the 700 left.
  me.CmdRitueliBaslat(me.oyuncuBuyuKarisimi + 8);
  w.run_for(0.5f);
  EXPECT_EQ(me.oyuncuInci, 700);
  EXPECT_EQ(w.c().ui.at(kTiles).child_count(), tiles);
}

TEST(DemoLoot, TheOfficerGoesOnAShortMissionAndBringsLoot) {
  // A mission of two seconds lets the test wait for its end.
  Demo w(Demo::Options{{"loot.mission_seconds", "2"}});
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  Client& c = w.c();
  c.ui.click(kHud + "/MenuButonlari/SubaylarButton");
  ASSERT_TRUE(w.run_until([&] { return c.shown(kOfficers); }));
  EXPECT_EQ(c.ui.text(kOfficerPage + "/SeviyeRozeti/HaritaciSubaySeviyesiText"), "3");
  EXPECT_EQ(c.ui.text(kOfficerPage + "/HaritaciSubayTecrubePuaniSlider/BarHolder/Percentage"), "25 / 30");
  c.ui.click(kOfficerPage + "/HaritaciSubayGorevlendirButton");
  c.ui.click(kMissions + "/SiriusGorevi/SubaySiriusHaritasiGonderButton");
  ASSERT_TRUE(w.run_until([&] { return !c.shown(kOfficers); }));
  EXPECT_EQ(c.notice_text(), c.t("SubayGanimetiTopla19"));
  // The Sirius map was spent when the officer left, before any loot is known.
  EXPECT_EQ(c.me().SiriusHaritasi, 0);
  c.dismiss_notice();

  c.ui.click(kHud + "/MenuButonlari/SubaylarButton");
  ASSERT_TRUE(w.run_until([&] { return c.shown(kOfficers); }));
  EXPECT_TRUE(c.ui.at(kOfficerPage + "/HaritaciSubayMesgulButton").active_self());
  // Compares hours and minutes alone, because the seconds depend on when the page was filled.
  EXPECT_EQ(c.ui.text(kOfficerPage + "/HaritaciSubayMesgulButton/KalanSure").substr(0, 6), "00:00:");
  c.ui.click(kOfficers + "/Kapat");
  // Outlasts the two-second mission with the page closed; opening it again then has to bring the
  // collect button.
  w.run_for(2.2f);
  c.ui.click(kHud + "/MenuButonlari/SubaylarButton");
  ASSERT_TRUE(w.run_until([&] { return c.ui.at(kOfficerPage + "/HaritaciSubayGanimetiToplaButton").active_self(); }));
  const int32_t gold = c.me().oyuncuAltin;
  c.ui.click(kOfficerPage + "/HaritaciSubayGanimetiToplaButton");
  ASSERT_TRUE(w.run_until([&] { return w.requests("HaritaciSubayVerileriniYukle") == 4; }));
  // The assign button coming back shows that the mission is closed, so the log, the gold and the
  // notice are read after it.
  ASSERT_TRUE(w.run_until([&] { return c.ui.at(kOfficerPage + "/HaritaciSubayGorevlendirButton").active_self(); }));
  // The log keeps its newest entry in front. This is a copy, so the last check can tell whether
  // the refused collect added another entry.
  const std::string line = c.gm().SeyirDefteriliste.front();
  EXPECT_TRUE(line.starts_with(c.t("SubayGanimetiTopla31"))) << line;
  EXPECT_GT(c.me().oyuncuAltin, gold);
  EXPECT_EQ(c.notice_text(), c.t("SubayGanimetiTopla21"));
  // A collect with nothing ready is refused by the server.
  c.me().HaritaciSubayGanimetiTopla();
  w.run_for(0.3f);
  EXPECT_EQ(c.gm().SeyirDefteriliste.front(), line);
}

TEST(DemoLoot, TheSilverCaseTakesAKeyAndLandsOnThePrizeAndWithoutKeysNothingHappens) {
  {
    Demo w;
    ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
    Client& c = w.c();
    ASSERT_TRUE(w.run_until([&] { return c.me().oyuncuGumusAnahtar == 3; }));
    c.ui.click(kHud + "/MenuButonlari/KasaSistemiButton");
    c.ui.click(kCasePanel + "/SandikAcButton");
    ASSERT_TRUE(w.run_until([&] { return c.shown(kCase); }));
    EXPECT_EQ(c.me().oyuncuGumusAnahtar, 2);
    EXPECT_EQ(c.ui.text(kShop + "/KeysPanel/GumusAnahtarAdetText"), "2");
    EXPECT_EQ(c.ui.at(kStrip).child_count(), 60u);
    // The prize is already in the log when the case opens, before the strip has stopped. Read
    // here, it proves that the strip lands on the server's prize and does not choose one itself.
    const std::string prize = c.gm().SeyirDefteriliste.front();
    // A longer limit than the other waits, since the strip has to run to its end first.
    ASSERT_TRUE(w.run_until([&] { return c.ui.at(kCase + "/dropPan").active_self(); }, 30));
    EXPECT_EQ(c.ui.text(kCase + "/dropPan/finalDrop/KazanilanAdet"), prize);
  }
  {
    Demo w;
    ASSERT_TRUE(w.sign_in("lostromo", "halat2024"));
    Client& c = w.c();
    c.ui.click(kHud + "/MenuButonlari/KasaSistemiButton");
    c.ui.click(kCasePanel + "/SandikAcButton");
    // Waiting for the counted request makes sure that the closed case below is the result of a
    // refusal and not of a click that sent nothing.
    ASSERT_TRUE(w.run_until([&] { return w.requests("GumusKasaAc") == 1; }));
    w.run_for(0.3f);
    EXPECT_FALSE(c.shown(kCase));
    c.ui.click(kCasePanel + "/SandikAcButton");  // answered: the button sends again
    ASSERT_TRUE(w.run_until([&] { return w.requests("GumusKasaAc") == 2; }));
  }
}

}  // namespace
}  // namespace progression_test
