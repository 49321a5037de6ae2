// The first screens as a new player meets them, over TLS against naval-localserver's demo world:
// the agreement, the login page, the HUD and the exit screen in English and in German show their
// language and no fixed Turkish text; after sign-in the profile shows the account's registration
// date and player id.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/res/resources.h"
#include "platform/res/xml.h"
#include "platform/store/prefs_store.h"
#include "tests/e2e/client/client_run.h"
#include "tests/support/temp_folder.h"

namespace e2e_client {
namespace {

const std::vector<std::string> kHeadless = {"--headless", "--width", "1280", "--height", "720"};

std::string sign_in() {
  return std::string("wait-active /Player 20\n"
                     "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField ") +
         kDemoUser + "\ntype /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + kDemoPassword +
         "\nclick /LoginCanvas/GirisYapPanel/GirisYapButton\n"
         "wait-active /Canvas/OyunIciPanel 20\n"
         "wait 0.5\n";
}

std::map<std::string, std::string> language_file(const std::string& name) {
  const platform::Resources resources(NAVAL_ASSETS_DIR);
  std::map<std::string, std::string> texts;
  auto doc = platform::load_xml(resources, "Languages/" + name);
  if (!doc) return texts;
  for (pugi::xml_node n = doc->document_element().child("text"); n; n = n.next_sibling("text"))
    texts[n.attribute("key").value()] = platform::xml_text_content(n);
  return texts;
}

// Turkish letters folded to their plain Latin look, so that "Saldir" and "Saldır" are one word.
std::string fold(const std::string& s) {
  static const std::pair<std::string, std::string> letters[] = {
      {"ı", "i"}, {"İ", "I"}, {"ş", "s"}, {"Ş", "S"}, {"ğ", "g"}, {"Ğ", "G"},
      {"ç", "c"}, {"Ç", "C"}, {"ö", "o"}, {"Ö", "O"}, {"ü", "u"}, {"Ü", "U"}};
  std::string out = s;
  for (const auto& [from, to] : letters)
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) out.replace(at, from.size(), to);
  return out;
}

// Whether a label's text is Turkish where the player's language is another: it holds a letter of
// Turkish's own (ç, ğ, ı, İ, ş) or it is, letters folded, the Turkish text of a key whose text
// in the player's language differs.
class TurkishText {
 public:
  explicit TurkishText(const std::string& language) {
    const auto turkish = language_file("Turkish"), own = language_file(language);
    for (const auto& [key, text] : turkish) {
      auto it = own.find(key);
      if (it != own.end() && fold(it->second) != fold(text)) words_.insert(fold(text));
    }
  }
  bool loaded() const { return !words_.empty(); }
  bool operator()(const std::string& text) const {
    for (const char* letter : {"ç", "Ç", "ğ", "Ğ", "ı", "İ", "ş", "Ş"})
      if (text.find(letter) != std::string::npos) return true;
    return words_.count(fold(text)) > 0;
  }

 private:
  std::set<std::string> words_;
};

class ClientScreensTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder{"naval-e2e-screens"};
  ServerProcess server{folder.path()};

  // The client's settings file with `language` chosen on an earlier start.
  void choose_language(const std::string& language) {
    const std::filesystem::path file = folder / "config" / "naval" / "prefs.json";
    std::filesystem::create_directories(file.parent_path());
    platform::PrefsStore prefs(file);
    prefs.set_string("language", language);
    ASSERT_TRUE(prefs.save());
  }
};

TEST_F(ClientScreensTest, TheFirstScreensShowThePlayersLanguageAndNoFixedTurkish) {
  ASSERT_TRUE(server.ok());
  for (const std::string language : {"English", "Almanca"}) {
    SCOPED_TRACE(language);
    const TurkishText turkish(language);
    ASSERT_TRUE(turkish.loaded());
    std::filesystem::remove_all(folder / "config");
    if (language != "English") choose_language(language);
    const ClientRun run = run_client(server, folder.path(), kHeadless,
                                     "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
                                     "report-labels /LoginCanvas\n"
                                     "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
                                     "report-labels /LoginCanvas\n" +
                                         sign_in() +
                                         "report-labels /Canvas\n"
                                         "report-labels /SeaHudCanvas\n"
                                         "report-labels /ExitCanvas\n"
                                         "click /ExitCanvas/CikisButonlari/OyundanCikButonu\n"
                                         "wait-active /ExitCanvas/OyundanCikmaEkran 5\n"
                                         "report-labels /ExitCanvas\n");
    ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);

    const auto texts = language_file(language);
    std::set<std::string> shown;
    int labels = 0;
    for (const Report& r : run.reports) {
      if (!r.active || r.text.empty()) continue;
      ++labels;
      shown.insert(r.text);
      EXPECT_FALSE(turkish(r.text)) << r.path << " shows \"" << r.text << "\"";
    }
    EXPECT_GT(labels, 20);
    // Each screen in the player's language: the agreement, the login page, the HUD, the exit screen.
    for (const char* key : {"KullaniciSozlesmesiBaslik", "GirisYap", "Saldir", "Durdur", "OyundanCik", "Iptal"})
      EXPECT_TRUE(shown.count(texts.at(key))) << key << ": \"" << texts.at(key) << "\" is not shown";
  }
}

TEST_F(ClientScreensTest, TheProfileShowsTheRegistrationDateAndTheIdAfterSignIn) {
  ASSERT_TRUE(server.ok());
  const ClientRun run = run_client(server, folder.path(), kHeadless,
                                   "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
                                   "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n" +
                                       sign_in() +
                                       "click /Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/ProfilButton\n"
                                       "wait-active /Canvas/ProfilPanel 5\n"
                                       "report /Canvas/ProfilPanel\n"
                                       "report /Canvas/ProfilPanel/KayitTarihi\n"
                                       "report /Canvas/ProfilPanel/ProfilOyuncuId\n");
  ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);
  const Report* panel = run.last_report("/Canvas/ProfilPanel");
  const Report* date = run.last_report("/Canvas/ProfilPanel/KayitTarihi");
  const Report* id = run.last_report("/Canvas/ProfilPanel/ProfilOyuncuId");
  ASSERT_TRUE(panel && date && id);
  // The demo account kaptan (tools/localserver/demo/accounts.json).
  EXPECT_EQ(date->text, "01.06.2024");
  EXPECT_EQ(id->text, "ID: 1001");
  for (const Report* label : {date, id}) {
    EXPECT_TRUE(label->active);
    EXPECT_GE(label->rect.x, panel->rect.x) << label->path << " starts left of its panel";
    EXPECT_LE(label->rect.x + label->rect.w, panel->rect.x + panel->rect.w) << label->path;
  }
}

}  // namespace
}  // namespace e2e_client
