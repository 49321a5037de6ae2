// The quest feature in the shipped scene: the controller registers as the scene starts, the
// panel's and the page's captions are localised, the HUD's quest box opens the panel, and the
// quest giver stands on map 3.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "tests/support/shipped_game.h"
#include "quests/quest_panel.h"

namespace quests_test {
namespace {

TEST(QuestScene, TheControllerRegistersAtStartAndTheCaptionsAreLocalised) {
  test_support::ShippedGame f;  // English, the default
  ASSERT_TRUE(QuestManager::questManager);
  const std::string pane = "/QuestCanvas/SH1GunlukGorevlerPanel/GorevAciklamaAlani";
  EXPECT_EQ(f.ui.text(pane + "/GoreviKabulEtButton/GorevKabulEt"), f.t("GorevKabulEt"));
  EXPECT_EQ(f.ui.text(pane + "/GoreviIptalEtButton/GorevRedEt"), f.t("GorevRedEt"));
  EXPECT_EQ(f.ui.text("/QuestCanvas/SH1GunlukGorevlerPanel/Gorevler"), f.t("Gorevler"));
  EXPECT_EQ(f.ui.text("/QuestCanvas/GunlukGirisOduluSayfasi/SolAlan/GunlukGirisOdul"), f.t("GunlukGirisOdul"));
  EXPECT_NE(f.t("GorevKabulEt"), "GorevKabulEt");
  // Every button of the pane starts hidden: no state has been drawn.
  for (const char* b : {"GoreviKabulEtButton", "GoreviIptalEtButton", "GorevOdulunuAlButton"})
    EXPECT_FALSE(f.ui.at(pane + "/" + b).active_self()) << b;
}

TEST(QuestScene, TheQuestGiverIsTaggedAndStandsOnMap3) {
  test_support::ShippedGame f;
  platform::GameObject* giver = f.ui.find("/GorevVericiSH1");
  ASSERT_TRUE(giver);
  EXPECT_EQ(giver->tag(), "GorevVerici");
  const platform::Vec3 map = f.ui.at("/World/Haritalar/Harita3").position(), at = giver->position();
  // Well inside the map's sea (its camera box reaches 55 units from the centre).
  EXPECT_LT(std::abs(at.x - map.x), 20.0f);
  EXPECT_LT(std::abs(at.y - map.y), 20.0f);
}

TEST(QuestScene, APressOnTheQuestGiverOpensTheDailyQuests) {
  test_support::ShippedGame f;
  f.login_reply(true, {104.4f, 276.4f}, 3);
  f.ui.step(2);
  ASSERT_FALSE(f.shown("/QuestCanvas/SH1GunlukGorevlerPanel"));
  platform::Camera* camera = platform::Camera::main(f.ui.scene());
  ASSERT_TRUE(camera);
  const platform::Vec3 screen = camera->world_to_screen(f.ui.at("/GorevVericiSH1").position());
  f.ui.click({screen.x, screen.y});
  EXPECT_TRUE(f.shown("/QuestCanvas/SH1GunlukGorevlerPanel"));
  EXPECT_EQ(f.session.count("Sunucugemigezdir"), 0);  // the press does not sail the ship
}

}  // namespace
}  // namespace quests_test
