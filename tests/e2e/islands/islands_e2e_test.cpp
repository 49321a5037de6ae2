// The fleet islands end to end, over TLS with two clients on map 5: the leader of the fleet ADA,
// which holds the island, sails into the island's office, opens the tower panel and builds a
// level-1 tower (the place shows the construction picture, then the tower); an officer of ADA
// sails in too and gets no tower button; then the scenario hands the island to FNR, which
// relabels the island on both clients and writes the conquest line in their chat.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
// The tower entity the server puts on the sea, hung under its place of map 5's island.
const std::string kBuiltTower = "/FiloAdalari/FiloAdasi5/Kule1/Kule";
const std::string kDetail = kPanel + "/Detay";
const std::string kChat = "/SohbetCanvas/Chat/Panel/windowsGlobalChat/WindowschatView/WindowscontentTransform";
const std::string kHudChat = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/SohbetButton";

// Signed in, the daily login page closed, a moment for the pushes that follow.
std::string sign_in(const std::string& name, const std::string& password) {
  return e2e_client::sign_in_script(name, password) + "wait 1\n";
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

using e2e_client::ClientRun;

// The text of the nth report on path, in the order reported.
std::string text(const ClientRun& run, const std::string& path, size_t nth = 0) {
  for (const auto& r : run.reports)
    if (r.path == path && nth-- == 0) return r.text;
  return "(no report " + path + ")";
}

// The world position of the first report on path, or a point far away.
std::pair<float, float> world_at(const ClientRun& run, const std::string& path) {
  for (const auto& l : run.lines)
    if (l.rfind("report " + path + " ", 0) == 0)
      if (const size_t w = l.find(" world="); w != std::string::npos) {
        float x = 0, y = 0;
        if (std::sscanf(l.c_str() + w + 7, "%f %f", &x, &y) == 2) return {x, y};
      }
  return {1e9f, 1e9f};
}

std::string all(const ClientRun& run) {
  std::string s;
  for (const auto& l : run.lines) s += l + "\n";
  return s;
}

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

  test_support::TempFolder tmp{"naval-e2e-islands"};
  std::unique_ptr<e2e_client::ServerProcess> server;
};

TEST_F(IslandsEndToEnd, TheLeaderBuildsATowerTheOfficerGetsNoButtonAndAConquestRelabelsBoth) {
  // The leader: sails into the office (a tap on it), opens the panel from the tower button, picks
  // place 1 and level 1 and builds; looks at the place at once and again after the construction.
  const std::string leader_script = sign_in("adabeyi", "kule5kale") +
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
                       "wait-active " + kBuiltTower + " 10\n"
                       "report " + kBuiltTower + "\n"
                       "click " + kPanel + "/Kapat\n"
                       "wait-inactive " + kPanel + "\n" + conquest() + "quit\n";
  // The officer: sails into the same office and looks for the button.
  const std::string officer_script = sign_in("gozcu", "burc1212") +
                     "click " + kOfficeArea + "\n"
                     "# time to sail there also on a slow (sanitiser) build; the conquest comes later\n"
                     "wait 15\n"
                     "report /gozcu\n"
                     "report " + kTowerButton + "\n" + conquest() + "quit\n";
  const std::vector<ClientRun> runs = e2e_client::run_clients(*server, tmp.path(), {leader_script, officer_script});
  const ClientRun& leader = runs[0];
  const ClientRun& officer = runs[1];
  // Each script ran to its last look, at the chat.
  ASSERT_NE(leader.last_report(kChat), nullptr) << all(leader);
  ASSERT_NE(officer.last_report(kChat), nullptr) << all(officer);
  const std::vector<std::string> requests = server->requests();

  // The leader's fleet holds the island at sign-in; its panel offered the build.
  EXPECT_EQ(text(leader, kOwnerLabel, 0), "ADA");
  EXPECT_EQ(text(leader, kDetail + "/KuleAdi"), english("kuleadiyok"));
  EXPECT_EQ(e2e_client::count_starting(requests, "request KuleDik 1 1"), 1);
  // The place under construction, then the tower the server finished.
  EXPECT_EQ(text(leader, kPlace1, 0).rfind("sprites/islands/tower_building.png", 0), 0u) << text(leader, kPlace1, 0);
  EXPECT_EQ(text(leader, kPlace1, 1).rfind("sprites/islands/tower_1.png", 0), 0u) << text(leader, kPlace1, 1);
  ASSERT_NE(leader.last_report(kBuiltTower), nullptr) << all(leader);
  EXPECT_TRUE(leader.last_report(kBuiltTower)->active);
  // Asked for on the tap, after the build's success and on the tap after the construction.
  EXPECT_EQ(e2e_client::count_starting(requests, "request AdaninKulelerininBilgileriniCekSunucu"), 3);
  // The officer reached the office (within its area, 2.5 around (108.9, 422)) and got no button.
  const auto [x, y] = world_at(officer, "/gozcu");
  EXPECT_LT(std::hypot(x - 108.9f, y - 422.0f), 2.5f) << all(officer);
  ASSERT_NE(officer.last_report(kTowerButton), nullptr);
  EXPECT_FALSE(officer.last_report(kTowerButton)->active) << all(officer);
  // The conquest: both clients relabel the island and write the line.
  EXPECT_EQ(text(leader, kOwnerLabel, 1), "FNR");
  EXPECT_EQ(text(officer, kOwnerLabel, 0), "FNR");
  for (const ClientRun* run : {&leader, &officer})
    EXPECT_NE(text(*run, kChat).find("(5) " + english("fethedildi")), std::string::npos) << text(*run, kChat);
}

}  // namespace
