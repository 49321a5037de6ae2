// Quests end to end: the local server with the demo world and naval-client --headless as two
// processes over TLS on loopback. A level-6 sign-in shows the login day's line and page; quest 4
// is accepted from the panel, the server's progress timer fills it, the claim is rewarded and its
// entry leaves the list, and a new day's renewal brings it back. What the client shows is read
// from its script reports, what the server received and paid from its printed lines.

#include <gtest/gtest.h>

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
using e2e_client::ServerProcess;

const std::string kPage = "/QuestCanvas/GunlukGirisOduluSayfasi";
const std::string kPanel = "/QuestCanvas/SH1GunlukGorevlerPanel";
const std::string kEntry = kPanel + "/GorevListesi/GunlukBaronaHasarverGorevi";
const std::string kPane = kPanel + "/GorevAciklamaAlani";
const std::string kQuestBox = "/Canvas/OyunIciPanel/AndroidSurumUi/GorevlerObjesi";
const std::string kNewestLog = "/Canvas/SeyirDefteriPanel/SeyirDefteriContent/Satir1/Icerik";

// The English text of a key, as the client shows it.
using e2e_client::english;

// Every line the server printed so far (it keeps running).
std::vector<std::string> server_lines(ServerProcess& server) {
  std::vector<std::string> lines;
  while (auto line = server.process->read_line(1)) lines.push_back(*line);
  return lines;
}

// The place of the first line at or after `from` that starts with `start`, or -1.
int find_line(const std::vector<std::string>& lines, const std::string& start, int from = 0) {
  for (size_t i = size_t(from); i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return int(i);
  return -1;
}

TEST(QuestsEndToEnd, ALevel6PlayerFillsAndClaimsQuest4AndTheNextDayBringsItBack) {
  test_support::TempFolder folder{"naval-e2e-quests"};
  ServerProcess server(folder.path(), {"quests.progress_step_seconds=1", "quests.progress_step=10", "quests.day_seconds=5"});
  ASSERT_TRUE(server.ok());
  const std::string script =
      "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
      "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
      "wait-active /Player 20\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField dumenci\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField pusula66\n"
      "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
      "wait-active /Canvas/OyunIciPanel 20\n"
      "wait-active " + kPage + " 5\n"
      "report " + kPage + "\n"
      "report " + kPage + "/SagAlan/Content/Gun12/KilitKaranligi\n"
      "report " + kPage + "/SagAlan/Content/Gun13/KilitKaranligi\n"
      "report " + kNewestLog + "\n"
      "click " + kPage + "/Kapat\n"
      "click " + kQuestBox + "\n"
      "wait-active " + kEntry + " 5\n"
      "click " + kEntry + "\n"
      "wait-active " + kPane + "/GoreviKabulEtButton 5\n"
      "click " + kPane + "/GoreviKabulEtButton\n"
      "wait-active " + kPane + "/GoreviIptalEtButton 10\n"
      "wait-active " + kPane + "/GorevOdulunuAlButton 20\n"
      "report " + kQuestBox + "/OyunIciGorevMiniAciklamaText\n"
      "click " + kPane + "/GorevOdulunuAlButton\n"
      "wait-inactive " + kEntry + " 10\n"
      "report " + kEntry + "\n"
      "report " + kNewestLog + "\n"
      "# a new day starts within five seconds; the list shows it when it is drawn again\n"
      "wait 7\n"
      "click " + kQuestBox + "\n"
      "wait-active " + kEntry + " 5\n"
      "report " + kEntry + "\n";
  const ClientRun run = e2e_client::run_client(server, folder.path(),
                                               {"--headless", "--width", "1600", "--height", "900"}, script);
  ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);

  // The reports, in the order the script made them.
  std::vector<const Report*> page, entry, log;
  for (const Report& r : run.reports) {
    if (r.path == kPage) page.push_back(&r);
    if (r.path == kEntry) entry.push_back(&r);
    if (r.path == kNewestLog) log.push_back(&r);
  }
  ASSERT_EQ(page.size(), 1u);
  ASSERT_EQ(entry.size(), 2u);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(page[0]->active);
  EXPECT_FALSE(run.last_report(kPage + "/SagAlan/Content/Gun12/KilitKaranligi")->active);
  EXPECT_TRUE(run.last_report(kPage + "/SagAlan/Content/Gun13/KilitKaranligi")->active);
  EXPECT_EQ(log[0]->text, english("GunlukGirisOnIki"));
  EXPECT_EQ(run.last_report(kQuestBox + "/OyunIciGorevMiniAciklamaText")->text,
            "20.000.000 x " + english("gorevbaronhasarver") + "(20.000.000/20.000.000)");
  EXPECT_FALSE(entry[0]->active);
  EXPECT_EQ(log[1]->text, english("gorevbittiseyirOtuzBir"));
  EXPECT_TRUE(entry[1]->active);

  const std::vector<std::string> lines = server_lines(server);
  const int accept = find_line(lines, "request GoreviKabulEt 4");
  const int claim = find_line(lines, "request GorevOdulunuAl");
  ASSERT_GE(accept, 0) << testing::PrintToString(lines);
  ASSERT_GT(claim, accept) << testing::PrintToString(lines);
  EXPECT_GT(find_line(lines, "reward TargetSetBuyuKarisimi 300", claim), claim);
  EXPECT_GT(find_line(lines, "request GunlukGorevleriYenile", claim), claim);
}

}  // namespace
