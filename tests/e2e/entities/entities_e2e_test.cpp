// World entities end to end: naval-localserver with its demo world (entities.near_me=1) and one
// naval-client --headless, over TLS on loopback. kaptan signs in on map 3 with a system ship 5
// units east and a sparkle chest 7 units west: the ship fades in, is targeted and auto-fired on
// until it sinks, the kill's reward line reaches the log book; then a tap on the chest sails the
// ship into it and its reward line follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"

namespace {

using e2e_client::ClientRun;
using e2e_client::english;
using e2e_client::Report;

std::vector<Report> reports(const ClientRun& run, const std::string& path) {
  std::vector<Report> out;
  for (const Report& r : run.reports)
    if (r.path == path) out.push_back(r);
  return out;
}

bool has_label_ending(const ClientRun& run, const std::string& text) {
  return std::any_of(run.reports.begin(), run.reports.end(), [&](const Report& r) {
    return r.text.size() >= text.size() && r.text.compare(r.text.size() - text.size(), text.size(), text) == 0;
  });
}

bool has_label_with(const ClientRun& run, const std::string& text) {
  return std::any_of(run.reports.begin(), run.reports.end(),
                     [&](const Report& r) { return r.text.find(text) != std::string::npos; });
}

std::string all(const ClientRun& run) {
  std::string s;
  for (const auto& l : run.lines) s += l + "\n";
  return s;
}

const std::string kMiniLog = "/Canvas/OyunIciPanel/AndroidSurumUi/MiniSeyirDefteri";

TEST(EntitiesEndToEnd, ASystemShipNearMeIsAutoFiredOnSinksAndPaysAndAChestIsCollectedBySailingIntoIt) {
  test_support::TempFolder tmp{"naval-e2e-entities"};
  e2e::ServerProcess server(tmp.path(), {"entities.near_me=1"});
  ASSERT_TRUE(server.ok());

  const std::string script = e2e_client::sign_in_script("kaptan", "denizci42") +
                             "wait-active /SistemGemisi/OyuncuCanvas 20\n"
                             "report /SistemGemisi/OyuncuCanvas\n"
                             "click /SistemGemisi\n"
                             "click /Canvas/OyunIciPanel/AndroidSurumUi/MobilSaldirButton\n"
                             "wait-inactive /SistemGemisi/OyuncuCanvas 60\n"
                             "report /SistemGemisi/OyuncuCanvas\n"
                             "wait 1\n"
                             "report-labels " + kMiniLog + "\n"
                             "click /Sandik\n"
                             "wait-inactive /Sandik 30\n"
                             "wait 1\n"
                             "report-labels " + kMiniLog + "\n"
                             "quit\n";
  const ClientRun run = e2e_client::run_client(server, tmp.path(), {}, script, 150);

  // The ship came within 40 units and faded in, plate and health bar shown.
  ASSERT_FALSE(reports(run, "/SistemGemisi/OyuncuCanvas").empty()) << all(run);
  EXPECT_TRUE(reports(run, "/SistemGemisi/OyuncuCanvas")[0].active);
  // Sunk by the auto-fire: the wreck hides its health bar, and the kill's line is logged.
  ASSERT_EQ(reports(run, "/SistemGemisi/OyuncuCanvas").size(), 2u) << all(run);
  EXPECT_FALSE(reports(run, "/SistemGemisi/OyuncuCanvas")[1].active);
  EXPECT_TRUE(has_label_ending(run, "Korsan " + english("SistemGemisiBatirdin") + " 120 EXP, 450 " +
                                        english("SistemAltinOdulleri")))
      << all(run);
  const std::vector<std::string> requests = server.requests();
  EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                          [](const std::string& l) { return l.rfind("request GulleYarat", 0) == 0; }));
  // The chest: one request, taken by the server, its reward line logged.
  EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                          [](const std::string& l) { return l.rfind("request SandikToplamaIstegiGonder", 0) == 0; }),
            1);
  EXPECT_TRUE(has_label_with(run, english("PiriltiOdul") + " ")) << all(run);
}

}  // namespace
