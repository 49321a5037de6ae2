// Event scores end to end: the local server with the demo world and naval-client --headless over
// TLS. An account signed in on the Poseidon event map gets its counters at sign-in; a scenario's
// event damage unlocks the first reward tier and fills the bar; the ranking panel asks for the
// ranking and the answer fills all 50 slots, the player's own name among them; the event ship's
// kill reward is written to the log book.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"

namespace {

using e2e_client::ClientRun;
using e2e_client::english;

const std::string kEvent = "/Canvas/EtkinlikPanel";
const std::string kNewestLog = "/Canvas/SeyirDefteriPanel/SeyirDefteriContent/Satir1/Icerik";
const std::string kContent = "/Canvas/EtkinlikSiralamasiPanel/EtkinlikSiralamasiListesi/Viewport/EtkinlikSiralamasiContent";

std::string all(const ClientRun& run) {
  std::string s;
  for (const auto& l : run.lines) s += l + "\n";
  return s;
}

TEST(EventScoresEndToEnd, DamageOnTheEventMapUnlocksATierAndTheRankingFillsFiftySlots) {
  test_support::TempFolder tmp{"naval-e2e-event-scores"};
  std::ofstream(tmp / "damage.txt") << "wait-signin 1 60\n"
                                       "wait 4\n"
                                       "do event_damage baronavcisi 250000000\n"
                                       "owner baronavcisi TargetOdulDonusuBaron 500 1000 7 25\n";
  e2e::ServerProcess server(tmp.path(), {}, {"--scenario", (tmp / "damage.txt").string()});
  ASSERT_TRUE(server.ok());
  const std::string script = e2e_client::sign_in_script("baronavcisi", "mizrak301") +
                             "report /Canvas/OyunIciPanel/AndroidSurumUi/WinMapText\n"
                             "click /Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/EtkinlikButton\n"
                             "wait-active " + kEvent + " 5\n"
                             "report " + kEvent + "/LC4/EtkinlikKalanLC4\n"
                             "wait-active " + kEvent + "/Kademe1/EtkinlikOdulleriOdul1Text 30\n"
                             "wait 1\n"
                             "report " + kEvent + "/Kademe1/EtkinlikOdulleriOdul1Text\n"
                             "report " + kEvent + "/Kademe2/EtkinlikOdulleriOdul2Text\n"
                             "report " + kEvent + "/EtkinlikGoreviSlider/BarHolder/Percentage\n"
                             "click " + kEvent + "/EtkinlikSiralamaButton\n"
                             "wait-active /Canvas/EtkinlikSiralamasiPanel 5\n"
                             "wait-text " + kContent + "/EtkinlikSiralamasiSlot50/EtkinlikPuani 999 10\n"
                             "report " + kContent + "/EtkinlikSiralamasiSlot1/OyuncuAdi\n"
                             "report " + kContent + "/EtkinlikSiralamasiSlot1/EtkinlikPuani\n"
                             "report " + kContent + "/EtkinlikSiralamasiSlot3/OyuncuAdi\n"
                             "report " + kContent + "/EtkinlikSiralamasiSlot7/OyuncuAdi\n"
                             "report " + kContent + "/EtkinlikSiralamasiSlot50/OyuncuAdi\n"
                             "report " + kContent + "/EtkinlikSiralamasiSlot50/EtkinlikPuani\n"
                             "report " + kNewestLog + "\n"
                             "quit\n";
  const ClientRun run = e2e_client::run_client(server, tmp.path(), {"--headless", "--width", "1600", "--height", "900"}, script);
  ASSERT_EQ(run.exit_code, 0) << all(run);

  auto text = [&](const std::string& path) {
    const e2e_client::Report* r = run.last_report(path);
    return r ? r->text : "(no report of " + path + ")";
  };
  EXPECT_EQ(text("/Canvas/OyunIciPanel/AndroidSurumUi/WinMapText"), english("PoseidonHaritasi"));
  EXPECT_EQ(text(kEvent + "/LC4/EtkinlikKalanLC4"), english("Kalan") + "5");
  // The damage arrives a few seconds after the sign-in (whenever the machine gets there, so no
  // report before it is timed): tier 1 unlocked, tier 2 not.
  ASSERT_TRUE(run.last_report(kEvent + "/Kademe1/EtkinlikOdulleriOdul1Text")) << all(run);
  EXPECT_TRUE(run.last_report(kEvent + "/Kademe1/EtkinlikOdulleriOdul1Text")->active);
  EXPECT_FALSE(run.last_report(kEvent + "/Kademe2/EtkinlikOdulleriOdul2Text")->active);
  EXPECT_EQ(text(kEvent + "/EtkinlikGoreviSlider/BarHolder/Percentage"), "250,000,000 / 500,000,000");

  EXPECT_EQ(text(kContent + "/EtkinlikSiralamasiSlot1/OyuncuAdi"), "Barbaros");
  EXPECT_EQ(text(kContent + "/EtkinlikSiralamasiSlot1/EtkinlikPuani"), "3T");
  EXPECT_EQ(text(kContent + "/EtkinlikSiralamasiSlot3/OyuncuAdi"), "<b>kalin</b>");
  EXPECT_EQ(text(kContent + "/EtkinlikSiralamasiSlot7/OyuncuAdi"), "baronavcisi");
  EXPECT_EQ(text(kContent + "/EtkinlikSiralamasiSlot50/OyuncuAdi"), "Kefken");
  EXPECT_EQ(text(kContent + "/EtkinlikSiralamasiSlot50/EtkinlikPuani"), "999");
  // The event ship's kill, sent with the damage, is in the log book.
  EXPECT_EQ(text(kNewestLog), english("EtkinlikGemisi") + english("SistemGemisiBatirdin") + " 500 EXP 7 " +
                                  english("InciKazandin") + " 25 " + english("EtkinlikOzu") + " " + english("OdulKazan"));
}

}  // namespace
