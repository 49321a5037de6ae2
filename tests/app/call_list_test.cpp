// naval-client --list-calls: one line per call with what handles it in the composed client.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/call_list.h"
#include "model/call_catalogue.h"

namespace {

// A newline at the very end adds no empty line, so lines.back() is the last line with text.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CallList, TheProgramPrintsEveryCallAndTheCounts) {
  const std::string command = std::string(NAVAL_BINARY_DIR) + "/app/naval-client --list-calls";
  // pclose is the deleter, so the pipe is closed even when an ASSERT leaves the test early.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
  // The program and the linked function must agree byte for byte, so the line checks below hold
  // for both.
  EXPECT_EQ(out, app::call_list());

  const std::vector<std::string> lines = lines_of(out);
  // 309 calls and the line of totals. An ASSERT, because the loop indexes the lines directly.
  ASSERT_EQ(lines.size(), 310u);
  const std::regex row(R"(^[A-Za-z]+ [A-Za-z0-9_]+ 0x[0-9a-f]{4} (body|store|none)$)");
  int body = 0, store = 0, none = 0;
  for (size_t i = 0; i < 309; ++i) {
    const model::CallSpec& call = model::call_catalogue()[i];
    EXPECT_TRUE(std::regex_match(lines[i], row)) << lines[i];
    // rfind with position 0 tests only the start of the line. The space after the name keeps a
    // longer name with the same beginning from passing.
    EXPECT_EQ(lines[i].rfind(std::string(call.class_name) + " " + std::string(call.name) + " ", 0), 0u) << lines[i];
    const std::string what = lines[i].substr(lines[i].rfind(' ') + 1);
    // Adds 1 when the comparison is true. The totals are counted from the rows themselves, so the
    // last line is checked against what was printed.
    body += what == "body";
    none += what == "none";
    // "store" only where the model's store is all the call asks.
    if (what == "store") {
      ++store;
      EXPECT_TRUE(call.model_is_enough()) << lines[i];
    }
  }
  EXPECT_EQ(lines.back(), "309 calls: " + std::to_string(body) + " body, " + std::to_string(store) + " store, " +
                              std::to_string(none) + " none");
}

TEST(CallList, BuiltFeaturesShowTheirBodiesAndTheirRequests) {
  const std::string out = app::call_list();
  for (const char* line : {"Player GirisYapildiVeriDonusu 0x0b30 body", "Player KullaniciGiris 0x1af2 body",
                           "Player TargetSetOyuncuSifaGullesi 0xc08d store",
                           "Player TargetFiloSiralamaYukle 0x4fcf store", "Player TargetKuleDik 0xd03f body",
                           "Player FiloBasvurulariGoster 0xe2ce none"}) {
    // The newline ties the match to the end of a line, so the last word must be complete.
    EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line;
  }
}

}  // namespace
