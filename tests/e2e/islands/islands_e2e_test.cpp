// The fleet islands end to end, over TLS with two clients on map 5: the leader of the fleet ADA,
// which holds the island, sails into the island's office, opens the tower panel and builds a
// level-1 tower (the place shows the construction picture, then the tower); an officer of ADA
// sails in too and gets no tower button; then the scenario hands the island to FNR, which
// relabels the island on both clients and writes the conquest line in their chat.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/child_process.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using e2e_client::english;

const std::string kIsland = "/FiloAdalari/FiloAdasi5";
const std::string kOfficeArea = kIsland + "/FiloAdasiOfisi";
const std::string kTowerButton = kOfficeArea + "/KuleButton";
const std::string kOwnerLabel = kIsland + "/FiloKisaAdi/Text";
const std::string kPanel = "/FiloOfisiCanvas/FiloOfisi";
const std::string kPlace1 = kPanel + "/Ada/Kule1Button";
const std::string kDetail = kPanel + "/Detay";
const std::string kChat = "/SohbetCanvas/Chat/Panel/windowsGlobalChat/WindowschatView/WindowscontentTransform";
const std::string kHudChat = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/SohbetButton";
const std::string kDailyLogin = "/QuestCanvas/GunlukGirisOduluSayfasi";

std::string sign_in(const std::string& name, const std::string& password) {
  return "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 60\n"
         "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
         "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel\n"
         "wait 1.5\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField " + name + "\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + password + "\n"
         "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
         "wait-active /Canvas/OyunIciPanel 60\n"
         "wait-active " + kDailyLogin + " 20\n"
         "click " + kDailyLogin + "/Kapat\n"
         "wait-inactive " + kDailyLogin + "\n"
         "wait 1\n";
}

// The owner change and what both clients show of it, after the tower work.
// The chat is opened on its global tab first (the HUD's chat button, then the window's own).
std::string conquest() {
  return "click " + kHudChat + "\n"
         "wait-active /SohbetCanvas/Chat\n"
         "click /SohbetCanvas/Chat/ChatButton\n"
         "wait-active /SohbetCanvas/Chat/Panel\n"
         "wait-text " + kOwnerLabel + " FNR 120\n"
         "report " + kOwnerLabel + "\n"
         "wait-text " + kChat + " " + english("fethedildi") + " 30\n"
         "report " + kChat + "\n";
}

struct ClientRun {
  std::vector<std::string> lines;
  std::vector<e2e_client::Report> reports;
  int exit_code = -1;
  std::string text(const std::string& path, size_t nth = 0) const {
    for (const auto& r : reports)
      if (r.path == path && nth-- == 0) return r.text;
    return "(no report " + path + ")";
  }
  bool active(const std::string& path, size_t nth = 0) const {
    for (const auto& r : reports)
      if (r.path == path && nth-- == 0) return r.active;
    return false;
  }
  // The world position of the first report on path, or a point far away.
  std::pair<float, float> at(const std::string& path) const {
    for (const auto& l : lines)
      if (l.rfind("report " + path + " ", 0) == 0)
        if (const size_t w = l.find(" world="); w != std::string::npos) {
          float x = 0, y = 0;
          if (std::sscanf(l.c_str() + w + 7, "%f %f", &x, &y) == 2) return {x, y};
        }
    return {1e9f, 1e9f};
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
};

class IslandsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The island passes to FNR once both have had the time for their tower work.
    const fs::path scenario = tmp / "conquest.txt";
    std::ofstream(scenario) << "wait-signin 2 90\nwait 40\ndo island 5 FNR\n";
    server = std::make_unique<e2e_client::ServerProcess>(
        tmp.path(), std::vector<std::string>{"islands.build_seconds=3"},
        std::vector<std::string>{"--scenario", scenario.string()});
    ASSERT_TRUE(server->ok());
  }

  void start(const std::string& who, const std::string& script) {
    const fs::path file = tmp / (who + ".txt");
    std::ofstream(file) << script << "quit\n";
    ::setenv("XDG_CONFIG_HOME", (tmp / ("config-" + who)).c_str(), 1);
    clients[who] = std::make_unique<e2e::ChildProcess>(
        std::vector<std::string>{NAVAL_CLIENT_PATH, "--headless", "--width", "1600", "--height", "900", "--host",
                                 "127.0.0.1", "--port", std::to_string(server->port), "--ca-file", server->ca_file,
                                 "--script", file.string()});
  }

  // Reads every process's output until both clients have ended.
  void play() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < until) {
      while (auto line = server->process->read_line(0.05)) server_lines.push_back(*line);
      bool all_done = true;
      for (auto& [who, c] : clients) {
        const bool ended = c->exited();
        while (auto line = c->read_line(0.01)) {
          if (auto r = e2e_client::parse_report(*line)) runs[who].reports.push_back(std::move(*r));
          runs[who].lines.push_back(*line);
        }
        all_done &= ended;
      }
      if (all_done) break;
    }
    while (auto line = server->process->read_line(0.2)) server_lines.push_back(*line);
    for (auto& [who, c] : clients) {
      runs[who].exit_code = c->stop();
      if (std::getenv("NAVAL_E2E_VERBOSE")) std::printf("---- %s\n%s", who.c_str(), runs[who].all().c_str());
    }
  }

  int server_lines_starting(const std::string& start) const {
    int n = 0;
    for (const auto& l : server_lines) n += l.rfind(start, 0) == 0;
    return n;
  }

  test_support::TempFolder tmp{"naval-e2e-islands"};
  std::unique_ptr<e2e_client::ServerProcess> server;
  std::map<std::string, std::unique_ptr<e2e::ChildProcess>> clients;
  std::map<std::string, ClientRun> runs;
  std::vector<std::string> server_lines;
};

TEST_F(IslandsEndToEnd, TheLeaderBuildsATowerTheOfficerGetsNoButtonAndAConquestRelabelsBoth) {
  // The leader: sails into the office (a tap on it), opens the panel from the tower button, picks
  // place 1 and level 1 and builds; looks at the place at once and again after the construction.
  start("adabeyi", sign_in("adabeyi", "kule5kale") +
                       "report " + kOwnerLabel + "\n"
                       "click " + kOfficeArea + "\n"
                       "wait-active " + kTowerButton + " 30\n"
                       "wait 1\n"
                       "click " + kTowerButton + "\n"
                       "wait-active " + kPanel + "\n"
                       "wait 1\n"
                       "click " + kPlace1 + "\n"
                       "wait-active " + kDetail + "/KuleInsaEtButton 10\n"
                       "report " + kDetail + "/KuleAdi\n"
                       "click " + kDetail + "/InsaSecenegi1\n"
                       "click " + kDetail + "/KuleInsaEtButton\n"
                       "wait 1.5\n"
                       "report " + kPlace1 + "\n"
                       "wait 4\n"
                       "click " + kPanel + "/Kapat\n"
                       "wait-inactive " + kPanel + "\n"
                       "click " + kTowerButton + "\n"
                       "wait-active " + kPanel + "\n"
                       "wait 1.5\n"
                       "report " + kPlace1 + "\n"
                       "click " + kPanel + "/Kapat\n"
                       "wait-inactive " + kPanel + "\n" + conquest());
  // The officer: sails into the same office and looks for the button.
  start("gozcu", sign_in("gozcu", "burc1212") +
                     "click " + kOfficeArea + "\n"
                     "wait 5\n"
                     "report /gozcu\n"
                     "report " + kTowerButton + "\n" + conquest());
  play();
  const ClientRun& leader = runs["adabeyi"];
  const ClientRun& officer = runs["gozcu"];
  ASSERT_EQ(leader.exit_code, 0) << leader.all();
  ASSERT_EQ(officer.exit_code, 0) << officer.all();

  // The leader's fleet holds the island at sign-in; its panel offered the build.
  EXPECT_EQ(leader.text(kOwnerLabel, 0), "ADA");
  EXPECT_EQ(leader.text(kDetail + "/KuleAdi"), english("kuleadiyok"));
  EXPECT_EQ(server_lines_starting("request KuleDik 1 1"), 1);
  // The place under construction, then the tower the server finished.
  EXPECT_EQ(leader.text(kPlace1, 0).rfind("sprites/islands/tower_building.png", 0), 0u) << leader.text(kPlace1, 0);
  EXPECT_EQ(leader.text(kPlace1, 1).rfind("sprites/islands/tower_1.png", 0), 0u) << leader.text(kPlace1, 1);
  // Asked for on the tap, after the build's success and on the tap after the construction.
  EXPECT_EQ(server_lines_starting("request AdaninKulelerininBilgileriniCekSunucu"), 3);
  // The officer reached the office (within its area, 2.5 around (108.9, 422)) and got no button.
  const auto [x, y] = officer.at("/gozcu");
  EXPECT_LT(std::hypot(x - 108.9f, y - 422.0f), 2.5f) << officer.all();
  EXPECT_FALSE(officer.active(kTowerButton)) << officer.all();
  // The conquest: both clients relabel the island and write the line.
  EXPECT_EQ(leader.text(kOwnerLabel, 1), "FNR");
  EXPECT_EQ(officer.text(kOwnerLabel, 0), "FNR");
  for (const ClientRun* run : {&leader, &officer})
    EXPECT_NE(run->text(kChat).find("(5) " + english("fethedildi")), std::string::npos) << run->text(kChat);
}

}  // namespace
