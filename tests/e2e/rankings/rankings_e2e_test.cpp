// Rankings and moderation end to end, over TLS with three clients: the moderator "limanreisi"
// marks "yolcu" for bot watch (the marker shows on the moderator's screen) and bans "gemici" for
// 7 days (gemici sees the ban line and its client quits; the others see the announcement; the
// moderator gets the notice); yolcu, without a fleet, sees the fleet ranking with "1.5K" in the
// fleet panel and the player ranking with the own line; gemici then cannot sign in again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"

namespace {

using e2e_client::english;
using e2e_client::sign_in_script;

const std::string kMenu = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari";
const std::string kChat = "/SohbetCanvas/Chat";
// The chat text that all three scripts wait on and report; it gathers the messages of the whole
// run, so the checks search it for a fragment instead of comparing it whole.
const std::string kGlobal = kChat + "/Panel/windowsGlobalChat/WindowschatView/WindowscontentTransform";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";
const std::string kAdmin = "/AdminCanvas/AdminPanel";
const std::string kAction = kAdmin + "/OyuncuYonetimPaneli";
// The parent of the fleet rows. A row is addressed as FiloSiralamaSatiri plus its index from 0,
// with the children Ad and TecrupePuani.
const std::string kFleetRows =
    "/FiloCanvas/FiloPanel/FiloAna/FiloKurulacakKisim/FiloBaslangic/FiloSiralamaListesi/Viewport/FiloSiralamasicontent";
const std::string kRanking = "/SiralamaCanvas/SiralamaPanel/NormalSiralama";
const std::string kRows = kRanking + "/SiralamaListesi/Viewport/MenuSiralamacontent";

// Opens the chat in two steps, each waiting for its result before the script goes on: the menu
// button brings up the chat canvas, then ChatButton its panel. The returned text ends in a
// newline, so further script lines can be appended directly.
std::string open_chat() {
  return "click " + kMenu + "/SohbetButton\nwait-active " + kChat + "\nclick " + kChat + "/ChatButton\nwait-active " + kChat +
         "/Panel\n";
}

// The text may hold spaces, as in "gemici Banned", with the limit of 120 as the last word of the
// line. The limit is generous because the awaited text often depends on how far another client's
// script has come.
std::string wait_text(const std::string& path, const std::string& text) { return "wait-text " + path + " " + text + " 120\n"; }

// The action of the drop-down's option `option` on the player `id`, and the notice it answers.
std::string act(const std::string& id, int option, const std::string& days = "") {
  // The drop-down must be open before its entry can be clicked, and the entry is picked by number:
  // option 3 becomes "/AdminCanvas/Dropdown List/Item 3".
  std::string s = "type " + kAction + "/IslemYapilacakOyuncuId " + id + "\n"
                  "click " + kAction + "/YapilacakIslemDropDown\n"
                  "click /AdminCanvas/Dropdown List/Item " + std::to_string(option) + "\n"
                  "click " + kAction + "/IslemYapButton\n";
  // A ban needs two presses of the same button: the first brings up the day field, the second
  // sends the action with the typed days. Without days the single press above is enough.
  if (!days.empty())
    s += "wait-active " + kAction + "/BanlanacakGunSayisiInptField 5\n"
         "type " + kAction + "/BanlanacakGunSayisiInptField " + days + "\n"
         "click " + kAction + "/IslemYapButton\n";
  // The notice is closed and seen to be gone before the script goes on; otherwise the wait of a
  // following act() could be met by the notice of the previous one.
  return s + "wait-active " + kNotice + " 30\nreport " + kNotice + "/MesajText\nclick " + kNotice +
         "/TamamButton\nwait-inactive " + kNotice + "\n";
}

TEST(RankingsEndToEnd, ABanAMarkTheRankingsAndTheFleetRankingOfAFleetlessPlayer) {
  test_support::TempFolder tmp{"naval-e2e-rankings"};
  e2e::ServerProcess server(tmp.path());
  ASSERT_TRUE(server.ok());
  // Both targets must be in the moderator's scene before anything is done to them. The marker on
  // yolcu is reported before the ban starts, and the closing wait checks that gemici's object
  // disappears from this client.
  const std::string moderator =
      sign_in_script("limanreisi", "fener1453") +
      "wait-active /gemici 60\nwait-active /yolcu 60\n"
      "wait-active /AdminCanvas/AdminPanelAcButton 20\n"
      "click /AdminCanvas/AdminPanelAcButton\n"
      "click " + kAdmin + "/OyuncuSekmesi\n" + act("1007", 3) +
      "wait-active /yolcu/OyuncuCanvas/BotTakip 20\n"
      "report /yolcu/OyuncuCanvas/BotTakip\n"
      "wait 4\n" + act("1008", 1, "7") +
      "click " + kAdmin + "/Kapat\n" + open_chat() + wait_text(kGlobal, "gemici Banned") +
      "report " + kGlobal + "\nwait-inactive /gemici 30\nquit\n";
  // The report stands before the long wait because the ban ends this client; lines after that
  // point are not expected to run.
  const std::string banned = sign_in_script("gemici", "demir1923") + open_chat() + wait_text(kGlobal, "yasaklandınız") +
                             "report " + kGlobal + "\nwait 60\nquit\n";
  // Each list is read only after a wait on a value in it: "1.5K" in fleet row 2, the name in the
  // own line, and "100" in player row 99. Row 0 is therefore read from a filled list. The chat
  // comes last, and its wait covers a ban that happens later than this script gets there.
  const std::string fleetless = sign_in_script("yolcu", "pusula77") +
                                "click " + kMenu + "/FiloButton\n" + wait_text(kFleetRows + "/FiloSiralamaSatiri2/TecrupePuani", "1.5K") +
                                "report " + kFleetRows + "/FiloSiralamaSatiri0/Ad\n"
                                "report " + kFleetRows + "/FiloSiralamaSatiri0/TecrupePuani\n"
                                "report " + kFleetRows + "/FiloSiralamaSatiri2/Ad\n"
                                "report " + kFleetRows + "/FiloSiralamaSatiri2/TecrupePuani\n"
                                "click /FiloCanvas/FiloPanel/Kapat\n"
                                "click " + kMenu + "/RutbeButton\n"
                                "wait-active /RankCanvas/RutbeSiralamsi 10\n"
                                "click /RankCanvas/RutbeSiralamsi/GenelSiralamaAcButton\n" +
                                wait_text(kRanking + "/KendiSiram/kullaniciSiralamaadiText", "yolcu") +
                                wait_text(kRows + "/SiralamaSatiri99/Sira", "100") +
                                "report " + kRanking + "/KendiSiram/kullaniciSiralamaText\n"
                                "report " + kRows + "/SiralamaSatiri0/Ad\n"
                                "report " + kRows + "/SiralamaSatiri99/Sira\n"
                                "click /SiralamaCanvas/SiralamaPanel/Kapat\n" + open_chat() +
                                wait_text(kGlobal, "gemici Banned") + "report " + kGlobal + "\nquit\n";
  // The three must run at the same time, since the moderator's script waits for the other two
  // players to appear. Results are taken by index in the order of the scripts.
  const std::vector<e2e_client::ClientRun> runs = e2e_client::run_clients(server, tmp.path(), {moderator, banned, fleetless});
  auto all = [](const e2e_client::ClientRun& r) {
    std::string s;
    for (const auto& l : r.lines) s += l + "\n";
    return s;
  };
  // A path without a report gives a placeholder naming it, so a failed comparison shows which one
  // was absent. With several reports of a path the last one counts: for the moderator's notice
  // that is the one after the ban.
  auto text = [](const e2e_client::ClientRun& r, const std::string& path) {
    const e2e_client::Report* rep = r.last_report(path);
    return rep ? rep->text : "(no report " + path + ")";
  };
  // The names are references into runs, not copies.
  const auto& [mod, ban, yolcu] = std::tie(runs[0], runs[1], runs[2]);
  // Adds the full output of all three clients to any failure from here to the end of the test.
  SCOPED_TRACE("moderator:\n" + all(mod) + "banned:\n" + all(ban) + "fleetless:\n" + all(yolcu));

  // The moderator: two notices, the marker over yolcu, the announcement.
  EXPECT_EQ(text(mod, kNotice + "/MesajText"), "Oyuncuya işlem yapıldı");
  ASSERT_NE(mod.last_report("/yolcu/OyuncuCanvas/BotTakip"), nullptr);
  EXPECT_TRUE(mod.last_report("/yolcu/OyuncuCanvas/BotTakip")->active);
  // The script waited only for "gemici Banned"; this also checks the colour tags around it.
  EXPECT_NE(text(mod, kGlobal).find("<color=red> gemici Banned </color>"), std::string::npos) << text(mod, kGlobal);
  // The banned player: its own line; its client ended before its script did.
  EXPECT_NE(text(ban, kGlobal).find("Sunucu tarafından yasaklandınız açılış tarihi: "), std::string::npos);
  // One report line shows that the client was still running when the ban line had reached its
  // chat.
  EXPECT_EQ(e2e_client::count_starting(ban.lines, "report " + kGlobal), 1);
  // The fleetless player: the fleet ranking, the rankings with the own line, the announcement.
  EXPECT_EQ(text(yolcu, kFleetRows + "/FiloSiralamaSatiri0/Ad"), "Deniz Kurtlari   (DNZ)");
  EXPECT_EQ(text(yolcu, kFleetRows + "/FiloSiralamaSatiri0/TecrupePuani"), "3T");
  EXPECT_EQ(text(yolcu, kFleetRows + "/FiloSiralamaSatiri2/Ad"), "Fener Korsanlari   (FNR)");
  EXPECT_EQ(text(yolcu, kFleetRows + "/FiloSiralamaSatiri2/TecrupePuani"), "1.5K");
  // Row names count from 0 and the shown rank from 1, so row 99 shows "100".
  EXPECT_EQ(text(yolcu, kRows + "/SiralamaSatiri99/Sira"), "100");
  EXPECT_NE(text(yolcu, kRanking + "/KendiSiram/kullaniciSiralamaText"), "");
  EXPECT_NE(text(yolcu, kGlobal).find("<color=red> gemici Banned </color>"), std::string::npos);

  // The banned account cannot sign in again: the login page stays.
  std::filesystem::create_directories(tmp / "again");
  // The same server is still running, so it knows the ban. The new folder holds no earlier
  // settings, so the agreement appears again and has to be accepted first. After the click the
  // script waits a fixed time, as a refused sign-in opens no game screen to wait for.
  const e2e_client::ClientRun again = e2e_client::run_client(
      server, tmp / "again", {"--headless", "--width", "1600", "--height", "900"},
      "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 15\n"
      "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
      "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField gemici\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField demir1923\n"
      "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
      "wait 4\n"
      "report /LoginCanvas/GirisYapPanel\n"
      "report /Canvas/OyunIciPanel\nquit\n");
  // Unlike the ban during play, a refused sign-in must leave the client running until its own quit
  // line.
  ASSERT_EQ(again.exit_code, 0) << all(again);
  ASSERT_NE(again.last_report("/LoginCanvas/GirisYapPanel"), nullptr);
  EXPECT_TRUE(again.last_report("/LoginCanvas/GirisYapPanel")->active);
  // Checked along with the login page, so that a game screen opened behind it would also fail the
  // test.
  EXPECT_FALSE(again.last_report("/Canvas/OyunIciPanel")->active);
}

}  // namespace
