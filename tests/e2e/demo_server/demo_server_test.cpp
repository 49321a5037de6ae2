// The demo world's server against what a hostile or careless client sends: requests that do not
// read or that nothing knows, a flood of long texts, a storm of wrong passwords. In this process
// over the loopback transport where the console and the record are looked at; as the
// naval-localserver program over TLS where its memory and its timing are.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/tls_transport.h"
#include "platform/text/utf.h"
#include "tests/e2e/demo_server/demo_client.h"
#include "tests/e2e/server_process.h"
#include "tests/support/temp_folder.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/local_server.h"

namespace demo_server_test {
namespace {

using Clock = std::chrono::steady_clock;
using net::NetValue;

NetValue text(std::string s) { return NetValue(net::NetString(std::move(s))); }

std::vector<uint8_t> sign_in(const std::string& password) {
  return DemoClient::payload("KullaniciGiris", {text("kaptan"), text(password), text("0.1v")});
}

// ---- in this process ----

class DemoServer : public ::testing::Test {
 protected:
  DemoServer() {
    std::string error;
    EXPECT_TRUE(localserver::demo::install(server, localserver::demo::default_accounts_file(), {}, error)) << error;
    EXPECT_TRUE(server.start(error)) << error;
    client = std::make_unique<DemoClient>(std::make_unique<net::LoopbackTransport>(hub), "127.0.0.1", server.port());
    EXPECT_TRUE(run([&] { return client->player() != nullptr; }));
  }
  static localserver::Options any_port() {
    localserver::Options o;
    o.port = 0;
    return o;
  }
  bool run(const std::function<bool()>& done, double seconds = 5) {
    return run_until([&] { server.step(); client->step(); }, done, seconds);
  }
  void frames(int n) {
    int i = 0;
    run([&] { return ++i > n; });
  }

  net::LoopbackHub hub;
  localserver::LocalServer server{any_port(), std::make_unique<net::LoopbackTransport>(hub)};
  std::unique_ptr<DemoClient> client;
};

TEST_F(DemoServer, ARequestThatDoesNotReadOrThatNothingKnowsRunsNothingAndIsOneLine) {
  const std::vector<uint8_t> full = sign_in("denizci42");
  struct Case {
    const char* name;
    std::function<bool()> send;
    const char* line_part;
  };
  const Case cases[] = {
      {"a sign-in one byte short",
       [&] { return client->send("KullaniciGiris", std::span(full).first(full.size() - 1)); },
       "request KullaniciGiris from connection 1 does not read"},
      {"a sign-in cut to two bytes", [&] { return client->send("KullaniciGiris", std::span(full).first(2)); },
       "request KullaniciGiris from connection 1 does not read"},
      {"a call id that nothing knows",
       [&] {
         const uint32_t hash = net::signature_hash("System.Void Player::Bilinmeyen(System.String)");
         return client->session->send_call(net::CallKind::Request, client->player()->net_id(), 0, hash, full);
       },
       "has an unknown call id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ConsoleCapture console;
    ASSERT_TRUE(c.send());
    frames(30);
    EXPECT_TRUE(client->calls.empty());  // no answer at all
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_NE(console.lines()[0].text.find(c.line_part), std::string::npos) << console.lines()[0].text;
  }
  // The whole request is answered.
  ASSERT_TRUE(client->send("KullaniciGiris", full));
  ASSERT_TRUE(run([&] { return client->count("GirisYapildiVeriDonusu") == 1; }));
  EXPECT_EQ(client->last("GirisYapildiVeriDonusu").at(0), NetValue(true));
}

TEST_F(DemoServer, TheRequestRecordIsBoundedAndKeepsNoPassword) {
  ASSERT_TRUE(client->send("KullaniciGiris", sign_in("denizci42")));
  ASSERT_TRUE(run([&] { return client->count("GirisYapildiVeriDonusu") == 1; }));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(*server.requests()[0].args, (std::vector<NetValue>{text("kaptan"), text("***"), text("0.1v")}));

  const std::string long_text(net::kMaxStringBytes, 'm');
  const std::vector<uint8_t> mail = DemoClient::payload("MailYollaSunucu", {text(long_text)});
  constexpr int kRequests = 1100;
  for (int sent = 0; sent < kRequests;) {
    for (int i = 0; i < 100; ++i, ++sent) ASSERT_TRUE(client->send("MailYollaSunucu", mail));
    ASSERT_TRUE(run([&] { return client->count("TargetSifremiUnuttumSunucu") == sent; }));
  }
  ASSERT_EQ(server.requests().size(), localserver::kRecordRequests);
  const auto& kept = *server.requests().back().args;
  EXPECT_EQ(kept, (std::vector<NetValue>{text(platform::shortened(long_text, localserver::kRecordTextBytes))}));
}

// ---- naval-localserver ----

// Whether this build (and so the server program beside it) has the address sanitiser.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

class DemoServerProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sanitiser holds freed memory back (256 MB) to catch late uses; the server's memory is
    // only what it keeps when it hands it back at once.
    if (kAddressSanitizer) {
      const char* given = std::getenv("ASAN_OPTIONS");
      ::setenv("ASAN_OPTIONS", ((given ? std::string(given) + ":" : std::string()) + "quarantine_size_mb=0").c_str(), 1);
    }
    server = std::make_unique<e2e::ServerProcess>(folder.path());
    ASSERT_TRUE(server->ok());
  }

  std::unique_ptr<DemoClient> connect() {
    auto transport = std::make_unique<net::TlsTransport>();
    std::string error;
    EXPECT_TRUE(transport->set_client_options({server->ca_file, 5.0}, error)) << error;
    auto c = std::make_unique<DemoClient>(std::move(transport), "127.0.0.1", static_cast<uint16_t>(server->port));
    EXPECT_TRUE(run({c.get()}, [&] { return c->player() != nullptr; }));
    return c;
  }
  // Steps the clients (and drops what the server prints, so that its output never blocks it).
  bool run(std::initializer_list<DemoClient*> clients, const std::function<bool()>& done, double seconds = 10) {
    return run_until(
        [&] {
          for (DemoClient* c : clients) c->step();
          server->process->drop_output();
        },
        done, seconds);
  }
  // The server's resident memory in kB.
  long resident_kb() {
    std::ifstream status("/proc/" + std::to_string(server->process->pid()) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
  }

  test_support::TempFolder folder{"naval-e2e-demo-server"};
  std::unique_ptr<e2e::ServerProcess> server;
};

TEST_F(DemoServerProcess, MemoryStaysBoundedUnderAThousandRequestsWithTheLongestTexts) {
  auto client = connect();
  ASSERT_TRUE(client);
  const std::vector<uint8_t> mail =
      DemoClient::payload("MailYollaSunucu", {text(std::string(net::kMaxStringBytes, 'm'))});
  const auto send_and_wait = [&](int n) {
    const int before = client->count("TargetSifremiUnuttumSunucu");
    for (int i = 0; i < n; ++i)
      if (!client->send("MailYollaSunucu", mail)) return false;
    return run({client.get()}, [&] { return client->count("TargetSifremiUnuttumSunucu") == before + n; }, 60);
  };
  ASSERT_TRUE(send_and_wait(50));  // the buffers on the way have grown to what such requests need
  const long before = resident_kb();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(send_and_wait(100));
  const long after = resident_kb();
  ASSERT_GT(before, 0);
  // Keeping every request (as before) grew it by more than 60 MB here.
  EXPECT_LT(after - before, 16 * 1024) << "from " << before << " kB to " << after << " kB";
}

TEST_F(DemoServerProcess, AStormOfWrongPasswordsOnOneConnectionDoesNotHoldUpAnotherSignIn) {
  auto storm = connect();
  auto other = connect();
  ASSERT_TRUE(storm && other);
  const std::vector<uint8_t> wrong = sign_in("yanlis");
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(storm->send("KullaniciGiris", wrong));
  // The storm is on its way and has reached the server before the other sign-in.
  const auto storm_sent = Clock::now();
  run({storm.get(), other.get()}, [&] { return Clock::now() - storm_sent > std::chrono::milliseconds(200); });
  const auto sent = Clock::now();
  ASSERT_TRUE(other->send("KullaniciGiris", sign_in("denizci42")));
  ASSERT_TRUE(run({storm.get(), other.get()}, [&] { return other->count("GirisYapildiVeriDonusu") == 1; }));
  const auto waited = std::chrono::duration<double>(other->first_at("GirisYapildiVeriDonusu") - sent).count();
  EXPECT_EQ(other->last("GirisYapildiVeriDonusu").at(0), NetValue(true));
  EXPECT_LT(waited, 1.0);
  // The storm itself got an answer (it is refused), but only for the attempts that were checked.
  ASSERT_TRUE(run({storm.get(), other.get()}, [&] { return storm->count("GirisYapildiVeriDonusu") > 0; }));
  EXPECT_EQ(storm->last("GirisYapildiVeriDonusu").at(0), NetValue(false));
  EXPECT_LT(storm->count("GirisYapildiVeriDonusu"), 10);
}

}  // namespace
}  // namespace demo_server_test
