// The markets end to end: naval-localserver with its demo world and naval-client --headless over
// TLS on loopback. The player buys a black-market offer (the notice, the list reloaded with one
// fewer in stock, the gold label), bids on the auction, an administrator closes it (the winner's
// log-book line) and a promotion code is redeemed (the notice, the log-book line, the pearls).
// The administrator is a client of the test's own: the game's Player over a TLS session.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/call_registration.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/network_identity.h"
#include "platform/net/session.h"
#include "platform/net/tls_transport.h"
#include "platform/res/resources.h"
#include "tests/e2e/client/client_run.h"
#include "tests/e2e/english_text.h"
#include "tests/support/bare_player.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace e2e_client {
namespace {

namespace net = platform::net;

const std::string kHud = "/Canvas/OyunIciPanel/AndroidSurumUi";
const std::string kShop = "/ShopCanvas/MagazaPanel";
const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";
const std::string kFirstOffer = kShop + "/KaraBorsaPanel/KaraborsaListesi/Viewport/KaraborsaEsyalarPanel/KaraborsaSatiri";
const std::string kItem1 = kShop + "/IhalePanel/IhaleEsyalari/IhaleEsya1";
const std::string kKeys = kShop + "/KeysPanel";
const std::string kNewestLog = "/Canvas/SeyirDefteriPanel/SeyirDefteriContent/Satir1/Icerik";
const std::string kGold = kHud + "/TumVarliklarim/AltinPaneli/WinAltinTXT";
const std::string kPearls = kHud + "/TumVarliklarim/InciPaneli/WindowsInciText";

using e2e_client::english;

// A client with the game's networked player parts and no interface: it signs in and sends
// requests through its own Player, as the administrator's panel would.
struct RequestClient {
  platform::SceneFixture f;
  std::unique_ptr<net::NetSession> session;
  bool failed = false;

  RequestClient(int port, const std::string& ca_file) {
    model::register_calls();
    test_support::add_bare_player_template(f.scene);
    // The game manager's scene object, which the server's broadcasts name.
    platform::GameObject& gm = f.scene.create_object("GameManager");
    gm.add_component<net::NetworkIdentity>().set_scene_id(1);
    gm.add_component<GameManager>();
    auto tls = std::make_unique<net::TlsTransport>();
    std::string error;
    EXPECT_TRUE(tls->set_client_options({ca_file, 5.0}, error)) << error;
    session = std::make_unique<net::NetSession>(f.scene, net::SessionRole::Client, std::move(tls));
    session->attach(f.loop);
    session->set_event_handler([this](const net::SessionEvent& e) {
      failed = failed || e.kind == net::SessionEventKind::ConnectFailed;
    });
    session->connect("127.0.0.1", static_cast<uint16_t>(port));
  }
  ~RequestClient() { session->disconnect(); }

  Player* me() {
    for (platform::GameObject* root : f.scene.roots())
      if (Player* p = root->destroyed() ? nullptr : root->get_component<Player>(); p && p->is_local_player()) return p;
    return nullptr;
  }
  // Steps frames (real time) until done, at most `seconds`.
  template <class Done>
  bool run_until(Done done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (!done() && !failed && std::chrono::steady_clock::now() < until) {
      f.step(1, 1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
};

// Waits, on a thread of its own, for the player's bid in the server's lines; then the
// administrator signs in and closes the auction.
class AdministratorCloses {
 public:
  explicit AdministratorCloses(ServerProcess& server) : server_(server), thread_([this] { run(); }) {}
  ~AdministratorCloses() {
    stop_ = true;
    thread_.join();
  }
  // Every server line the thread read.
  std::vector<std::string> lines;
  std::string outcome = "did not run";

 private:
  bool wait_for_line(const std::string& line, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (!stop_ && std::chrono::steady_clock::now() < until)
      if (auto l = server_.process->read_line(0.2)) {
        lines.push_back(*l);
        if (*l == line) return true;
      }
    return false;
  }
  void run() {
    if (!wait_for_line("request SunucuAltinBasIhale 500 1", 80)) {
      outcome = "no bid seen";
      return;
    }
    // The player's client reports the highest bid before the close.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    RequestClient admin(server_.port, server_.ca_file);
    if (!admin.run_until([&] { return admin.me() != nullptr; }, 10)) {
      outcome = "no player object";
      return;
    }
    admin.me()->KullaniciGiris("limanreisi", "fener1453", "0.1v");
    if (!admin.run_until([&] { return admin.me()->oyunYetkisiDurum == 99; }, 10)) {
      outcome = "no sign-in";
      return;
    }
    admin.me()->CmdIhaleyiKapat();
    admin.run_until([] { return false; }, 0.5);
    outcome = wait_for_line("auction closed", 5) ? "closed" : "not closed";
  }

  ServerProcess& server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(MarketsEndToEnd, BuyABlackMarketOfferBidAnAdministratorClosesAndRedeemACode) {
  test_support::TempFolder folder{"naval-e2e-markets"};
  ServerProcess server(folder.path());
  ASSERT_TRUE(server.ok());
  const std::string script = std::string(
      "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
      "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
      "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
      "wait-active /Player 20\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField kaptan\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField denizci42\n"
      "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
      "wait-active /Canvas/OyunIciPanel 20\n"
      "wait-active /QuestCanvas/GunlukGirisOduluSayfasi 10\n"
      "click /QuestCanvas/GunlukGirisOduluSayfasi/Kapat\n"
      "wait-inactive /QuestCanvas/GunlukGirisOduluSayfasi 5\n"
      "wait 0.5\n"
      // The black market: the first offer, an LC-3 for 15,000 gold, one bought.
      "click " + kHud + "/MenuButonlari/MagazaButton\n"
      "click " + kShop + "/KaraBorsaButton\n"
      "wait-active " + kFirstOffer + "/SatinAlButton 10\n"
      "report " + kFirstOffer + "/StokMiktari\n"
      "click " + kFirstOffer + "/SatinAlButton\n"
      "wait-active " + kNotice + " 10\n"
      "wait 1\n"
      "report " + kNotice + "/MesajText\n"
      "report " + kFirstOffer + "/StokMiktari\n"
      "report " + kGold + "\n"
      "click " + kNotice + "/TamamButton\n"
      "wait-inactive " + kNotice + " 5\n"
      // The auction: 500 gold on item 1; the administrator closes it.
      "click " + kShop + "/IhaleButton\n"
      "type " + kItem1 + "/TeklifInputField 500\n"
      "click " + kItem1 + "/TeklifVerButton\n"
      "wait 1\n"
      "report " + kItem1 + "/EnYuksekTeklifVerenKullaniciItem1\n"
      "wait 8\n"
      "report " + kNewestLog + "\n"
      "report " + kGold + "\n"
      "report " + kItem1 + "/EnYuksekTeklifVerenKullaniciItem1\n"
      // A promotion code of 250 pearls.
      "click " + kShop + "/KeysButton\n"
      "type " + kKeys + "/PromosyonKoduInputField INCI250\n"
      "click " + kKeys + "/PromosyonKoduYollaButton\n"
      "wait-active " + kNotice + " 10\n"
      "wait 0.5\n"
      "report " + kNotice + "/MesajText\n"
      "report " + kNewestLog + "\n"
      "report " + kPearls + "\n"
      "report /ShopCanvas/OdemeIcinDestekBildirimi\n"
      "quit\n");
  std::optional<ClientRun> run;
  std::string admin;
  std::vector<std::string> lines;
  {
    AdministratorCloses closes(server);
    run = run_client(server, folder.path(), {"--headless", "--width", "1600", "--height", "900"}, script, 120);
    admin = closes.outcome;
    lines = closes.lines;
  }
  std::string all;
  for (const std::string& l : run->lines) all += l + "\n";
  ASSERT_EQ(run->exit_code, 0) << all;
  EXPECT_EQ(admin, "closed");
  auto text = [&](const std::string& path, size_t nth) {
    size_t seen = 0;
    for (const Report& r : run->reports)
      if (r.path == path && seen++ == nth) return r.text;
    return "(no report " + std::to_string(nth) + " of " + path + ")";
  };

  // The purchase: the success notice, the reloaded list, the gold as the server pushed it.
  EXPECT_EQ(text(kFirstOffer + "/StokMiktari", 0), "5") << all;
  EXPECT_EQ(text(kNotice + "/MesajText", 0), english("sistembildirimkaraborsaitembasarili"));
  EXPECT_EQ(text(kFirstOffer + "/StokMiktari", 1), "4");
  EXPECT_EQ(text(kGold, 0), "10,000");
  // The bid, the close: the winner's line, the bid paid, a new auction.
  EXPECT_EQ(text(kItem1 + "/EnYuksekTeklifVerenKullaniciItem1", 0), "kaptan: 500");
  EXPECT_EQ(text(kNewestLog, 0), english("ihaleHavai"));
  EXPECT_EQ(text(kGold, 1), "9,500");
  EXPECT_EQ(text(kItem1 + "/EnYuksekTeklifVerenKullaniciItem1", 1), "-");
  // The code: its notice and line, the pearls, the payment-support notice.
  EXPECT_EQ(text(kNotice + "/MesajText", 1), english("InciPaket") + "250");
  EXPECT_EQ(text(kNewestLog, 1), english("InciPaket") + "250");
  EXPECT_EQ(text(kPearls, 0), "370");
  const Report* support = run->last_report("/ShopCanvas/OdemeIcinDestekBildirimi");
  ASSERT_TRUE(support);
  EXPECT_TRUE(support->active);

  while (auto l = server.process->read_line(0.5)) lines.push_back(*l);
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("request CommandKaraborsaEsyaSatinAl 1 1"));
  EXPECT_TRUE(has("request CmdIhaleyiKapat"));
  EXPECT_TRUE(has("request PromosyonKoduSunucuyaYolla \"INCI250\""));
}

}  // namespace
}  // namespace e2e_client
