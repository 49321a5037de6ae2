// The local server in process, over the loopback transport: players per client, scripted answers
// to requests, the request record, and a world script's own templates.

#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/network_identity.h"
#include "tests/e2e/echo_client.h"
#include "tools/localserver/local_server.h"

namespace e2e {
namespace {

using localserver::LocalServer;
namespace echo = localserver::echo;

// Drives a LocalServer and its echo clients by hand: they share one loopback hub, and messages
// move on as step() runs the server and then each client. A test adds clients, pumps until a
// condition holds on both ends, then compares what the clients received with the server's record
// of requests. The fixture installs the echo script before the server starts, and notes the id of
// each connection that leaves.
class LocalServerTest : public ::testing::Test {
 protected:
  static localserver::Options any_port() {
    localserver::Options o;
    // No fixed port: add_client reads the number from server.port() once the server has started.
    o.port = 0;
    return o;
  }
  LocalServerTest() : server(any_port(), std::make_unique<net::LoopbackTransport>(hub)) {
    echo::install(server);
    server.on_client_left([this](LocalServer&, net::ConnectionId id) { left.push_back(id); });
    std::string error;
    EXPECT_TRUE(server.start(error)) << error;
  }

  // Only begins the connection; pump until player() is set before sending requests. The reference
  // stays good when more clients join, as the vector holds pointers.
  EchoClient& add_client() {
    clients.push_back(std::make_unique<EchoClient>(std::make_unique<net::LoopbackTransport>(hub)));
    clients.back()->session->connect("127.0.0.1", server.port());
    return *clients.back();
  }
  void step() {
    server.step();
    for (auto& c : clients) c->step();
  }
  // Tests the condition before each of at most 60 steps and once after the last, so a condition
  // that already holds takes no step and one that never does returns false instead of hanging.
  bool pump(const std::function<bool()>& done) {
    for (int i = 0; i < 60; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // Declared first so that it is built before, and destroyed after, the server and clients whose
  // transports use it.
  net::LoopbackHub hub;
  LocalServer server;
  std::vector<std::unique_ptr<EchoClient>> clients;
  std::vector<net::ConnectionId> left;
};

TEST_F(LocalServerTest, AnswersRequestsFromTheScriptAndRecordsThem) {
  EchoClient& a = add_client();
  EchoClient& b = add_client();
  ASSERT_TRUE(pump([&] { return a.player() && b.player() && a.object_count() == 2 && b.object_count() == 2; }));
  EXPECT_NE(a.player()->net_id(), b.player()->net_id());

  ASSERT_TRUE(a.request(echo::kEcho, "merhaba"));
  ASSERT_TRUE(b.request(echo::kShout, "ahoy"));
  ASSERT_TRUE(pump([&] {
    return a.received(echo::kTargetEcho, "echo: merhaba") && a.received(echo::kRpcShout, "ahoy") &&
           b.received(echo::kRpcShout, "ahoy");
  }));
  EXPECT_FALSE(b.received(echo::kTargetEcho, "echo: merhaba"));  // the owner call went to a only

  ASSERT_EQ(server.requests().size(), 2u);
  const auto& r = server.requests()[0];
  // Connections are numbered from 1 in joining order: a is 1 here, and b is the 2 expected in left
  // below.
  EXPECT_EQ(r.connection, 1u);
  EXPECT_EQ(r.net_id, a.player()->net_id());
  EXPECT_EQ(r.name, "Echo");
  EXPECT_EQ(r.call_id, net::call_id(net::signature_hash(echo::kEcho)));
  ASSERT_TRUE(r.args);
  ASSERT_EQ(r.args->size(), 1u);
  EXPECT_EQ(std::get<net::NetString>((*r.args)[0]), net::NetString("merhaba"));
  EXPECT_EQ(server.requests()[1].name, "Shout");

  // A request no script handles is recorded and answered by nothing.
  ASSERT_TRUE(a.request("System.Void EchoPlayer::Unknown(System.String)", "x"));
  ASSERT_TRUE(pump([&] { return server.requests().size() == 3; }));
  EXPECT_FALSE(server.requests()[2].args);
  EXPECT_TRUE(server.requests()[2].name.empty());

  // A leaving client takes its player along; the script hears of it.
  b.session->disconnect();
  // Waits for both effects, since the object's removal at a and the server's callback need not
  // fall in the same step.
  ASSERT_TRUE(pump([&] { return a.object_count() == 1 && !left.empty(); }));
  EXPECT_EQ(left, (std::vector<net::ConnectionId>{2}));
  EXPECT_EQ(server.player_of(2), nullptr);
}

TEST_F(LocalServerTest, SpawnsAndDestroysObjectsOfTheScriptsOwnTemplates) {
  // The script supplies the templates through a factory, as the game's world will.
  int made = 0;
  // Set before a client joins, because the player object comes from this factory too. Any other
  // name gives null, which the Kraken case below relies on.
  server.set_spawn_factory([&](platform::Scene& scene, std::string_view name) -> platform::GameObject* {
    if (name != "Buoy" && name != echo::kPlayerTemplate) return nullptr;
    ++made;
    auto& obj = scene.create_object(std::string(name));
    obj.add_component<net::NetworkIdentity>();
    obj.add_component<localserver::ScriptedObject>();
    return &obj;
  });
  EchoClient& a = add_client();
  a.session->set_spawn_factory([](platform::Scene& scene, std::string_view name) -> platform::GameObject* {
    auto& obj = scene.create_object(std::string(name));
    obj.add_component<net::NetworkIdentity>();
    obj.add_component<localserver::ScriptedObject>();
    return &obj;
  });
  ASSERT_TRUE(pump([&] { return a.player() != nullptr; }));

  platform::GameObject* buoy = server.spawn("Buoy");
  ASSERT_TRUE(buoy);
  ASSERT_TRUE(pump([&] { return a.object_count() == 2; }));
  // One player and one buoy; the client's copies come from its own factory, which does not count.
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(a.f.scene.find("Buoy"));

  // Kept now, since buoy must not be used once the object is destroyed.
  const uint32_t id = buoy->get_component<net::NetworkIdentity>()->net_id();
  net::Writer w;
  w.write_string("ding");
  // No step runs between the broadcast and the destroy, so the client must handle them in the
  // order sent to receive the call at all.
  EXPECT_TRUE(server.broadcast(id, 0, net::signature_hash(echo::kRpcShout), w));
  ASSERT_TRUE(server.destroy(id));
  ASSERT_TRUE(pump([&] { return a.object_count() == 1; }));
  EXPECT_TRUE(a.received(echo::kRpcShout, "ding"));  // the call came before the destroy
  EXPECT_FALSE(a.f.scene.find("Buoy"));

  platform::ConsoleCapture console;
  EXPECT_EQ(server.spawn("Kraken"), nullptr);
  EXPECT_TRUE(console.contains_part("template Kraken not found"));
}

}  // namespace
}  // namespace e2e
