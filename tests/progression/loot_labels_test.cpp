// The interface labels of the cauldron page, the officers panel and the case-system panel: each
// is in the shipped scene, named after its member, and shows its key's text in the stored
// language.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "loot_fixture.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

// Pairs each label member with the part of the scene it belongs in and puts the pairs through the
// shared label check, once after loading English and once after loading Turkish. Both passes run
// against one game, so the second also shows that labels already written follow a change of
// language. No panel is opened first, because the labels are looked up through the language
// manager and not through the pages.
TEST(LootLabels, EveryLabelOfThesePanelsShowsTheStoredLanguage) {
  const struct {
    std::string_view member;
    // Start of the label's scene path. SandigiAcIki is the one row outside the shop, officers and
    // case canvases.
    std::string_view under;
  } labels[] = {
      {"CadiKazaniYazi1TMP", "/ShopCanvas/"}, {"CadiKazaniYazi2TMP", "/ShopCanvas/"}, {"CadiKazaniYazi3TMP", "/ShopCanvas/"},
      {"CadiKazaniYazi1haritaparcaTMP", "/ShopCanvas/"}, {"CadiKazaniYazi2haritaparcaTMP", "/ShopCanvas/"},
      {"CadiKazaniYazi3haritaparcaTMP", "/ShopCanvas/"}, {"CadiKazaniYazi4haritaparcaTMP", "/ShopCanvas/"},
      {"CadiKazaniYazi1haritbitirildiTMP", "/ShopCanvas/"}, {"CadiKazaniYazi2haritbitirildiTMP", "/ShopCanvas/"},
      {"CadiKazaniYazi3haritbitirildiTMP", "/ShopCanvas/"}, {"CadiKazaniYazi4haritbitirildiTMP", "/ShopCanvas/"},
      {"CadikazaniBasliktmp", "/ShopCanvas/"}, {"CadikazaniMaliyettmp", "/ShopCanvas/"},
      {"cadikazanibuyuyubaslatTMP", "/ShopCanvas/"}, {"cadikazanilisteyitemizletmp", "/ShopCanvas/"},
      {"VegaHaritasi", "/ShopCanvas/"}, {"SiriusHaritasi", "/ShopCanvas/"}, {"CapellaHaritasi", "/ShopCanvas/"},
      {"RegulusHaritasi", "/ShopCanvas/"},
      {"SubayGorevlendirtmp", "/OfficersCanvas/"}, {"HaritayaGondertmp1", "/OfficersCanvas/"},
      {"HaritayaGondertmp2", "/OfficersCanvas/"}, {"HaritayaGondertmp3", "/OfficersCanvas/"},
      {"HaritayaGondertmp4", "/OfficersCanvas/"}, {"BonusHaritalartmp", "/OfficersCanvas/"},
      {"BitenBonusHaritatmp1", "/OfficersCanvas/"}, {"BitenBonusHaritatmp2", "/OfficersCanvas/"},
      {"BitenBonusHaritatmp3", "/OfficersCanvas/"}, {"BitenBonusHaritatmp4", "/OfficersCanvas/"},
      {"BonusHaritacitmp", "/OfficersCanvas/"}, {"GanimetTopla", "/OfficersCanvas/"}, {"Subaylar", "/OfficersCanvas/"},
      {"VegaHaritasi2", "/OfficersCanvas/"}, {"SiriusHaritasi2", "/OfficersCanvas/"},
      {"CapellaHaritasi2", "/OfficersCanvas/"}, {"RegulusHaritasi2", "/OfficersCanvas/"},
      {"SandiklarBaslik", "/CaseCanvas/"}, {"SandigiAc", "/CaseCanvas/"}, {"SandigiAcIki", "/Canvas/OyunIciPanel/"},
  };
  LootFixture f;
  LanguagesManager& lang = *LanguagesManager::Instance;
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    // Stops the whole test when a language does not load, since the checks below assume that it is
    // in force.
    ASSERT_TRUE(lang.LoadLanguage(language));
    // A fatal failure inside the helper returns only from the helper, so one missing label does
    // not hide the rows after it.
    for (const auto& [member, under] : labels) expect_interface_label(lang, member, {under});
  }
}

}  // namespace
}  // namespace progression_test
