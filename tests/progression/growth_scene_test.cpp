// The growth panels as shipped: every interface label of the skill master, shipyard, deck master
// and rank panels is in the scene, named after its member and showing the stored language; the
// page drop-down's options; the ship template's hidden pips; and the deck prices that the demo
// world charges are the ones the panel shows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "growth_fixture.h"
#include "platform/ui/dropdown.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

std::vector<std::string> growth_members() {
  std::vector<std::string> m = {
      // skill master
      "YetenekBaslik", "YetenekSaldiriBaslik", "YetenekSavunmaBaslik", "YetenekEkonomiBaslik", "Beceri",
      "Yukseltbutton", "YetenekTopYeri1", "RoketHasar1", "RoketHasarOnleme", "ZipkinDoldurma1", "Altinkazanim",
      "SavasPuanKazanimi", "TumYetenekleriSifirla", "BeceriPuanSatinAl", "GulleDoldurmaSuresi1",
      "Kritikisabetihtimali1", "Isabetihtimali1", "TamirAyarlari1", "Can1", "HasarOnleme1", "KacinmaIhtimaliPvp1",
      "ZipkinHasar1", "Hiz1",
      // deck master
      "Guverteucret", "SonSeviye50", "Guverte", "Istatilkik", "Yukseltbutton2",
      // shipyard
      "SinifGemileri", "Kullan", "GemiBaslik", "BirgemiOzellik", "ikigemiOzellik", "UcgemiOzellik", "DortgemiOzellik",
      "BesgemiOzellik", "AltigemiOzellik", "YedigemiOzellik", "SekizgemiOzellik", "DokuzgemiOzellik", "OngemiOzellik",
      "KoleksiyonDegeri", "OnbirGemiozellik", "OnikiGemiOzellik", "OnucGemiOzellik", "Kullan11BTNOzel",
      "Kullan12BTNOzel", "Kullan13",
      // rank page and its menu button
      "Rutbe", "RutbeIki"};
  for (int n = 2; n <= 13; ++n) m.push_back("GemiBaslik" + std::to_string(n));
  for (int n = 2; n <= 10; ++n) m.push_back("Kullan" + std::to_string(n));
  for (int n = 1; n <= 19; ++n)
    if (n < 10 || n > 12) m.push_back("Kullan" + std::to_string(n) + "BTNOzel");
  return m;
}

TEST(GrowthLabels, EveryLabelOfThesePanelsShowsTheStoredLanguage) {
  GrowthFixture f;
  LanguagesManager& lang = *LanguagesManager::Instance;
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(lang.LoadLanguage(language));
    for (const std::string& member : growth_members())
      expect_interface_label(lang, member, {"/SkillCanvas/", "/ShipyardCanvas/", "/DeckCanvas/", "/RankCanvas/",
                                            kHud + "/MenuButonlari/"});
    const platform::Dropdown& pages = *f.gm().LimanDP;
    EXPECT_EQ(pages.options(), (std::vector<std::string>{lang.GetText("SinifGemileri"), lang.GetText("OzelGemiler")}));
  }
}

TEST(GrowthScene, EverySkillButtonShowsItsSkillAndEveryShipStartsWithoutPips) {
  GrowthFixture f;
  f.menu().YetenekUstasiAc();
  platform::GameObject& skills = f.ui.at(kSkills + "/Beceriler");
  ASSERT_EQ(skills.child_count(), 15u);
  for (size_t i = 0; i < skills.child_count(); ++i) {
    f.ui.click(*skills.child(i));
    EXPECT_EQ(f.menu().seciliBeceriId, static_cast<int>(i) + 1) << skills.child(i)->name();
  }
  EXPECT_GE(f.menu().BeceriResimleri.size(), 15u);
  for (Player* p : {f.ship, &f.other_ship()})
    for (int k = 1; k <= 10; ++k)
      EXPECT_FALSE(p->game_object().find("OyuncuCanvas/Guverteler/Guverte" + std::to_string(k))->active_self());
}

TEST(GrowthScene, TheDemoWorldChargesTheDeckPricesThePanelShows) {
  GrowthFixture f;
  std::ifstream in(std::string(NAVAL_SOURCE_DIR) + "/tools/localserver/demo/deck_prices.json");
  const nlohmann::json demo = nlohmann::json::parse(in);
  EXPECT_EQ(demo["GuverteAltinBedeli"].get<std::vector<int32_t>>(), f.gm().GuverteAltinBedeli);
  EXPECT_EQ(demo["GuverteInciBedeli"].get<std::vector<int32_t>>(), f.gm().GuverteInciBedeli);
}

}  // namespace
}  // namespace progression_test
