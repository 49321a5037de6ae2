// Level skills on the shipped skill master panel: the free points at each level-skill push and at
// each level push, the totals on opening and on a later push, the description panel left alone by
// other level skills' pushes and while it is switched off, and the two requests.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "growth_fixture.h"

namespace progression_test {
namespace {

const std::string kFree = kSkills + "/KalanSeviyeYetenekPuani";
const std::string kButtons = kSkills + "/SeviyeYetenekleri/";
const std::string kBack = kLevelSkill + "/ArkaPlan/";

struct LevelSkills : GrowthFixture {
  LevelSkills() { menu().YetenekUstasiAc(); }
  std::string free_points(const std::string& n) { return t("KalanSeviyePuani") + ": " + n; }
  void open(const char* button) { ui.click(kButtons + button); }
};

TEST(LevelSkills, FreePointsFollowEveryLevelSkillPushAndEveryLevelPush) {
  LevelSkills f;
  f.push("TargetSetOyuncuSeviye", 10);
  f.push("TargetSetSeviyeYetenegiSaldiri", 3);
  f.push("TargetSetSeviyeYetenegiSavunma", 2);
  f.push("TargetSetSeviyeYetenegiEkonomi", 1);
  EXPECT_EQ(f.ui.text(kFree), f.free_points("4"));
  EXPECT_EQ(f.ui.text(kButtons + "SeviyeYetenegiSaldiriButton/SeviyeYetenegiSaldiriText"), "3");
  EXPECT_EQ(f.ui.text(kButtons + "SeviyeYetenegiSavunmaButton/SeviyeYetenegiSavunmaText"), "2");
  EXPECT_EQ(f.ui.text(kButtons + "SeviyeYetenegiEkonomiButton/SeviyeYetenegiEkonomiText"), "1");
  // A level-up brings its point at once, not only with the next level-skill push.
  f.push("TargetSetOyuncuSeviye", 11);
  EXPECT_EQ(f.ui.text(kFree), f.free_points("5"));
  // Figures from the server outside every range are worked out in 64 bits.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  f.push("TargetSetOyuncuSeviye", std::numeric_limits<int32_t>::min());
  f.push("TargetSetSeviyeYetenegiSaldiri", kMax);
  EXPECT_EQ(f.ui.text(kFree), f.free_points("-4294967298"));
}

TEST(LevelSkills, OpeningWritesTheOpeningTotalAndAPushWhileShownTheRefreshTotal) {
  LevelSkills f;
  f.push("TargetSetSeviyeYetenegiEkonomi", 4);
  f.open("SeviyeYetenegiEkonomiButton");
  EXPECT_TRUE(f.shown(kLevelSkill));
  EXPECT_EQ(f.ui.text(kBack + "YetenekBaslik"), f.t("YetenekEkonomiBaslik"));
  EXPECT_EQ(f.ui.text(kBack + "HikayeTarziAciklama"), f.t("EkonomiBilgisi"));
  EXPECT_EQ(f.ui.text(kBack + "ToplamEtki"), f.t("EkonomiArtis") + "8" + f.t("Artis"));
  EXPECT_EQ(f.ui.text(kBack + "HarcananPuan"), "4");

  f.push("TargetSetSeviyeYetenegiSavunma", 2);
  f.open("SeviyeYetenegiSavunmaButton");
  EXPECT_EQ(f.ui.text(kBack + "ToplamEtki"), f.t("SaldiriArtis") + "2" + f.t("Azalma"));
  f.push("TargetSetSeviyeYetenegiSavunma", 3);
  EXPECT_EQ(f.ui.text(kBack + "ToplamEtki"), f.t("ToplamAlinanHasar") + "3" + f.t("Azalma"));
  EXPECT_EQ(f.ui.text(kBack + "HarcananPuan"), "3");

  // Another level skill's push: its label and the free points, not the description.
  f.push("TargetSetOyuncuSeviye", 9);
  f.push("TargetSetSeviyeYetenegiSaldiri", 5);
  EXPECT_EQ(f.ui.text(kButtons + "SeviyeYetenegiSaldiriButton/SeviyeYetenegiSaldiriText"), "5");
  EXPECT_EQ(f.ui.text(kFree), f.free_points("-3"));
  EXPECT_EQ(f.ui.text(kBack + "YetenekBaslik"), f.t("YetenekSavunmaBaslik"));
  EXPECT_EQ(f.ui.text(kBack + "ToplamEtki"), f.t("ToplamAlinanHasar") + "3" + f.t("Azalma"));

  // Closed, the description keeps its texts; opened again it is written afresh.
  f.ui.click(kLevelSkill + "/Kapat");
  f.push("TargetSetSeviyeYetenegiSavunma", 1);
  EXPECT_EQ(f.ui.text(kBack + "HarcananPuan"), "3");
  f.open("SeviyeYetenegiSavunmaButton");
  EXPECT_EQ(f.ui.text(kBack + "ToplamEtki"), f.t("SaldiriArtis") + "1" + f.t("Azalma"));
}

TEST(LevelSkills, TheRaiseButtonSendsTheShownLevelSkillAndTheResetIsSentAtOnce) {
  LevelSkills f;
  test_support::call_handler(f.menu(), "SeviyeYetenegiYukseltButton");  // nothing opened yet
  EXPECT_EQ(f.last_ints("SeviyeYetenegiYukset"), (std::vector<int32_t>{0}));
  f.open("SeviyeYetenegiEkonomiButton");
  f.ui.click(kLevelSkill + "/YukseltButton");
  EXPECT_EQ(f.last_ints("SeviyeYetenegiYukset"), (std::vector<int32_t>{3}));
  f.ui.click(kLevelSkill + "/Kapat");
  f.ui.click(kSkills + "/TumYetenekleriSifirlaButton");
  EXPECT_EQ(f.session.count("TumYetenekleriSifirla"), 1);
}

TEST(LevelSkills, AnotherPlayersPushesStoreAndShowNothing) {
  LevelSkills f;
  const std::string before = f.ui.text(kFree);
  Player& other = f.other_ship();
  f.push_to(other, "TargetSetSeviyeYetenegiSaldiri", 7);
  f.push_to(other, "TargetSetOyuncuSeviye", 12);
  EXPECT_EQ(other.SeviyeYetenegiSaldiri, 7);
  EXPECT_EQ(f.ui.text(kButtons + "SeviyeYetenegiSaldiriButton/SeviyeYetenegiSaldiriText"), "0");
  EXPECT_EQ(f.ui.text(kFree), before);
}

}  // namespace
}  // namespace progression_test
