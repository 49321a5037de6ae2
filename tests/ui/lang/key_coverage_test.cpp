// Every localisation key the code uses has a text in the English and the Turkish language file.
//
// The keys come from the interface-label table (compiled in) and from the game's sources:
//   - the literal key of a lookup, GetText("key") or shell_text("key");
//   - every literal argument of a notice call, notice("title key", "text key");
//   - every literal of a key table: a constant array whose name holds "Key", "Notice" or
//     "Bildirim" (kLoginNoticeKeys[] = {{1, "baslik", "mesaj"}, ...}), or of a NoticeKeys{...};
//   - a constant whose name holds "Aciklama" or "Baslik" (kHesapSilmeDestekAciklama = "...");
//   - every literal that a function answering a key returns: one returning
//     std::optional<std::string_view> or std::optional<NoticeKeys> (the codes it compares are
//     not keys).
// and from the scene files: the key of every keyed text ({"type": "KeyedText", "key": "..."}) and
// of its drop-down options ("options": [...]).
// A key missing from a file fails the test with the key and where it is used.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// The offset one past the bracket that closes the one at `open` (text[open] is '(' or '{'), or npos.
size_t closing(const std::string& text, size_t open) {
  const char o = text[open], c = o == '(' ? ')' : '}';
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '"') {  // skip literals, which may hold brackets
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      continue;
    }
    if (text[i] == o) ++depth;
    if (text[i] == c && --depth == 0) return i + 1;
  }
  return std::string::npos;
}

void scan_text(const std::string& text, const std::string& file, KeyUses& out) {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  static const std::regex call(std::string(kLookups) + R"re("((?:[^"\\\n]|\\.)*)")re");
  // Each match ends on the opening bracket of what holds keys (or, for a scalar constant, before
  // its value). In a function answering a key only the literals it returns are keys.
  struct Holder {
    std::regex start;
    bool returned_only;
  };
  static const Holder holders[] = {
      {std::regex(R"re(\bnotice\s*\()re"), false},
      {std::regex(R"re(\bk\w*(?:Key|Notice|Bildirim)\w*\s*\[\s*\w*\s*\]\s*=\s*\{)re"), false},
      {std::regex(R"re(\bNoticeKeys\s*\{)re"), false},
      {std::regex(R"re(\bk\w*(?:Aciklama|Baslik)\w*\s*(?:\[\s*\w*\s*\]\s*)?=\s*(?:\{)?)re"), false},
      {std::regex(R"re(std::optional<\s*(?:std::string_view|NoticeKeys)\s*>\s+[\w:]+\s*\([^;{]*?\)\s*\{)re"), true},
  };
  static const std::regex returned(R"re(\breturn\s+"((?:[^"\\\n]|\\.)*)")re");
  auto add = [&](const std::string& body, size_t offset) {
    out.emplace(unescape(body), file + ":" + std::to_string(line_of(text, offset)));
  };
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
    add((*it)[1].str(), static_cast<size_t>(it->position(1)));
  for (const Holder& holder : holders) {
    for (std::sregex_iterator it(text.begin(), text.end(), holder.start), end; it != end; ++it) {
      const size_t last = static_cast<size_t>(it->position() + it->length()) - 1;
      size_t begin = last, stop;
      if (text[last] == '(' || text[last] == '{') {
        stop = closing(text, last);
      } else {  // a scalar constant: up to the end of its statement
        begin = last + 1;
        stop = text.find(';', begin);
      }
      if (stop == std::string::npos) continue;
      const auto first = text.begin() + static_cast<std::ptrdiff_t>(begin);
      const auto past = text.begin() + static_cast<std::ptrdiff_t>(stop);
      const std::regex& pick = holder.returned_only ? returned : literal;
      for (std::sregex_iterator l(first, past, pick), lend; l != lend; ++l)
        add((*l)[1].str(), begin + static_cast<size_t>(l->position(1)));
    }
  }
}

KeyUses keys_of_sources() {
  KeyUses keys;
  const fs::path root = NAVAL_SOURCE_DIR;
  for (const char* area : {"core", "model", "ui", "signin", "world", "progression", "social", "quests", "app"}) {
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

// The keys of the keyed texts (ui/keyed_text.h) in the scene and template files.
KeyUses keys_of_scene_files() {
  KeyUses keys;
  const fs::path assets = NAVAL_ASSETS_DIR;
  for (const char* area : {"scenes", "templates"}) {
    if (!fs::is_directory(assets / area)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(assets / area)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
      const std::string where = fs::relative(entry.path(), assets).string();
      EXPECT_FALSE(doc.is_discarded()) << where << " is not JSON";
      std::vector<const nlohmann::json*> stack{&doc};
      while (!stack.empty()) {
        const nlohmann::json& node = *stack.back();
        stack.pop_back();
        if (node.is_object() && node.value("type", "") == "KeyedText") {
          if (node.contains("key") && node["key"].is_string()) keys.emplace(node["key"].get<std::string>(), where);
          if (node.contains("options") && node["options"].is_array())
            for (const auto& option : node["options"])
              if (option.is_string()) keys.emplace(option.get<std::string>(), where);
        }
        if (node.is_structured())
          for (const auto& child : node) stack.push_back(&child);
      }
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
    constexpr std::string_view kVolumeKey = "audioVolumeGulle";
    const std::string_view kDropKeys[2] = {"TecrubePuani", "Filo"};
    signin::notice("noticeTitle", ok ? "noticeYes" : "noticeNo");
    return NoticeKeys{"Hata", "SistemHataBilgi"};
    inline constexpr std::string_view kHesapSilmeAciklama = "HesapSilmeAciklama";
    std::optional<std::string_view> registration::answer_text(int32_t donus,
                                                              std::string_view name) {
      if (name.size() < 4) return "KisaAd";
      if (name == "aCode") return "CodeText";
      switch (donus) { case 0: return "Kayitli"; default: return std::nullopt; }
    }
    std::string other() { return "NotAKey"; }
  )";
  KeyUses keys;
  scan_text(sample, "sample.cpp", keys);
  std::vector<std::string> found;
  for (const auto& [key, where] : keys) found.push_back(key);
  EXPECT_EQ(found, (std::vector<std::string>{"CodeText", "Filo", "Hata", "HesapSilmeAciklama", "InAComment", "Kayitli", "KisaAd",
                                             "Menü", "SistemHataBilgi", "Tamam", "TecrubePuani", "a\"b", "baslik2",
                                             "mesaj2", "noticeNo", "noticeTitle", "noticeYes", "sistembildirimbaslik",
                                             "sistembilidirmaciklamakullaniciadisifrehatali"}));
  EXPECT_EQ(keys["Tamam"], "sample.cpp:2");
  EXPECT_EQ(keys["mesaj2"], "sample.cpp:8");
}

// Keys the code already uses whose texts are not in the language files yet. Each must be missing
// from both files; take it out once its texts are in.
const std::set<std::string> kAwaitingTexts = {};

TEST(KeyCoverage, EnglishAndTurkishHaveEveryKeyTheCodeUses) {
  KeyUses keys = keys_of_label_table();
  const KeyUses from_sources = keys_of_sources();
  ASSERT_FALSE(from_sources.empty()) << "no lookup found under " << NAVAL_SOURCE_DIR;
  keys.insert(from_sources.begin(), from_sources.end());
  const KeyUses from_scenes = keys_of_scene_files();
  ASSERT_FALSE(from_scenes.empty()) << "no keyed text found under " << NAVAL_ASSETS_DIR;
  keys.insert(from_scenes.begin(), from_scenes.end());

  const platform::Resources resources(NAVAL_ASSETS_DIR);
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    const auto table = languages::read_language_file(resources, language);
    ASSERT_TRUE(table) << "Languages/" << language << " does not load";
    for (const auto& [key, where] : keys)
      if (!table->count(key) && !kAwaitingTexts.count(key))
        ADD_FAILURE() << "Languages/" << language << " lacks \"" << key << "\" (used at " << where << ")";
    for (const std::string& key : kAwaitingTexts) {
      EXPECT_FALSE(table->count(key)) << "Languages/" << language << " has \"" << key
                                      << "\" now: take it out of kAwaitingTexts";
      EXPECT_TRUE(keys.count(key)) << "\"" << key << "\" is no longer used: take it out of kAwaitingTexts";
    }
  }
}

// Every language file has every key of the English file, each with a text that is not blank,
// and no key that English lacks (a misspelt key would never be shown).
TEST(KeyCoverage, EveryLanguageHasEveryEnglishKeyWithAText) {
  const platform::Resources resources(NAVAL_ASSETS_DIR);
  const auto english = languages::read_language_file(resources, languages::kDefault);
  ASSERT_TRUE(english) << "Languages/English does not load";
  ASSERT_FALSE(english->empty());
  const auto blank = [](const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
  };
  for (std::string_view language : languages::kNames) {
    SCOPED_TRACE(std::string(language));
    platform::ConsoleCapture log;  // a file that does not load says so on the console
    const auto table = languages::read_language_file(resources, language);
    ASSERT_TRUE(table) << "Languages/" << language << " does not load";
    for (const auto& [key, english_text] : *english) {
      auto it = table->find(key);
      if (it == table->end())
        ADD_FAILURE() << "Languages/" << language << " lacks \"" << key << "\"";
      else if (blank(it->second))
        ADD_FAILURE() << "Languages/" << language << " has no text for \"" << key << "\"";
    }
    for (const auto& [key, text] : *table)
      if (!english->count(key)) ADD_FAILURE() << "Languages/" << language << " has \"" << key << "\", which English lacks";
  }
}

}  // namespace
