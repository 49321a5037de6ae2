// naval-localserver as a real process, and clients in this process over TLS on loopback: a
// request and its owner call with the CA file the server made, and the refusal of a server whose
// certificate the client does not trust.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/net/tls_cert.h"
#include "platform/net/tls_transport.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/echo_client.h"
#include "tests/support/temp_folder.h"

namespace e2e {
namespace {

namespace echo = localserver::echo;

// naval-localserver on a free port, with its data in a fresh folder.
class LocalServerProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<ChildProcess>(std::vector<std::string>{
        NAVAL_LOCALSERVER_PATH, "--port", "0", "--world", "echo", "--data", folder.str() + "/server"});
    ASSERT_TRUE(server->started());
    const auto first = server->read_line();
    ASSERT_TRUE(first) << "no output from naval-localserver";
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first->rfind(prefix, 0), 0u) << *first;
    port = static_cast<uint16_t>(std::stoi(first->substr(prefix.size())));
    const auto second = server->read_line();
    ASSERT_TRUE(second);
    ASSERT_EQ(second->rfind("CA file: ", 0), 0u) << *second;
    ca_file = second->substr(9, second->find(' ', 9) - 9);
    ASSERT_TRUE(std::filesystem::exists(ca_file)) << ca_file;
  }

  std::unique_ptr<EchoClient> client_with_ca(const std::string& ca) {
    auto transport = std::make_unique<net::TlsTransport>();
    std::string error;
    EXPECT_TRUE(transport->set_client_options({ca, 5.0}, error)) << error;
    auto c = std::make_unique<EchoClient>(std::move(transport));
    c->session->connect("127.0.0.1", port);
    return c;
  }

  test_support::TempFolder folder{"naval-e2e"};
  std::unique_ptr<ChildProcess> server;
  uint16_t port = 0;
  std::string ca_file;
};

TEST_F(LocalServerProcess, RequestAndOwnerCallOverTls) {
  auto client = client_with_ca(ca_file);
  ASSERT_TRUE(run_until([&] { client->step(); }, [&] { return client->player() != nullptr; }))
      << (client->events.empty() ? std::string("no event") : client->events.back().reason);
  EXPECT_TRUE(client->has_event(net::SessionEventKind::Connected));

  ASSERT_TRUE(client->request(echo::kEcho, "iskele"));
  ASSERT_TRUE(run_until([&] { client->step(); },
                        [&] { return client->received(echo::kTargetEcho, "echo: iskele"); }));

  // The server keeps running for others; a clean stop ends this client's session with a reason.
  EXPECT_EQ(server->stop(), 0);
  ASSERT_TRUE(run_until([&] { client->step(); },
                        [&] { return client->has_event(net::SessionEventKind::Disconnected); }));
  EXPECT_FALSE(client->events.back().reason.empty());
}

TEST_F(LocalServerProcess, ClientRefusesAServerItDoesNotTrust) {
  net::CertificateFiles other;
  std::string error;
  ASSERT_TRUE(net::make_self_signed_certificate(folder.str() + "/other", {}, other, error)) << error;
  auto client = client_with_ca(other.certificate_file);
  ASSERT_TRUE(run_until([&] { client->step(); },
                        [&] { return client->has_event(net::SessionEventKind::ConnectFailed); }));
  EXPECT_NE(client->events.back().reason.find("is not trusted"), std::string::npos)
      << client->events.back().reason;
  EXPECT_EQ(client->player(), nullptr);
  EXPECT_FALSE(client->session->is_client());

  // The server is unharmed: a trusting client still gets in.
  auto trusting = client_with_ca(ca_file);
  ASSERT_TRUE(run_until([&] { trusting->step(); }, [&] { return trusting->player() != nullptr; }));
}

TEST_F(LocalServerProcess, KeepsItsCertificateAcrossStarts) {
  ASSERT_EQ(server->stop(), 0);
  const auto before = std::filesystem::last_write_time(ca_file);
  ChildProcess again({NAVAL_LOCALSERVER_PATH, "--port", "0", "--world", "echo", "--data", folder.str() + "/server"});
  ASSERT_TRUE(again.read_line());
  const auto line = again.read_line();
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "CA file: " + ca_file);  // no "(new key and certificate)"
  EXPECT_EQ(std::filesystem::last_write_time(ca_file), before);
}

}  // namespace
}  // namespace e2e
