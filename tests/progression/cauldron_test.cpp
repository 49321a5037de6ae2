// The witch's cauldron: the cost label and the start button's rule against spell mixes and
// pearls, the result's tiles and log line, piling up and clearing, and the cost kept right when
// the tab opens and when the counters are pushed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loot_fixture.h"
#include "platform/render/audio_source.h"
#include "platform/render/render_system.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "progression/witch_cauldron.h"

namespace progression_test {
namespace {

const std::string kCost = kCauldron + "/MaliyetSatiri/maliyetText";
const std::string kChoice = kCauldron + "/RitualSatiri/AdetSecimi";
const std::string kTiles = kCauldron + "/CikanBuyular/Viewport/CadiKazaniCikanBuyulerContent";

struct Cauldron : LootFixture {
  platform::NullAudioBackend* audio = nullptr;
  Cauldron() {
    auto backend = std::make_unique<platform::NullAudioBackend>();
    audio = backend.get();
    platform::RenderSystem::of(ui.scene()).set_audio_backend(std::move(backend));
  }
  platform::Dropdown& choice() { return ui.component<platform::Dropdown>(kChoice); }
  // Picks the option with this text as a player does; options the scene lacks are added first,
  // as another scene might offer them.
  void choose(const std::string& option) {
    std::vector<std::string> options = choice().options();
    int index = -1;
    for (size_t i = 0; i < options.size(); ++i)
      if (options[i] == option) index = static_cast<int>(i);
    if (index < 0) {
      options.push_back(option);
      choice().set_options(options);
      index = static_cast<int>(options.size()) - 1;
    }
    ui.choose_option(kChoice, index);
  }
  void start() { ui.click(kCauldron + "/RitueliBaslatButton"); }
  platform::GameObject& tiles() { return ui.at(kTiles); }
  std::string tile_count(size_t i) { return tiles().child(i)->find("Adet")->get_component<platform::Label>()->text(); }
  std::string tile_sprite(size_t i) { return tiles().child(i)->get_component<platform::Image>()->sprite(); }
  std::string sprite_of(int reward) { return menu().CadiKazaniBuyulerSprite.at(static_cast<size_t>(reward)); }
};

TEST(CauldronCost, TheLabelAndTheStartButtonFollowSpellMixesAndPearls) {
  const struct {
    const char* name;
    int32_t mixes, pearls;
    const char* option;
    const char* cost;             // the cost label after the choice
    std::optional<int32_t> sent;  // nothing: the witch's notice instead
  } cases[] = {
      {"mixes pay for all", 3, 0, "3", "0", 3},
      {"one pearl short", 0, 199, "2", "<color=red>200</color>", std::nullopt},
      {"the pearls cover it", 1, 200, "3", "200", 3},
      {"more mixes than rituals", 50, 0, "2", "0", 2},
      {"the most rituals", 0, 10000, "100", "10000", 100},
      {"none", 5, 1000, "0", "0", std::nullopt},
      {"one too many", 200, 1000, "101", "0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cauldron f;
    f.push("TargetSetBuyuKarisimi", c.mixes);
    f.push("TargetSetOyuncuInci", c.pearls);
    f.open_cauldron();
    f.choose(c.option);
    EXPECT_EQ(f.ui.text(kCost), c.cost);
    f.start();
    EXPECT_EQ(f.last_ints("CmdRitueliBaslat"), c.sent ? std::optional(std::vector<int32_t>{*c.sent}) : std::nullopt);
    EXPECT_EQ(f.audio->voices().size(), c.sent ? 1u : 0u) << "the cauldron sound plays with the request only";
    EXPECT_EQ(f.shown("/PopupCanvas/MobilBildirimPaneli"), !c.sent);
    if (!c.sent) {
      EXPECT_EQ(f.notice_title(), "Cadı");
      EXPECT_EQ(f.notice_text(), "Yeterli incin olduğunda tekrar gel.");
    }
  }
}

TEST(CauldronCost, AnOptionThatIsNoNumberIsRefusedAndLeavesTheLabel) {
  Cauldron f;
  f.open_cauldron();
  f.choose("2");
  const std::string before = f.ui.text(kCost);
  f.choose("abc");
  EXPECT_EQ(f.ui.text(kCost), before);
  f.start();
  EXPECT_EQ(f.session.count("CmdRitueliBaslat"), 0);
  EXPECT_EQ(f.notice_title(), "Cadı");
}

// The label was only computed when the drop-down changed: now it is right when the tab opens and
// after every pearl or spell-mix push, and a push while the page is gone is skipped.
TEST(CauldronCost, RightOnOpeningAndAfterEachPush) {
  Cauldron f;
  f.push("TargetSetOyuncuInci", 1000);  // before the page ever started
  f.open_cauldron();
  EXPECT_EQ(f.ui.text(kCost), "100");  // the first option, 1 ritual, no mixes
  f.choose("3");
  EXPECT_EQ(f.ui.text(kCost), "300");
  f.push("TargetSetOyuncuInci", 250);
  EXPECT_EQ(f.ui.text(kCost), "<color=red>300</color>");
  f.push("TargetSetBuyuKarisimi", 1);
  EXPECT_EQ(f.ui.text(kCost), "200");

  // Pushes while another tab is open still reach the page; opening the tab again shows them.
  f.ui.click(kShop + "/EsyalarButton");
  f.push("TargetSetBuyuKarisimi", 3);
  f.ui.click(kShop + "/CadiKazaniButton");
  EXPECT_EQ(f.ui.text(kCost), "0");

  // Another ship's counters change nothing here.
  Player& other = f.other_ship();
  f.push_to(other, "TargetSetBuyuKarisimi", 0);
  EXPECT_EQ(f.ui.text(kCost), "0");

  f.ui.scene().destroy(f.ui.at(kCauldron));
  f.ui.step();
  EXPECT_EQ(CadiKazaniAdetDegistir::cadikazaniadetdegistir.get(), nullptr);
  f.push("TargetSetOyuncuInci", 5);  // nothing left to write: skipped
}

TEST(CauldronResult, OneTilePerKindWonAndOneLogLineInIndexOrder) {
  Cauldron f;
  f.open_cauldron();
  const size_t lines = f.log_lines();
  f.deliver("TargetCmdRitueliBaslat", {f.ints({0, 5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0})});
  ASSERT_EQ(f.tiles().child_count(), 2u);
  EXPECT_EQ(f.tile_sprite(0), f.sprite_of(1));
  EXPECT_EQ(f.tile_count(0), "5");
  EXPECT_EQ(f.tile_sprite(1), f.sprite_of(9));
  EXPECT_EQ(f.tile_count(1), "2");
  EXPECT_EQ(f.log_lines(), lines + 1);
  EXPECT_EQ(f.last_log(), "5" + f.t("cadiKazanialev") + "2" + f.t("cadiKazanivega"));

  // A second result piles up below the first; counts are plain digits.
  f.deliver("TargetCmdRitueliBaslat", {f.ints({1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3})});
  ASSERT_EQ(f.tiles().child_count(), 4u);
  EXPECT_EQ(f.tile_count(2), "1200");
  EXPECT_EQ(f.tile_sprite(3), f.sprite_of(12));
  EXPECT_EQ(f.last_log(), "1200" + f.t("cadiKazanibuyu") + "3" + f.t("cadiKazaniRegulus"));
  EXPECT_EQ(f.ship->oyuncuBuyuKarisimi, 0) << "the result changes no counter";

  f.ui.click(kCauldron + "/BuyuleriTemizleButton");
  f.ui.step();
  EXPECT_EQ(f.tiles().child_count(), 0u);
}

TEST(CauldronResult, SpellMixesWonRecomputeTheCost) {
  Cauldron f;
  f.push("TargetSetOyuncuInci", 1000);
  f.open_cauldron();
  f.choose("3");
  ASSERT_EQ(f.ui.text(kCost), "300");
  // The mixes are stored without their push (which may come after the result).
  f.ship->oyuncuBuyuKarisimi = 2;
  f.deliver("TargetCmdRitueliBaslat", {f.ints({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
  EXPECT_EQ(f.ui.text(kCost), "100");
}

}  // namespace
}  // namespace progression_test
