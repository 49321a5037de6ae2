// Combat end to end: naval-localserver with its demo world and two naval-client --headless at
// once, over TLS on loopback. kaptan and dumenci sign in on map 3; kaptan uses a speed stone
// (its HUD cooldown runs, both clients see the effect); dumenci starts to leave the game; a
// scenario line then has kaptan's ship sink dumenci's. The damage calls off dumenci's exit
// countdown, dumenci's sunk panel counts 9 to 0 and offers the respawn, both clients read their
// kill line, kaptan's screen shows the wreck, and after the respawn kaptan sees dumenci's ship
// restored.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/res/resources.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace {

using e2e_client::ClientRun;
using e2e_client::Report;

using e2e_client::english;

std::string sign_in(const std::string& user, const std::string& password) {
  return e2e_client::sign_in_script(user, password);
}

// The reports of `path`, in order.
std::vector<Report> reports(const ClientRun& run, const std::string& path) {
  std::vector<Report> out;
  for (const Report& r : run.reports)
    if (r.path == path) out.push_back(r);
  return out;
}

// Whether a reported label ends with `text` (the mini log puts the time first).
bool has_label(const ClientRun& run, const std::string& text) {
  return std::any_of(run.reports.begin(), run.reports.end(), [&](const Report& r) {
    return r.text.size() >= text.size() && r.text.compare(r.text.size() - text.size(), text.size(), text) == 0;
  });
}

std::string all(const ClientRun& run) {
  std::string s;
  for (const auto& l : run.lines) s += l + "\n";
  return s;
}

const std::string kSunk = "/CombatHudCanvas/OyuncuOlduPanel";
const std::string kMiniLog = "/Canvas/OyunIciPanel/AndroidSurumUi/MiniSeyirDefteri";
const std::string kSpeedText = "/Canvas/OyunIciPanel/AndroidSurumUi/AndroidTextColldownHiz";

TEST(CombatEndToEnd, ASunkShipCountsDownRespawnsAndTheOtherClientSeesItRestored) {
  test_support::TempFolder tmp{"naval-e2e-combat"};
  std::ofstream(tmp / "sink.txt") << "wait-signin 2 60\n"
                                     "wait 8\n"  // the victim's exit countdown runs by then, also on a loaded machine
                                     "do fire kaptan dumenci 5000\n";
  e2e::ServerProcess server(tmp.path(), {}, {"--scenario", (tmp / "sink.txt").string()});
  ASSERT_TRUE(server.ok());

  const std::string shooter = sign_in("kaptan", "denizci42") +
                              "wait 2\n"
                              "click /CombatHudCanvas/SavasHud/GemiDugmeleri/HizTasiButton\n"
                              "wait 0.6\n"
                              "report " + kSpeedText + "\n"
                              "report /kaptan/Gemi/HizTasiAnim\n"
                              "wait-inactive /dumenci/OyuncuCanvas 30\n"
                              "report /dumenci/OyuncuCanvas\n"
                              "wait 1\n"
                              "report-labels " + kMiniLog + "\n"
                              "wait-active /dumenci/OyuncuCanvas 40\n"
                              "report /dumenci/OyuncuCanvas\n"
                              "quit\n";
  const std::string victim = sign_in("dumenci", "pusula66") +
                             "wait-active /kaptan/Gemi/HizTasiAnim 20\n"
                             "report /kaptan/Gemi/HizTasiAnim\n"
                             "click /ExitCanvas/CikisButonlari/OyundanCikButonu\n"
                             "wait-active /ExitCanvas/OyundanCikmaEkran 5\n"
                             "wait-active " + kSunk + " 30\n"
                             "wait 1.2\n"
                             "report /ExitCanvas/OyundanCikmaEkran\n"
                             "report " + kSunk + "/DogmaSaniye\n"
                             "wait 3\n"
                             "report " + kSunk + "/DogmaSaniye\n"
                             "wait-active " + kSunk + "/YenidenisinlanBTN 30\n"
                             "report " + kSunk + "/YenidenisinlanBTN\n"
                             "report-labels " + kMiniLog + "\n"
                             "click " + kSunk + "/YenidenisinlanBTN\n"
                             "wait-inactive " + kSunk + " 10\n"
                             "report /dumenci/OyuncuCanvas\n"
                             "wait 4\n"
                             "quit\n";
  const std::vector<ClientRun> runs = e2e_client::run_clients(server, tmp.path(), {shooter, victim});
  const ClientRun& a = runs[0];
  const ClientRun& b = runs[1];

  // The speed stone: kaptan's HUD cooldown runs from the acceptance; both see the effect.
  ASSERT_FALSE(reports(a, kSpeedText).empty()) << all(a);
  EXPECT_TRUE(reports(a, kSpeedText)[0].active);
  EXPECT_EQ(reports(a, kSpeedText)[0].text, "9");
  EXPECT_TRUE(reports(a, "/kaptan/Gemi/HizTasiAnim").at(0).active);
  EXPECT_TRUE(reports(b, "/kaptan/Gemi/HizTasiAnim").at(0).active) << all(b);

  // The damage called off the exit countdown; the sunk panel counts down and offers the respawn.
  ASSERT_FALSE(reports(b, "/ExitCanvas/OyundanCikmaEkran").empty()) << all(b);
  EXPECT_FALSE(reports(b, "/ExitCanvas/OyundanCikmaEkran")[0].active);
  const std::vector<Report> seconds = reports(b, kSunk + "/DogmaSaniye");
  ASSERT_EQ(seconds.size(), 2u) << all(b);
  // About a second in, and about three seconds of wall time later: the countdown runs on game
  // time, which falls behind on a loaded machine, so it has gone down by 1 to 4.
  const int first = std::stoi(seconds[0].text), later = std::stoi(seconds[1].text);
  EXPECT_GE(first, 7);
  EXPECT_LE(first, 9);
  EXPECT_GE(first - later, 1);
  EXPECT_LE(first - later, 4);
  EXPECT_TRUE(reports(b, kSunk + "/YenidenisinlanBTN").at(0).active);

  // Kill lines on both clients.
  EXPECT_TRUE(has_label(b, "kaptan tarafından batırıldın")) << all(b);
  EXPECT_TRUE(has_label(a, "dumenci " + english("SistemGemisiBatirdin") + " 10" + english("SistemOyuncuPuan"))) << all(a);

  // The wreck on kaptan's screen, and dumenci's ship restored there after the respawn.
  EXPECT_FALSE(reports(a, "/dumenci/OyuncuCanvas").at(0).active) << all(a);
  ASSERT_EQ(reports(a, "/dumenci/OyuncuCanvas").size(), 2u) << all(a);
  EXPECT_TRUE(reports(a, "/dumenci/OyuncuCanvas")[1].active);
  EXPECT_TRUE(reports(b, "/dumenci/OyuncuCanvas").at(0).active);
}

}  // namespace
