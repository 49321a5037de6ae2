// The fleet panel: the shipped scene holds every fleet label and binds every fleet reference; the
// tabs; the island bonus of the overview; the fleet icon; the flag colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/ui/color_picker_dialog.h"
#include "platform/ui/image.h"
#include "social/flag_colour_picker.h"
#include "social/fleet_panel.h"
#include "tests/social/fleet_fixture.h"
#include "ui/interface_labels_table.h"

namespace social_test {
namespace {

// The interface labels of the fleet panel: the rows of its groups in the label table.
std::vector<std::string_view> fleet_panel_labels() {
  // Walks the label table in order with a switch: three members turn collecting on and three
  // others turn it off. The result therefore depends on the order of the table, and a row moved
  // across a marker joins or leaves the list.
  std::vector<std::string_view> out;
  bool in_fleet_group = false;
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels) {
    if (row.member == "FiloBaslik" || row.member == "FiloBildirimBaslik" || row.member == "Diplomasi") in_fleet_group = true;
    if (row.member == "AyarlarSifreDegistir" || row.member == "Harita" || row.member == "EtkinlikBaslik") in_fleet_group = false;
    // The switch is set before this test, so a starting row is itself collected and an ending row
    // is not. FiloBonusBaslik is taken by name, wherever it stands in the table.
    if (in_fleet_group || row.member == "FiloBonusBaslik") out.push_back(row.member);
  }
  return out;
}

// Every reference a component's description lists that is unbound.
class UnboundRefs final : public platform::Fields {
 public:
  // Names are gathered instead of failing at once, so one collector can be passed to several
  // components and the caller decides which names matter. The Requirement argument is ignored, so
  // optional references are listed too.
  std::vector<std::string> unbound;
  void object_ref(std::string_view name, platform::Handle<platform::GameObject>& ref, platform::Requirement) override {
    if (!ref) unbound.emplace_back(name);
  }
  void component_ref(std::string_view name, platform::HandleBase& ref, const platform::ComponentType&,
                     platform::Requirement) override {
    // The handle arrives as its untyped base here, so tracked() decides whether it is bound, where
    // the other two use the handle's own truth value.
    if (!ref.tracked()) unbound.emplace_back(name);
  }
  void template_ref(std::string_view name, platform::Handle<platform::GameObject>& ref, platform::Requirement) override {
    if (!ref) unbound.emplace_back(name);
  }
};

TEST(FleetPanelScene, EveryFleetLabelIsThereAndShowsItsTextAfterTheLanguageLoad) {
  FleetGame f;
  const auto labels = fleet_panel_labels();
  // Checks the helper before its result is used. If a marker were renamed in the table, the list
  // would shrink and the loop below would pass while looking at fewer labels.
  for (std::string_view m : {"FiloBaslik", "FiloOyuncuTecrube2", "FiloBildirimAciklama", "FiloKisaltmasi3", "FiloBonusBaslik"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), m), labels.end()) << m;
  for (std::string_view m : {"AyarlarSifreDegistir", "Harita", "EtkinlikBaslik"})
    EXPECT_EQ(std::find(labels.begin(), labels.end(), m), labels.end()) << m;
  for (std::string_view member : labels) {
    SCOPED_TRACE(std::string(member));
    platform::GameObject* found = nullptr;
    std::vector<platform::GameObject*> stack;
    // A depth-first search from every root with an explicit stack. It does not ask whether an
    // object is active, so labels on hidden pages are found as well.
    for (size_t i = 0; i < f.ui.scene().root_count(); ++i) stack.push_back(f.ui.scene().root(i));
    while (!stack.empty() && !found) {
      platform::GameObject* o = stack.back();
      stack.pop_back();
      // The name alone is not enough: an object of the same name without a Label is passed over
      // and the search goes on below it.
      if (o->name() == member && o->get_component<platform::Label>()) found = o;
      for (size_t i = 0; i < o->child_count(); ++i) stack.push_back(o->child(i));
    }
    ASSERT_NE(found, nullptr) << "no label " << member;
    // A member may have more than one row in the table, and the label's text must then match each
    // of them.
    for (const ui::InterfaceLabel& row : ui::kInterfaceLabels)
      if (row.member == member) {
        EXPECT_EQ(found->get_component<platform::Label>()->text(), f.t(row.key));
      }
  }
}

TEST(FleetPanelScene, TheManagersFleetReferencesAreBound) {
  FleetGame f;
  const std::set<std::string> fleet = {
      "FiloiciGenel", "FiloiciUyeler", "FiloiciAdalar", "FiloIciDiplomasi", "FiloIciFiloAdTXT", "FiloKasasiAltinTxt",
      "FiloKasasiInciText", "FiloiciGenelBakisAciklama", "FiloyaBagisAltinInputField", "FiloyaBagisInciInputField",
      "IconProfilIMG", "BayrakIconProfilBackround", "BayrakRBTbacround", "FiloiciUyeleritemPrefab",
      "FiloiciUyelercontent", "FiloiciBasvurulartemPrefab", "FiloiciBasvurularcontent", "FiloAramaitemPrefab",
      "FiloArananFilolar", "FiloKurAdi", "FiloKurKisaAdi", "FiloAraKisaAdi", "FiloAraAdi", "Filogenelgorunum",
      "Filouyeler", "Filoadalari", "FiloDiplomasi", "FiloBonuslari", "DusmanFilolarContent", "DostFilolarContent",
      "DusmanFilolarSlot", "DostFilolarSlot", "FiloAna", "FiloIci", "FiloKurulacakKisim", "FiloBaslangic", "FiloArama"};
  UnboundRefs refs;
  // Both components report into the same collector, so a name left unbound in either one is seen
  // by the loop below.
  f.gm().describe(refs);
  f.menu().describe(refs);
  // Unbound references outside the fleet set are tolerated, since this test speaks only for the
  // fleet panel.
  for (const std::string& name : refs.unbound) EXPECT_FALSE(fleet.count(name)) << name << " is not bound";
  // The icon choice accepts 0 to 25, so the list needs 26 entries.
  EXPECT_EQ(f.gm().Filoiconlari.size(), 26u);
}

TEST(FleetTabs, EachTabMarksItsCaptionShowsItsPageAndAsksWhatItNeeds) {
  struct Case {
    const char* handler;
    size_t tab;
    int32_t role;
    std::vector<std::string> requests;
  };
  // The second field is the index of the tab in captions, pages and keys below, so those three
  // arrays must keep the same order. Roles 1 and 2 get the applications along with the members,
  // and other roles just the members.
  const Case cases[] = {
      {"FiloicigenelAc", 0, 1, {}},
      {"FiloiciUyelerAc", 1, 1, {"FiloBasvurulariniGoster", "FiloUyeleriniGoster"}},
      {"FiloiciUyelerAc", 1, 2, {"FiloBasvurulariniGoster", "FiloUyeleriniGoster"}},
      {"FiloiciUyelerAc", 1, 3, {"FiloUyeleriniGoster"}},
      {"FiloiciUyelerAc", 1, -1, {"FiloUyeleriniGoster"}},  // no role never asks for applications
      {"FiloiciAdalarAc", 2, 4, {"FiloIciAdalariYukle"}},
      {"FiloIciDiplomasiAc", 3, 4, {}},
  };
  const std::string captions[] = {kIci + "/FiloGenelGorunumButton/FiloGenelGorunum", kIci + "/FiloUyelerButton/FiloUyeler",
                                  kIci + "/FiloAdalariButton/FiloAdalari", kIci + "/DiplomasiButton/Diplomasi"};
  const std::string pages[] = {kGenel, kUyeler, kIci + "/FiloiciAdalar", kDiplomasi};
  const char* keys[] = {"FiloGenelGorünüm", "FiloUyeler", "FiloAdalari", "Diplomasi"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.handler << " as role " << c.role);
    FleetGame f;
    f.member(c.role);
    // All four pages are switched on first, so the handler has to hide the other three itself.
    // Otherwise pages that were already hidden would let the test pass.
    for (const std::string& p : pages) f.ui.at(p).set_active(true);
    f.take_requests();
    call_handler(f.gm(), c.handler);
    for (size_t t = 0; t < 4; ++t) {
      EXPECT_EQ(f.ui.at(pages[t]).active_self(), t == c.tab) << pages[t];
      // The chosen caption is wrapped in a green colour tag and the other three must be the plain
      // text, with no tag left on them.
      EXPECT_EQ(f.ui.text(captions[t]), t == c.tab ? "<color=green>" + f.t(keys[t]) + "</color>" : f.t(keys[t]));
    }
    EXPECT_EQ(f.take_requests(), c.requests);
  }
}

TEST(FleetTabs, TheOpenerStartsOnTheOverviewAndTheCloseButtonHidesTheMainView) {
  FleetGame f;
  f.member(3);
  // Leaves the panel on another tab, so that showing the overview below is the opener's doing and
  // not the state it started in.
  call_handler(f.gm(), "FiloIciDiplomasiAc");
  f.menu().FiloPanelAc();
  EXPECT_TRUE(f.shown(kGenel));
  EXPECT_FALSE(f.ui.at(kDiplomasi).active_self());
  call_handler(f.gm(), "FiloKapa");
  EXPECT_FALSE(f.ui.at(kPanel + "/FiloAna").active_self());
  // Without a fleet any more, the next opening shows the start view and asks for the ranking.
  f.deliver("TargetSetOyuncufiloID", {int32_t{0}});
  // Drops what the earlier steps sent, so that the ranking is the one request the new opening is
  // checked for.
  f.take_requests();
  f.menu().FiloPanelAc();
  EXPECT_TRUE(f.shown(kBaslangic));
  EXPECT_EQ(f.take_requests(), std::vector<std::string>{"FiloSiralamasi"});
}

TEST(FleetBonus, TheIslandsOfMyTagAndTheBonusesOfTheIslandIAmOn) {
  const std::string all = "FiloBonusHasar", ammo = "FiloBonusAzCephane", repair = "FiloBonusAzTamir";
  struct Case {
    std::vector<std::optional<std::string>> owners;  // index map number minus 5
    std::string tag;
    int32_t harita;
    int owned;        // 0: the "AdaYok" text
    bool here;        // the three bonus texts follow
  };
  // Ten entries stand for maps 5 to 14: map 5 is index 0 and map 14 is index 9.
  std::vector<std::optional<std::string>> ten(10, std::string());
  auto own = [&](std::initializer_list<int> maps, const std::string& tag) {
    auto v = ten;
    // The map number must lie between 5 and 14, because the index is not checked: 9 gives index 4,
    // while 15 would write past the end.
    for (int m : maps) v[size_t(m - 5)] = tag;
    return v;
  };
  const Case cases[] = {
      {own({5, 9, 14}, "DNZ"), "DNZ", 9, 3, true},
      {own({5, 9, 14}, "DNZ"), "DNZ", 3, 3, false},
      {own({14}, "DNZ"), "DNZ", 14, 1, true},
      {own({14}, "DNZ"), "DNZ", 13, 1, false},
      {own({14}, "DNZ"), "dnz", 14, 0, false},            // case counts
      {ten, "", 6, 0, false},                             // an empty tag never owns an unowned island
      {std::vector<std::optional<std::string>>(10), "", 6, 0, false},
      {own({5}, "DNZ"), "DNZ", 105, 1, false},            // not an island map
      {{std::string("DNZ")}, "DNZ", 9, 1, false},         // a short owner table
      {ten, "DNZ", 9, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " on map " << c.harita);
    FleetGame f;
    // Without islands the text is the "AdaYok" one alone. Otherwise it is a percent sign, the
    // count and the damage text, as in "%3 ", and the bonus texts are joined on without
    // separators.
    const std::string expected = c.owned == 0 ? f.t("AdaYok")
                                              : "%" + std::to_string(c.owned) + " " + f.t("FiloBonusHasarArtıs") +
                                                    (c.here ? f.t(all) + f.t(ammo) + f.t(repair) : "");
    EXPECT_EQ(social::island_bonus_text(c.owners, c.tag, c.harita), expected);
  }
  // Through the overview tab, from the login's owner table and my ship.
  FleetGame f;
  std::vector<std::string> owners(10);
  owners[4] = "DNZ";  // map 9
  f.login_reply(true, {0, 0}, 9, owners);
  // The overview compares the ship's tag with the owner table, so both must be "DNZ" for the
  // island to count as mine.
  f.ship->set_OyuncuFiloKisaltma(std::string("DNZ"));
  f.ship->harita = 9;  // my ship's map, as the sea world keeps it
  call_handler(f.gm(), "FiloicigenelAc");
  // One island is owned and the ship is on it, so the text has "%1" and all three bonuses.
  EXPECT_EQ(f.ui.text(kGenel + "/FiloBonuslari"), "%1 " + f.t("FiloBonusHasarArtıs") + f.t(all) + f.t(ammo) + f.t(repair));
}

TEST(FleetLook, IconsZeroToTwentyFiveAndTheFlagColourStayOnThisClient) {
  FleetGame f;
  platform::Image& icon = *f.ui.at(kGenel + "/IconProfilIMG").get_component<platform::Image>();
  call_handler(f.gm(), "FiloAyarlariIconSec", platform::HandlerArg::of(25));
  EXPECT_EQ(icon.sprite(), "sprites/fleet/icon_25.png");
  // The icon is at 25 when the two values just outside the range are tried, so a refused choice
  // shows as the same sprite, and a value clamped to 0 would be noticed.
  for (int bad : {26, -1}) {
    call_handler(f.gm(), "FiloAyarlariIconSec", platform::HandlerArg::of(bad));
    EXPECT_EQ(icon.sprite(), "sprites/fleet/icon_25.png");
  }
  call_handler(f.gm(), "FiloAyarlariIconSec", platform::HandlerArg::of(0));
  // The number in the file name is padded to two digits, so icon 0 is "icon_00".
  EXPECT_EQ(icon.sprite(), "sprites/fleet/icon_00.png");

  // The flag colour: the dialog previews every change, the final choice tints both flags.
  f.member(1);
  f.menu().FiloPanelAc();
  f.ui.step();
  auto& picker = *f.ui.at(kGenel + "/BayrakRengiOnizleme").get_component<ColorPickerExampleScript>();
  picker.ChooseColorButtonClick();
  // Stops the test if no dialog opened, because the pointer is dereferenced in the next steps.
  ASSERT_TRUE(picker.dialog && picker.dialog->is_open());
  // The teal gives the text expected below: 0.5 of 255 is 127.5, rounded to 128 or hex 80, and
  // 0.75 of 255 is 191.25, rounded to 191 or BF, so red, green, blue and alpha read 008080BF.
  const platform::Color red{1, 0, 0, 1}, teal{0, 0.5f, 0.5f, 0.75f};
  picker.dialog->set_color(red);
  const auto colour_of = [&](const std::string& path) { return f.ui.at(path).get_component<platform::Image>()->color(); };
  EXPECT_EQ(colour_of(kGenel + "/BayrakRengiOnizleme"), red);
  // Until the dialog is finished only the preview image follows the colour, and the flag keeps its
  // old one.
  EXPECT_NE(colour_of(kGenel + "/BayrakIconProfilBackround"), red);
  picker.dialog->set_color(teal);
  // The capture has to exist before finish(), which is when the message with the chosen colour is
  // written.
  platform::ConsoleCapture console;
  picker.dialog->finish();
  EXPECT_EQ(colour_of(kGenel + "/BayrakIconProfilBackround"), teal);
  EXPECT_EQ(colour_of(kGenel + "/BayrakRBTbacround"), teal);
  EXPECT_TRUE(console.contains_part("You chose the color 008080BF"));
  // Nothing was cleared from the session in this test, so this also covers the icon choices and
  // the opening of the panel.
  EXPECT_TRUE(f.session.sent.empty());  // the look is neither sent nor stored
}

}  // namespace
}  // namespace social_test
