// Every localisation key the code uses has a text in the English and the Turkish language file.
//
// The keys come from the interface-label table (compiled in) and from the game's sources:
//   - literal arguments of the lookups, GetText("key") and shell_text("key");
//   - every string literal of a key table: a constant array whose name holds "Key", "Notice" or
//     "Bildirim" (kLoginNoticeKeys[] = {{1, "baslik", "mesaj"}, ...}).
// A key missing from a file fails the test with the key and where it is used.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/res/resources.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"

namespace {

namespace fs = std::filesystem;

// Key -> the first place it is used.
using KeyUses = std::map<std::string, std::string>;

// The functions whose first argument is a localisation key.
const char* const kLookups = R"((?:\bGetText|\bshell_text)\s*\(\s*)";

// The text of a C++ string literal body (between the quotes), escapes resolved.
std::string unescape(const std::string& body) {
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 1 < body.size()) {
      ++i;
      switch (body[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default: out += body[i];
      }
    } else {
      out += body[i];
    }
  }
  return out;
}

size_t line_of(const std::string& text, size_t offset) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

void scan_text(const std::string& text, const std::string& file, KeyUses& out) {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  static const std::regex call(std::string(kLookups) + R"re("((?:[^"\\\n]|\\.)*)")re");
  static const std::regex table(R"re(\bk\w*(?:Key|Notice|Bildirim)\w*\s*\[\s*\w*\s*\]\s*=\s*\{)re");
  auto add = [&](const std::string& body, size_t offset) {
    out.emplace(unescape(body), file + ":" + std::to_string(line_of(text, offset)));
  };
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
    add((*it)[1].str(), static_cast<size_t>(it->position(1)));
  for (std::sregex_iterator it(text.begin(), text.end(), table), end; it != end; ++it) {
    const size_t begin = static_cast<size_t>(it->position() + it->length());
    const size_t stop = text.find("};", begin);
    if (stop == std::string::npos) continue;
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = text.begin() + static_cast<std::ptrdiff_t>(stop);
    for (std::sregex_iterator l(first, last, literal), lend; l != lend; ++l)
      add((*l)[1].str(), begin + static_cast<size_t>(l->position(1)));
  }
}

KeyUses keys_of_sources() {
  KeyUses keys;
  const fs::path root = NAVAL_SOURCE_DIR;
  for (const char* area : {"core", "ui", "world", "progression", "social", "quests", "app"}) {
    if (!fs::is_directory(root / area)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc" && ext != ".def")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      scan_text(text.str(), fs::relative(entry.path(), root).string(), keys);
    }
  }
  return keys;
}

KeyUses keys_of_label_table() {
  KeyUses keys;
  const std::string where = "ui/interface_labels_table.h";
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels) keys.emplace(row.key, where + " (" + std::string(row.member) + ")");
  for (const ui::InterfaceLabel& row : ui::kPremiumPriceLabels) keys.emplace(row.key, where + " (premium)");
  for (std::string_view key : ui::kSiralamaDropDownKeys) keys.emplace(key, where + " (SiralamaDropDown)");
  for (std::string_view key : ui::kSinifGemileriDropDownKeys) keys.emplace(key, where + " (SinifGemileriDropDown)");
  keys.emplace(ui::kBlackMarketQuantityKey, where + " (black market)");
  for (const ui::BlackMarketLotName& lot : ui::kBlackMarketLotNames)
    if (!lot.titleKey.empty()) keys.emplace(lot.titleKey, where + " (black market)");
  return keys;
}

TEST(KeyCoverage, ScannerFindsLookupsAndKeyTables) {
  const std::string sample = R"(
    label->set_text(LanguagesManager::Instance->GetText("Tamam"));
    x = GetText( "Menü" ) + shell_text("a\"b") + set_text("not a key") + MyGetText("nor this");
    // GetText("InAComment") counts: it names a key the code passes on.
    inline constexpr NoticeRow kLoginNotices[] = {
        {1, "sistembildirimbaslik", "sistembilidirmaciklamakullaniciadisifrehatali"},
        {2, "baslik2",
         "mesaj2"}};
    constexpr const char* kEntryState = "Notification In";
    const std::string_view kDropKeys[2] = {"TecrubePuani", "Filo"};
  )";
  KeyUses keys;
  scan_text(sample, "sample.cpp", keys);
  std::vector<std::string> found;
  for (const auto& [key, where] : keys) found.push_back(key);
  EXPECT_EQ(found, (std::vector<std::string>{"Filo", "InAComment", "Menü", "Tamam", "TecrubePuani", "a\"b", "baslik2",
                                             "mesaj2", "sistembildirimbaslik",
                                             "sistembilidirmaciklamakullaniciadisifrehatali"}));
  EXPECT_EQ(keys["Tamam"], "sample.cpp:2");
  EXPECT_EQ(keys["mesaj2"], "sample.cpp:8");
}

TEST(KeyCoverage, EnglishAndTurkishHaveEveryKeyTheCodeUses) {
  KeyUses keys = keys_of_label_table();
  const KeyUses from_sources = keys_of_sources();
  ASSERT_FALSE(from_sources.empty()) << "no lookup found under " << NAVAL_SOURCE_DIR;
  keys.insert(from_sources.begin(), from_sources.end());

  const platform::Resources resources(NAVAL_ASSETS_DIR);
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    const auto table = languages::read_language_file(resources, language);
    ASSERT_TRUE(table) << "Languages/" << language << " does not load";
    for (const auto& [key, where] : keys)
      EXPECT_TRUE(table->count(key)) << "Languages/" << language << " lacks \"" << key << "\" (used at " << where << ")";
  }
}

}  // namespace
