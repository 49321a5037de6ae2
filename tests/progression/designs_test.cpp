// Ship designs and the collection bonuses in the shipped shipyard: the health and speed totals,
// damage prevention in one format whichever design wrote it last, a 0 for a design never owned,
// the special ships' push, another player's pushes, and the owned marker of the design cards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "progression/design_lock.h"

namespace progression_test {
namespace {

const std::string kCollection = kYard + "/OzelGemilerSayfasi/Koleksiyon/";

std::string slot(int s) { return kYard + "/OzelGemilerSayfasi/OzelGemi" + std::to_string(s); }

// The label of a bonus (its row in the collection list).
std::string bonus(GrowthFixture& f, MenuManager::Text MenuManager::*label) { return (f.menu().*label)->text(); }

TEST(Designs, HealthAndSpeedTotalsAndTheirSlots) {
  GrowthFixture f;
  f.push("TargetSetColumbusTasarimi", 1);
  f.push("TargetSetSetSultanGemiTasarimi", 1);
  EXPECT_FLOAT_EQ(f.ship->koleksiyonTasarimlariCan, 2000);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariCanText), "2000");
  EXPECT_TRUE(f.ui.at(slot(3)).active_self());
  EXPECT_TRUE(f.ui.at(slot(9)).active_self());

  f.push("TargetSetZapataTasarimi", 1);
  f.deliver("TargetSetOyuncuOzelGemi", {NetValue(int32_t{1}), NetValue(int32_t{0}), NetValue(int32_t{0})});
  EXPECT_FLOAT_EQ(f.ship->koleksiyonTasarimlariHiz, 0.04f);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariHizText), "%4");
  EXPECT_TRUE(f.ui.at(slot(15)).active_self());
  EXPECT_TRUE(f.ui.at(slot(0)).active_self());

  // The fractions read as a hundredfold with "%"; three damage designs make %3.
  for (const char* push : {"TargetSetKuruKafaBombaliTasarimi", "TargetSetArcaTasarimi", "TargetSetMacellanTasarimi"})
    f.push(push, 1);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariHasarText), "%3");
  f.push("TargetSetPoisonHeartedTasarimi", 1);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariKritikHasarText), "%1");
  f.push("TargetHayaletGemiTasarimi", 1);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariKacinmaSansiText), "%1");
  f.push("TargetSetJesusTasarimi", 1);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariZipkinHasariText), "25");
}

TEST(Designs, DamagePreventionReadsThePlainNumberWhicheverDesignWroteIt) {
  const struct {
    std::vector<const char*> pushes;
    const char* shown;
  } cases[] = {{{"TargetSetJackTasarimi"}, "1"},
               {{"TargetSetDarkTasarimi"}, "1"},
               {{"TargetSetJackTasarimi", "TargetSetDarkTasarimi"}, "2"},
               {{"TargetSetDarkTasarimi", "TargetSetJackTasarimi"}, "2"}};
  for (const auto& c : cases) {
    GrowthFixture f;
    for (const char* push : c.pushes) f.push(push, 1);
    EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariHasarOnlemeText), c.shown) << c.pushes.front();
  }
}

TEST(Designs, AValueOtherThanOneOnlyStores) {
  GrowthFixture f;
  const std::string health = bonus(f, &MenuManager::koleksiyonTasarimlariCanText);
  f.push("TargetSetValorGemiTasarimi", 0);
  f.push("TargetSetInvisibleDragonTasarimi", 7);
  EXPECT_EQ(f.ship->InvisibleDragonTasarimi, 7);
  EXPECT_FLOAT_EQ(f.ship->koleksiyonTasarimlariCan, 0);
  EXPECT_FALSE(f.ui.at(slot(10)).active_self());
  EXPECT_FALSE(f.ui.at(slot(13)).active_self());
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariCanText), health);
  // The next 1 of any design recomputes from every flag as stored, the 7 included.
  f.push("TargetKurbanGemiTasarimi", 1);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariCanText), "8000");
  // A flag that drops to 0 leaves its slot and the total until the next 1.
  f.push("TargetKurbanGemiTasarimi", 0);
  EXPECT_TRUE(f.ui.at(slot(7)).active_self());
  EXPECT_FLOAT_EQ(f.ship->koleksiyonTasarimlariCan, 8000);
}

TEST(Designs, TheSpecialShipsPushShowsEachOwnedShip) {
  GrowthFixture f;
  f.deliver("TargetSetOyuncuOzelGemi", {NetValue(int32_t{0}), NetValue(int32_t{1}), NetValue(int32_t{0})});
  EXPECT_FLOAT_EQ(f.ship->koleksiyonTasarimlariZipkinHasari, 50);
  EXPECT_EQ(bonus(f, &MenuManager::koleksiyonTasarimlariZipkinHasariText), "50");
  EXPECT_FALSE(f.ui.at(slot(0)).active_self());
  EXPECT_TRUE(f.ui.at(slot(1)).active_self());
  EXPECT_FALSE(f.ui.at(slot(2)).active_self());
}

TEST(Designs, AnotherPlayersPushesComputeItsBonusesAndShowNothing) {
  GrowthFixture f;
  Player& other = f.other_ship();
  f.push_to(other, "TargetSetColumbusTasarimi", 1);
  EXPECT_FLOAT_EQ(other.koleksiyonTasarimlariCan, 1000);
  EXPECT_FALSE(f.ui.at(slot(3)).active_self());
  EXPECT_FLOAT_EQ(f.ship->koleksiyonTasarimlariCan, 0);
}

TEST(Designs, ACardOfAnOwnedDesignShowsItsMarkerWhenEnabled) {
  GrowthFixture f;
  f.push("TargetSetSetSultanGemiTasarimi", 1);
  f.push("TargetSetColumbusTasarimi", 1);
  f.ui.click(kHud + "/MenuButonlari/TershaneButton");
  f.ui.choose_option(kYard + "/SinifGemileriDropDown", 1);
  EXPECT_TRUE(f.shown(slot(9) + "/Kilit"));
  EXPECT_TRUE(f.shown(slot(3) + "/Kilit"));
  // A card of another design never shows one, owned or not.
  f.push("TargetSetValorGemiTasarimi", 1);
  platform::GameObject& card = f.ui.scene().create_object("Kart");
  platform::GameObject& owned = f.ui.scene().create_object("Kilit", &card);
  owned.set_active(false);
  card.set_active(false);
  card.add_component<TasarimVarsaKilitle>().TasarimAdi = "Valor";
  card.set_active(true);
  EXPECT_FALSE(owned.active_self());
}

}  // namespace
}  // namespace progression_test
