// Events end to end, over TLS with two clients and the administrator: "dumenci" uses his light
// talisman from the shortcut bar on map 3 and arrives on map 201; "kaptan" taps the event-map
// master on map 3, finds both maps closed and starts the Poseidon event; its opening line shows on
// his and on "dumenci"'s chat; the master's panel now shows the Poseidon row, whose detail's enter
// button starts the countdown, sends the entry 10 s later, and the HUD shows map 301. Then the
// administrator "limanreisi" (a bare client: the administrator's panel is not part of this test)
// starts the sparkle test and closes it again, and both clients show and hide the event button.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "model/call_registration.h"
#include "tests/e2e/bare_client.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"

namespace {

using e2e_client::english;

const std::string kHud = "/Canvas/OyunIciPanel/AndroidSurumUi";
const std::string kMapText = kHud + "/WinMapText";
const std::string kEventButton = kHud + "/OyunIciEtkinlikButtonu";
const std::string kGlobal = "/SohbetCanvas/Chat/Panel/windowsGlobalChat/WindowschatView/WindowscontentTransform";
const std::string kMaster = "/EtkinlikHaritalarinaGirisUstasi";
const std::string kPanel = "/EventMapCanvas/EtkinlikHaritalariGirisPanel";
const std::string kPoseidonRow = kPanel + "/EtkinlikListesi/PoseidonEtkinlikHaritasiGorevi";
const std::string kEnter = kPanel + "/GorevAciklamaAlani/IsinlanButton";
const std::string kCountdown = "/SeaHudCanvas/SayacObjesi";
const std::string kBar = "/KisayolCanvas/KisayolCubugu";
const std::string kTalisman = kBar + "/Envanter/Yer12/IsikTilsimi";

// Sign-in up to the HUD; the HUD's chat button starts the chat, whose lines the label then holds.
std::string sign_in(const std::string& name, const std::string& password) {
  return e2e_client::sign_in_script(name, password) + "click " + kHud + "/MenuButonlari/SohbetButton\n" +
         "wait-active /SohbetCanvas/Chat\n";
}

// The event button shown, then hidden, each reported.
std::string sparkle_seen() {
  return "wait-active " + kEventButton + " 120\n"
         "report " + kEventButton + "\n"
         "wait-inactive " + kEventButton + " 120\n"
         "report " + kEventButton + "\n";
}

const e2e_client::Report* nth_report(const e2e_client::ClientRun& run, const std::string& path, size_t nth = 0) {
  for (const auto& r : run.reports)
    if (r.path == path && nth-- == 0) return &r;
  return nullptr;
}

TEST(EventsEndToEnd, PoseidonOpensAndIsEnteredAndTheAdministratorOpensAndClosesTheSparkleEvent) {
  model::register_calls();
  test_support::TempFolder tmp{"naval-e2e-events"};
  e2e_client::ServerProcess server(tmp.path());
  ASSERT_TRUE(server.ok());
  const std::string opened = english("PoseidonSohbetAcildi");
  // dumenci puts his light talisman on the bar and uses it there: countdown 1, map 201 with its
  // counter, the inventory item's cooldown running and one talisman fewer.
  const std::string dumenci = sign_in("dumenci", "pusula66") +
                              "click " + kBar + "/EnvanterButton\n"
                              "wait-active " + kBar + "/Envanter 5\n"
                              "drag " + kTalisman + " " + kBar + "/Slot5\n"
                              "wait 0.5\n"
                              "click " + kBar + "/EnvanterButton\n"
                              "wait-inactive " + kBar + "/Envanter 5\n"
                              "key 5\n"
                              "wait-active " + kCountdown + " 5\n"
                              "report " + kCountdown + "/GorevlerText\n"
                              "wait-text " + kMapText + " " + english("IsikTilsimBildirim") + " 30\n"
                              "report " + kMapText + "\n"
                              "report " + kHud + "/TilsimSayac\n"
                              "report " + kHud + "/Cephanelik/IsikTilsimiSlotKutusu/IsikTilsimiSlot\n"
                              "click " + kBar + "/EnvanterButton\n"
                              "wait 0.3\n"
                              "report " + kTalisman + "/Cooldown/saniye\n"
                              "click " + kBar + "/EnvanterButton\n"
                              "wait-text " + kGlobal + " " + opened + " 120\n" +
                              "report " + kGlobal + "\n" + sparkle_seen();
  const std::string cue = (tmp / "dumenci-signed-in").string();
  const std::string kaptan = sign_in("kaptan", "denizci42") + "wait-file " + cue + " 120\n" +
                             // Both maps closed: the panel opens without a row; its start button opens Poseidon.
                             "click " + kMaster + "\n"
                             "wait-active " + kPanel + " 20\n"
                             "report " + kPoseidonRow + "\n"
                             "click " + kPanel + "/PoseidonEtkinligiBaslatButton\n"
                             "wait-text " + kGlobal + " " + opened + " 30\n"
                             "report " + kGlobal + "\n"
                             "click " + kPanel + "/Kapat\n"
                             "wait-inactive " + kPanel + "\n"
                             // Asked again: the Poseidon row, its detail, enter, the countdown, map 301.
                             "click " + kMaster + "\n"
                             "wait-active " + kPoseidonRow + " 20\n"
                             "click " + kPoseidonRow + "\n"
                             "wait-active " + kEnter + " 5\n"
                             "click " + kEnter + "\n"
                             "wait-active " + kCountdown + " 5\n"
                             "report " + kPanel + "\n"
                             "wait-text " + kMapText + " " + english("PoseidonHaritasi") + " 30\n"
                             "report " + kMapText + "\n" + sparkle_seen();
  auto clients = std::async(std::launch::async, [&] { return e2e_client::run_clients(server, tmp.path(), {dumenci, kaptan}); });

  // The announcements reach those signed in: kaptan starts once dumenci is. Once kaptan has asked
  // to enter map 301 and dumenci to use his talisman, the administrator starts the sparkle test and
  // closes it some seconds later, while both clients wait for the event button.
  const auto said = [&](const std::string& start, const std::string& holding = "") {
    for (int i = 0; i < 1800; ++i) {
      for (const std::string& l : server.lines)
        if (l.rfind(start, 0) == 0 && l.find(holding) != std::string::npos) return true;
      if (auto line = server.process->read_line(0.1)) server.lines.push_back(*line);
    }
    return false;
  };
  ASSERT_TRUE(said("broadcast SistemSohbetUyariYolla to", "dumenci"));
  std::ofstream(cue) << "go\n";
  ASSERT_TRUE(said("request SunucuPoseidonHaritasinaGirisYap"));
  ASSERT_TRUE(said("request SunucuIsikTilsimiKullan"));
  e2e::BareClient admin(server.ca_file, static_cast<uint16_t>(server.port));
  ASSERT_TRUE(admin.run([&] { return admin.me() != nullptr; }));
  admin.me()->KullaniciGiris("limanreisi", "fener1453", "0.1v");
  ASSERT_TRUE(admin.run([&] { return admin.me()->OyunaGirisYapildimi; }));
  admin.me()->PiriltiEtkinligiBaslatTest();
  admin.run([] { return false; }, 10);
  admin.me()->EtkinligiKapat();
  admin.run([] { return false; }, 1);
  const std::vector<e2e_client::ClientRun> runs = clients.get();
  server.requests();
  for (const auto& r : runs) {
    if (std::getenv("NAVAL_E2E_VERBOSE"))
      for (const auto& l : r.lines) std::printf("%s\n", l.c_str());
    // Each script ran to its last report.
    ASSERT_TRUE(nth_report(r, kEventButton, 1)) << testing::PrintToString(r.lines);
  }
  const auto count = [&](const std::string& start) { return e2e_client::count_starting(server.lines, start); };

  // The first panel had no row; the start went out once and its line reached both clients.
  const e2e_client::ClientRun& k = runs[1];
  ASSERT_TRUE(nth_report(k, kPoseidonRow));
  EXPECT_FALSE(nth_report(k, kPoseidonRow)->active);
  EXPECT_EQ(count("request PoseidonEtkinligiBaslat"), 1);
  EXPECT_EQ(count("broadcast PoseidonHaritasinaGirislerAcildiBildirimi to"), 1);
  const std::string line = "<link=><color=yellow>" + opened + " </color></link>";
  for (const auto& r : runs) {
    ASSERT_TRUE(nth_report(r, kGlobal));
    EXPECT_NE(nth_report(r, kGlobal)->text.find(line), std::string::npos) << nth_report(r, kGlobal)->text;
  }
  // The countdown took the panel's place; the entry went out once, and kaptan is on map 301.
  EXPECT_FALSE(nth_report(k, kPanel)->active);
  EXPECT_EQ(count("request EtkinlikHaritalariGirisPanelYukle"), 2);
  EXPECT_EQ(count("request SunucuPoseidonHaritasinaGirisYap"), 1);
  EXPECT_EQ(nth_report(k, kMapText)->text, english("PoseidonHaritasi"));

  // dumenci's talisman from the bar: the countdown's text, one talisman taken, map 201 with its
  // counter shown and the item's cooldown running.
  const e2e_client::ClientRun& d = runs[0];
  EXPECT_EQ(nth_report(d, kCountdown + "/GorevlerText")->text, english("TilsimHaritasınaGecis"));
  EXPECT_EQ(count("request SunucuIsikTilsimiKullan"), 1);
  EXPECT_EQ(nth_report(d, kMapText)->text, english("IsikTilsimBildirim"));
  EXPECT_TRUE(nth_report(d, kHud + "/TilsimSayac")->active);
  EXPECT_EQ(nth_report(d, kHud + "/Cephanelik/IsikTilsimiSlotKutusu/IsikTilsimiSlot")->text, "0");
  EXPECT_FALSE(nth_report(d, kTalisman + "/Cooldown/saniye")->text.empty());

  // The sparkle event: shown, then hidden, on both clients.
  EXPECT_EQ(count("request PiriltiEtkinligiBaslatTest"), 1);
  EXPECT_EQ(count("request EtkinligiKapat"), 1);
  for (const auto& r : runs) {
    EXPECT_TRUE(nth_report(r, kEventButton, 0)->active);
    EXPECT_FALSE(nth_report(r, kEventButton, 1)->active);
  }
}

}  // namespace
