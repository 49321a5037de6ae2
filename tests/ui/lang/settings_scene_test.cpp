// The shipped language and settings scene files, loaded beside a game manager and a menu
// manager: the first load in the stored language, the tabs, the volume and the language choice
// through the panel's own controls.

#include <gtest/gtest.h>

#include "app/game_composition.h"
#include "model/game_manager.h"
#include "model/game_services.h"
#include "platform/render/audio_source.h"
#include "platform/res/resources.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_harness.h"
#include "platform/render/render_components.h"
#include "tests/support/installed_game.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"
#include "ui/menu_manager.h"
#include "ui/settings_panel.h"
#include "world/drag_camera.h"

namespace {

// Loads the shipped settings panel into a UI harness and works it through its real buttons,
// dropdown and slider, found by paths below this one. Each test calls load() first, which stores a
// language if given, creates the managers, loads both scene files and binds the panel's objects to
// the managers. The tests then compare label texts, page flags, volumes and preferences with what
// the controls should have caused.
constexpr const char* kPanel = "SettingsCanvas/AyarlarPanel";

// The manager pointers are null and the page list is empty until load() has run, so nothing here
// is usable before it.
class SettingsScene : public ::testing::Test {
 protected:
  void load(const char* stored_language) {
    // Written before the scenes load, so the first load already finds the choice. A null argument
    // leaves the key unset, as on a first start.
    if (stored_language) prefs.set_string("language", stored_language);
    services.prefs = &prefs;
    services.resources = &resources;
    game = std::make_unique<test_support::InstalledGame>(ui.registry());
    platform::register_render_components(ui.registry());
    // The drag camera that the camera-scroll slider calls.
    ui.scene().create_object("Main Camera").add_component<Kavrel>();
    platform::GameObject& managers = ui.scene().create_object("Managers");
    gm = &ui.scene().create_object("GameManager", &managers).add_component<GameManager>();
    gm->services = &services;
    menu = &ui.scene().create_object("MenuManager", &managers).add_component<MenuManager>();
    const platform::LoadResult languages = ui.load("scenes/languages.json");
    ASSERT_TRUE(languages.ok()) << languages.error_text();
    const platform::LoadResult settings = ui.load("scenes/settings.json");
    ASSERT_TRUE(settings.ok()) << settings.error_text();
    // What the main scene binds on the managers.
    for (const char* page : {"AyarlarGrafik", "AyarlarDil", "AyarlarSes", "AyarlarKontrol", "AyarlarDestek",
                             "AyarlarHesapAyarlari"})
      page_objects.push_back(&ui.at(std::string(kPanel) + "/" + page));
    // The indices follow the order of the name list above; reordering that list alone would bind
    // pages to the wrong members.
    gm->AyarlarGrafik = page_objects[0];
    gm->AyarlarDil = page_objects[1];
    gm->AyarlarSes = page_objects[2];
    gm->AyarlarKontrol = page_objects[3];
    gm->AyarlarDestek = page_objects[4];
    gm->AyarlarHesapAyarlari = page_objects[5];
    gm->SesSlider = &ui.component<platform::Slider>(std::string(kPanel) + "/AyarlarSes/SesSlider");
    gm->GemiGulleAtmaSesi = &ui.scene().create_object("Gulle", &managers).add_component<platform::AudioSource>();
    gm->GemiZipkinAtmaSesi = &ui.scene().create_object("Zipkin", &managers).add_component<platform::AudioSource>();
    menu->AyarlarPanel = &ui.at(kPanel);
    // Steps only after the bindings are made, so the first frame runs with the managers complete.
    ui.step();
  }
  std::string text(const std::string& path) { return ui.text(std::string(kPanel) + "/" + path); }
  // Joins the names of active pages, each followed by a space, so comparing with "AyarlarSes "
  // also proves that no second page is on. With none active the result is empty.
  std::string visible_pages() const {
    std::string s;
    for (platform::GameObject* p : page_objects)
      if (p->active_self()) s += p->name() + " ";
    return s;
  }

  // Comes before prefs, which keeps its file in this folder; destruction runs in reverse, so the
  // folder outlives the store.
  test_support::TempFolder tmp{"settings-scene"};
  platform::PrefsStore prefs{tmp / "prefs.json"};
  platform::Resources resources{NAVAL_ASSETS_DIR};
  GameServices services;
  platform::UiHarness ui;
  // Held by pointer because it is made in load(), and placed after ui so that it is destroyed
  // before the registry it was given.
  std::unique_ptr<test_support::InstalledGame> game;
  GameManager* gm = nullptr;
  MenuManager* menu = nullptr;
  std::vector<platform::GameObject*> page_objects;
};

TEST_F(SettingsScene, StartsInTheStoredLanguageWithTheDropdownOnIt) {
  load("Turkish");
  // Option 1 is Turkish, the same index the dropdown test chooses.
  EXPECT_EQ(ui.component<platform::Dropdown>(std::string(kPanel) + "/AyarlarDil/DilSecimi").value(), 1);
  EXPECT_EQ(text("AyarlarBaslik"), "Ayarlar");
  EXPECT_EQ(text("GenelAyarlarButton"), "Genel ayarlar");
  EXPECT_EQ(text("SesButton"), "Ses");
  EXPECT_EQ(text("AyarlarGrafik/TamEkranAyarlar"), "Tam ekran");
  EXPECT_EQ(prefs.get_string("language"), "Turkish");
}

TEST_F(SettingsScene, TabsShowOnePageAtATime) {
  load(nullptr);
  // With no stored language the panel comes up in English.
  EXPECT_EQ(text("AyarlarBaslik"), "Settings");
  menu->AyarlarPanelAc();
  ui.run_for(1);
  ASSERT_TRUE(ui.active(kPanel));
  EXPECT_EQ(visible_pages(), "AyarlarGrafik ");
  struct Case {
    const char* button;
    const char* pages;
  };
  // The account page is entered twice, from Ses and from Dil, and left for Dil and Kontrol. In
  // this scene its button also hides the page that was open.
  const Case cases[] = {{"SesButton", "AyarlarSes "},
                        {"HesapButton", "AyarlarHesapAyarlari "},
                        {"DilButton", "AyarlarDil "},
                        {"HesapButton", "AyarlarHesapAyarlari "},
                        {"KontrolButton", "AyarlarKontrol "},
                        {"DestekButton", "AyarlarDestek "},
                        {"GenelAyarlarButton", "AyarlarGrafik "}};
  for (const Case& c : cases) {
    ui.click(std::string(kPanel) + "/" + c.button);
    EXPECT_EQ(visible_pages(), c.pages) << c.button;
  }
  ui.click(std::string(kPanel) + "/SesButton");
  ui.click(std::string(kPanel) + "/KapatButton");
  EXPECT_FALSE(ui.active(kPanel));
  // The last tab chosen is still there when the panel opens again.
  menu->AyarlarPanelAc();
  // Closing the panel leaves the pages' own flags alone, and those are what visible_pages() reads.
  EXPECT_EQ(visible_pages(), "AyarlarSes ");
}

TEST_F(SettingsScene, TheLanguageDropdownStoresAndLoadsTheChoice) {
  load("English");
  menu->AyarlarPanelAc();
  ui.run_for(1);
  ui.click(std::string(kPanel) + "/DilButton");
  // One choice has to do three things: store the name, change the labels already on the panel and
  // replace the texts the manager looks up.
  ui.choose_option(std::string(kPanel) + "/AyarlarDil/DilSecimi", 1);
  EXPECT_EQ(prefs.get_string("language"), "Turkish");
  EXPECT_EQ(text("AyarlarBaslik"), "Ayarlar");
  // Asks the manager by key, so this checks the loaded texts themselves and not just a refreshed
  // label.
  EXPECT_EQ(LanguagesManager::Instance->GetText("GirisYap"), "Giriş yap");
}

TEST_F(SettingsScene, TheSoundSliderSetsBothSources) {
  load(nullptr);
  auto& slider = ui.component<platform::Slider>(std::string(kPanel) + "/AyarlarSes/SesSlider");
  // No listener is added in this test: the link from slider to handler has to come from the loaded
  // scene.
  slider.set_value(0.6f);
  EXPECT_FLOAT_EQ(gm->GemiGulleAtmaSesi->volume(), 0.6f);
  EXPECT_FLOAT_EQ(gm->GemiZipkinAtmaSesi->volume(), 0.6f);
  slider.set_value(0);
  EXPECT_FLOAT_EQ(gm->GemiZipkinAtmaSesi->volume(), 0);
  // Zero silences the sources but is not stored, so the last audible value, 0.6, remains.
  EXPECT_FLOAT_EQ(prefs.get_float("audioVolumeGulle"), 0.6f);
}

}  // namespace
