// The shipyard in the shipped scene: the class-ship locks by elite points, the page drop-down and
// the page the shipyard always opens on, the use buttons, and the ship model's redraw of any
// signed-in ship (with the sea world's sprite by heading keeping the same model afterwards).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "platform/ui/dropdown.h"

namespace progression_test {
namespace {

std::string card(int k) { return kYard + "/SinifGemileriSayfasi/SinifGemisi" + std::to_string(k + 1); }
std::string lock(int k) { return card(k) + "/Kilit"; }
std::string marker(int k) { return lock(k) + "/SiradakiKilit"; }

TEST(Shipyard, LocksOpenByElitePointsAndTheNextLocksMarkerShows) {
  const struct {
    int32_t elite;
    int open;    // locks 0 to open - 1 are hidden
    int marker;  // the lock whose marker shows, or -1
  } cases[] = {{0, 0, -1},     {7999, 0, -1},       {8000, 1, 1},         {19999, 1, 1},
               {20000, 2, 2},  {2500000, 7, 7},     {159999999, 12, 12},  {160000000, 13, -1},
               {std::numeric_limits<int32_t>::max(), 13, -1},           {-1, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elite);
    GrowthFixture f;
    f.push("TargetSetElitPuani", c.elite);
    f.ui.click(kHud + "/MenuButonlari/TershaneButton");
    ASSERT_TRUE(f.shown(kYard));
    for (int k = 0; k < 13; ++k) {
      EXPECT_EQ(f.ui.at(lock(k)).active_self(), k >= c.open) << "lock " << k;
      EXPECT_EQ(f.ui.at(marker(k)).active_self(), k == c.marker) << "marker " << k;
    }
  }
}

TEST(Shipyard, LocksOnlyEverOpen) {
  GrowthFixture f;
  f.push("TargetSetElitPuani", 40000);
  f.menu().TershaneAc();
  f.push("TargetSetElitPuani", 100);
  f.menu().TershaneAc();
  EXPECT_FALSE(f.ui.at(lock(2)).active_self());
  EXPECT_TRUE(f.ui.at(marker(3)).active_self());
}

TEST(Shipyard, TheDropDownSwitchesPagesAndTheShipyardOpensOnTheClassShips) {
  GrowthFixture f;
  const std::string class_page = kYard + "/SinifGemileriSayfasi", special = kYard + "/OzelGemilerSayfasi";
  f.ui.click(kHud + "/MenuButonlari/TershaneButton");
  EXPECT_TRUE(f.shown(class_page));
  EXPECT_FALSE(f.shown(special));
  f.ui.choose_option(kYard + "/SinifGemileriDropDown", 1);
  EXPECT_TRUE(f.shown(special));
  EXPECT_FALSE(f.shown(class_page));
  f.ui.click(kYard + "/Kapat");
  f.ui.click(kHud + "/MenuButonlari/TershaneButton");
  EXPECT_TRUE(f.shown(class_page));
  EXPECT_FALSE(f.shown(special));
  EXPECT_EQ(f.gm().LimanDP->value(), 1);  // the drop-down keeps its value
  f.ui.choose_option(kYard + "/SinifGemileriDropDown", 0);
  EXPECT_TRUE(f.shown(class_page));
}

TEST(Shipyard, UseButtonsSendTheirShipUnchecked) {
  GrowthFixture f;
  f.ui.click(kHud + "/MenuButonlari/TershaneButton");
  f.ui.click(card(1) + "/KullanButton");
  EXPECT_EQ(f.last_ints("SunucudaGemiDegistir"), (std::vector<int32_t>{1}));
  // A special ship of the collection, once owned (its slot shows): the ship's picture is its button.
  f.deliver("TargetSetOyuncuOzelGemi", {NetValue(int32_t{1}), NetValue(int32_t{0}), NetValue(int32_t{0})});
  f.ui.choose_option(kYard + "/SinifGemileriDropDown", 1);
  f.ui.click(kYard + "/OzelGemilerSayfasi/OzelGemi0/GemiResmi");
  EXPECT_EQ(f.last_ints("SunucudaGemiDegistir"), (std::vector<int32_t>{13}));
}

TEST(ShipModel, AChangeRedrawsAnySignedInShipWithTheNewModelsSecondSprite) {
  GrowthFixture f;
  Player& other = f.signed_in_other_ship();
  f.replicate(other, [](Player& s) { s.set_oyuncuKullanilanGemiId(3); });
  f.replicate(other, [](Player& s) { s.set_oyuncuKullanilanGemiId(5); });
  EXPECT_EQ(GrowthFixture::body_sprite(other), other.GemiAnimasyon[11]);
  // From the next frames on the heading step picks between the same model's two sprites.
  f.ui.step(5);
  EXPECT_TRUE(std::set<std::string>({other.GemiAnimasyon[10], other.GemiAnimasyon[11]})
                  .contains(GrowthFixture::body_sprite(other)));
  // My ship, as the server replicates my model.
  f.replicate(*f.ship, [](Player& s) { s.set_oyuncuKullanilanGemiId(2); });
  EXPECT_EQ(GrowthFixture::body_sprite(*f.ship), f.ship->GemiAnimasyon[5]);
}

TEST(ShipModel, NoSpritePairOrNoSignInLeavesTheSprite) {
  GrowthFixture f;
  Player& other = f.other_ship();  // not signed in
  const std::string before = GrowthFixture::body_sprite(other);
  f.replicate(other, [](Player& s) { s.set_oyuncuKullanilanGemiId(5); });
  EXPECT_EQ(GrowthFixture::body_sprite(other), before);
  f.replicate(other, [](Player& s) { s.set_OyunaGirisYapildimi(true); });
  const int32_t models = static_cast<int32_t>(other.GemiAnimasyon.size() / 2);
  for (int32_t id : {models, std::numeric_limits<int32_t>::max(), -2, std::numeric_limits<int32_t>::min()}) {
    f.replicate(other, [id](Player& s) { s.set_oyuncuKullanilanGemiId(id); });
    f.ui.step(2);  // the heading step too leaves a model without sprites alone
    EXPECT_EQ(GrowthFixture::body_sprite(other), before) << id;
  }
}

}  // namespace
}  // namespace progression_test
