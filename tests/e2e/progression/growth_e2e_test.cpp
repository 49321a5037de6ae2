// Ship growth end to end: naval-localserver with its demo world and naval-client --headless over
// TLS on loopback. The demo account opens the deck master by clicking him on the map and upgrades
// its deck (the notice, the new level and the pips follow the server's answer), then raises a
// skill at the skill master; two clients on one map both redraw a ship whose model changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/progression/progression_e2e.h"
#include "tests/support/temp_folder.h"

namespace e2e_client {
namespace {

const std::string kDeck = "/DeckCanvas/GuverteciPanel";
const std::string kSkills = "/SkillCanvas/YetenekUstasiPanel";
const std::string kCan = kSkills + "/Beceriler/Can/YetenekHarcananPuan";
const std::string kPoints = kSkills + "/KalanBeceriPuani";
const std::string kTotal = kSkills + "/BeceriYetenegiAciklamaAlani/BeceriToplamEtki";
const std::string kMyPips = "/kaptan/OyuncuCanvas/Guverteler/Guverte";
// The pip colours a report shows: "sprite #rrggbbaa".
const std::string kGreen = "#47c317ff", kGold = "#d4c137ff";

class GrowthEndToEnd : public ::testing::Test {
 protected:
  test_support::TempFolder folder{"naval-e2e-growth"};
  ServerProcess server{folder.path()};
  std::vector<std::string> server_lines;
};

TEST_F(GrowthEndToEnd, ADeckUpgradeAndASkillRaise) {
  ASSERT_TRUE(server.ok());
  const std::string deck_labels = "report " + kDeck + "/GuverteLevelText\nreport " + kMyPips + "1\nreport " +
                                  kMyPips + "2\nreport " + kMyPips + "10\n";
  const std::string skill_labels = "report " + kCan + "\nreport " + kPoints + "\n";
  const std::string script = sign_in_steps(kDemoUser, kDemoPassword) + "wait 0.5\n" +
                             // The deck master on the map: level 21, every pip green.
                             "click /Guverteci\n"
                             "wait-active " + kDeck + " 5\n" + deck_labels +
                             // Level 22 for 11,000 gold and 44 pearls.
                             "click " + kDeck + "/YukseltButton\n"
                             "wait-active " + kNotice + " 10\n"
                             "wait 0.5\n"
                             "report " + kNotice + "/MesajText\n" + deck_labels +
                             "report " + kHud + "/TumVarliklarim/AltinPaneli/WinAltinTXT\n"
                             "click " + kNotice + "/TamamButton\n"
                             "wait-inactive " + kNotice + " 5\n"
                             "click " + kDeck + "/Kapat\n"
                             // The skill master: health from 2 to 3, one of the 3 points spent.
                             "click /YetenekUstasi\n"
                             "wait-active " + kSkills + " 5\n" + skill_labels +
                             "click " + kSkills + "/Beceriler/Can\n"
                             "click " + kSkills + "/BeceriYetenegiAciklamaAlani/YukseltButton\n"
                             "wait 1\n" + skill_labels + "report " + kTotal + "\nquit\n";
  const ClientRun run = run_client(server, folder.path(), {"--headless", "--width", "1600", "--height", "900"}, script);
  const std::string all = all_lines(run);
  ASSERT_EQ(run.exit_code, 0) << all;

  EXPECT_EQ(text(run, kDeck + "/GuverteLevelText", 0), english("GemiPuanBaslik") + " (21)") << all;
  EXPECT_TRUE(text(run, kMyPips + "1", 0).ends_with(kGreen)) << text(run, kMyPips + "1", 0);
  EXPECT_TRUE(text(run, kMyPips + "10", 0).ends_with(kGreen)) << text(run, kMyPips + "10", 0);
  EXPECT_EQ(text(run, kNotice + "/MesajText", 0), english("GuverteGelistirildi"));
  EXPECT_EQ(text(run, kDeck + "/GuverteLevelText", 1), english("GemiPuanBaslik") + " (22)");
  EXPECT_TRUE(text(run, kMyPips + "1", 1).ends_with(kGold)) << text(run, kMyPips + "1", 1);
  EXPECT_TRUE(text(run, kMyPips + "2", 1).ends_with(kGreen)) << text(run, kMyPips + "2", 1);
  EXPECT_EQ(text(run, kHud + "/TumVarliklarim/AltinPaneli/WinAltinTXT", 0), "14,000");

  EXPECT_EQ(text(run, kCan, 0), "2");
  EXPECT_EQ(text(run, kPoints, 0), english("KullanilabilirBeceriPauni") + "3");
  EXPECT_EQ(text(run, kCan, 1), "3");
  EXPECT_EQ(text(run, kPoints, 1), english("KullanilabilirBeceriPauni") + "2");
  EXPECT_EQ(text(run, kTotal, 0), english("CanFullenince") + "15000");

  const std::vector<std::string> sent = requests(server, server_lines);
  EXPECT_TRUE(has_line(sent, "request CmdGuverteSeviyesiYukselt")) << all;
  EXPECT_TRUE(has_line(sent, "request BeceriSeviyesiYukselt 7"));
}

TEST_F(GrowthEndToEnd, AModelChangeRedrawsTheShipOnBothClients) {
  ASSERT_TRUE(server.ok());
  test_support::TempFolder other_folder{"naval-e2e-growth-other"};
  const std::string ship = "/kaptan/Gemi";
  // The captain waits for the helmsman, changes from model 1 to model 0 (class ship 1) and stays
  // on the map while the helmsman looks.
  const std::string captain = sign_in_steps(kDemoUser, kDemoPassword) +
                              "wait-active /dumenci 40\n"
                              "wait 3\n"
                              "report " + ship + "\n"
                              "click " + kHud + "/MenuButonlari/TershaneButton\n"
                              "wait-active /ShipyardCanvas/TershanePanel 5\n"
                              "click /ShipyardCanvas/TershanePanel/SinifGemileriSayfasi/SinifGemisi1/KullanButton\n"
                              "wait 1.5\n"
                              "report " + ship + "\n"
                              "wait 20\nquit\n";
  std::string helmsman = sign_in_steps("dumenci", "pusula66") + "wait-active /kaptan 40\nreport " + ship + "\n";
  for (int i = 0; i < 20; ++i) helmsman += "wait 1\nreport " + ship + "\n";
  helmsman += "quit\n";
  const std::vector<std::string> args = {"--headless", "--width", "1600", "--height", "900"};
  const StartedClient a = start_client(server, folder.path(), args, captain);
  const StartedClient b = start_client(server, other_folder.path(), args, helmsman);
  const ClientRun seen_by_captain = finish_client(a, 120);
  const ClientRun seen_by_helmsman = finish_client(b, 120);
  ASSERT_EQ(seen_by_captain.exit_code, 0) << all_lines(seen_by_captain);
  ASSERT_EQ(seen_by_helmsman.exit_code, 0) << all_lines(seen_by_helmsman);

  // The heading step shows either sprite of the model's pair.
  const std::string model1 = "sprites/ships/ship_01_", model0 = "sprites/ships/ship_00_";
  EXPECT_TRUE(text(seen_by_captain, ship, 0).starts_with(model1)) << text(seen_by_captain, ship, 0);
  EXPECT_TRUE(text(seen_by_captain, ship, 1).starts_with(model0)) << text(seen_by_captain, ship, 1);
  EXPECT_TRUE(text(seen_by_helmsman, ship, 0).starts_with(model1)) << text(seen_by_helmsman, ship, 0);
  const Report* last = seen_by_helmsman.last_report(ship);
  ASSERT_TRUE(last) << all_lines(seen_by_helmsman);
  EXPECT_TRUE(last->text.starts_with(model0)) << all_lines(seen_by_helmsman);

  EXPECT_TRUE(has_line(requests(server, server_lines), "request SunucudaGemiDegistir 0"));
}

}  // namespace
}  // namespace e2e_client
