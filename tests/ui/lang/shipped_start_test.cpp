// A headless start of the shipped scene, composed as the client program does: the labels show
// the stored language from the first frame on.

#include <gtest/gtest.h>

#include <memory>

#include "app/game_composition.h"
#include "model/game_services.h"
#include "platform/device/fake_device.h"
#include "platform/res/resources.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_harness.h"
#include "tests/support/temp_folder.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"
#include "ui/menu_manager.h"

namespace {

// Composes the whole game without a window and runs one frame, so that tests can inspect the texts
// a player would first see. The constructor stores the language and fills the services before
// composing, because the start reads them. Tests then compare the scene's labels with the language
// manager's own lookups.
struct ShippedStart {
  explicit ShippedStart(const char* stored_language) {
    if (stored_language) prefs.set_string("language", stored_language);
    services.prefs = &prefs;
    services.device = &device;
    services.resources = &resources;
    game = game::compose_game(ui.scene(), NAVAL_ASSETS_DIR, services);
    // A fatal ASSERT can't be used in a constructor, so a failed load is reported with EXPECT.
    EXPECT_TRUE(game->ok()) << game->load.error_text();
    ui.step();
  }
  test_support::TempFolder tmp{"shipped-start"};
  platform::PrefsStore prefs{tmp / "prefs.json"};
  platform::Resources resources{NAVAL_ASSETS_DIR};
  platform::FakeDevice device;
  GameServices services;
  platform::UiHarness ui;
  // Declared last and so destroyed first, while the scene and services it was composed from still
  // exist.
  std::unique_ptr<game::Composition> game;
};

// Every interface label the scene has shows its key's text in the language the manager holds.
size_t expect_labels_in_loaded_language(const LanguagesManager& lang) {
  size_t bound = 0;
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels) {
    const platform::Label* label = lang.labels.find(row.member);
    // Table rows without a label in this scene are skipped, so the count is returned for the
    // caller to check that enough were compared.
    if (!label) continue;
    ++bound;
    EXPECT_EQ(label->text(), lang.GetText(row.key)) << row.member;
  }
  return bound;
}

TEST(ShippedStart, LabelsShowTheStoredLanguage) {
  for (const char* language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    ShippedStart s(language);
    // Fetched anew on each pass, since every pass composes a new game.
    LanguagesManager* lang = LanguagesManager::Instance;
    ASSERT_NE(lang, nullptr);
    // Pins the real wording; the label comparison below would also pass if everything agreed on
    // the wrong language.
    EXPECT_EQ(lang->GetText("AyarlarBaslik"), std::string(language) == "Turkish" ? "Ayarlar" : "Settings");
    EXPECT_GE(expect_labels_in_loaded_language(*lang), 10u);
    EXPECT_EQ(s.ui.text("/SettingsCanvas/AyarlarPanel/AyarlarBaslik"), lang->GetText("AyarlarBaslik"));
    ASSERT_NE(MenuManager::menuManager, nullptr);
    // Covers a text joined in code from two looked-up parts, in the form name(unit 100).
    EXPECT_EQ(MenuManager::menuManager->KaraborsaEsyalarAdi[5],
              lang->GetText("AlevGulleBaslik") + "(" + lang->GetText("sadeadet") + " 100)");
  }
}

TEST(ShippedStart, AStoredNameThatIsNoLanguageStartsInEnglish) {
  ShippedStart s("../../../etc/passwd");
  ASSERT_NE(LanguagesManager::Instance, nullptr);
  EXPECT_EQ(s.ui.text("/SettingsCanvas/AyarlarPanel/AyarlarBaslik"), "Settings");
  // The fallback affects what is shown; the stored name stays as it was.
  EXPECT_EQ(s.prefs.get_string("language"), "../../../etc/passwd");
}

}  // namespace
