// Loot end to end: naval-localserver with its demo world and naval-client --headless over TLS on
// loopback. Three rituals in the cauldron give their tiles, the log line and the spell-mix and
// pearl labels; a silver case opens, lands and shows the logged prize while the key count drops;
// the cartographer is sent on a short mission and its loot collected.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/res/resources.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace e2e_client {
namespace {

const std::string kHud = "/Canvas/OyunIciPanel/AndroidSurumUi";
const std::string kShop = "/ShopCanvas/MagazaPanel";
const std::string kCauldron = kShop + "/CadiKazaniPanel";
const std::string kCasePanel = "/CaseCanvas/KasaSistemiPanel";
const std::string kCase = kCasePanel + "/SandikSistemi";
const std::string kOfficers = "/OfficersCanvas/SubaylarPanel";
const std::string kOfficerPage = kOfficers + "/SubaylarinOlduguPanel";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";
const std::string kNewestLog = "/Canvas/SeyirDefteriPanel/SeyirDefteriContent/Satir1/Icerik";
const std::string kSpellMix = kCauldron + "/BuyuKarisimi/CadiKazaniBuyuKarisimiAdetText";
const std::string kPearls = kCauldron + "/Inci/OyuncuInciMiktariCadiKazani";
const std::string kFirstTile = kCauldron + "/CikanBuyular/Viewport/CadiKazaniCikanBuyulerContent/CikanBuyu/Adet";
const std::string kKeys = kShop + "/KeysPanel/GumusAnahtarAdetText";

using e2e_client::english;

std::string reports(std::initializer_list<std::string> paths) {
  std::string s;
  for (const std::string& p : paths) s += "report " + p + "\n";
  return s;
}

class LootEndToEnd : public ::testing::Test {
 protected:
  std::vector<std::string> requests() {
    while (auto line = server.process->read_line(0.5)) server_lines.push_back(*line);
    std::vector<std::string> out;
    for (const auto& l : server_lines)
      if (l.rfind("request ", 0) == 0) out.push_back(l);
    return out;
  }
  static std::string text(const ClientRun& run, const std::string& path, size_t nth) {
    size_t seen = 0;
    for (const Report& r : run.reports)
      if (r.path == path && seen++ == nth) return r.text;
    return "(no report " + std::to_string(nth) + " of " + path + ")";
  }

  test_support::TempFolder folder{"naval-e2e-loot"};
  ServerProcess server{folder.path(), {"loot.mission_seconds=2"}};
  std::vector<std::string> server_lines;
};

TEST_F(LootEndToEnd, RitualsACaseAndTheOfficersMission) {
  ASSERT_TRUE(server.ok());
  const std::string script =
      std::string(
          "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
          "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
          "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
          "wait-active /Player 20\n"
          "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField kaptan\n"
          "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField denizci42\n"
          "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
          "wait-active /Canvas/OyunIciPanel 20\n"
          "wait-active /QuestCanvas/GunlukGirisOduluSayfasi 10\n"
          "click /QuestCanvas/GunlukGirisOduluSayfasi/Kapat\n"
          "wait-inactive /QuestCanvas/GunlukGirisOduluSayfasi 5\n"
          "wait 0.5\n") +
      // Three rituals, paid by spell mixes.
      "click " + kHud + "/MenuButonlari/MagazaButton\n"
      "click " + kShop + "/CadiKazaniButton\n" +
      reports({kSpellMix, kPearls, kKeys}) +
      "click " + kCauldron + "/RitualSatiri/AdetSecimi\n"
      "click /ShopCanvas/Dropdown List/Item 2\n"
      "click " + kCauldron + "/RitueliBaslatButton\n"
      "wait-active " + kFirstTile + " 10\n"
      "wait 0.5\n" +
      reports({kFirstTile, kNewestLog, kSpellMix, kPearls, kCauldron + "/MaliyetSatiri/maliyetText"}) +
      "click " + kShop + "/Kapat\n"
      // A silver case: a key goes, the strip lands on the logged prize.
      "click " + kHud + "/MenuButonlari/KasaSistemiButton\n"
      "click " + kCasePanel + "/SandikAcButton\n"
      "wait-active " + kCase + " 10\n"
      "wait 0.3\n" +
      reports({kNewestLog, kKeys}) +
      "wait-active " + kCase + "/dropPan 40\n" +
      reports({kCase + "/dropPan/finalDrop/KazanilanAdet"}) +
      "click " + kCase + "/dropPan/Kapat\n"
      "click " + kCasePanel + "/Kapat\n"
      // The officer: sent with the completed Sirius map, back after two seconds with its loot.
      "click " + kHud + "/MenuButonlari/SubaylarButton\n"
      "wait-active " + kOfficers + " 10\n" +
      reports({kOfficerPage + "/SeviyeRozeti/HaritaciSubaySeviyesiText",
               kOfficerPage + "/HaritaciSubayTecrubePuaniSlider/BarHolder/Percentage"}) +
      "click " + kOfficerPage + "/HaritaciSubayGorevlendirButton\n"
      "click " + kOfficers + "/HaritaciSubayGorevleriPanel/SiriusGorevi/SubaySiriusHaritasiGonderButton\n"
      "wait-inactive " + kOfficers + " 10\n"
      "wait-active " + kNotice + " 5\n" +
      reports({kNotice + "/MesajText"}) +
      "click " + kNotice + "/TamamButton\n"
      "wait 2.5\n"
      "click " + kHud + "/MenuButonlari/SubaylarButton\n"
      "wait-active " + kOfficerPage + "/HaritaciSubayGanimetiToplaButton 10\n"
      "click " + kOfficerPage + "/HaritaciSubayGanimetiToplaButton\n"
      "wait-active " + kOfficerPage + "/HaritaciSubayGorevlendirButton 10\n"
      "wait 0.3\n" +
      reports({kNotice + "/MesajText", kNewestLog}) + "quit\n";
  const ClientRun run = run_client(server, folder.path(), {"--headless", "--width", "1600", "--height", "900"}, script);
  std::string all;
  for (const std::string& l : run.lines) all += l + "\n";
  ASSERT_EQ(run.exit_code, 0) << all;

  // The rituals: spell mixes paid, no pearls; a tile with its count and the line in the log.
  EXPECT_EQ(text(run, kSpellMix, 0), "1000000") << all;
  EXPECT_EQ(text(run, kPearls, 0), "120");
  const std::string line = text(run, kNewestLog, 0);
  EXPECT_TRUE(line.starts_with(text(run, kFirstTile, 0))) << line;
  EXPECT_NE(line.find(", "), std::string::npos) << line;  // every reward's text ends so
  const int mixes_won = line.find(english("cadiKazanibuyu")) != std::string::npos ? std::stoi(line) : 0;
  EXPECT_EQ(text(run, kSpellMix, 1), std::to_string(999997 + mixes_won));
  EXPECT_EQ(text(run, kPearls, 1), "120");
  EXPECT_EQ(text(run, kCauldron + "/MaliyetSatiri/maliyetText", 0), "0");
  // The case: the prize logged when the reply came is what the result panel shows; one key less.
  EXPECT_EQ(text(run, kKeys, 0), "3");
  EXPECT_EQ(text(run, kKeys, 1), "2");
  EXPECT_EQ(text(run, kCase + "/dropPan/finalDrop/KazanilanAdet", 0), text(run, kNewestLog, 1));
  // The officer.
  EXPECT_EQ(text(run, kOfficerPage + "/SeviyeRozeti/HaritaciSubaySeviyesiText", 0), "3");
  EXPECT_EQ(text(run, kOfficerPage + "/HaritaciSubayTecrubePuaniSlider/BarHolder/Percentage", 0), "25 / 30");
  EXPECT_EQ(text(run, kNotice + "/MesajText", 0), english("SubayGanimetiTopla19"));
  EXPECT_EQ(text(run, kNotice + "/MesajText", 1), english("SubayGanimetiTopla21"));
  EXPECT_TRUE(text(run, kNewestLog, 2).starts_with(english("SubayGanimetiTopla31"))) << text(run, kNewestLog, 2);

  const std::vector<std::string> sent = requests();
  auto has = [&](const std::string& l) {
    for (const auto& s : sent)
      if (s == l) return true;
    return false;
  };
  EXPECT_TRUE(has("request CmdRitueliBaslat 3")) << all;
  EXPECT_TRUE(has("request GumusKasaAc"));
  EXPECT_TRUE(has("request HaritaciSubayiGoreveGonder 2"));
  EXPECT_TRUE(has("request HaritaciSubayGanimetiTopla"));
}

}  // namespace
}  // namespace e2e_client
