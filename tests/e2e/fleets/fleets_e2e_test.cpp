// A day in a fleet end to end, over TLS with three clients: the fleetless "yolcu" finds the fleet
// DNZ and applies, its leader "kaptan" accepts and promotes the new member, the member donates,
// the leader declares war on the fleet "<b>" of "lostromo", the third client, whose name plates
// follow it all, and the member leaves. Each client runs a script; the test watches the server's request lines and leaves cue
// files that the scripts wait for, so that each step happens after the one it needs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/res/resources.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace {

namespace fs = std::filesystem;

using e2e_client::english;

const std::string kPanel = "/FiloCanvas/FiloPanel";
const std::string kIci = kPanel + "/FiloAna/FiloIci";
const std::string kGenel = kIci + "/FiloiciGenel";
const std::string kUyeler = kIci + "/FiloiciUyeler";
const std::string kMembers = kUyeler + "/FiloUyeListesi/Viewport/FiloiciUyelercontent";
const std::string kApplications = kUyeler + "/FiloBasvuruListesi/Viewport/FiloiciBasvurularcontent";
const std::string kDiplomacy = kIci + "/FiloIciDiplomasi";
const std::string kStart = kPanel + "/FiloAna/FiloKurulacakKisim/FiloBaslangic";
const std::string kSearch = kPanel + "/FiloAna/FiloKurulacakKisim/FiloArama";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";
const std::string kDailyLogin = "/QuestCanvas/GunlukGirisOduluSayfasi";
const std::string kFleetButton = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/FiloButton";

std::string sign_in(const std::string& name, const std::string& password) {
  return "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 60\n"
         "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
         "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel\n"
         "wait 1.5\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField " + name + "\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + password + "\n"
         "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
         "wait-active /Canvas/OyunIciPanel 60\n"
         // The daily login page greets every sign-in; closed, it leaves the sea to the fleet panel.
         "wait-active " + kDailyLogin + " 20\n"
         "click " + kDailyLogin + "/Kapat\n"
         "wait-inactive " + kDailyLogin + "\n"
         "wait 0.5\n";
}

// One client's lines and reports.
struct ClientRun {
  std::vector<std::string> lines;
  std::vector<e2e_client::Report> reports;
  int exit_code = -1;
  // The text of the nth report on path, in the order reported.
  std::string text(const std::string& path, size_t nth = 0) const {
    for (const auto& r : reports)
      if (r.path == path && nth-- == 0) return r.text;
    return "(no report " + path + ")";
  }
  std::vector<bool> shown(const std::string& path) const {
    std::vector<bool> out;
    for (const auto& r : reports)
      if (r.path == path) out.push_back(r.active);
    return out;
  }
  bool missing(const std::string& path) const {
    for (const auto& l : lines)
      if (l == "report " + path + " missing") return true;
    return false;
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
};

class FleetsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<e2e_client::ServerProcess>(tmp.path());
    ASSERT_TRUE(server->ok());
    fs::create_directories(tmp / "cues");
  }

  std::string cue(const std::string& name) const { return (tmp / "cues" / name).string(); }
  std::string wait_for(const std::string& name) const { return "wait-file " + cue(name) + " 120\n"; }

  // Starts a client with its own settings folder and script.
  void start(const std::string& who, const std::string& script) {
    const fs::path file = tmp / (who + ".txt");
    std::ofstream(file) << script << "quit\n";
    ::setenv("XDG_CONFIG_HOME", (tmp / ("config-" + who)).c_str(), 1);
    clients[who] = std::make_unique<e2e::ChildProcess>(
        std::vector<std::string>{NAVAL_CLIENT_PATH, "--headless", "--width", "1600", "--height", "900", "--host",
                                 "127.0.0.1", "--port", std::to_string(server->port), "--ca-file", server->ca_file,
                                 "--script", file.string()});
  }

  // Reads every process's output until each client has ended, leaving the cue for
  // each step once the server has seen the request it follows (then, after a moment for the
  // server's answers to arrive).
  void play(const std::vector<std::pair<std::string, std::string>>& cues_after_request) {
    // The requests seen so far in the order of the cues, and when each cue is due.
    size_t seen = 0, left = 0;
    std::vector<std::chrono::steady_clock::time_point> due;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < until) {
      while (auto line = server->process->read_line(0.05)) {
        server_lines.push_back(*line);
        if (seen < cues_after_request.size() && line->rfind(cues_after_request[seen].first, 0) == 0) {
          due.push_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(700));
          ++seen;
        }
      }
      for (; left < seen && std::chrono::steady_clock::now() >= due[left]; ++left)
        std::ofstream(cue(cues_after_request[left].second)) << "go\n";
      bool all_done = true;
      for (auto& [who, c] : clients) {
        const bool ended = c->exited();  // then what it wrote is all in the pipe
        while (auto line = c->read_line(0.01)) {
          if (auto r = e2e_client::parse_report(*line)) runs[who].reports.push_back(std::move(*r));
          runs[who].lines.push_back(*line);
        }
        all_done &= ended;
      }
      if (all_done) break;
    }
    for (auto& [who, c] : clients) {
      runs[who].exit_code = c->stop();
      if (std::getenv("NAVAL_E2E_VERBOSE")) std::printf("---- %s\n%s", who.c_str(), runs[who].all().c_str());
    }
  }

  // Reads the server's lines until one starts so (kept with the others), for up to a minute.
  bool server_says(const std::string& start) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until)
      if (auto line = server->process->read_line(0.1)) {
        server_lines.push_back(*line);
        if (line->rfind(start, 0) == 0) return true;
      }
    return false;
  }

  int requests(const std::string& start) const {
    int n = 0;
    for (const auto& l : server_lines) n += l.rfind("request " + start, 0) == 0;
    return n;
  }

  // The day: each client's script and the cues between them.
  void a_day_in_the_fleet() {
    // The third client: the name plates it draws of the others. A request of its own after each
    // look tells the test that it has looked (its members tab; a neutral mark with no fleet named,
    // which the server refuses).
    start("lostromo", sign_in("lostromo", "halat2024") + wait_for("joined") + "wait 1\n"
                          "report /yolcu/OyuncuRutbe/OyuncuAdi\n" + wait_for("war") + "wait 1\n"
                          "report /kaptan/OyuncuRutbe/OyuncuAdi\n"
                          "report /yolcu/OyuncuRutbe/OyuncuAdi\n"
                          "click " + kFleetButton + "\n"
                          "wait-active " + kGenel + "\n"
                          "click " + kIci + "/FiloUyelerButton\n" + wait_for("left") + "wait 1\n"
                          "report /yolcu/OyuncuRutbe/OyuncuAdi\n"
                          "report /lostromo/OyuncuRutbe/OyuncuAdi\n"
                          "click " + kIci + "/DiplomasiButton\n"
                          "click " + kDiplomacy + "/TarafsizOlButton\n" + wait_for("end"));
    // Signed in first, it sees the others sign in: their names reach its copies of their ships as
    // changes, which name the ships' objects.
    ASSERT_TRUE(server_says("request KullaniciGiris \"lostromo\""));
    const std::string tamam = "click " + kNotice + "/TamamButton\nwait-inactive " + kNotice + "\n";
    start("yolcu", sign_in("yolcu", "pusula77") +
                       "click " + kFleetButton + "\n"
                       "wait-active " + kStart + "\n"
                       "click " + kStart + "/FiloAramayaGecButton\n"
                       "wait-active " + kSearch + "\n"
                       "type " + kSearch + "/FiloAraKisaAdi DNZ\n"
                       "click " + kSearch + "/FiloAraButtonObje\n"
                       "wait-active " + kSearch + "/FiloAramaListesi/Viewport/FiloArananFilolar/FiloAramaSatiri0/Katilbutton\n"
                       "report " + kSearch + "/FiloAramaListesi/Viewport/FiloArananFilolar/FiloAramaSatiri0/FiloKisaAd\n"
                       "click " + kSearch + "/FiloAramaListesi/Viewport/FiloArananFilolar/FiloAramaSatiri0/Katilbutton\n"
                       "wait-active " + kNotice + "\n"
                       "report " + kNotice + "/MesajText\n" + tamam + wait_for("joined") +
                       "click " + kFleetButton + "\n"
                       "wait-active " + kGenel + "\n"
                       "report " + kIci + "/FiloIciFiloAdTXT\n"
                       "report " + kGenel + "/FiloKasasiAltinTxt\n" + wait_for("promoted") +
                       "type " + kGenel + "/FiloyaBagisAltinInputField 300\n"
                       "click " + kGenel + "/BagisYapButton\n"
                       "wait-active " + kNotice + "\n"
                       "report " + kNotice + "/MesajText\n" + tamam +
                       "wait 1\n"
                       "report " + kGenel + "/FiloKasasiAltinTxt\n" + wait_for("war") +
                       "wait-active " + kNotice + "\n"
                       "report " + kNotice + "/MesajText\n" + tamam + wait_for("watched") +
                       "click " + kGenel + "/FilodanCikButton\n"
                       "wait-inactive " + kPanel + "/FiloAna\n"
                       "report " + kPanel + "/FiloAna\n" + wait_for("end"));
    start("kaptan", sign_in("kaptan", "denizci42") +
                        "click " + kFleetButton + "\n"
                        "wait-active " + kGenel + "\n"
                        "report " + kGenel + "/FiloKasasiAltinTxt\n" + wait_for("applied") +
                        "click " + kIci + "/FiloUyelerButton\n"
                        "wait-active " + kApplications + "/FiloBasvuruSatiri0/KabulButton\n"
                        "report " + kApplications + "/FiloBasvuruSatiri0/OyuncuAdi\n"
                        "click " + kApplications + "/FiloBasvuruSatiri0/KabulButton\n"
                        "wait-active " + kMembers + "/FiloUyeSatiri2/Yetki\n"
                        "report " + kMembers + "/FiloUyeSatiri2/OyuncuAdi\n"
                        "report " + kMembers + "/FiloUyeSatiri2/Yetki/Label\n"
                        "click " + kMembers + "/FiloUyeSatiri2/Yetki\n"
                        "wait-active /FiloCanvas/Dropdown List/Item 2 10\n"
                        "click /FiloCanvas/Dropdown List/Item 2\n" + wait_for("promoted") +
                        "report " + kMembers + "/FiloUyeSatiri2/Yetki/Label\n" + wait_for("donated") +
                        "click " + kIci + "/FiloGenelGorunumButton\n"
                        "report " + kGenel + "/FiloKasasiAltinTxt\n"
                        "click " + kIci + "/DiplomasiButton\n"
                        "type " + kDiplomacy + "/savasAcilacakFilonunKisaltmasi <b>\n"
                        "click " + kDiplomacy + "/DusmanOlButton\n"
                        "wait-active " + kNotice + "\n"
                        "report " + kNotice + "/BaslikText\n"
                        "report " + kNotice + "/MesajText\n"
                        "wait-active " + kDiplomacy + "/DusmanFiloListesi/Viewport/DusmanFilolarContent/DusmanFiloSatiri0\n"
                        "report " + kDiplomacy + "/DusmanFiloListesi/Viewport/DusmanFilolarContent/DusmanFiloSatiri0/FiloAdi\n" +
                        tamam + wait_for("left") +
                        "click " + kIci + "/FiloUyelerButton\n"
                        "wait-inactive " + kMembers + "/FiloUyeSatiri2\n"
                        "report " + kMembers + "/FiloUyeSatiri1/OyuncuAdi\n" + wait_for("end"));
    play({{"request FiloBasvuruAtmaIstegiYolla", "applied"},
          {"request FiloyaBasvuranOyuncuyuFiloyaEkle", "joined"},
          {"request YetkiVer", "promoted"},
          {"request FiloyaBagisYap", "donated"},
          {"request FiloyaSavasAc", "war"},
          {"request FiloBasvurulariniGoster", "watched"},
          {"request FilodanCikma", "left"},
          {"request FiloyuTarafsizOlarakIsaretle", "end"}});
  }

  test_support::TempFolder tmp{"naval-e2e-fleets"};
  std::unique_ptr<e2e_client::ServerProcess> server;
  std::map<std::string, std::unique_ptr<e2e::ChildProcess>> clients;
  std::map<std::string, ClientRun> runs;
  std::vector<std::string> server_lines;
};

TEST_F(FleetsEndToEnd, ApplyAcceptPromoteDonateDeclareWarAndLeaveWithTheTagsOnAThirdClient) {
  a_day_in_the_fleet();
  const ClientRun& yolcu = runs["yolcu"];
  const ClientRun& kaptan = runs["kaptan"];
  ASSERT_EQ(yolcu.exit_code, 0) << yolcu.all();
  ASSERT_EQ(kaptan.exit_code, 0) << kaptan.all();
  ASSERT_EQ(runs["lostromo"].exit_code, 0) << runs["lostromo"].all();

  // The search found DNZ; the application went out and was answered.
  EXPECT_EQ(yolcu.text(kSearch + "/FiloAramaListesi/Viewport/FiloArananFilolar/FiloAramaSatiri0/FiloKisaAd"), "DNZ");
  EXPECT_EQ(yolcu.text(kNotice + "/MesajText", 0), english("sistembildirimfilobasvurubasariliaciklama"));
  // The leader saw the application and accepted it; the new member is the third row, a member.
  EXPECT_EQ(kaptan.text(kApplications + "/FiloBasvuruSatiri0/OyuncuAdi"), "yolcu");
  EXPECT_EQ(kaptan.text(kMembers + "/FiloUyeSatiri2/OyuncuAdi"), "yolcu");
  EXPECT_EQ(kaptan.text(kMembers + "/FiloUyeSatiri2/Yetki/Label", 0), "Korsan");
  // One choice, one role request; the server's fresh list shows the officer.
  EXPECT_EQ(requests("YetkiVer"), 1);
  EXPECT_EQ(requests("YetkiVer 2 \"yolcu\""), 1);
  EXPECT_EQ(kaptan.text(kMembers + "/FiloUyeSatiri2/Yetki/Label", 1), "Subay");
  // The donation: the member's and the leader's treasury show it.
  EXPECT_EQ(yolcu.text(kGenel + "/FiloKasasiAltinTxt", 0), "5000");
  EXPECT_EQ(yolcu.text(kNotice + "/MesajText", 1), english("sistembildirimbagisbasariliaciklama"));
  EXPECT_EQ(yolcu.text(kGenel + "/FiloKasasiAltinTxt", 1), "5300");
  EXPECT_EQ(kaptan.text(kGenel + "/FiloKasasiAltinTxt", 0), "5000");
  EXPECT_EQ(kaptan.text(kGenel + "/FiloKasasiAltinTxt", 1), "5300");
  EXPECT_EQ(requests("FiloyaBagisYap 300 0"), 1);
  // War: the notice on both members' clients, the "<b>" tag literally, the enemy list.
  EXPECT_EQ(kaptan.text(kNotice + "/BaslikText"), "Diplomasi");
  EXPECT_EQ(kaptan.text(kNotice + "/MesajText"), "<b> filosuna savaş açıldı");
  EXPECT_EQ(yolcu.text(kNotice + "/MesajText", 2), "<b> filosuna savaş açıldı");
  EXPECT_EQ(kaptan.text(kDiplomacy + "/DusmanFiloListesi/Viewport/DusmanFilolarContent/DusmanFiloSatiri0/FiloAdi"), "<b>");
  // The member left: its fleet view closed, and the leader's list holds two members again.
  EXPECT_EQ(yolcu.shown(kPanel + "/FiloAna"), std::vector<bool>{false});
  EXPECT_EQ(kaptan.text(kMembers + "/FiloUyeSatiri1/OyuncuAdi"), "gemici");

  // The third client's name plates: the new member's tag, neutral to lostromo's fleet; red for
  // both DNZ ships after the war; no tag once the member left; lostromo's own tag, made safe for
  // rich text, shows as text and opens no bold.
  const ClientRun& lostromo = runs["lostromo"];
  const std::string yolcu_plate = "/yolcu/OyuncuRutbe/OyuncuAdi", kaptan_plate = "/kaptan/OyuncuRutbe/OyuncuAdi";
  EXPECT_NE(lostromo.text(yolcu_plate, 0).find("<color=#ffff00>[DNZ]</color>yolcu"), std::string::npos) << lostromo.all();
  EXPECT_NE(lostromo.text(kaptan_plate, 0).find("<color=#fc0303>[DNZ]</color>kaptan"), std::string::npos);
  EXPECT_NE(lostromo.text(yolcu_plate, 1).find("<color=#fc0303>[DNZ]</color>yolcu"), std::string::npos);
  EXPECT_EQ(lostromo.text(yolcu_plate, 2).find('['), std::string::npos) << lostromo.text(yolcu_plate, 2);
  EXPECT_NE(lostromo.text("/lostromo/OyuncuRutbe/OyuncuAdi").find("[&lt;b&gt;]"), std::string::npos);
  // The title of the new member's fleet view, from its ship's name plate.
  EXPECT_EQ(yolcu.text(kIci + "/FiloIciFiloAdTXT"), "Deniz Kurtlari [DNZ]");
}

}  // namespace
