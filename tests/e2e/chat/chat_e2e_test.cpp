// Chat end to end, over TLS with three clients: "kaptan" says hello on the global chat, which
// all three see; "gemici" clicks kaptan's name and whispers to him (only the two see it); kaptan
// writes to his fleet DNZ (gemici sees it, the server sends none to "lostromo", of another
// fleet); kaptan's over-ship text shows on lostromo's copy of his ship; lostromo, at level 1,
// gets the level notice. A bare client then forges a 151-unit message, which the server refuses.
// Each client runs a script; they wait for each other's lines with wait-text.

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
#include <thread>
#include <vector>

#include "model/call_registration.h"
#include "model/player.h"
#include "platform/res/resources.h"
#include "tests/e2e/bare_client.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace {

namespace fs = std::filesystem;
namespace net = platform::net;

using e2e::BareClient;

using e2e_client::english;

const std::string kHudChat = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/SohbetButton";
const std::string kChat = "/SohbetCanvas/Chat";
const std::string kPanel = kChat + "/Panel";
const std::string kBox = kPanel + "/WindowschatBox";
const std::string kGlobal = kPanel + "/windowsGlobalChat/WindowschatView/WindowscontentTransform";
const std::string kFleet = kPanel + "/windowsFiloChat/WindowsFilochatview/WindowsFilocontentTransform";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";
const std::string kDailyLogin = "/QuestCanvas/GunlukGirisOduluSayfasi";

std::string sign_in(const std::string& name, const std::string& password) {
  return "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 60\n"
         "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
         "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel\n"
         "wait 1.5\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField " + name + "\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + password + "\n"
         "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
         "wait-active /Canvas/OyunIciPanel 60\n"
         "wait-active " + kDailyLogin + " 20\n"
         "click " + kDailyLogin + "/Kapat\n"
         "wait-inactive " + kDailyLogin + "\n"
         // The HUD's chat button shows the chat; its own button opens the window on the global tab.
         "click " + kHudChat + "\n"
         "wait-active " + kChat + "\n"
         "click " + kChat + "/ChatButton\n"
         "wait-active " + kPanel + "\n";
}

std::string say(const std::string& text, const std::string& button = "GonderButton") {
  return "type " + kBox + " " + text + "\nclick " + kPanel + "/" + button + "\n";
}

std::string wait_text(const std::string& path, const std::string& text) { return "wait-text " + path + " " + text + " 120\n"; }

struct ClientRun {
  std::vector<std::string> lines;
  std::vector<e2e_client::Report> reports;
  int exit_code = -1;
  std::string text(const std::string& path, size_t nth = 0) const {
    for (const auto& r : reports)
      if (r.path == path && nth-- == 0) return r.text;
    return "(no report " + path + ")";
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
};

class ChatEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    model::register_calls();
    server = std::make_unique<e2e_client::ServerProcess>(tmp.path());
    ASSERT_TRUE(server->ok());
  }

  void start(const std::string& who, const std::string& script) {
    const fs::path file = tmp / (who + ".txt");
    std::ofstream(file) << script << "quit\n";
    ::setenv("XDG_CONFIG_HOME", (tmp / ("config-" + who)).c_str(), 1);
    clients[who] = std::make_unique<e2e::ChildProcess>(
        std::vector<std::string>{NAVAL_CLIENT_PATH, "--headless", "--width", "1600", "--height", "900", "--host",
                                 "127.0.0.1", "--port", std::to_string(server->port), "--ca-file", server->ca_file,
                                 "--script", file.string()});
  }

  void read_server(double timeout) {
    while (auto line = server->process->read_line(timeout)) {
      server_lines.push_back(*line);
      timeout = 0.01;
    }
  }

  bool server_says(const std::string& start) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until)
      if (auto line = server->process->read_line(0.1)) {
        server_lines.push_back(*line);
        if (line->rfind(start, 0) == 0) return true;
      }
    return false;
  }

  // Reads every process's output until each client has ended.
  void play() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < until) {
      read_server(0.05);
      bool all_done = true;
      for (auto& [who, c] : clients) {
        const bool ended = c->exited();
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
    read_server(0.5);
  }

  std::vector<std::string> lines_starting(const std::string& start) const {
    std::vector<std::string> out;
    for (const auto& l : server_lines)
      if (l.rfind(start, 0) == 0) out.push_back(l);
    return out;
  }

  test_support::TempFolder tmp{"naval-e2e-chat"};
  std::unique_ptr<e2e_client::ServerProcess> server;
  std::map<std::string, std::unique_ptr<e2e::ChildProcess>> clients;
  std::map<std::string, ClientRun> runs;
  std::vector<std::string> server_lines;
};

TEST_F(ChatEndToEnd, GlobalWhisperFleetOverShipLevelNoticeAndAForgedMessage) {
  const std::string ustten = "/kaptan/OyuncuCanvas/ustten";
  // lostromo, of the fleet "<b>" and at level 1: sees the global line and kaptan's over-ship
  // text, is refused with the level notice, and sees neither the whisper nor the fleet line.
  start("lostromo", sign_in("lostromo", "halat2024") + wait_text(kGlobal, "kaptan: selam herkes") +
                        say("ben de") +
                        "wait-active " + kNotice + " 20\n"
                        "report " + kNotice + "/MesajText\n"
                        "click " + kNotice + "/TamamButton\n" + wait_text(ustten, "ahoy") +
                        "report " + ustten + "\n"
                        "wait 2\n"
                        "report " + kGlobal + "\n"
                        "report " + kFleet + "\n");
  ASSERT_TRUE(server_says("request KullaniciGiris \"lostromo\""));
  ASSERT_TRUE(server_says("broadcast SistemSohbetUyariYolla"));
  // gemici, of DNZ: clicks kaptan's name, whispers, then reads the fleet tab.
  start("gemici", sign_in("gemici", "demir1923") + wait_text(kGlobal, "kaptan: selam herkes") +
                      "click-link " + kGlobal + " kaptan\n"
                      "report " + kBox + "\n"
                      "append " + kBox + "  gel buraya\n"
                      "click " + kPanel + "/GonderButton\n" + wait_text(kGlobal, "gemici -> kaptan: gel buraya") +
                      "click " + kPanel + "/FiloSohbetSekmesi\n" + wait_text(kFleet, "kaptan: filo toplansin") +
                      "report " + kFleet + "\n" + wait_text(ustten, "ahoy"));
  ASSERT_TRUE(server_says("request KullaniciGiris \"gemici\""));
  ASSERT_TRUE(server_says("broadcast SistemSohbetUyariYolla"));
  // kaptan, leader of DNZ, signs in last: everyone hears him.
  start("kaptan", sign_in("kaptan", "denizci42") + say("selam herkes") + wait_text(kGlobal, "kaptan: selam herkes") +
                      wait_text(kGlobal, "gemici -> kaptan: gel buraya") +
                      "report " + kGlobal + "\n"
                      "click " + kPanel + "/FiloSohbetSekmesi\n" + say("filo toplansin") + wait_text(kFleet, "kaptan: filo toplansin") +
                      "click " + kPanel + "/GenelSohbetSekmesi\n" + say("ahoy", "UsttenButton") + wait_text(ustten, "ahoy") +
                      "wait 3\n");
  play();
  for (const char* who : {"lostromo", "gemici", "kaptan"}) ASSERT_EQ(runs[who].exit_code, 0) << who << "\n" << runs[who].all();
  const ClientRun& lostromo = runs["lostromo"];
  const ClientRun& gemici = runs["gemici"];
  const ClientRun& kaptan = runs["kaptan"];

  // The global line reached all three (their scripts waited for it); the server sent it to all.
  EXPECT_EQ(lines_starting("broadcast oyuncularadonensohbetveri"),
            std::vector<std::string>{"broadcast oyuncularadonensohbetveri to lostromo gemici kaptan"});
  // The name click gave the whisper prefix; the whisper went to its two players only.
  EXPECT_EQ(gemici.text(kBox), "/w kaptan");
  EXPECT_EQ(lines_starting("request SendMessageGlobal \"/w kaptan gel buraya\"").size(), 1u);
  EXPECT_EQ(lines_starting("broadcast OzelMesajYolla"), std::vector<std::string>{"broadcast OzelMesajYolla to gemici kaptan"});
  EXPECT_NE(kaptan.text(kGlobal).find("<color=green><b>" + english("OzelMesaj") + "</b> gemici -> kaptan: gel buraya</color>"),
            std::string::npos);
  // The fleet line: on the fleet's two clients only.
  EXPECT_EQ(lines_starting("broadcast Filodandonensohbetveri"),
            std::vector<std::string>{"broadcast Filodandonensohbetveri to gemici kaptan"});
  EXPECT_EQ(gemici.text(kFleet), "kaptan: filo toplansin");
  EXPECT_EQ(lostromo.text(kFleet), "");
  EXPECT_EQ(lostromo.text(kGlobal).find("gel buraya"), std::string::npos);
  EXPECT_NE(lostromo.text(kGlobal).find("<link=kaptan>[ID:1001] <color=yellow>[DNZ]</color> kaptan: selam herkes</link>"),
            std::string::npos)
      << lostromo.text(kGlobal);
  // The sign-in lines, lostromo's fleet tag made safe.
  EXPECT_NE(lostromo.text(kGlobal).find("<color=#ffff00>[&lt;b&gt;]</color>lostromo: oyuna katıldı"), std::string::npos);
  // The over-ship text on another client's copy of kaptan's ship; the level notice.
  EXPECT_EQ(lostromo.text(ustten), "ahoy");
  EXPECT_EQ(lostromo.text(kNotice + "/MesajText"), english("sistembilidrimaciklamasohbetyetersiz"));
  EXPECT_EQ(lines_starting("request SendMessageGlobal \"ben de\"").size(), 1u);

  // A forged message of 151 units from a bare client: the server refuses it and sends nothing.
  BareClient forger(server->ca_file, static_cast<uint16_t>(server->port));
  ASSERT_TRUE(forger.run([&] { return forger.me() != nullptr; }));
  forger.me()->KullaniciGiris("yolcu", "pusula77", "0.1v");
  ASSERT_TRUE(forger.run([&] { return forger.me()->OyunaGirisYapildimi; }));
  forger.me()->SendMessageGlobal(std::string(151, 'x'));
  forger.me()->SendMessageGlobal("kisa");
  forger.run([] { return false; }, 1.5);
  read_server(1);
  ASSERT_EQ(lines_starting("request SendMessageGlobal \"x").size(), 1u);
  EXPECT_EQ(lines_starting("broadcast oyuncularadonensohbetveri").size(), 2u);  // kaptan's and the short one
  EXPECT_EQ(lines_starting("broadcast oyuncularadonensohbetveri").back(), "broadcast oyuncularadonensohbetveri to yolcu");
}

}  // namespace
