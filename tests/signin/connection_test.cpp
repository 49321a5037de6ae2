// The client's connection: where it connects, what the login screen says when the server is down
// or the connection drops, connecting again, and the whole sign-in against the demo world over
// the loopback transport.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "signin/client_network.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/session.h"
#include "platform/net/tls_transport.h"
#include "signin_fixture.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/local_server.h"

namespace signin_test {
namespace {

namespace net = platform::net;

// A port on 127.0.0.1 that was free a moment ago and has no listener now.
uint16_t free_port() {
  // Binds to port 0, so that the system chooses a port, then reads the choice back. Any failure
  // leaves the result at 0, which the caller checks for.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The braces zero the whole address, and the port left at 0 is what asks the system to choose.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  uint16_t port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  // The socket was bound but never listened, so after this close a connection to the port finds
  // nobody.
  if (fd >= 0) ::close(fd);
  return port;
}

// Port 0 leaves the choice to the server; DemoWorld then reads the real number from server.port().
localserver::Options on_port(uint16_t port) {
  localserver::Options o;
  o.port = port;
  return o;
}

// Raises the priority one layer at a time: no store at all, then stored settings, then explicit
// arguments over those same settings.
TEST(ConnectionSettings, TheCommandLineBeatsTheSettingsWhichBeatTheDefaults) {
  test_support::TempFolder tmp("conn");
  platform::PrefsStore prefs(tmp / "prefs.json");
  // A null store is allowed and yields the defaults.
  auto s = game::connection_settings(nullptr);
  EXPECT_EQ(s.host, "127.0.0.1");
  EXPECT_EQ(s.port, 7777);
  EXPECT_EQ(s.ca_file, "");
  prefs.set_string("serverHost", "oyun.ornek.org");
  prefs.set_int("serverPort", 9000);
  prefs.set_string("serverCaFile", "/etc/oyun-ca.pem");
  s = game::connection_settings(&prefs);
  EXPECT_EQ(s.host, "oyun.ornek.org");
  EXPECT_EQ(s.port, 9000);
  EXPECT_EQ(s.ca_file, "/etc/oyun-ca.pem");
  s = game::connection_settings(&prefs, "localhost", 7001, "/tmp/ca.pem");
  EXPECT_EQ(s.host, "localhost");
  EXPECT_EQ(s.port, 7001);
  EXPECT_EQ(s.ca_file, "/tmp/ca.pem");
  // A port ends at 65535, so 70000 is dropped. The empty host and port 0 in the next call count as
  // not given, which lets the stored values be looked at.
  prefs.set_int("serverPort", 70000);  // out of range: the default
  EXPECT_EQ(game::connection_settings(&prefs, "", 0).port, 7777);
}

// The shipped client on the loopback network, with no ship until a server gives one.
struct ConnectedFixture : SigninFixture {
  // Held by reference, so the hub must outlive the fixture; the tests declare it first.
  net::LoopbackHub& hub;
  std::unique_ptr<game::ClientNetwork> network;
  // The base builds the scene, loop and registry before this body runs, and the network is then
  // created on top of them, with the loopback in place of a real socket.
  ConnectedFixture(net::LoopbackHub& h, uint16_t port) : SigninFixture(Options{.with_ship = false}), hub(h) {
    network = std::make_unique<game::ClientNetwork>(ui.scene(), ui.loop(), game->registry, NAVAL_ASSETS_DIR, services,
                                                    game::ConnectionSettings{"127.0.0.1", port, ""},
                                                    std::make_unique<net::LoopbackTransport>(hub));
    network->start();
  }
  // Ends the network while the base's scene, loop and registry still exist.
  ~ConnectedFixture() { network.reset(); }
  std::string status() { return ui.text(login("BaglantiDurumu")); }
};

// Runs failure and recovery in one client: the server is created only after the first attempt has
// failed, and nothing but the client's own retry connects them.
TEST(Connection, AServerThatIsDownGivesANoticeAndTheClientTriesAgain) {
  net::LoopbackHub hub;
  // The number is an address on the in-process hub, not a system port, so it must only match the
  // one given to the server below.
  ConnectedFixture f(hub, 40999);  // nobody listens there
  f.ui.step(2);
  EXPECT_EQ(f.network->state(), game::ClientNetwork::State::WaitingToRetry);
  EXPECT_EQ(f.notice_text(), f.t("SunucuyaBaglanilamiyor"));
  EXPECT_EQ(f.status(), f.t("SunucuyaBaglanilamiyor"));
  f.ui.click(f.login("GirisYapButton"));  // no ship yet: the same notice, nothing crashes
  EXPECT_EQ(f.notice_text(), f.t("SunucuyaBaglanilamiyor"));

  // A server comes up; the next attempt, five seconds on, reaches it.
  localserver::LocalServer server(on_port(40999), std::make_unique<net::LoopbackTransport>(hub));
  std::string error;
  // The demo world is installed before the server starts, so the first client to arrive already
  // finds it.
  ASSERT_TRUE(localserver::demo::install(server, localserver::demo::default_accounts_file(), {}, error)) << error;
  ASSERT_TRUE(server.start(error)) << error;
  // At 60 frames a second this allows six seconds, one more than the retry delay. Server and
  // client share this thread, so both must be stepped for a message to cross.
  for (int i = 0; i < 60 * 6 && !f.gm().BenimGemim; ++i) {
    server.step();
    f.ui.step();
  }
  EXPECT_EQ(f.network->state(), game::ClientNetwork::State::Connected);
  EXPECT_TRUE(f.gm().BenimGemim);
  // The failure text must also be cleared once the connection stands.
  EXPECT_EQ(f.status(), "");
}

// Passes no transport, so the client uses its own default one on a real socket, unlike the
// loopback tests around it.
TEST(Connection, ATlsServerThatIsDownFailsQuicklyWithANotice) {
  SigninFixture f({.with_ship = false});
  // A port that was free a moment ago and has no listener now.
  const uint16_t port = free_port();
  // Zero means that no port could be found.
  ASSERT_NE(port, 0);
  game::ClientNetwork network(f.ui.scene(), f.ui.loop(), f.game->registry, NAVAL_ASSETS_DIR, f.services,
                              game::ConnectionSettings{"127.0.0.1", port, ""});
  network.start();
  // A real socket answers in real time, not in frames, so the limit is taken from the clock.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (network.state() == game::ClientNetwork::State::Connecting && std::chrono::steady_clock::now() < until) {
    f.ui.step();
    // Gives the connection attempt time to fail without spinning through frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The loop also ends on the time limit; the state would then still be Connecting, and the reason
  // is printed with the failure.
  EXPECT_EQ(network.state(), game::ClientNetwork::State::WaitingToRetry) << network.last_reason();
  f.ui.step();
  EXPECT_EQ(f.notice_text(), f.t("SunucuyaBaglanilamiyor"));
}

// The demo world and the shipped client over the loopback transport.
struct DemoWorld {
  // Declared first because server and client both use it: members are destroyed in reverse order,
  // so the hub goes last.
  net::LoopbackHub hub;
  localserver::LocalServer server{on_port(0), std::make_unique<net::LoopbackTransport>(hub)};
  std::unique_ptr<ConnectedFixture> client;
  // The server is started before the client exists, so the first attempt already finds a listener.
  // The wait then lasts until the server has given the client a ship.
  DemoWorld() {
    std::string error;
    // A constructor cannot use the ASSERT macros, which return from the function, so a failure
    // here is recorded and the test goes on.
    EXPECT_TRUE(localserver::demo::install(server, localserver::demo::default_accounts_file(), {}, error)) << error;
    EXPECT_TRUE(server.start(error)) << error;
    client = std::make_unique<ConnectedFixture>(hub, server.port());
    run_until([&] { return client->gm().BenimGemim.get() != nullptr; });
  }
  ~DemoWorld() { client.reset(); }
  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds costs no frame and one met in the final frame still counts.
  bool run_until(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      server.step();
      client->ui.step();
    }
    return done();
  }
  int requests(std::string_view name) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& r : server.requests()) n += r.name == name;
    return n;
  }
};

// Uses one connection for both attempts: a refused password must leave the client connected and on
// the login screen, ready to try again.
TEST(DemoWorld, AWrongPasswordAndThenTheRightOneTakeThePlayerToTheSea) {
  DemoWorld w;
  ConnectedFixture& c = *w.client;
  ASSERT_TRUE(c.gm().BenimGemim);
  c.sign_in("kaptan", "yanlis");
  // The answer needs some frames to travel, so each step waits for its visible effect before the
  // next one begins.
  ASSERT_TRUE(w.run_until([&] { return c.notice_text() == c.t("sistembilidirmaciklamakullaniciadisifrehatali"); }));
  EXPECT_TRUE(c.shown("/LoginCanvas/GirisYapPanel"));

  c.sign_in("kaptan", "denizci42");
  ASSERT_TRUE(w.run_until([&] { return c.gm().ProfilOyuncuId->text() == "ID: 1001"; }));
  EXPECT_FALSE(c.shown("/LoginCanvas/GirisYapPanel"));
  EXPECT_TRUE(c.menu().OyunIciPanel->active_self());
  EXPECT_EQ(c.menu().WinMapText->text(), "(3)");
  // This request may reach the server some frames after the profile is filled, so it is awaited
  // first and only then counted as exactly one.
  ASSERT_TRUE(w.run_until([&] { return w.requests("CmdIhaleEnyuksekTeklifVereniGoster") > 0; }));
  EXPECT_EQ(w.requests("GetMACAddress"), 1);
  EXPECT_EQ(w.requests("CmdIhaleEnyuksekTeklifVereniGoster"), 1);
  Player* me = c.gm().BenimGemim->get_component<Player>();
  // These values come from the demo account and show that the server's data reached my ship's own
  // component.
  EXPECT_EQ(me->seviye, 3);
  EXPECT_EQ(me->oyuncuAltin, 25000);
  EXPECT_EQ(me->hbKitabi, 2);
}

// Goes through a refused name first, then a free one, and ends by signing in with the account just
// made.
TEST(DemoWorld, RegistrationThenSignInWithTheNewAccount) {
  DemoWorld w;
  ConnectedFixture& c = *w.client;
  c.ui.click(c.login("KayitOlButton"));
  c.ui.type_into(c.reg("KayitOlKullaniciAdi"), "kaptan");  // taken
  c.ui.type_into(c.reg("KayitOlSifre"), "yelken1");
  c.ui.type_into(c.reg("KayitOlEposta"), "yeni@ornek.org");
  c.ui.click(c.reg("KayitOlKullaniciSozlesmesi"));
  c.ui.click(c.reg("KayitOlGonderButton"));
  ASSERT_TRUE(w.run_until([&] { return c.notice_text() == c.t("sistembildirimkayitkekullaniliyoraciklama"); }));
  // Only the name is typed again: the password, the mail and the accepted agreement must have
  // survived the refusal, or the second send would not go through.
  c.retype(c.reg("KayitOlKullaniciAdi"), "denizkurdu");
  c.ui.click(c.reg("KayitOlGonderButton"));
  ASSERT_TRUE(w.run_until([&] { return c.shown("/LoginCanvas/GirisYapPanel"); }));
  // The new name is carried over to the login screen, so only the password is left to type.
  EXPECT_EQ(c.menu().GirisYapKullaniciAdiInputField->text(), "denizkurdu");
  c.retype(c.login("GirisYapSifreInputField"), "yelken1");
  c.ui.click(c.login("GirisYapButton"));
  ASSERT_TRUE(w.run_until([&] { return c.gm().OyunaGirisYapildimi; }));
}

TEST(DemoWorld, AnAcceptedExitEndsTheApplicationWhenTheServerRemovesMyShip) {
  DemoWorld w;
  ConnectedFixture& c = *w.client;
  c.sign_in("kaptan", "denizci42");
  ASSERT_TRUE(w.run_until([&] { return c.gm().OyunaGirisYapildimi; }));
  call_handler(c.gm(), "OyundanCikButton");
  // Allows 720 frames, twelve seconds at 60 a second, instead of the default 600, because the exit
  // is not immediate.
  ASSERT_TRUE(w.run_until([&] { return c.fake_device.quit_requested(); }, 60 * 12));
  // Exactly one request, however many frames the client spent waiting to be removed.
  EXPECT_EQ(w.requests("OyuncuOyunuKapatmaDonusSunucuya"), 1);
}

}  // namespace
}  // namespace signin_test
