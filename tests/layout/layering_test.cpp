// The folders depend one way: platform <- model <- ui (the interface shell) <- the features
// (signin, world, progression, social, quests) <- app. A feature reaches another only through the
// model and its events, and the local server links the platform, the model and its own worlds.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// What each top-level folder may include, besides itself.
const std::map<std::string, std::set<std::string>>& allowed() {
  static const std::map<std::string, std::set<std::string>> table = {
      {"platform", {}},
      {"model", {"platform"}},
      {"ui", {"platform", "model"}},
      {"signin", {"platform", "model", "ui"}},
      {"world", {"platform", "model", "ui"}},
      {"progression", {"platform", "model", "ui"}},
      {"social", {"platform", "model", "ui"}},
      {"quests", {"platform", "model", "ui"}},
      {"app", {"platform", "model", "ui", "signin", "world", "progression", "social", "quests"}},
      {"tools", {"platform", "model"}},
  };
  return table;
}

TEST(Layering, EveryFolderIncludesOnlyTheFoldersBelowIt) {
  const fs::path root = NAVAL_SOURCE_DIR;
  const std::regex include_line(R"(^\s*#\s*include\s+"([a-z_]+)/)");
  std::string offences;
  for (const auto& [folder, may] : allowed()) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc" && ext != ".def")) continue;
      std::ifstream in(entry.path());
      std::string line;
      int n = 0;
      while (std::getline(in, line)) {
        ++n;
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string target = m[1];
        if (target == folder || may.count(target) || !allowed().count(target)) continue;
        offences += fs::relative(entry.path(), root).string() + ":" + std::to_string(n) + " includes " + target + "/\n";
      }
    }
  }
  EXPECT_TRUE(offences.empty()) << offences;
}

// The demangled symbols a binary defines.
std::string defined_symbols(const fs::path& binary) {
  const std::string command = "nm -C --defined-only '" + binary.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
  return out;
}

TEST(Layering, TheLocalServerHoldsNoInterfaceAndNoFeature) {
  const fs::path server = fs::path(NAVAL_BINARY_DIR) / "tools/localserver/naval-localserver";
  ASSERT_TRUE(fs::exists(server)) << server;
  const std::string symbols = defined_symbols(server);
  ASSERT_FALSE(symbols.empty()) << "nm gave nothing";
  // It does hold the model.
  EXPECT_NE(symbols.find("Player::register_calls"), std::string::npos);
  for (const char* part : {"MenuManager", "LanguagesManager", "AccountManager", "KullaniciSozlesmesi", "Kavrel",
                           "signin::", "ui::install", "world::", "game_manager_shell", "log_book::", "notices::",
                           "game::"}) {
    EXPECT_EQ(symbols.find(part), std::string::npos) << part;
  }
}

}  // namespace
