// The road into the sea end to end: the local server with the demo world and naval-client
// --headless as two processes over TLS on loopback, the client driven by a script. What the
// client shows is read from its script reports; what it sent, from the server's request lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/res/resources.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/english_text.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace {

namespace fs = std::filesystem;

const std::string kPanel = "/LoginCanvas/GirisYapPanel";
const std::string kAgreement = "/LoginCanvas/KullaniciSozlesmesiPanel";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";

// The English text of a key, as the client shows it (the key itself when there is none).
using e2e_client::english;

// Whether this machine reports a hardware address to the server (its first wired or wireless
// interface has one).
bool has_hardware_address() {
  for (const auto& i : platform::SystemDevice().network_interfaces())
    if (i.kind == platform::InterfaceKind::Ethernet || i.kind == platform::InterfaceKind::Wireless80211)
      return !i.hardware_address.empty();
  return false;
}

struct ClientRun {
  int exit_code = -1;
  std::vector<std::string> lines;

  // The text of the last report on path, or nullopt when there was none.
  std::optional<std::string> text(const std::string& path) const { return field(path, "text="); }
  std::optional<bool> active(const std::string& path) const {
    auto v = field(path, "active=");
    if (!v) return std::nullopt;
    return v->rfind("1", 0) == 0;
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }

 private:
  std::optional<std::string> field(const std::string& path, const std::string& key) const {
    const std::string head = "report " + path + " ";
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      const std::string& l = *it;
      if (l.rfind(head, 0) != 0) continue;
      const size_t at = l.find(key, head.size());
      if (at == std::string::npos) return std::nullopt;
      return l.substr(at + key.size());
    }
    return std::nullopt;
  }
};

class SigninEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.path().empty());
    // The client's settings live in a folder of this test only.
    ::setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    server = std::make_unique<e2e::ChildProcess>(
        std::vector<std::string>{NAVAL_DEMO_SERVER_PATH, "--port", "0", "--data", (tmp / "server").string()});
    ASSERT_TRUE(server->started());
    const auto first = server->read_line(20);
    ASSERT_TRUE(first) << "no output from the server";
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first->rfind(prefix, 0), 0u) << *first;
    port = first->substr(prefix.size());
    const auto second = server->read_line(5);
    ASSERT_TRUE(second && second->rfind("CA file: ", 0) == 0);
    ca_file = second->substr(9);
    // The first start says it made the key: "CA file: PATH (new key and certificate)".
    if (const auto note = ca_file.rfind(" (new key and certificate)"); note != std::string::npos) ca_file.resize(note);
  }

  // Runs naval-client --headless against the server (or the given port) with the script.
  ClientRun run_client(const std::string& script, const std::string& to_port = {}) {
    const fs::path file = tmp / ("script" + std::to_string(++runs) + ".txt");
    std::ofstream(file) << script;
    e2e::ChildProcess client({NAVAL_CLIENT_PATH, "--headless", "--width", "1600", "--height", "900", "--host",
                              "127.0.0.1", "--port", to_port.empty() ? port : to_port, "--ca-file", ca_file,
                              "--script", file.string()});
    ClientRun run;
    while (auto line = client.read_line(90)) run.lines.push_back(*line);
    run.exit_code = client.stop();
    return run;
  }

  // The server's request lines so far.
  std::vector<std::string> requests() {
    while (auto line = server->read_line(0.5)) server_lines.push_back(*line);
    std::vector<std::string> out;
    for (const auto& l : server_lines)
      if (l.rfind("request ", 0) == 0) out.push_back(l);
    return out;
  }
  static int count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(start, 0) == 0;
    return n;
  }

  test_support::TempFolder tmp{"naval-e2e-signin"};
  std::unique_ptr<e2e::ChildProcess> server;
  std::string port, ca_file;
  std::vector<std::string> server_lines;
  int runs = 0;
};

// Accepts the agreement (shown on a first start), and signs in.
const char* kAcceptAndSignIn = R"(wait-active /LoginCanvas/KullaniciSozlesmesiPanel
report /LoginCanvas/KullaniciSozlesmesiPanel
click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton
wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel
wait 1.5
)";

TEST_F(SigninEndToEnd, FirstStartAWrongPasswordThenTheRightOne) {
  const std::string shot = (tmp / "sea.png").string();
  const ClientRun run = run_client(std::string(kAcceptAndSignIn) + R"(type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField kaptan
type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField yanlis
click /LoginCanvas/GirisYapPanel/GirisYapButton
wait-active /PopupCanvas/MobilBildirimPaneli
report /PopupCanvas/MobilBildirimPaneli/MesajText
report /LoginCanvas/GirisYapPanel
click /PopupCanvas/MobilBildirimPaneli/TamamButton
type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField denizci42
click /LoginCanvas/GirisYapPanel/GirisYapButton
wait-inactive /LoginCanvas/GirisYapPanel
wait 1
report /LoginCanvas/GirisYapPanel
report /Canvas/OyunIciPanel
report /Canvas/OyunIciPanel/AndroidSurumUi/WinMapText
report /Canvas/ProfilPanel/ProfilOyuncuId
screenshot )" + shot + "\nquit\n");
  ASSERT_EQ(run.exit_code, 0) << run.all();

  EXPECT_EQ(run.active(kAgreement), true) << run.all();  // first start
  EXPECT_EQ(run.text(kNotice + "/MesajText"), english("sistembilidirmaciklamakullaniciadisifrehatali"));
  EXPECT_EQ(run.active(kPanel), false);  // after the right password
  EXPECT_EQ(run.active("/Canvas/OyunIciPanel"), true);
  EXPECT_EQ(run.text("/Canvas/OyunIciPanel/AndroidSurumUi/WinMapText"), "(3)");
  EXPECT_EQ(run.text("/Canvas/ProfilPanel/ProfilOyuncuId"), "ID: 1001");
  EXPECT_GT(fs::file_size(shot), 0u);

  const std::vector<std::string> sent = requests();
  EXPECT_EQ(count(sent, "request KullaniciGiris \"kaptan\" *** \"0.1v\""), 2);
  EXPECT_EQ(count(sent, "request GetMACAddress \""), has_hardware_address() ? 1 : 0);
  EXPECT_EQ(count(sent, "request CmdIhaleEnyuksekTeklifVereniGoster"), 1);
  for (const auto& l : server_lines) EXPECT_EQ(l.find("denizci42"), std::string::npos) << l;
}

TEST_F(SigninEndToEnd, RememberMeRestoresTheFieldsOnTheNextStart) {
  const ClientRun first = run_client(std::string(kAcceptAndSignIn) + R"(type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField kaptan
type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField denizci42
click /LoginCanvas/GirisYapPanel/BeniHatirla
click /LoginCanvas/GirisYapPanel/GirisYapButton
wait-inactive /LoginCanvas/GirisYapPanel
quit
)");
  ASSERT_EQ(first.exit_code, 0) << first.all();
  const std::string settings = [&] {
    std::ifstream in(tmp / "config" / "naval" / "prefs.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_EQ(settings.find("denizci42"), std::string::npos) << settings;  // never in the settings file

  const ClientRun next = run_client(R"(wait 0.5
report /LoginCanvas/KullaniciSozlesmesiPanel
report /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField
report /LoginCanvas/GirisYapPanel/GirisYapSifreInputField
quit
)");
  ASSERT_EQ(next.exit_code, 0) << next.all();
  EXPECT_EQ(next.active(kAgreement), false);  // accepted once
  EXPECT_EQ(next.text("/LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField"), "kaptan");
  // With a secret service the password comes back (shown masked); without one only the name.
  const bool keyring = std::getenv("NAVAL_TEST_KEYRING") != nullptr;
  EXPECT_EQ(next.text("/LoginCanvas/GirisYapPanel/GirisYapSifreInputField"), keyring ? "*********" : "") << next.all();
}

TEST_F(SigninEndToEnd, AServerThatIsDownGivesANoticeAndNoHang) {
  server->stop();  // the port it had is free again, with nobody listening
  const ClientRun run = run_client(R"(wait-active /PopupCanvas/MobilBildirimPaneli 15
report /PopupCanvas/MobilBildirimPaneli/MesajText
report /LoginCanvas/GirisYapPanel/BaglantiDurumu
quit
)");
  EXPECT_EQ(run.exit_code, 0) << run.all();
  EXPECT_EQ(run.text(kNotice + "/MesajText"), english("SunucuyaBaglanilamiyor")) << run.all();
  EXPECT_EQ(run.text("/LoginCanvas/GirisYapPanel/BaglantiDurumu"), english("SunucuyaBaglanilamiyor"));
}

}  // namespace
