// The refresh of the static interface texts after each load, and the premium price texts.

#include <gtest/gtest.h>

#include <set>

#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_harness.h"
#include "tests/ui/lang/lang_fixture.h"
#include "ui/interface_labels_table.h"
#include "ui/menu_manager.h"
#include "tests/support/installed_game.h"

namespace lang_test {
namespace {

using Labels = LangFixture;
using ShippedLabels = ShippedLanguages;

TEST_F(Labels, EveryTableLabelShowsItsKeyAfterEachLoadAndNothingElseIsTouched) {
  // One label per member, named after it; the English file knows no key, so each label shows
  // its key; the Turkish one marks each text.
  std::vector<platform::Label*> labels;
  // The manager exists before these labels do and no frame is stepped, so they have to be found by
  // name by the time a load ends. Pushing them in row order lets labels[i] be compared with
  // kInterfaceLabels[i] below.
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels) labels.push_back(&label(std::string(row.member)));
  auto& stranger = label("NotAMember", "unchanged");
  auto& vip_only = label("GumusAnahtarFiyatVIP", "unchanged");
  write_language("English", language_xml({}));
  std::string xml = "<root>";
  std::set<std::string_view> keys;
  // Rows may share a key; insert().second is true only the first time, so a shared key gets one
  // entry. Keys go into the XML unescaped, so one holding a quote, an ampersand or a less-than
  // sign would make the file malformed and the Turkish load fail.
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels)
    if (keys.insert(row.key).second) xml += "<text key=\"" + std::string(row.key) + "\">tr:" + std::string(row.key) + "</text>";
  write_language("Turkish", xml + "</root>");

  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    // A missing key is answered by the key itself, so with the empty English table the label Sifre
    // shows "Sifre", and the Turkish load that follows must change it to "tr:Sifre". The second
    // round also proves that a load replaces the texts set by an earlier one.
    const std::string prefix = std::string(language) == "Turkish" ? "tr:" : "";
    ASSERT_TRUE(lang->LoadLanguage(language));
    for (size_t i = 0; i < labels.size(); ++i)
      EXPECT_EQ(labels[i]->text(), prefix + std::string(ui::kInterfaceLabels[i].key)) << ui::kInterfaceLabels[i].member;
    EXPECT_EQ(stranger.text(), "unchanged");
    EXPECT_EQ(vip_only.text(), "unchanged") << "premium-only labels are set by the premium texts only";
  }
}

TEST_F(ShippedLabels, LabelsWithAnotherKeyShowThatKeysText) {
  auto& etkinlik = label("Etkinlik");
  auto& baslik = label("FiloBildirimBaslik");
  auto& aciklama = label("FiloBildirimAciklama");
  auto& alev = label("AlevGullesi");
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(lang->LoadLanguage(language));
    EXPECT_EQ(etkinlik.text(), lang->GetText("FiloSohbet"));
    // GetText answers an unknown key with the key, so the check above would also pass with the
    // entry missing from the file. This one rules that out.
    EXPECT_NE(etkinlik.text(), "FiloSohbet");
    EXPECT_EQ(baslik.text(), lang->GetText("sistembildirimHataBaslik"));
    EXPECT_EQ(aciklama.text(), lang->GetText("sistembildirimHataAciklama"));
    EXPECT_EQ(alev.text(), lang->GetText("AlevGüllesi"));
  }
  EXPECT_NE(lang->GetText("FiloSohbet"), "FiloSohbet");
}

TEST_F(ShippedLabels, DropdownOptionsAreRelabelledAndKeepTheirChoice) {
  auto& siralama = dropdown("SiralamaDropDown", {"a", "b", "c", "d"}, 2);
  auto& sinif = dropdown("SinifGemileriDropDown", {"a", "b"}, 1);
  int changes = 0;
  // Added after the dropdown has its starting value, so the count covers only what the load does.
  // Refilling the options must not raise a change, or listeners would act as if the player had
  // chosen.
  siralama.on_value_changed.add_listener([&] { ++changes; });
  ASSERT_TRUE(lang->LoadLanguage("Turkish"));
  EXPECT_EQ(siralama.options(), (std::vector<std::string>{lang->GetText("TecrubePuani"), lang->GetText("SavasPuani"),
                                                          lang->GetText("ElitPuani"), lang->GetText("Filo")}));
  EXPECT_EQ(sinif.options(), (std::vector<std::string>{lang->GetText("SinifGemileri"), lang->GetText("OzelGemiler")}));
  EXPECT_EQ(siralama.value(), 2);
  EXPECT_EQ(sinif.value(), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(siralama.selected_text(), lang->GetText("ElitPuani"));
}

TEST_F(ShippedLabels, BlackMarketNamesFollowTheLanguage) {
  auto& menu = f.scene.create_object("MenuManager").add_component<MenuManager>();
  f.step();  // the menu manager starts first and writes its fixed names
  ASSERT_EQ(MenuManager::menuManager, &menu);
  ASSERT_EQ(menu.KaraborsaEsyalarAdi.size(), 12u);

  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(lang->LoadLanguage(language));
    const std::string s = lang->GetText("sadeadet");
    // The first four lots keep a fixed name and only their unit word is translated; the other
    // eight take a translated title. If sadeadet were "pcs", element 0 would read "LC-1 (pcs 1)"
    // and element 4 its title followed directly by "(pcs 100)".
    const std::vector<std::string> expected = {
        "LC-1 (" + s + " 1)",
        "LC-2 (" + s + " 1)",
        "MC-1 (" + s + " 1)",
        "LC-3 (" + s + " 1)",
        lang->GetText("HavaiBaslik") + "(" + s + " 100)",
        lang->GetText("AlevGulleBaslik") + "(" + s + " 100)",
        lang->GetText("RoketBaslik") + "(" + s + " 1)",
        lang->GetText("BarutBaslik") + "(" + s + " 1)",
        lang->GetText("kalkanBaslik") + "(" + s + " 1)",
        lang->GetText("GumusZipkinBaslik") + "(" + s + " 1)",
        lang->GetText("AltinZipkinBaslik") + "(" + s + " 1)",
        lang->GetText("hiztasi") + "(" + s + " 1)",
    };
    EXPECT_EQ(menu.KaraborsaEsyalarAdi, expected);
  }
  EXPECT_EQ(menu.KaraborsaEsyalarAdi[4].find(" ("), std::string::npos) << "no blank before \"(\"";
}

// ---- premium prices ------------------------------------------------------------------------

class Premium : public ShippedLanguages {
 protected:
  // The shell's follow-up of my ship's premium state.
  platform::ComponentRegistry registry;
  // Declared after registry, which its constructor takes: members are built in this order and
  // destroyed in reverse, so the registry outlives it.
  test_support::InstalledGame installed{registry};

  // The premium labels start as "scene", which tells an untouched label from one showing either
  // price. BenimGemim then points at the ship's object, so the state the tests set on that ship is
  // the one that decides the prices.
  Premium() {
    for (const ui::InterfaceLabel& row : ui::kPremiumPriceLabels) label(std::string(row.member), "scene");
    ship = &f.scene.create_object("Ship").add_component<Player>();
    gm->BenimGemim = &ship->game_object();
  }
  std::string shown(std::string_view member) const {
    const platform::Label* l = lang->labels.find(member);
    return l ? l->text() : "(unbound)";
  }
  // True when all 17 price labels show their premium texts; false when the 15 with an ordinary
  // text show that one.
  void expect_prices(bool premium) {
    for (const ui::InterfaceLabel& row : ui::kPremiumPriceLabels) {
      // Stays null for a member that has only a premium row. With premium false such a row is
      // skipped, since there is no ordinary text to expect.
      const ui::InterfaceLabel* ordinary = nullptr;
      for (const ui::InterfaceLabel& r : ui::kInterfaceLabels)
        if (r.member == row.member) ordinary = &r;
      if (premium) {
        EXPECT_EQ(shown(row.member), lang->GetText(row.key)) << row.member;
      } else if (ordinary) {
        EXPECT_EQ(shown(row.member), lang->GetText(ordinary->key)) << row.member;
      }
    }
  }
  Player* ship = nullptr;
};

TEST_F(Premium, PricesMatchThePremiumStateAfterEveryLoadAndEveryPush) {
  ASSERT_TRUE(lang->LoadLanguage("English"));
  expect_prices(false);
  EXPECT_EQ(shown("GumusAnahtarFiyatVIP"), "scene");

  ship->SetOyuncuPremiumDurumu(1);
  // The follow-up that carries the new state to the labels needs a frame to run before the check.
  f.step();
  expect_prices(true);
  // If both keys had the same text, expect_prices could not tell the two states apart for this
  // label.
  EXPECT_NE(lang->GetText("lc1FiyatVIP"), lang->GetText("lc1Fiyat"));

  // A premium player who changes the language keeps the premium prices.
  ASSERT_TRUE(lang->LoadLanguage("Turkish"));
  // No frame is stepped after the load, so LoadLanguage itself has to leave the premium texts in
  // place, now in the new language.
  expect_prices(true);
  EXPECT_EQ(shown("lc1Fiyat"), lang->GetText("lc1FiyatVIP"));

  // The premium ends: the ordinary prices come back.
  ship->SetOyuncuPremiumDurumu(0);
  f.step();
  expect_prices(false);
  ship->SetOyuncuPremiumDurumu(2);
  f.step();
  expect_prices(false);

  // A refused load changes nothing.
  ship->SetOyuncuPremiumDurumu(1);
  // The premium texts are up first, so a refused load that still refreshed the labels with
  // ordinary prices would be caught.
  f.step();
  EXPECT_FALSE(lang->LoadLanguage("Klingon"));
  expect_prices(true);
}

TEST_F(Premium, VIPLoadLanguageSetsAllSeventeenInOrder) {
  ASSERT_TRUE(lang->LoadLanguage("Turkish"));
  lang->VIPLoadLanguage();
  expect_prices(true);
  EXPECT_EQ(shown("KabakGullesiViplikFiyat"), lang->GetText("KabakGullesiViplikFiyat"));
  EXPECT_EQ(shown("GumusAnahtarFiyatVIP"), lang->GetText("GumusAnahtarFiyatVIP"));
}

// ---- binding -------------------------------------------------------------------------------

// Lists the reference fields a component describes.
struct RefNames : platform::Fields {
  // A vector and not a set, so that a member described twice is kept twice and the size check in
  // the test can see it.
  std::vector<std::string> names;
  void component_ref(std::string_view name, platform::HandleBase&, const platform::ComponentType&,
                     platform::Requirement req) override {
    names.emplace_back(name);
    EXPECT_EQ(req, platform::Optional) << name;
  }
};

TEST_F(Labels, EveryMemberIsAnOptionalSceneField) {
  RefNames refs;
  lang->describe(refs);
  std::set<std::string> expected = {"SiralamaDropDown", "SinifGemileriDropDown"};
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels) expected.emplace(row.member);
  for (const ui::InterfaceLabel& row : ui::kPremiumPriceLabels) expected.emplace(row.member);
  // The two dropdowns stand in neither table and are added by hand. Members found in both tables
  // merge in the set: of the 17 premium rows 15 have an ordinary row too, so 472 is 2 dropdowns, 2
  // premium-only labels and 468 ordinary members. A row for a new member has to raise this number.
  EXPECT_EQ(expected.size(), 472u);
  EXPECT_EQ(std::set<std::string>(refs.names.begin(), refs.names.end()), expected);
  EXPECT_EQ(refs.names.size(), expected.size()) << "each member once";
}

TEST(InterfaceLabelBinding, SceneFileBindingWinsOverNameAndNamesNeedALabel) {
  platform::UiHarness ui;
  test_support::InstalledGame game(ui.registry());
  test_support::TempFolder tmp{"lang-bind"};
  fs::create_directories(tmp / "Languages");
  std::ofstream(tmp / "Languages/English.xml") << "<root><text key=\"Sifre\">Password</text>"
                                                  "<text key=\"GirisYap\">Log in</text></root>";
  platform::PrefsStore prefs(tmp / "prefs.json");
  platform::Resources resources(tmp.path());
  GameServices services;
  services.prefs = &prefs;
  services.resources = &resources;
  auto& gm = ui.scene().create_object("Managers").add_component<GameManager>();
  gm.services = &services;

  // Two cases in one scene. Sifre is bound by path to PasswordCaption although an object named
  // Sifre also has a label. GirisYap has no binding, and the outer object of that name holds only
  // an Image, so the search by name has to go on to its child.
  const auto result = ui.load_text(R"({ "objects": [
    { "name": "LanguagesManager", "components": [ {"type": "LanguagesManager", "Sifre": "/Canvas/PasswordCaption"} ] },
    { "name": "Canvas", "components": [ {"type": "Canvas"} ], "children": [
      { "name": "Sifre", "components": [ {"type": "Label", "text": "by name"} ] },
      { "name": "PasswordCaption", "components": [ {"type": "Label", "text": "by file"} ] },
      { "name": "GirisYap", "components": [ {"type": "Image"} ], "children": [
        { "name": "GirisYap", "components": [ {"type": "Label", "text": "button text"} ] } ] } ] } ] })");
  ASSERT_TRUE(result.ok()) << result.error_text();
  ASSERT_TRUE(LanguagesManager::Instance);
  ASSERT_TRUE(LanguagesManager::Instance->LoadLanguage("English"));
  EXPECT_EQ(ui.text("Canvas/PasswordCaption"), "Password");
  EXPECT_EQ(ui.text("Canvas/Sifre"), "by name");
  EXPECT_EQ(ui.component<platform::Label>("Canvas/GirisYap/GirisYap").text(), "Log in");
}

}  // namespace
}  // namespace lang_test
