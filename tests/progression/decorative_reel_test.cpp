// The decorative reel: a spin and a press while it runs, the cells made once, and each cell's
// rarity, picture and frame colour from scripted draws, with short lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot_fixture.h"
#include "platform/ui/image.h"
#include "progression/decorative_reel.h"
#include "progression/decorative_reel_cell.h"

namespace progression_test {
namespace {

const std::string kReel = kCasePanel + "/DekoratifKasa/Maske/CaseScroll";

TEST(DecorativeReel, ASpinRunsAboutFourSecondsAndIgnoresPressesMeanwhile) {
  LootFixture f;
  ScriptedRandom random;
  CaseScroll& reel = f.ui.component<CaseScroll>(kReel);
  reel.set_random(random);
  f.ui.click(kHud + "/MenuButonlari/KasaSistemiButton");
  const std::string button = kCasePanel + "/DekoratifKasaButton";
  f.ui.click(button);
  EXPECT_TRUE(reel._isScrolling);
  EXPECT_EQ(f.ui.at(kReel).child_count(), 100u);
  const float x = f.ui.at(kReel).rect().anchored_position.x;
  EXPECT_LT(x, CaseScroll::kStartX);
  EXPECT_GT(x, CaseScroll::kStartX - 2 * CaseScroll::kMaxStep);
  f.ui.run_for(1);
  const float speed = reel._speed, moved = f.ui.at(kReel).rect().anchored_position.x;
  const int draws = random.taken;
  f.ui.click(button);  // ignored: no restart, no new draws
  EXPECT_LT(reel._speed, speed);
  EXPECT_LT(f.ui.at(kReel).rect().anchored_position.x, moved);
  EXPECT_EQ(random.taken, draws);
  f.ui.run_for(3.2f);
  EXPECT_FALSE(reel._isScrolling);
  EXPECT_EQ(reel._speed, 0);
  const float rest = f.ui.at(kReel).rect().anchored_position.x;
  f.ui.step(5);
  EXPECT_EQ(f.ui.at(kReel).rect().anchored_position.x, rest);

  f.ui.click(button);  // the next spin draws the same cells anew
  EXPECT_TRUE(reel._isScrolling);
  EXPECT_EQ(f.ui.at(kReel).child_count(), 100u);
  EXPECT_GT(random.taken, draws);
}

struct Cell : LootFixture {
  ScriptedRandom random;
  platform::GameObject& frame = ui.scene().create_object("Cerceve");
  platform::GameObject& picture = ui.scene().create_object("Resim", &frame);
  CaseCell& cell;
  Cell() : cell(picture.add_component<CaseCell>()) {
    frame.add_component<platform::Image>();
    picture.add_component<platform::Image>().set_sprite("before.png");
    cell._changes = {50, 90};
    cell._sprites = {{{"r0.png"}}, {{"r1a.png", "r1b.png"}}, {{"r2.png"}}};
    cell._colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  }
  std::string sprite() { return picture.get_component<platform::Image>()->sprite(); }
  platform::Color colour() { return frame.get_component<platform::Image>()->color(); }
};

TEST(DecorativeCell, RarityByTheFirstDrawAboveItsThreshold) {
  const struct {
    std::vector<int32_t> draws;  // the rarity draws, then the picture's
    const char* sprite;
    platform::Color colour;
  } cases[] = {
      {{51, 0}, "r0.png", {1, 0, 0, 1}},      {{99, 0}, "r0.png", {1, 0, 0, 1}},
      {{50, 91, 1}, "r1b.png", {0, 1, 0, 1}}, {{0, 99, 0}, "r1a.png", {0, 1, 0, 1}},
      {{50, 90, 0}, "r2.png", {0, 0, 1, 1}},  {{0, 0, 0}, "r2.png", {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draws.front());
    Cell f;
    f.random.draws.assign(c.draws.begin(), c.draws.end());
    f.cell.set_up(f.random);
    EXPECT_EQ(f.sprite(), c.sprite);
    EXPECT_EQ(f.colour(), c.colour);
    EXPECT_TRUE(f.random.draws.empty()) << "every draw of the set-up used, in order";
  }
}

TEST(DecorativeCell, ShortListsLeaveTheCellAsItIs) {
  {
    Cell f;  // the last rarity has no group
    f.cell._sprites.pop_back();
    f.random.draws = {0, 0};
    f.cell.set_up(f.random);
    EXPECT_EQ(f.sprite(), "before.png");
    EXPECT_EQ(f.colour(), (platform::Color{1, 1, 1, 1}));
  }
  {
    Cell f;  // an empty group
    f.cell._sprites[0].Sprites.clear();
    f.random.draws = {70};
    f.cell.set_up(f.random);
    EXPECT_EQ(f.sprite(), "before.png");
  }
  {
    Cell f;  // no thresholds: rarity 0 without a draw; no colours: the frame keeps its own
    f.cell._changes.clear();
    f.cell._colors.clear();
    f.random.draws = {0};
    f.cell.set_up(f.random);
    EXPECT_EQ(f.sprite(), "r0.png");
    EXPECT_EQ(f.colour(), (platform::Color{1, 1, 1, 1}));
  }
}

// The scene's cell template names its groups as text and its colours as numbers.
TEST(DecorativeCell, TheShippedTemplateHasAGroupAndAColourForEveryRarity) {
  LootFixture f;
  f.ui.click(kHud + "/MenuButonlari/KasaSistemiButton");
  f.ui.click(kCasePanel + "/DekoratifKasaButton");
  const CaseCell& cell = *f.ui.at(kReel).child(0)->get_component_in_children<CaseCell>();
  EXPECT_EQ(cell._sprites.size(), cell._changes.size() + 1);
  EXPECT_EQ(cell._colors.size(), cell._changes.size() + 1);
  for (const auto& group : cell._sprites) {
    ASSERT_FALSE(group.Sprites.empty());
    for (const std::string& s : group.Sprites) EXPECT_TRUE(f.resources.find(s)) << s;
  }
}

}  // namespace
}  // namespace progression_test
