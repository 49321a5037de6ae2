// Shortcut bar end to end: naval-localserver with its demo world and naval-client --headless over
// TLS on loopback. kaptan drags the fire ball from the inventory onto bar slot 3 and quits; the
// client started again in the same settings folder signs in, finds the fire ball back in slot 3
// with kaptan's stock under it, and the key 3 selects it as the HUD's cannonball.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/client/client_run.h"
#include "tests/support/temp_folder.h"

namespace {

using e2e_client::ClientRun;

const std::string kBar = "/KisayolCanvas/KisayolCubugu";
const std::string kBall = "/CombatHudCanvas/SavasHud/Cephane/AndroidDegistirilecekGulle";

std::string all(const ClientRun& run) {
  std::string s;
  for (const auto& l : run.lines) s += l + "\n";
  return s;
}

TEST(ShortcutBarEndToEnd, ADraggedFireBallIsRestoredAfterARestartAndItsKeySelectsIt) {
  test_support::TempFolder tmp{"naval-e2e-shortcut"};
  e2e::ServerProcess server(tmp.path());
  ASSERT_TRUE(server.ok());

  const std::string first = e2e_client::sign_in_script("kaptan", "denizci42") +
                            "click " + kBar + "/EnvanterButton\n"
                            "wait-active " + kBar + "/Envanter 5\n"
                            "drag " + kBar + "/Envanter/Yer2/AlevGulle " + kBar + "/Slot3\n"
                            "wait 0.5\n"
                            "report " + kBar + "/Slot3/AlevGulle/AltCerceve/Adet\n"
                            "report " + kBar + "/Envanter/Yer2/AlevGulle\n"
                            "quit\n";
  const ClientRun a = e2e_client::run_client(server, tmp.path(), {"--headless"}, first);
  ASSERT_EQ(a.exit_code, 0) << all(a);
  const e2e_client::Report* count = a.last_report(kBar + "/Slot3/AlevGulle/AltCerceve/Adet");
  ASSERT_NE(count, nullptr) << all(a);
  EXPECT_EQ(count->text, "250");
  ASSERT_NE(a.last_report(kBar + "/Envanter/Yer2/AlevGulle"), nullptr);
  EXPECT_TRUE(a.last_report(kBar + "/Envanter/Yer2/AlevGulle")->active);  // the inventory keeps its own

  // The second start: the agreement was accepted on the first, so the login screen comes at once.
  std::string again = e2e_client::sign_in_script("kaptan", "denizci42");
  for (int i = 0; i < 3; ++i) again.erase(0, again.find('\n') + 1);
  again += "wait-active " + kBar + "/Slot3/AlevGulle 10\n"
           "report " + kBar + "/Slot3/AlevGulle/AltCerceve/Adet\n"
           "report " + kBall + "\n"
           "key 3\n"
           "wait 0.3\n"
           "report " + kBall + "\n"
           "quit\n";
  const ClientRun b = e2e_client::run_client(server, tmp.path(), {"--headless"}, again);
  ASSERT_EQ(b.exit_code, 0) << all(b);
  ASSERT_NE(b.last_report(kBar + "/Slot3/AlevGulle/AltCerceve/Adet"), nullptr) << all(b);
  EXPECT_EQ(b.last_report(kBar + "/Slot3/AlevGulle/AltCerceve/Adet")->text, "250");
  std::vector<std::string> balls;
  for (const e2e_client::Report& r : b.reports)
    if (r.path == kBall) balls.push_back(r.text);
  ASSERT_EQ(balls.size(), 2u) << all(b);
  EXPECT_EQ(balls[0].rfind("sprites/icons/cannonball.png", 0), 0u) << balls[0];
  EXPECT_EQ(balls[1].rfind("sprites/icons/cannonball_fire.png", 0), 0u) << balls[1];
}

}  // namespace
