// The demo account's counters, a purchase and a cannon move end to end: naval-localserver with
// its demo world and naval-client --headless over TLS on loopback. After the sign-in the HUD and
// the depot show the pushed counts; one purchase succeeds and one is refused for gold, the gold
// label following the server's pushes; moving cannons to the ship changes both lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/progression/progression_e2e.h"
#include "tests/support/temp_folder.h"

namespace e2e_client {
namespace {

const std::string kShop = "/ShopCanvas/MagazaPanel";
const std::string kDepot = "/DepotCanvas/DepoPanel";

// Reports the labels of the HUD's counters and of the two cannon lists.
std::string report_counts() {
  std::string s;
  for (const std::string& p : {kHud + "/TumVarliklarim/AltinPaneli/WinAltinTXT", kHud + "/TumVarliklarim/InciPaneli/WindowsInciText",
                               kHud + "/TumVarliklarim/KristalPaneli/KristalImage/KristalText",
                               kHud + "/Cephanelik/WindowsAlevGulleSlotKutusu/WindowsAlevGulleSlot",
                               kHud + "/Cephanelik/BarutSlotKutusu/BarutSlot",
                               kShop + "/CadiKazaniPanel/BuyuKarisimi/CadiKazaniBuyuKarisimiAdetText",
                               kDepot + "/DepodakiToplar/LC-1/Adet/Text",
                               kDepot + "/GemidekiToplar/LC-1/Adet/Text", kDepot + "/DonanilmisTopSayisi"})
    s += "report " + p + "\n";
  return s;
}

class ProgressionEndToEnd : public ::testing::Test {
 protected:
  test_support::TempFolder folder{"naval-e2e-progression"};
  ServerProcess server{folder.path()};
  std::vector<std::string> server_lines;
};

TEST_F(ProgressionEndToEnd, CountsAfterSignInABuyARefusalAndACannonMove) {
  ASSERT_TRUE(server.ok());
  const std::string script = sign_in_steps(kDemoUser, kDemoPassword) + "wait 0.5\n" +
                             report_counts() +
                             // One LC-1 for 10,000 of the 25,000 gold: bought.
                             "click " + kHud + "/MenuButonlari/MagazaButton\n"
                             "type " + kShop + "/EsyalarPanel/Sol/Urun0/AdetGirisi 1\n"
                             "click " + kShop + "/EsyalarPanel/Sol/Urun0/SatinAlButton\n"
                             "wait-active " + kNotice + " 10\n"
                             "wait 0.3\n"
                             "report " + kNotice + "/MesajText\n" + report_counts() +
                             "click " + kNotice + "/TamamButton\n"
                             "wait-inactive " + kNotice + " 5\n"
                             // One LC-2 for 50,000: refused for gold.
                             "click " + kShop + "/EsyalarPanel/Sol/Urun1/SatinAlButton\n"
                             "wait-active " + kNotice + " 10\n"
                             "wait 0.3\n"
                             "report " + kNotice + "/MesajText\n" + report_counts() +
                             "click " + kNotice + "/TamamButton\n"
                             "wait-inactive " + kNotice + " 5\n"
                             // Two LC-1 from the depot to the ship: the two free slots.
                             "click " + kShop + "/Kapat\n"
                             "click " + kHud + "/MenuButonlari/DepoButton\n"
                             "click " + kDepot + "/DepodakiToplar/LC-1\n"
                             "click " + kDepot + "/TopAktarPaneli/TopPanel/ArttirButton\n"
                             "click " + kDepot + "/TopAktarPaneli/TopPanel/ArttirButton\n"
                             "click " + kDepot + "/TopAktarPaneli/TopPanel/ArttirButton\n"
                             "click " + kDepot + "/TopAktarPaneli/TopPanel/TopAktarButton\n"
                             "wait 1\n" +
                             report_counts() + "quit\n";
  const ClientRun run = run_client(server, folder.path(), {"--headless", "--width", "1600", "--height", "900"}, script);
  const std::string all = all_lines(run);
  ASSERT_EQ(run.exit_code, 0) << all;

  const std::string gold = kHud + "/TumVarliklarim/AltinPaneli/WinAltinTXT";
  const std::string depot_lc1 = kDepot + "/DepodakiToplar/LC-1/Adet/Text";
  const std::string ship_lc1 = kDepot + "/GemidekiToplar/LC-1/Adet/Text";
  const std::string fitted = kDepot + "/DonanilmisTopSayisi";
  // After the sign-in: the demo account's counts (N0 on the HUD, plain digits elsewhere).
  EXPECT_EQ(text(run, gold, 0), "25,000") << all;
  EXPECT_EQ(text(run, kHud + "/TumVarliklarim/InciPaneli/WindowsInciText", 0), "120");
  EXPECT_EQ(text(run, kHud + "/TumVarliklarim/KristalPaneli/KristalImage/KristalText", 0), "40");
  EXPECT_EQ(text(run, kHud + "/Cephanelik/WindowsAlevGulleSlotKutusu/WindowsAlevGulleSlot", 0), "250");
  EXPECT_EQ(text(run, kHud + "/Cephanelik/BarutSlotKutusu/BarutSlot", 0), "5");
  EXPECT_EQ(text(run, kShop + "/CadiKazaniPanel/BuyuKarisimi/CadiKazaniBuyuKarisimiAdetText", 0), "1000000");
  EXPECT_EQ(text(run, depot_lc1, 0), "5");
  EXPECT_EQ(text(run, ship_lc1, 0), "2");
  EXPECT_EQ(text(run, fitted, 0), "(" + english("Donanilmis") + "8/10)");
  // The purchase: the success notice, the gold and the depot count as the server pushed them.
  EXPECT_EQ(text(run, kNotice + "/MesajText", 0), english("sistembildirimsatinalmaaciklama"));
  EXPECT_EQ(text(run, gold, 1), "15,000");
  EXPECT_EQ(text(run, depot_lc1, 1), "6");
  // The refusal: the not-enough-gold notice, and nothing changed.
  EXPECT_EQ(text(run, kNotice + "/MesajText", 1), english("sistembildirimaltinyetersizaciklama"));
  EXPECT_EQ(text(run, gold, 2), "15,000");
  // The move: both lists and the fitted count follow the server's pushes.
  EXPECT_EQ(text(run, depot_lc1, 3), "4");
  EXPECT_EQ(text(run, ship_lc1, 3), "4");
  EXPECT_EQ(text(run, fitted, 3), "(" + english("Donanilmis") + "10/10)");

  const std::vector<std::string> sent = requests(server, server_lines);
  auto has = [&](const std::string& line) { return has_line(sent, line); };
  EXPECT_TRUE(has("request SunucuyaSatinAlmaIstegiYolla 0 1")) << all;
  EXPECT_TRUE(has("request SunucuyaSatinAlmaIstegiYolla 1 1"));
  EXPECT_TRUE(has("request TopAktar 0 1 2"));
}

}  // namespace
}  // namespace e2e_client
