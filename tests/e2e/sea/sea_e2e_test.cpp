// Two players at sea end to end: naval-localserver with its demo world and two naval-client
// --headless at once, over TLS on loopback, each driven by its own script. Both sign in on map 1
// and sail into its east portal strip with the go-to fields: the level-1 player gets the level
// notice (once per 5 s), the level-2 player the map-jump button, and the jump takes it to map 2
// with the camera on its ship. Each client sees the other's ship stop where that client's own
// ship stopped, and sees the jump as a teleport.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/res/resources.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace {

namespace fs = std::filesystem;

const std::string kHud = "/SeaHudCanvas/DenizHud";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";

using e2e_client::english;

// The reports of one client run, in order.
struct ClientLines {
  std::vector<std::string> lines;

  // The n-th report of path (from 0), as "active=.. rect=.. world=.. text=..".
  std::optional<std::string> report(const std::string& path, size_t n = 0) const {
    const std::string head = "report " + path + " active=";
    size_t seen = 0;
    for (const std::string& l : lines)
      if (l.rfind(head, 0) == 0 && seen++ == n) return l.substr(head.size() - 7);
    return std::nullopt;
  }
  std::optional<bool> active(const std::string& path, size_t n = 0) const {
    const auto r = report(path, n);
    if (!r) return std::nullopt;
    return r->rfind("active=1", 0) == 0;
  }
  std::optional<std::string> text(const std::string& path, size_t n = 0) const {
    const auto r = report(path, n);
    if (!r) return std::nullopt;
    return r->substr(r->find(" text=") + 6);
  }
  // The world position (x, y) of the report.
  std::optional<std::pair<float, float>> at(const std::string& path, size_t n = 0) const {
    const auto r = report(path, n);
    float x = 0, y = 0, z = 0;
    if (!r || std::sscanf(r->c_str() + r->find(" world=") + 7, "%f %f %f", &x, &y, &z) != 3) return std::nullopt;
    return std::pair{x, y};
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
};

::testing::AssertionResult near(const std::optional<std::pair<float, float>>& got, float x, float y, float tolerance) {
  if (!got) return ::testing::AssertionFailure() << "no report";
  const float d = std::hypot(got->first - x, got->second - y);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got->first << ", " << got->second << ") is " << d << " from (" << x
                                       << ", " << y << ")";
}

std::string sign_in(const std::string& user, const std::string& password) {
  return e2e_client::sign_in_script(user, password);
}

// Go-to: on map 1 column 55 is x = 0, inside the east strip (-1, 2).
std::string go_to(const std::string& row, const std::string& column = "55") {
  return "type " + kHud + "/HedefeGit/Yatay " + column + "\n"
         "type " + kHud + "/HedefeGit/Dikey " + row + "\n"
         "click " + kHud + "/HedefeGit/Git\n";
}

class SeaEndToEnd : public ::testing::Test {
 protected:
  // Runs the scripts of several clients at once, each with settings of its own, to their ends.
  std::vector<ClientLines> run_clients(const std::vector<std::string>& scripts) {
    std::vector<std::unique_ptr<e2e::ChildProcess>> clients;
    for (size_t i = 0; i < scripts.size(); ++i) {
      const fs::path dir = tmp / ("client" + std::to_string(i));
      fs::create_directories(dir / "config");
      std::ofstream(dir / "script.txt") << scripts[i];
      clients.push_back(std::make_unique<e2e::ChildProcess>(std::vector<std::string>{
          "/usr/bin/env", "XDG_CONFIG_HOME=" + (dir / "config").string(), NAVAL_CLIENT_PATH, "--headless", "--width",
          "1600", "--height", "900", "--host", "127.0.0.1", "--port", std::to_string(server.port), "--ca-file",
          server.ca_file, "--script", (dir / "script.txt").string()}));
    }
    std::vector<ClientLines> runs(scripts.size());
    std::vector<std::thread> readers;
    for (size_t i = 0; i < clients.size(); ++i)
      readers.emplace_back([&, i] {
        while (auto line = clients[i]->read_line(100)) runs[i].lines.push_back(*line);
      });
    for (std::thread& t : readers) t.join();
    return runs;
  }

  test_support::TempFolder tmp{"naval-e2e-sea"};
  e2e_client::ServerProcess server{tmp.path()};
};

TEST_F(SeaEndToEnd, TwoPlayersSailIntoTheEastStripOneJumpsAndEachSeesTheOther) {
  // gabya (level 2): sails to (0, 120), sees the button, and jumps to map 2 once lostromo has
  // looked at it (lostromo then sails on to (-10, 112)); then sails on across map 2.
  const std::string jumper = sign_in("gabya", "yelken22") + "wait 1\n" + go_to("BA") +
                             "wait-at 0 120 30 /gabya\n"
                             "wait-at 0 112 30 /lostromo\n"
                             "wait 1\n"
                             "report /gabya\n"
                             "report /lostromo\n"
                             "report " + kHud + "/HaritaAtlaButton\n"
                             "wait-at -10 112 60 /lostromo\n"
                             "click " + kHud + "/HaritaAtlaButton\n"
                             "wait-at 56.4 116.1 10 /gabya\n"
                             "wait 1\n"
                             "report /Canvas/OyunIciPanel/AndroidSurumUi/WinMapText\n"
                             "report /gabya\n"
                             "report " + kHud + "/HaritaAtlaButton\n" +
                             go_to("BA", "20") +  // map 2: (90, 120)
                             "wait-at 90 120 20 /gabya\n"
                             "wait 1\n"
                             "report /gabya\n"
                             "report /Main Camera\n"
                             "quit\n";
  // lostromo (level 1): sails to (0, 112) and gets the level notice; dismissed, it does not come
  // back within 2 s, and comes back after the 5 s throttle. It looks at gabya at rest, sails on to
  // (-10, 112) (out of the strip) and looks at gabya again after its jump.
  const std::string watcher = sign_in("lostromo", "halat2024") + "wait 1\n" + go_to("BE") +
                              "wait-active " + kNotice + " 30\n"
                              "report " + kNotice + "/MesajText\n"
                              "report " + kHud + "/HaritaAtlaButton\n"
                              "click " + kNotice + "/TamamButton\n"
                              "wait 2\n"
                              "report " + kNotice + "\n"
                              "wait-active " + kNotice + " 6\n"
                              "report " + kNotice + "\n"
                              "report /lostromo\n"
                              "wait-at 0 120 30 /gabya\n"
                              "wait 0.5\n"
                              "report /gabya\n" +
                              go_to("BE", "50") +  // (-10, 112)
                              "wait-at 56.4 116.1 60 /gabya\n"
                              "report /gabya\n"
                              "quit\n";
  ASSERT_TRUE(server.ok());
  const std::vector<ClientLines> runs = run_clients({jumper, watcher});
  const ClientLines& a = runs[0];
  const ClientLines& b = runs[1];

  // Both stopped where the go-to sent them; each client sees the other there too.
  EXPECT_TRUE(near(a.at("/gabya"), 0, 120, 0.05f)) << a.all();
  EXPECT_TRUE(near(b.at("/lostromo"), 0, 112, 0.05f)) << b.all();
  EXPECT_TRUE(near(b.at("/gabya"), 0, 120, 0.5f)) << b.all();
  EXPECT_TRUE(near(a.at("/lostromo"), 0, 112, 0.5f)) << a.all();

  // Level 2: the button, the jump to map 2 at its west arrival point, the camera on the ship.
  EXPECT_EQ(a.active(kHud + "/HaritaAtlaButton", 0), true) << a.all();
  EXPECT_EQ(a.text("/Canvas/OyunIciPanel/AndroidSurumUi/WinMapText"), "(2)");
  EXPECT_TRUE(near(a.at("/gabya", 1), 56.4f, 116.1f, 0.05f)) << a.all();
  EXPECT_EQ(a.active(kHud + "/HaritaAtlaButton", 1), false);  // out of the strip
  // The camera is locked on the ship again: it follows it across map 2.
  EXPECT_TRUE(near(a.at("/gabya", 2), 90, 120, 0.05f)) << a.all();
  EXPECT_TRUE(near(a.at("/Main Camera"), 90, 120, 0.5f)) << a.all();

  // Level 1: the level notice and no button; no second notice within the 5 s, then one.
  EXPECT_EQ(b.text(kNotice + "/MesajText"), english("sistembilidirmharitaatlamayetersiz")) << b.all();
  EXPECT_EQ(b.active(kHud + "/HaritaAtlaButton"), false);
  EXPECT_EQ(b.active(kNotice, 0), false);
  EXPECT_EQ(b.active(kNotice, 1), true);
  // The other's jump is a teleport on this client too.
  EXPECT_TRUE(near(b.at("/gabya", 1), 56.4f, 116.1f, 0.05f)) << b.all();

  const std::vector<std::string> sent = server.requests();
  EXPECT_EQ(e2e_client::count_starting(sent, "request HaritaAtlamaIstegiSunucu"), 1);
  EXPECT_EQ(e2e_client::count_starting(sent, "request Sunucugemigezdir (0, 120, 0)"), 1);
  EXPECT_EQ(e2e_client::count_starting(sent, "request Sunucugemigezdir (0, 112, 0)"), 1);
  EXPECT_EQ(e2e_client::count_starting(sent, "request Sunucugemigezdir (-10, 112, 0)"), 1);
}

}  // namespace
