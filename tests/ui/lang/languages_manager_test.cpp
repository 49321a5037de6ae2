// LanguagesManager: the language table, loading language files, the language choice, the
// singleton, and the language selector's first load.

#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "tests/ui/lang/lang_fixture.h"
#include "ui/language_selector.h"

namespace lang_test {
namespace {

using Languages = LangFixture;

TEST_F(Languages, LookupAnswersTheTextOrTheKeyItself) {
  write_language("English", language_xml({{"Tamam", "OK"}, {"Menü", "Menu"}, {"İstatistiklerinProfil", "Stats"}}));
  EXPECT_EQ(lang->GetText("Tamam"), "Tamam");  // nothing loaded yet
  ASSERT_TRUE(lang->LoadLanguage("English"));
  EXPECT_EQ(lang->GetText("Tamam"), "OK");
  EXPECT_EQ(lang->GetText("Menü"), "Menu");
  EXPECT_EQ(lang->GetText("İstatistiklerinProfil"), "Stats");
  EXPECT_EQ(lang->GetText("Hata"), "Hata");
  EXPECT_EQ(lang->GetText("tamam"), "tamam");  // keys are case-sensitive
}

TEST_F(Languages, FileFormat) {
  struct Case {
    const char* name;
    const char* xml;
    std::vector<std::pair<const char*, const char*>> expected;  // key, text ("-" : no entry)
  };
  // Entries are the text elements directly under root. In the nested case the inner text adds to
  // the outer one's content, giving "AI", but makes no entry of its own. A wrong document element
  // is not an error: the load succeeds with an empty table.
  const Case cases[] = {
      {"the later of two entries wins",
       "<root><text key=\"a\">first</text><text key=\"a\">second</text></root>", {{"a", "second"}}},
      {"whole text content, untrimmed",
       "<root><text key=\"a\">  one <b>two</b> three </text><text key=\"sp\"> </text></root>",
       {{"a", "  one two three "}, {"sp", " "}}},
      {"entities and CDATA", "<root><text key=\"a\">&lt;b&gt; &amp; <![CDATA[<i>]]></text></root>", {{"a", "<b> & <i>"}}},
      {"other elements are ignored",
       "<root><note key=\"n\">x</note><text key=\"a\">A<text key=\"inner\">I</text></text></root>",
       {{"a", "AI"}, {"n", "-"}, {"inner", "-"}}},
      {"an empty key is a key", "<root><text key=\"\">blank</text></root>", {{"", "blank"}}},
      {"a document element other than root gives an empty table",
       "<texts><text key=\"a\">A</text></texts>", {{"a", "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_language("Turkish", c.xml);
    ASSERT_TRUE(lang->LoadLanguage("Turkish"));
    for (const auto& [key, text] : c.expected) {
      // Asks the table and not GetText, which would answer "a" both for a missing key and for an
      // entry whose text is "a".
      if (std::string(text) == "-")
        EXPECT_EQ(lang->texts.count(key), 0u) << key;
      else
        EXPECT_EQ(lang->GetText(key), text) << key;
    }
  }
}

TEST_F(Languages, ABrokenFileLeavesThePreviousTextsAndLabelsInPlace) {
  write_language("English", language_xml({{"GirisYap", "Log in"}, {"Sifre", "Password"}}));
  auto& giris = label("GirisYap");
  ASSERT_TRUE(lang->LoadLanguage("English"));
  ASSERT_EQ(giris.text(), "Log in");

  struct Case {
    const char* name;
    const char* xml;  // nullptr: no file at all
  };
  // The last case has a good entry before and after the bad one, so the file must be read
  // completely before it replaces the old table; storing entries while reading would leave "Giriş
  // yap" behind.
  const Case cases[] = {
      {"missing file", nullptr},
      {"not well-formed", "<root><text key=\"GirisYap\">Giriş yap</text>"},
      {"a text without a key after good entries",
       "<root><text key=\"GirisYap\">Giriş yap</text><text>Şifre</text><text key=\"Sifre\">Şifre</text></root>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the previous case's file, so the missing-file case holds wherever it stands in
    // the list. Removing a file that isn't there is no error.
    fs::remove(tmp / "assets/Languages/Turkish.xml");
    if (c.xml) write_language("Turkish", c.xml);
    platform::ConsoleCapture log;
    EXPECT_FALSE(lang->LoadLanguage("Turkish"));
    EXPECT_GE(log.count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains_part("Languages/Turkish")) << "the error names the file";
    EXPECT_EQ(lang->GetText("GirisYap"), "Log in");
    EXPECT_EQ(lang->GetText("Sifre"), "Password");
    EXPECT_EQ(lang->texts.size(), 2u) << "no half table";
    EXPECT_EQ(giris.text(), "Log in");
  }
}

TEST_F(Languages, OnlyTheTenLanguageNamesBecomeFileNames) {
  write_language("English", language_xml({{"a", "A"}}));
  ASSERT_TRUE(lang->LoadLanguage("English"));
  // A file that exists under a name that is not a language is never read.
  write_language("Klingon", language_xml({{"a", "K"}}));
  // A file under the right path is not enough: Klingon has one and is still refused. The
  // comparison is exact, so "english" must be refused even where the file system ignores case and
  // would open English.xml. Each refusal logs exactly one error and keeps the loaded table.
  for (const char* name : {"Klingon", "../Languages/Turkish", "english", "", "Languages/English"}) {
    SCOPED_TRACE(name);
    platform::ConsoleCapture log;
    EXPECT_FALSE(lang->LoadLanguage(name));
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(lang->GetText("a"), "A");
  }
}

TEST_F(Languages, DilDegistirStoresAndLoadsOnlyTheTenIds) {
  // Each file gives "dil" its own language's name, so the text of "dil" tells which table is
  // loaded; the bare "dil" means none is.
  for (size_t i = 0; i < languages::kNames.size(); ++i) {
    const std::string name(languages::kNames[i]);
    write_language(name, language_xml({{"dil", name.c_str()}}));
  }
  struct Case {
    int id;
    const char* stored;  // nullptr: nothing stored
    const char* shown;   // the text of "dil" afterwards
  };
  // The rounds share the table and the store, so their order matters: the refused ids 10 and -1
  // come first, while nothing is stored yet. Id 9 is the last valid one. Id 100 follows Turkish
  // and must leave both the stored name and the texts as they were.
  const Case cases[] = {
      {10, nullptr, "dil"}, {-1, nullptr, "dil"},           {9, "Endonezyaca", "Endonezyaca"},
      {0, "English", "English"}, {1, "Turkish", "Turkish"}, {100, "Turkish", "Turkish"},
      {3, "BrezilyaPortekizcesi", "BrezilyaPortekizcesi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    lang->DilDegistir(c.id);
    if (c.stored)
      EXPECT_EQ(prefs->get_string("language", "-"), c.stored);
    else
      EXPECT_FALSE(prefs->has_key("language"));
    EXPECT_EQ(lang->GetText("dil"), c.shown);
  }
}

TEST_F(Languages, AChoiceWhoseFileFailsIsStillStoredForTheNextStart) {
  write_language("English", language_xml({{"a", "A"}}));
  lang->DilDegistir(0);
  platform::ConsoleCapture log;
  // A valid id is stored even when its load fails, whereas an id outside the list isn't stored at
  // all. The failed load leaves the English table in place.
  lang->DilDegistir(4);  // no file for "Fransizca"
  EXPECT_EQ(prefs->get_string("language"), "Fransizca");
  EXPECT_EQ(lang->GetText("a"), "A");
}

TEST_F(Languages, TheFirstManagerStaysTheOnlyOneAndSurvivesSceneChanges) {
  ASSERT_EQ(LanguagesManager::Instance, lang);
  platform::GameObject& second = f.scene.create_object("LanguagesManager");
  second.add_component<LanguagesManager>();
  EXPECT_TRUE(second.destroyed());
  EXPECT_EQ(LanguagesManager::Instance, lang);
  f.step();

  f.scene.unload_scene();
  f.step();
  EXPECT_EQ(LanguagesManager::Instance, lang);
  EXPECT_FALSE(lang->destroyed());
  EXPECT_EQ(f.scene.find("/Canvas"), nullptr);

  // Destroying the manager has to clear Instance at once; otherwise the pointer would dangle and
  // the third manager would be turned away as a duplicate.
  f.scene.destroy(lang->game_object());
  EXPECT_EQ(LanguagesManager::Instance, nullptr);
  platform::GameObject& third = f.scene.create_object("LanguagesManager");
  auto& next = third.add_component<LanguagesManager>();
  EXPECT_EQ(LanguagesManager::Instance, &next);
}

// ---- the language selector ---------------------------------------------------------------

class Selector : public LangFixture {
 protected:
  // Only three of the ten languages get a file here, so the others fail to load unless a test
  // writes them. The options follow kNames, which makes the dropdown's index the language id that
  // DilDegistir expects.
  Selector() {
    for (const char* name : {"English", "Turkish", "Endonezyaca"})
      write_language(name, language_xml({{"dil", name}}));
    options.assign(languages::kNames.begin(), languages::kNames.end());
    dil_dropdown = &dropdown("DilSecimi", options);
    // The scene binds the dropdown's change to DilDegistir.
    dil_dropdown->on_value_changed.add_listener([this](const platform::HandlerArg& a) {
      ++changes;
      lang->DilDegistir(a.i);
    });
  }
  // The dropdown is set before the step, in which the selector starts and acts on the stored
  // language. Each call adds another selector, and the earlier ones stay in the scene.
  void start_selector() {
    auto& sel = f.scene.create_object("Dildegistirme").add_component<Dildegistirme>();
    sel.dildegitirmeDropdown = dil_dropdown;
    f.step();
  }
  std::vector<std::string> options;
  platform::Dropdown* dil_dropdown = nullptr;
  int changes = 0;
};

TEST_F(Selector, StartShowsAndLoadsTheStoredLanguage) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    int dropdown;        // the dropdown's value afterwards
    int changes;         // value-change events raised
    const char* shown;   // the text of "dil"
    bool warned;
  };
  // With "Turkish" stored the value goes from 0 to 1, which raises one event, and its listener
  // loads the file through DilDegistir. With "English" the value is already 0 and no event comes,
  // so the selector itself has to see to the load.
  const Case cases[] = {
      {nullptr, 0, 0, "English", false},
      {"English", 0, 0, "English", false},
      {"Turkish", 1, 1, "Turkish", false},
      {"Endonezyaca", 9, 1, "Endonezyaca", false},
      // Not a language of the game: the dropdown stays, English is loaded, the name is no path.
      {"../../prefs", 0, 0, "English", true},
      {"Klingon", 0, 0, "English", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    prefs->delete_all();
    if (c.stored) prefs->set_string("language", c.stored);
    // Set without notifying, as the listener would otherwise store English over the name just put
    // into the prefs.
    dil_dropdown->set_value_without_notify(0);
    // Without this the previous round's table could answer for "dil" and hide a load that never
    // happened.
    lang->texts.clear();
    changes = 0;
    platform::ConsoleCapture log;
    start_selector();
    EXPECT_EQ(dil_dropdown->value(), c.dropdown);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(lang->GetText("dil"), c.shown);
    EXPECT_EQ(log.count(platform::LogLevel::Warning) > 0, c.warned);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
    if (c.stored) {
      EXPECT_EQ(prefs->get_string("language"), c.stored) << "the stored name is left as it was";
    }
  }
}

TEST_F(Selector, AStoredLanguageThatDoesNotLoadFallsBackToEnglishAndStaysChosen) {
  struct Case {
    const char* name;
    const char* stored;
    const char* xml;  // the stored language's file; nullptr: none
  };
  const Case cases[] = {
      {"no file", "Fransizca", nullptr},
      {"not well-formed", "Lehce", "<root><text key=\"dil\">Lehce</text>"},
      {"a text without a key", "Italyanca", "<root><text>x</text></root>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->delete_all();
    prefs->set_string("language", c.stored);
    if (c.xml) write_language(c.stored, c.xml);
    lang->texts.clear();
    platform::ConsoleCapture log;
    // The dropdown isn't put back to 0 between rounds, but each round stores a different language,
    // so its value still changes and the listener tries the file that fails. For Fransizca it goes
    // from 0 to 4, the load logs an error, and the texts end up English.
    start_selector();
    EXPECT_EQ(lang->GetText("dil"), "English") << "no bare keys on the labels";
    EXPECT_EQ(dil_dropdown->value(), languages::id_of(c.stored)) << "the dropdown shows the choice";
    EXPECT_EQ(prefs->get_string("language"), c.stored) << "the next start tries the choice again";
    EXPECT_GE(log.count(platform::LogLevel::Error), 1u);
  }
}

}  // namespace
}  // namespace lang_test
