// Links over the loopback and the TLS transport: the same framing and events on both, broken
// streams, and the TLS client's certificate checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/device/console.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/messages.h"
#include "platform/net/tls_cert.h"
#include "platform/net/tls_transport.h"
#include "tests/platform/net_session/link_recorder.h"
#include "tests/support/temp_folder.h"

namespace platform::net {
namespace {

using testing::LinkRecorder;
using testing::poll_until;

// A connected pair of links over one kind of transport.
struct Pair {
  // The transports are declared before the links, so the links are let go first when the pair is
  // destroyed.
  std::unique_ptr<Transport> server;
  std::unique_ptr<Transport> client;
  // Null until the server has accepted the connection.
  std::shared_ptr<Link> server_link;
  std::shared_ptr<Link> client_link;
  LinkRecorder at_server;
  LinkRecorder at_client;

  void drain() {
    if (server_link) server_link->drain(at_server);
    if (client_link) client_link->drain(at_client);
  }
  // Each round polls both transports, then tries to accept until a link is there, then drains. The
  // test fails after the default 5 s of poll_until.
  bool pump(const std::function<bool()>& done) {
    return poll_until({server.get(), client.get()},
                      [&] {
                        if (!server_link) server_link = server->accept();
                        drain();
                      },
                      done);
  }
};

// The parameter names the transport, so each test body runs once per kind without knowing which
// one it has.
class Links : public ::testing::TestWithParam<const char*> {
 protected:
  // A new server and a client connected to it.
  std::unique_ptr<Pair> connect_pair() {
    auto p = std::make_unique<Pair>();
    std::string error;
    if (std::string(GetParam()) == "loopback") {
      p->server = std::make_unique<LoopbackTransport>(hub_);
      p->client = std::make_unique<LoopbackTransport>(hub_);
    } else {
      CertificateFiles files;
      // The certificate is self-signed, so the same file serves as the server's identity and,
      // below, as the CA file the client trusts.
      EXPECT_TRUE(make_self_signed_certificate(folder_.str(), {}, files, error)) << error;
      auto server = std::make_unique<TlsTransport>();
      EXPECT_TRUE(server->set_server_options({files.certificate_file, files.private_key_file}, error)) << error;
      auto client = std::make_unique<TlsTransport>();
      EXPECT_TRUE(client->set_client_options({files.certificate_file}, error)) << error;
      p->server = std::move(server);
      p->client = std::move(client);
    }
    // Port 0 asks for a free port, and the port actually used comes back for the client to connect
    // to.
    const auto port = p->server->listen("127.0.0.1", 0, error);
    EXPECT_TRUE(port) << error;
    if (!port) return nullptr;
    EXPECT_NE(*port, 0);
    p->client_link = p->client->connect("127.0.0.1", *port);
    // Waits for both ends: the client reporting open does not yet mean that this code holds the
    // server's link.
    const bool ok = p->pump([&] { return p->at_client.opened && p->server_link; });
    EXPECT_TRUE(ok) << p->at_client.reason;
    if (!ok) return nullptr;
    p->drain();
    return p;
  }

  LoopbackHub hub_;
  test_support::TempFolder folder_;
};

TEST_P(Links, MessagesArriveInOrderAndCloseReachesTheOtherEnd) {
  auto pair = connect_pair();
  ASSERT_TRUE(pair);
  auto& p = *pair;
  const uint8_t big_byte = 0x5a;
  // A TLS record carries at most 16384 bytes, so this body spans at least 13 of them and has to be
  // joined again into a single message.
  std::vector<uint8_t> big(200000, big_byte);
  ASSERT_TRUE(p.client_link->send(MessageType::Hello, std::vector<uint8_t>{1, 0, 0, 0}));
  ASSERT_TRUE(p.client_link->send(MessageType::ServerCall, big));
  ASSERT_TRUE(p.server_link->send(MessageType::Ready, {}));
  // The two directions are counted separately, because no order holds between messages that cross.
  ASSERT_TRUE(p.pump([&] { return p.at_server.messages.size() == 2 && p.at_client.messages.size() == 1; }));
  EXPECT_EQ(p.at_server.messages[0].type, MessageType::Hello);
  EXPECT_EQ(p.at_server.messages[1].body, big);
  EXPECT_EQ(p.at_client.messages[0].type, MessageType::Ready);

  // The last message still goes out before the close.
  p.server_link->send(MessageType::Destroy, std::vector<uint8_t>{3, 0, 0, 0});
  p.server_link->close("server stops");
  // Closing takes effect locally at once, before any polling: the state is Closed and a further
  // send is refused.
  EXPECT_EQ(p.server_link->state(), LinkState::Closed);
  EXPECT_FALSE(p.server_link->send(MessageType::Ready, {}));
  // The end that closes gets its own closed event too, so both recorders are awaited.
  ASSERT_TRUE(p.pump([&] { return p.at_client.closed && p.at_server.closed; }));
  ASSERT_EQ(p.at_client.messages.size(), 2u);
  EXPECT_EQ(p.at_client.messages[1].type, MessageType::Destroy);
  EXPECT_EQ(p.at_server.reason, "server stops");
  // The reason text stays with the side that closed; the other end gets a general one.
  EXPECT_EQ(p.at_client.reason, "connection closed by the other end");
  EXPECT_FALSE(p.at_client.never_opened);
}

TEST_P(Links, BrokenStreamsCloseWithAConsoleLine) {
  struct Case {
    const char* name;
    std::vector<uint8_t> raw;
    bool then_close;
    const char* console_part;
  };
  // A frame starts with a four-byte length, low byte first, followed by the type. The first case
  // claims 2147483647 bytes, the second has type 200, and the third promises 9 bytes but sends 3.
  const Case cases[] = {
      {"oversized length", {0xff, 0xff, 0xff, 0x7f, 1}, false, "exceeds the limit"},
      {"unknown type", {1, 0, 0, 0, 200}, false, "unknown message type 200"},
      {"cut off inside a message", {9, 0, 0, 0, 7, 1, 2}, true, "ended inside a message"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case ends its connection, so the next one needs a new pair.
    auto pair = connect_pair();
    ASSERT_TRUE(pair);
    auto& p = *pair;
    ConsoleCapture capture;
    // A good message goes ahead of the broken bytes, to show that what came before the break is
    // still delivered.
    p.client_link->send(MessageType::Ready, {});
    p.client_link->send_raw(c.raw);
    // An unfinished message becomes an error here when the stream ends; until then the missing
    // bytes could still come.
    if (c.then_close) p.client_link->close("bye");
    ASSERT_TRUE(p.pump([&] { return p.at_server.closed; }));
    ASSERT_EQ(p.at_server.messages.size(), 1u);  // the message before the break
    EXPECT_TRUE(capture.contains_part(c.console_part));
    EXPECT_FALSE(p.at_server.reason.empty());
    // After closing its own end the client cannot be told anything, so the error message is
    // checked in the other cases.
    if (!c.then_close) {
      // The sender of a broken frame is told so before the connection closes.
      ASSERT_TRUE(p.pump([&] { return p.at_client.closed; }));
      ASSERT_FALSE(p.at_client.messages.empty());
      const auto& last = p.at_client.messages.back();
      ASSERT_EQ(last.type, MessageType::Error);
      EXPECT_EQ(read_error(last.body).code, static_cast<uint16_t>(ErrorCode::BrokenFrame));
    }
  }
}

// The parameter becomes the suffix of the test name, which must be made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Transports, Links, ::testing::Values("loopback", "tls"),
                         [](const auto& info) { return std::string(info.param); });

// ---- TLS client checks ----

struct TlsServer {
  TlsTransport transport;
  uint16_t port = 0;
  // Holds the accepted links, which would otherwise be released as soon as accept returned them.
  std::vector<std::shared_ptr<Link>> links;

  // Checks with EXPECT because a constructor cannot use the ASSERT macros, which return from the
  // function.
  explicit TlsServer(const std::string& folder, CertificateRequest request = {}) {
    CertificateFiles files;
    std::string error;
    EXPECT_TRUE(make_self_signed_certificate(folder, request, files, error)) << error;
    EXPECT_TRUE(transport.set_server_options({files.certificate_file, files.private_key_file}, error)) << error;
    port = transport.listen("127.0.0.1", 0, error).value_or(0);
    EXPECT_NE(port, 0) << error;
  }
};

// Connects with the given CA file and host, and returns what the client reported.
LinkRecorder connect_to(TlsServer& server, const std::string& ca_file, const std::string& host) {
  TlsTransport client;
  std::string error;
  EXPECT_TRUE(client.set_client_options({ca_file, 5.0}, error)) << error;
  auto link = client.connect(host, server.port);
  LinkRecorder events;
  // The handshake needs both ends to move and there is one thread, so both transports are polled.
  // The wait ends on either outcome, and the caller decides which one was right.
  EXPECT_TRUE(poll_until({&server.transport, &client},
                         [&] {
                           while (auto l = server.transport.accept()) server.links.push_back(l);
                           link->drain(events);
                         },
                         [&] { return events.opened || events.closed; }));
  // The record is returned by value; the client and its link end with this function.
  return events;
}

TEST(TlsClient, RefusesAServerItDoesNotTrust) {
  test_support::TempFolder folder;
  TlsServer server(folder.str() + "/server");
  CertificateFiles other;
  std::string error;
  // Made with the same default request as the server's certificate, so the host names agree and
  // trust is what differs.
  ASSERT_TRUE(make_self_signed_certificate(folder.str() + "/other", {}, other, error)) << error;

  ConsoleCapture capture;
  const LinkRecorder untrusted = connect_to(server, other.certificate_file, "127.0.0.1");
  EXPECT_TRUE(untrusted.closed);
  // The refusal comes during the handshake, so the link never counted as open.
  EXPECT_TRUE(untrusted.never_opened);
  EXPECT_NE(untrusted.reason.find("is not trusted"), std::string::npos) << untrusted.reason;

  // The right CA file works, by IP address and by name.
  const std::string ca = folder.str() + "/server/server.crt";
  // A refused client must not upset the server: the same one takes these two connections
  // afterwards.
  EXPECT_TRUE(connect_to(server, ca, "127.0.0.1").opened);
  EXPECT_TRUE(connect_to(server, ca, "localhost").opened);
}

TEST(TlsClient, RefusesACertificateForAnotherHost) {
  test_support::TempFolder folder;
  CertificateRequest request;
  request.names = {"game.example"};
  request.common_name = "game.example";
  TlsServer server(folder.str(), request);
  const LinkRecorder events = connect_to(server, folder.str() + "/server.crt", "127.0.0.1");
  EXPECT_TRUE(events.never_opened);
  EXPECT_NE(events.reason.find("mismatch"), std::string::npos) << events.reason;
}

TEST(TlsClient, ReportsARefusedConnection) {
  test_support::TempFolder folder;
  uint16_t port = 0;
  {
    // Lives just long enough to obtain a port number; leaving the block destroys the transport and
    // with it the listener.
    TlsServer server(folder.str());
    port = server.port;
  }  // nothing listens there any more
  TlsTransport client;
  // A link is returned even though nobody answers; the failure arrives later through
  // on_link_closed.
  auto link = client.connect("127.0.0.1", port);
  LinkRecorder events;
  ASSERT_TRUE(poll_until({&client}, [&] { link->drain(events); }, [&] { return events.closed; }));
  EXPECT_TRUE(events.never_opened);
  EXPECT_NE(events.reason.find("cannot connect"), std::string::npos) << events.reason;
}

TEST(TlsCertificate, IsKeptAcrossStartsAndRemadeWhenItNoLongerFits) {
  test_support::TempFolder folder;
  CertificateFiles files;
  bool created = false;
  std::string error;
  ASSERT_TRUE(ensure_self_signed_certificate(folder.str(), {}, files, created, error)) << error;
  EXPECT_TRUE(created);
  const auto perms = std::filesystem::status(files.private_key_file).permissions();
  // The private key may be read and written by its owner alone. The mask leaves out special bits,
  // so just the nine access bits are compared.
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(ensure_self_signed_certificate(folder.str(), {}, files, created, error)) << error;
  // Same folder and same request: the files from the first call are used again.
  EXPECT_FALSE(created);

  CertificateRequest wider;
  wider.names = {"localhost", "127.0.0.1", "::1"};
  ASSERT_TRUE(ensure_self_signed_certificate(folder.str(), wider, files, created, error)) << error;
  EXPECT_TRUE(created);  // the old one does not name ::1

  // The request stays the same as in the call before, so the damage is the one reason left to make
  // a new certificate.
  std::filesystem::resize_file(files.certificate_file, 10);  // damaged
  ASSERT_TRUE(ensure_self_signed_certificate(folder.str(), wider, files, created, error)) << error;
  EXPECT_TRUE(created);
}

}  // namespace
}  // namespace platform::net
