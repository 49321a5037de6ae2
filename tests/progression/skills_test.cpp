// Skills and skill points on the shipped skill master panel: each skill's total effect at a level
// as the detail area shows it, the upgrade button below level 5, the harpoon interval of the
// harpoon skill on any ship, the price of the next point (64-bit, exact), skill ids outside 1 to
// 15, a push of another skill while one is shown, the requests, and the stat tooltips.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "platform/render/animator.h"
#include "platform/ui/label.h"
#include "progression/stat_tooltip.h"
#include "ui/feature_support.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

// The largest level or point count a 32-bit push can carry. Any product or sum made from it must
// be worked out in 64 bits to come out right.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::string entry(const std::string& name) { return kSkills + "/Beceriler/" + name; }

// One row of the table below. The push sets the level, the entry names the object under Beceriler
// that is clicked, and title is a language key looked up only when compared. The total is a
// std::string because some rows add the translated seconds text at run time.
struct SkillCase {
  int id;
  const char* entry;
  const char* push;
  int32_t level;
  std::string total;  // after the total key's text
  const char* title;
};

// Each row pushes a level, selects that skill and reads the detail area. The totals are a fixed
// step times the level: skill 1 at level 3 gives 0.3, a tenth per level, and skill 7 at level 5
// gives 25000, or 5000 per level. At the 32-bit maximum skill 7 must show 2147483647 * 5000 =
// 10737418235000, which a 32-bit product could not hold.
TEST(Skills, EachTotalIsWrittenFromTheLevelAsTheDetailAreaShowsIt) {
  GrowthFixture f;
  const std::string seconds = f.t("GulleSuresiDoldurmaSaniye");
  const std::vector<SkillCase> cases = {
      {1, "DoldurmaSuresi", "TargetSetBeceriDoldurmaSuresi", 3, "0.3" + seconds, "GulleDoldurmaSuresi"},
      {2, "KritikIsabetOlasiligi", "TargetSetBeceriKritikIsabetIhtimali", 4, " %4", "YetenekKritikBaslik"},
      {3, "SilahYeri", "TargetSetBeceriTopYeri", 5, "10", "YetenekTopYeri1"},
      {4, "IsabetOlasiligi", "TargetSetBeceriIsabetOlasiligi", 4, "%4", "IsabetOlasiligiBaslik"},
      {5, "RoketHasari", "TargetSetBeceriRoketHasari", 2, "2000", "RoketHasar1"},
      {6, "TamirMiktari", "TargetSetBeceriTamir", 3, "300", "TamirAyarlari"},
      {7, "Can", "TargetSetBeceriCan", 5, "25000", "Can"},
      {8, "HasarOnleme", "TargetSetBeceriHasarOnleme", 1, "1", "HasarOnleme"},
      {9, "Kacinma", "TargetSetBeceriKacinma", 2, "2", "KacinmaIhtimaliBaslik"},
      {10, "RoketHasariOnleme", "TargetSetBeceriRoketHasariOnleme", 3, "1500", "RoketHasarionlemeBaslik"},
      {11, "ZipkinHasari", "TargetSetBeceriZipkinHasari", 4, "80", "ZipkinHasar"},
      {12, "ZipkinDoldurmaSuresi", "TargetSetBeceriZipkinDoldurmaSuresi", 2, "2" + seconds, "ZipkinDoldurma1"},
      {13, "SistemGemilerindenAltinKazanimi", "TargetSetBeceriAltinKazanimi", 5, "5", "AltinkazanimBaslik"},
      {14, "SavasPuaniBonusu", "TargetSetBeceriSavasPuaniKazanimi", 1, "1", "SavasPuanBaslik"},
      {15, "Hiz", "TargetSetBeceriHiz", 3, "3", "Hiz"},
      // A server level past any table: the product is worked out in 64 bits and shown exactly.
      {7, "Can", "TargetSetBeceriCan", kMax, "10737418235000", "Can"},
  };
  // Looked up with id - 1, so the order must follow the skill ids 1 to 15 and not the order of the
  // rows above. The last row reuses id 7 and so finds the same key as the first one with that id.
  const char* total_keys[] = {"GulleSuresiDoldurmaFullenince", "YetenekKritikFullenince", "TopyeriFullenince",
                              "IsabetOlasiligiFullenince",     "RokethasarFullenince",    "TamirFullenince",
                              "CanFullenince",                 "HasaronlemeFullenince",   "KacinmaIhtimaliFullenince",
                              "RoketHasarionlemeFullenince",   "ZipkinHasarFullenince",   "ZipkinHasarFullenince",
                              "AltinkazanimFullenince",        "SavasPuanFullenince",     "HizFullenince"};
  f.menu().YetenekUstasiAc();
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(std::string(c.push) + " " + std::to_string(c.level));
    // The push comes before the click, so the entry's own point label has to change without the
    // skill being selected. The click then has to draw the detail area from the level already
    // received.
    f.push(c.push, c.level);
    EXPECT_EQ(f.ui.text(entry(c.entry) + "/YetenekHarcananPuan"), ui::plain(c.level));
    f.ui.click(entry(c.entry));
    EXPECT_EQ(f.menu().seciliBeceriId, c.id);
    EXPECT_EQ(f.ui.text(kDetail + "/BeceriBaslikText"), f.t(c.title));
    // The expected text is the translated key followed directly by the row's total. Spacing and
    // percent signs belong to the row, as in " %4" for skill 2 against "%4" for skill 4.
    EXPECT_EQ(f.ui.text(kDetail + "/BeceriToplamEtki"), f.t(total_keys[c.id - 1]) + c.total);
    EXPECT_EQ(f.image_sprite(kDetail + "/BeceriResmi"), f.menu().BeceriResimleri[static_cast<size_t>(c.id - 1)]);
    // The largest level must hide the button as level 5 does, so the rule is a comparison and not
    // a test for exactly 5.
    EXPECT_EQ(f.shown(kDetail + "/YukseltButton"), c.level < 5);
  }
  // Expected titles and totals go through the same lookup as the panel. If that lookup gave back
  // bare keys, the comparisons above could still agree, so this checks that one key really turns
  // into another text.
  EXPECT_NE(f.t("GulleSuresiDoldurmaFullenince"), "GulleSuresiDoldurmaFullenince");  // a language is loaded
}

// The request carries the id of the shown skill, not its level: {1} right after opening, {15} once
// Hiz has been clicked. Skill 1 needs no click because the panel opens on it.
TEST(Skills, TheUpgradeButtonShowsBelowLevelFiveAndSendsTheShownSkill) {
  GrowthFixture f;
  f.menu().YetenekUstasiAc();  // skill 1
  f.push("TargetSetBeceriDoldurmaSuresi", 4);
  EXPECT_TRUE(f.shown(kDetail + "/YukseltButton"));
  f.ui.click(kDetail + "/YukseltButton");
  EXPECT_EQ(f.last_ints("BeceriSeviyesiYukselt"), (std::vector<int32_t>{1}));
  // The shown skill's push draws it again, open or not.
  f.push("TargetSetBeceriDoldurmaSuresi", 5);
  EXPECT_FALSE(f.shown(kDetail + "/YukseltButton"));
  f.ui.click(entry("Hiz"));
  f.ui.click(kDetail + "/YukseltButton");
  EXPECT_EQ(f.last_ints("BeceriSeviyesiYukselt"), (std::vector<int32_t>{15}));
  f.ui.click(kSkills + "/Kapat");
  // Hiz is still the selected skill after the panel closes, so its push has to redraw the detail
  // area unseen.
  f.push("TargetSetBeceriHiz", 5);
  // Reads the button's own flag. The panel above it is closed, so a check that also took the
  // parents into account would pass whatever the button's state.
  EXPECT_FALSE(f.ui.at(kDetail + "/YukseltButton").active_self());
  EXPECT_EQ(f.ui.text(kDetail + "/BeceriToplamEtki"), f.t("HizFullenince") + "5");
}

// The interval is 5.0 less a tenth per level, so level 2 gives 4.8. It is stored on the ship the
// push is addressed to, while the skill panel's labels follow only the player's own ship.
TEST(Skills, TheHarpoonSkillSetsTheHarpoonIntervalOfWhicheverShipItReaches) {
  GrowthFixture f;
  Player& other = f.other_ship();
  // Indexed by level, so it needs one value for each level from 0 to 5 that the loop pushes.
  const float intervals[] = {5.0f, 4.9f, 4.8f, 4.7f, 4.6f, 4.5f};
  for (int32_t level = 0; level <= 5; ++level) {
    f.push("TargetSetBeceriZipkinDoldurmaSuresi", level);
    EXPECT_FLOAT_EQ(f.ship->zipkinSaldiriHizi, intervals[level]) << level;
  }
  // The loop left my ship at level 5 and the other ship is about to get 2, so a push that reached
  // the wrong label would change this text.
  const std::string mine = f.ui.text(entry("ZipkinDoldurmaSuresi") + "/YetenekHarcananPuan");
  f.push_to(other, "TargetSetBeceriZipkinDoldurmaSuresi", 2);
  EXPECT_FLOAT_EQ(other.zipkinSaldiriHizi, 4.8f);
  EXPECT_EQ(other.BeceriZipkinDoldurmaSuresi, 2);
  EXPECT_EQ(f.ui.text(entry("ZipkinDoldurmaSuresi") + "/YetenekHarcananPuan"), mine);  // another ship's: no label
}

// The price is (spent + usable + 1) * 100. With 12 spent and 3 usable that is 16 * 100 = 1,600.
// With both at the 32-bit maximum, 4294967295 * 100 gives 429,496,729,500, so the sum itself must
// already be 64-bit. A count of -3 gives -200, as nothing is clamped at zero.
TEST(Skills, ThePriceOfTheNextPointIsAHundredPerPointOwnedPlusAHundred) {
  GrowthFixture f;
  f.menu().YetenekUstasiAc();
  const std::string price = kSkills + "/BeceriPuaniSatinAlmaBedeliKristal/Ucret";
  const struct {
    int32_t spent, usable;
    const char* shown;
  } cases[] = {{0, 0, "100"}, {12, 3, "1,600"}, {kMax, kMax, "429,496,729,500"}, {0, -3, "-200"}};
  for (const auto& c : cases) {
    // Spent and usable arrive in separate pushes, so the price is read only after both. In between
    // it would mix this row's spent points with the usable points of the row before.
    f.push("TargetSetToplamHarcananBeceriPuani", c.spent);
    f.push("TargetSetToplamKullanilabilirBeceriPuani", c.usable);
    EXPECT_EQ(f.ui.text(price), c.shown) << c.spent << " spent, " << c.usable << " usable";
  }
  f.push("TargetSetToplamKullanilabilirBeceriPuani", 3);
  EXPECT_EQ(f.ui.text(kSkills + "/KalanBeceriPuani"), f.t("KullanilabilirBeceriPauni") + "3");
  f.ui.click(kSkills + "/BeceriPuanSatinAlButton");
  EXPECT_EQ(f.session.count("BeceriPuaniSatinAl"), 1);
  // Nothing is checked before sending: the client does not hold the price against its crystals.
  f.push("TargetSetOyuncuKristal", 0);
  f.ui.click(kSkills + "/BeceriPuanSatinAlButton");
  EXPECT_EQ(f.session.count("BeceriPuaniSatinAl"), 2);
}

TEST(Skills, AnIdOutsideOneToFifteenChangesNothing) {
  GrowthFixture f;
  f.menu().YetenekUstasiAc();
  // Selects skill 2 rather than staying on the opening skill 1, so an id that wrongly fell back to
  // the first skill would be noticed.
  f.ui.click(entry("KritikIsabetOlasiligi"));
  const std::string title = f.ui.text(kDetail + "/BeceriBaslikText");
  // 0 and 16 are the nearest ids on either side of the range. The smallest int is included because
  // subtracting 1 from it to form an index would overflow.
  for (int id : {0, 16, -1, std::numeric_limits<int>::min()}) {
    // The handler is called directly because the panel's skills carry the ids 1 to 15, so no click
    // on them could send these values.
    test_support::call_handler(f.menu(), "BeceriBilgileriniGenislet", platform::HandlerArg::of(id));
    EXPECT_EQ(f.menu().seciliBeceriId, 2) << id;
    EXPECT_EQ(f.ui.text(kDetail + "/BeceriBaslikText"), title) << id;
  }
}

TEST(Skills, APushOfAnotherSkillLeavesTheDetailAreaOnTheShownOne) {
  GrowthFixture f;
  f.menu().YetenekUstasiAc();
  f.ui.click(entry("KritikIsabetOlasiligi"));
  f.push("TargetSetBeceriKritikIsabetIhtimali", 4);
  const std::string total = f.ui.text(kDetail + "/BeceriToplamEtki");
  // Skill 5 gets its level while skill 2 is shown. Its own entry label must follow, but the title
  // and total in the detail area must stay those of skill 2.
  f.push("TargetSetBeceriRoketHasari", 3);
  EXPECT_EQ(f.ui.text(entry("RoketHasari") + "/YetenekHarcananPuan"), "3");
  EXPECT_EQ(f.ui.text(kDetail + "/BeceriBaslikText"), f.t("YetenekKritikBaslik"));
  EXPECT_EQ(f.ui.text(kDetail + "/BeceriToplamEtki"), total);
  // The panel opens on skill 1 again, which shows no total from another skill.
  f.menu().YetenekUstasiAc();
  EXPECT_EQ(f.menu().seciliBeceriId, 1);
  // No level was pushed for skill 1 in this test, so its total is that of level 0, written as 0.0
  // with its decimal.
  EXPECT_EQ(f.ui.text(kDetail + "/BeceriToplamEtki"), f.t("GulleSuresiDoldurmaFullenince") + "0.0" + f.t("GulleSuresiDoldurmaSaniye"));
}

// A stat widget made as a scene would have it: its label's scene text, the animator and the stat.
struct Tooltip {
  // These pointers are borrowed from components on objects in the fixture's scene, so a Tooltip is
  // usable only while that fixture is alive.
  platform::Label* label;
  TooltipManager* manager;
  platform::Animator* animator;
};
// The text is chosen when the manager starts, so its id and label must be set before the step. The
// scene text is also written beforehand, which lets a caller tell a widget that chose nothing from
// one that chose an empty text.
Tooltip make_tooltip(GrowthFixture& f, int32_t id) {
  platform::GameObject& widget = f.ui.scene().create_object("StatWidget");
  platform::GameObject& text = f.ui.scene().create_object("Text", &widget);
  Tooltip t{&text.add_component<platform::Label>(), nullptr, &widget.add_component<platform::Animator>()};
  t.label->set_text("scene text");
  t.animator->set_states({"Tooltip Out", "Tooltip In"});
  t.manager = &widget.add_component<TooltipManager>();
  t.manager->tooltipId = id;
  t.manager->tooltipTxtObj = t.label;
  f.ui.step();  // started
  return t;
}

// Stat 3 reads VIP in every language listed, while stat 14 follows the language's own text for
// Can. Ids 0, -1 and 15 select nothing and leave the scene text. A new widget is made for each
// check because a started one does not choose again.
TEST(StatTooltip, TheStatNumberChoosesTheTextWhenTheWidgetStarts) {
  GrowthFixture f;
  LanguagesManager& lang = *LanguagesManager::Instance;
  for (const char* language : {"English", "Turkish", "Almanca", "BrezilyaPortekizcesi", "Fransizca", "Ispanyolca",
                               "Italyanca", "Lehce", "Portekizce", "Endonezyaca"}) {
    ASSERT_TRUE(lang.LoadLanguage(language));
    EXPECT_EQ(make_tooltip(f, 3).label->text(), "VIP") << language;
    EXPECT_EQ(make_tooltip(f, 14).label->text(), lang.GetText("Can")) << language;
  }
  ASSERT_TRUE(lang.LoadLanguage("English"));
  const struct {
    int32_t id;
    const char* key;  // nullptr: the scene text stays
  } cases[] = {{1, "Hasarinizi10artirir"}, {6, "GulleDoldurmaSuresi"}, {13, "Hiz"}, {0, nullptr}, {-1, nullptr}, {15, nullptr}};
  for (const auto& c : cases)
    EXPECT_EQ(make_tooltip(f, c.id).label->text(), c.key ? lang.GetText(c.key) : std::string("scene text")) << c.id;
  // Chosen once: a later language keeps the text.
  Tooltip t = make_tooltip(f, 14);
  const std::string english = t.label->text();
  ASSERT_TRUE(lang.LoadLanguage("Turkish"));
  EXPECT_EQ(t.label->text(), english);
  // Shows that the two languages differ for this key. Without it, the unchanged label above would
  // prove nothing.
  EXPECT_NE(english, lang.GetText("Can"));
}

// The row's tooltip text is already set before any hover; hovering only shows or hides it and
// moves the animator between its two states.
TEST(StatTooltip, TheCollectionsStatsPlayTheirStatesAndShowTheirTextWhileHovered) {
  GrowthFixture f;
  f.ui.click(kHud + "/MenuButonlari/TershaneButton");
  f.ui.choose_option(kYard + "/SinifGemileriDropDown", 1);
  f.ui.step();  // the page's widgets start
  const std::string row = kYard + "/OzelGemilerSayfasi/Koleksiyon/KoleksiyonSatiri1";
  EXPECT_EQ(f.ui.text(row + "/Ipucu/Text"), f.t("Can"));
  f.ui.hover(row);
  f.ui.run_for(0.5f);
  EXPECT_TRUE(f.shown(row + "/Ipucu"));
  EXPECT_EQ(f.ui.at(row).get_component<platform::Animator>()->current_state(), "Tooltip In");
  // Moving the pointer to another object is what ends the hover on the row.
  f.ui.hover(kYard + "/ElitPuan");
  EXPECT_FALSE(f.shown(row + "/Ipucu"));
  EXPECT_EQ(f.ui.at(row).get_component<platform::Animator>()->current_state(), "Tooltip Out");
}

}  // namespace
}  // namespace progression_test
