// Rank and experience in the shipped scene: the rank of each ranking place, the rank page at the
// top rank, one below it and the lowest with the replicated RutbeId, the shown total (64-bit), the
// growth pushes' labels, and the experience bar with its number label per level.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "model/ranks.h"
#include "platform/ui/value_bar.h"
#include "progression/experience_bar_text.h"

namespace progression_test {
namespace {

// The two int32 ends serve as extreme ranking places, levels and counters, to show that
// out-of-range input and large products keep their exact results.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Indexed by rank number, lowest first, so entry 0 belongs to rank 0 and entry 14 to the top rank.
// The entries are language keys passed to t(), not shown text, and their order must stay in step
// with the rank numbers.
const char* const kRankNames[] = {"KaraAdami",   "Gulleci", "Oncu",         "Cavus",   "Dumenci",
                                  "SeyirSubayi", "Denizci", "KorsanAdayi",  "KiyiKorsani", "Korsar",
                                  "DenizHaydutu", "Yagmaci", "Baron",       "Kral",    "Imparator"};

// A rank bounds array: my place, then entry i holds 1000 + i so that each line shows its entry.
NetValue bounds(int32_t place) {
  // One slot for the place plus 28 bounds. The page tests below read entry 1 as the next rank's
  // points at rank 13 and entry 27 at rank 0, while entries 2 and 4 are the points of the rank
  // below at ranks 14 and 13.
  std::vector<int32_t> a(29);
  a[0] = place;
  for (int i = 1; i < 29; ++i) a[static_cast<size_t>(i)] = 1000 + i;
  return NetValue(platform::net::NetArray<int32_t>(a));
}

// Both edges of each band are listed, so a bound shifted by one fails: place 5 is still rank 13
// and place 6 is already rank 12. Zero and negative places count as the top rank.
TEST(Rank, EachRankingPlaceGivesItsRank) {
  const struct {
    int64_t place;
    int32_t rank;
  } cases[] = {{kMin, 14}, {-5, 14}, {0, 14},     {1, 14},    {2, 13},    {5, 13},    {6, 12},    {10, 12},
               {11, 11},   {20, 11}, {21, 10},    {40, 10},   {41, 9},    {70, 9},    {71, 8},    {100, 8},
               {101, 7},   {150, 7}, {151, 6},    {200, 6},   {201, 5},   {500, 5},   {501, 4},   {1000, 4},
               {1001, 3},  {1500, 3}, {1501, 2},  {2000, 2},  {2001, 1},  {2500, 1},  {2501, 0},  {kMax, 0}};
  for (const auto& c : cases) EXPECT_EQ(model::rank_for_place(c.place), c.rank) << c.place;
}

// The three replies go to one fixture on purpose: each has to undo what the one before left on the
// page, such as a hidden picture.
TEST(Rank, ThePageAtTheTopRankOneBelowItAndTheLowest) {
  GrowthFixture f;
  GameManager& gm = f.gm();
  const std::string page = kRank + "/";
  auto sprite = [&](int r) { return gm.rutbeResimler[static_cast<size_t>(r)]; };

  // Place 1 is rank 14, which has no rank above it, so the upper text is a fixed message and its
  // picture is hidden. The lower side names rank 13 with bounds entry 2.
  f.deliver("TargetRutbeSinirlariniOyuncuyaGonder", {bounds(1)});
  EXPECT_EQ(f.ui.text(page + "ustRutbePuanText"), f.t("Zirvedesin"));
  EXPECT_FALSE(f.ui.at(page + "ustRutbePuanImage").active_self());
  EXPECT_EQ(f.ui.text(page + "altRutbePuanText"), f.t("biraltseviyerutbepuani") + "\n" + f.t("Kral") + "\n1002");
  EXPECT_EQ(f.image_sprite(page + "altRutbePuanImage"), sprite(13));
  EXPECT_EQ(f.image_sprite(page + "mevcutRutbePuanImage"), sprite(14));
  EXPECT_EQ(f.ui.text(page + "mevcutRutbeText"), f.t("Imparator"));
  EXPECT_EQ(f.ship->RutbeId, platform::net::NetString("Rutbe14"));

  f.deliver("TargetRutbeSinirlariniOyuncuyaGonder", {bounds(3)});
  // The previous reply hid this picture, so the page must switch it on again and not only set its
  // sprite.
  EXPECT_TRUE(f.ui.at(page + "ustRutbePuanImage").active_self());
  EXPECT_EQ(f.image_sprite(page + "ustRutbePuanImage"), sprite(14));
  EXPECT_EQ(f.ui.text(page + "ustRutbePuanText"), f.t("birustseviyeicin") + "\n" + f.t("Imparator") + "\n1001");
  EXPECT_EQ(f.ui.text(page + "altRutbePuanText"), f.t("biraltseviyerutbepuani") + "\n" + f.t("Baron") + "\n1004");
  EXPECT_EQ(f.ship->RutbeId, platform::net::NetString("Rutbe13"));

  // 2501 is the first place of the lowest rank. Now the lower side has nothing to show, and the
  // upper side names rank 1 with entry 27.
  f.deliver("TargetRutbeSinirlariniOyuncuyaGonder", {bounds(2501)});
  EXPECT_EQ(f.ui.text(page + "altRutbePuanText"), f.t("bundandahadusukrutbebulunmuyor"));
  EXPECT_FALSE(f.ui.at(page + "altRutbePuanImage").active_self());
  EXPECT_EQ(f.ui.text(page + "ustRutbePuanText"), f.t("birustseviyeicin") + "\n" + f.t("Gulleci") + "\n1027");
  EXPECT_EQ(f.image_sprite(page + "ustRutbePuanImage"), sprite(1));
  EXPECT_EQ(f.image_sprite(page + "mevcutRutbePuanImage"), sprite(0));
  EXPECT_EQ(f.ui.text(page + "mevcutRutbeText"), f.t("KaraAdami"));
  EXPECT_EQ(f.ship->RutbeId, platform::net::NetString("Rutbe0"));

  // Every rank reads its own name and sprite, and the plate's badge of that name exists.
  for (int32_t r = 0; r <= 14; ++r) {
    // The array holds the first place of ranks 1 to 13, for example 201 for rank 5. Its entry 0 is
    // never read, and rank 14 has to be handled before indexing because the array ends at 13.
    const int32_t place = r == 14 ? 1 : r == 0 ? 3000 : std::array{0, 2001, 1501, 1001, 501, 201, 151, 101, 71, 41, 21, 11, 6, 2}[static_cast<size_t>(r)];
    f.deliver("TargetRutbeSinirlariniOyuncuyaGonder", {bounds(place)});
    EXPECT_EQ(f.ui.text(page + "mevcutRutbeText"), f.t(kRankNames[r])) << r;
    EXPECT_EQ(f.image_sprite(page + "mevcutRutbePuanImage"), sprite(r)) << r;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(NAVAL_ASSETS_DIR) / "sprites/ranks" /
                                        (model::rank_id(r) + ".png")));
  }
}

// The expected totals agree with level x (experience / 30000 + elite / 50000 + war / 200),
// fractions dropped. With every input at kMax the sum is 71582 + 42949 + 10737418 = 10851949,
// which fits 32 bits, but its product with the level does not.
TEST(Rank, TheShownTotalIsWorkedOutInSixtyFourBits) {
  GrowthFixture f;
  const struct {
    int32_t level, experience, elite, war;
    const char* total;
  } cases[] = {{3, 65000, 120000, 450, "18"},  // 3 x (2 + 2 + 2)
               {3, 29999, 0, 0, "0"},
               {kMax, kMax, kMax, kMax, "23304383015578003"},
               {kMin, kMax, kMax, kMax, "-23304383026429952"}};
  for (const auto& c : cases) {
    f.push("TargetSetOyuncuSeviye", c.level);
    f.push("TargetSetOyuncuTerubePuani", c.experience);
    f.push("TargetSetElitPuani", c.elite);
    f.push("TargetSetOyuncuSavasPuani", c.war);
    // The bounds reply comes after the four pushes because it writes the total from the counters
    // stored by then. Place 7 only has to be some valid place.
    f.deliver("TargetRutbeSinirlariniOyuncuyaGonder", {bounds(7)});
    EXPECT_EQ(f.ui.text(kRank + "/mevcutRutbePuanText"),
              f.t("Toplampuan") + c.total + "\n\n       " + f.t("RutbeHesabi"));
  }
  // The rank-points push writes the same label: the last one to arrive stays.
  f.push("TargetSetOyuncuRutbePuan", 1234567);
  EXPECT_EQ(f.ui.text(kRank + "/mevcutRutbePuanText"), f.t("mevcutrubepuani") + "1234567");
}

// Unlike the experience label, these counters have no thousands separators, and a negative value
// keeps its sign.
TEST(Rank, EliteAndWarPointsArePlainDigitsOnTheProfileAndTheShipyard) {
  GrowthFixture f;
  f.push("TargetSetElitPuani", 1234567);
  f.push("TargetSetOyuncuSavasPuani", -25000);
  EXPECT_EQ(f.ui.text("/Canvas/ProfilPanel/ProfilElitPuani"), "1234567");
  EXPECT_EQ(f.ui.text(kYard + "/ElitPuan/TershaneElitPuan"), "1234567");
  EXPECT_EQ(f.ui.text("/Canvas/ProfilPanel/SavasPuani"), "-25000");
  Player& other = f.other_ship();
  // A push to another ship must store the value on that ship and leave my labels alone.
  f.push_to(other, "TargetSetElitPuani", 5);
  EXPECT_EQ(other.oyuncuElitPuan, 5);
  EXPECT_EQ(f.ui.text(kYard + "/ElitPuan/TershaneElitPuan"), "1234567");
}

TEST(ExperienceBar, ItsMaximumIsTheLevelsEntryOfTheTable) {
  GrowthFixture f;
  auto& bar = *f.ui.at(kHud + "/AndroidTecrubeSlider").get_component<platform::ValueBar>();
  // Entry level - 1 is the maximum for that level, so level 3 expects 70000.
  const int32_t maxima[] = {10000,   30000,    70000,    160000,   640000,   1280000,   2560000,
                            5120000, 10240000, 20480000, 40960000, 81920000, 120000000, 160000000};
  for (int32_t level = 1; level <= 14; ++level) {
    f.push("TargetSetOyuncuSeviye", level);
    EXPECT_FLOAT_EQ(bar.max_value(), static_cast<float>(maxima[level - 1])) << level;
  }
  // The loop ended at level 14, so the bar stands at 40000000 / 160000000, a quarter.
  f.push("TargetSetOyuncuTerubePuani", 40000000);
  f.settle();
  EXPECT_EQ(f.ui.text(kXpLabel), "40,000,000 / 160,000,000");
  EXPECT_FLOAT_EQ(bar.shown_fraction(), 0.25f);

  f.push("TargetSetOyuncuSeviye", 2);
  f.push("TargetSetOyuncuTerubePuani", 12345);
  f.settle();
  EXPECT_EQ(f.ui.text(kXpLabel), "12,345 / 30,000");

  // Levels outside 1 to 14 leave the bar and its label as they are.
  for (int32_t level : {0, 15, -1, kMax}) {
    // Each refused level comes after level 2, so 30000 has to survive all four pushes.
    f.push("TargetSetOyuncuSeviye", level);
    f.settle();
    EXPECT_FLOAT_EQ(bar.max_value(), 30000.0f) << level;
    EXPECT_EQ(f.ui.text(kXpLabel), "12,345 / 30,000") << level;
  }
  // Extreme experience at the top level: the label shows it exactly, the bar is full.
  f.push("TargetSetOyuncuSeviye", 14);
  f.push("TargetSetOyuncuTerubePuani", kMax);
  f.settle();
  // A float would round this to 2147483648, so the exact digits show that the label does not take
  // its number from the bar's float value.
  EXPECT_EQ(f.ui.text(kXpLabel), "2,147,483,647 / 160,000,000");
  EXPECT_FLOAT_EQ(bar.shown_fraction(), 1.0f);
}

TEST(ExperienceBar, AnExperiencePushBeforeTheFirstLevelOnlyStores) {
  GrowthFixture f;
  auto& bar = *f.ui.at(kHud + "/AndroidTecrubeSlider").get_component<platform::ValueBar>();
  // The scene's own maximum is read first, so the test does not depend on what it is.
  const float before = bar.max_value();
  f.push("TargetSetOyuncuTerubePuani", 5000);
  f.settle();
  EXPECT_EQ(f.ship->oyuncuTecrubePuan, 5000);
  EXPECT_FLOAT_EQ(bar.max_value(), before);
  EXPECT_EQ(f.ui.text(kXpLabel), "");
  // The next level push draws it.
  f.push("TargetSetOyuncuSeviye", 1);
  // No second experience push is sent: the 5,000 comes from the value stored earlier, against
  // level 1's maximum of 10,000.
  f.settle();
  EXPECT_EQ(f.ui.text(kXpLabel), "5,000 / 10,000");
}

TEST(ExperienceBar, TheNumberLabelWritesByItsBarType) {
  GrowthFixture f;
  f.push("TargetSetOyuncuSeviye", 3);
  f.push("TargetSetOyuncuTerubePuani", 35000);
  // The reference stays valid for the whole test, so changing BarType and prefix here acts on the
  // label already in the scene.
  auto& label = *f.ui.at(kXpLabel).get_component<BarViewValueText>();
  auto& bar = *f.ui.at(kHud + "/AndroidTecrubeSlider").get_component<platform::ValueBar>();
  f.settle();
  EXPECT_EQ(f.ui.text(kXpLabel), "35,000 / 70,000");
  // Type 0: the bar's own value between minValue and maxValue.
  label.BarType = 0;
  label.prefix = "XP ";
  // The bar is set directly while the ship's experience stays 35000, so 14,000 in the text can
  // only come from the bar.
  bar.set_value(14000, 70000);
  f.settle();
  EXPECT_EQ(f.ui.text(kXpLabel), "XP 14,000 / 70,000");
  // Another type keeps the text.
  label.BarType = 2;
  // The value differs from the last one, so a label that still redrew would show 7,000.
  bar.set_value(7000, 70000);
  f.settle();
  EXPECT_EQ(f.ui.text(kXpLabel), "XP 14,000 / 70,000");
}

}  // namespace
}  // namespace progression_test
