// Every row of the call table through real sessions over the loopback transport: the client's
// typed request senders reach the local server, which decodes them by id as sent; the local
// server sends every broadcast and owner call by name, and the client's receivers take them
// without a complaint, the bytes decoding to the values sent.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/call_catalogue.h"
#include "model/call_macros.h"
#include "model/call_registration.h"
#include "model/call_values.h"
#include "platform/device/console.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/session.h"
#include "tests/support/net_fixture.h"
#include "tests/support/samples.h"
#include "tools/localserver/calls/game_calls.h"

namespace {

namespace net = platform::net;
using core_test::as_value;
using core_test::Samples;
using core_test::sample_values;
using net::NetValue;

// Templates of every networked class of the game, under their class names.
void add_game_templates(platform::Scene& scene) {
  // The pointer argument is never read. It only lets the compiler deduce C, so the callers can
  // pass a null pointer of the right type and no object is needed.
  auto add = [&scene]<class C>(const char* name, C*) {
    platform::GameObject& t = scene.create_template(name);
    // The broadcast test reads a spawned object's net id from this component.
    t.add_component<net::NetworkIdentity>();
    t.add_component<C>();
  };
  add("Player", static_cast<Player*>(nullptr));
  add("GameManager", static_cast<GameManager*>(nullptr));
  add("BaronKontrol", static_cast<BaronKontrol*>(nullptr));
  add("EtkinlikSistemGemisiKontrol", static_cast<EtkinlikSistemGemisiKontrol*>(nullptr));
  add("SistemGemisiKontrol", static_cast<SistemGemisiKontrol*>(nullptr));
  add("SistemYaratikKontrol", static_cast<SistemYaratikKontrol*>(nullptr));
  add("TentakelKontrol", static_cast<TentakelKontrol*>(nullptr));
  add("KuleKontrol", static_cast<KuleKontrol*>(nullptr));
  add("SandikKontrol", static_cast<SandikKontrol*>(nullptr));
}

// One call as the client's session saw it. The payload is an owned copy, because the test decodes
// it well after the step that delivered it.
struct Received {
  uint16_t call_id;
  uint32_t net_id;
  std::vector<uint8_t> payload;
};

// A game client with its own scene and registry. The session is made last, once the templates and
// the calls it works with are registered. The observer captures this, so a GameClient has to stay
// where it was constructed.
struct GameClient {
  platform::SceneFixture f;
  net::CallRegistry registry;
  std::unique_ptr<net::NetSession> session;
  std::vector<Received> calls;

  explicit GameClient(net::LoopbackHub& hub) {
    add_game_templates(f.scene);
    model::register_calls(registry);
    session = std::make_unique<net::NetSession>(
        f.scene, net::SessionRole::Client, std::make_unique<net::LoopbackTransport>(hub), registry);
    session->attach(f.loop);
    session->set_call_observer([this](const net::IncomingCall& c) {
      calls.push_back({c.call_id, c.net_id, {c.payload.begin(), c.payload.end()}});
      return false;  // the registry runs the receiver
    });
  }
  // Looks through the scene's roots for the live Player that belongs to this client. It gives null
  // until the server's spawn has arrived, so the tests pump on it before they use the result.
  Player* player() {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->is_local_player())
        return p;
    return nullptr;
  }
};

// The request senders of the table, one per row, with the sample values they send.
struct RequestRow {
  const char* name;
  std::function<void(Player&, const Samples&)> send;
  std::function<std::vector<NetValue>(const Samples&)> expected;
};

// Each expansion begins with a comma, and MODEL_LIST joins them into an argument list. This macro
// and LB_EXPECT ask for the sample by the same type and argument name, so the value sent and the
// value expected come from one lookup.
#define LB_SAMPLE(T, n) , s.sample<::model::arg::T>(#n)
#define LB_EXPECT(T, n) , as_value(s.sample<::model::arg::T>(#n))
// The table's class is not passed on and the sender is called on a Player, so a Request row of
// another class would need a row type of its own. The trailing comma belongs to the row.
#define LB_ROW_Request(N, ...)                                                  \
  RequestRow{#N,                                                                \
             [](Player& p, [[maybe_unused]] const Samples& s) {                 \
               p.N(MODEL_LIST(LB_SAMPLE, __VA_ARGS__));                          \
             },                                                                 \
             []([[maybe_unused]] const Samples& s) {                            \
               return std::vector<NetValue>{MODEL_LIST(LB_EXPECT, __VA_ARGS__)}; \
             }},
// These expand to nothing, comma included, so the other two kinds leave no gap in the initializer
// list.
#define LB_ROW_Broadcast(N, ...)
#define LB_ROW_OwnerCall(N, ...)

// The rows keep the order of the table. The test depends on it, as it matches arrivals to rows by
// index.
const std::vector<RequestRow>& request_rows() {
  static const std::vector<RequestRow> rows = {
#define CALL(K, C, N, ID, F, ...) MODEL_CAT(LB_ROW_, K)(N, __VA_ARGS__)
#include "model/call_table.def"
  };
  return rows;
}

class LoopbackCalls : public ::testing::Test {
 protected:
  // Templates and calls are in place before the server starts, and the client connects only then,
  // because the port is known from the started server. A failed start is an EXPECT, since ASSERT
  // returns from the function and cannot be used in a constructor.
  LoopbackCalls() : server(options(), std::make_unique<net::LoopbackTransport>(hub)), client(hub) {
    add_game_templates(server.scene());
    localserver::install_game_calls(server);
    std::string error;
    EXPECT_TRUE(server.start(error)) << error;
    client.session->connect("127.0.0.1", server.port());
  }
  static localserver::Options options() {
    localserver::Options o;
    o.port = 0;
    // Has to be a name that add_game_templates registers.
    o.player_template = "Player";
    return o;
  }
  // The server goes first, so a request sent in the client's half is handled in the next round at
  // the earliest.
  void step() {
    server.step();
    client.f.step(1, 1.0f / 60.0f);
  }
  // Steps both sides until done holds, for at most 200 rounds, about 3.3 seconds of client time.
  // The condition is tested before each round and once more for the result, so it must be free of
  // side effects.
  bool pump(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) step();
    return done();
  }

  // Declared before the server and the client, whose transports are built on it. Members are
  // destroyed in reverse order, so the hub outlives both.
  net::LoopbackHub hub;
  localserver::LocalServer server;
  GameClient client;
};

TEST_F(LoopbackCalls, EveryRequestArrivesDecodedAsSent) {
  ASSERT_TRUE(pump([&] { return client.player() != nullptr; }));
  Player& me = *client.player();
  const Samples s{&me.game_object()};
  // Capturing starts after the join, so only errors logged during the calls count.
  platform::ConsoleCapture console;
  const auto& rows = request_rows();
  // A fixed count, so that a row lost from the table or from the macros does not pass unnoticed.
  // Adding a request to the table means raising it.
  ASSERT_EQ(rows.size(), 86u);
  for (const RequestRow& row : rows) row.send(me, s);
  ASSERT_TRUE(pump([&] { return server.requests().size() >= rows.size(); }));
  // The pump stops once enough have come. This also catches a surplus that arrived by then.
  ASSERT_EQ(server.requests().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& got = server.requests()[i];
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(got.name, rows[i].name);
    EXPECT_EQ(got.net_id, me.net_id());
    ASSERT_TRUE(got.args);
    // The record keeps no password.
    std::vector<NetValue> expected = rows[i].expected(s);
    const model::CallSpec* call = model::find_call(got.call_id);
    ASSERT_TRUE(call);
    // Arguments and expected values share the index. With three strings of which the second is
    // secret, the record should hold the first, three asterisks and the third.
    for (size_t a = 0; a < expected.size(); ++a)
      if (localserver::is_secret(call->args[a])) expected[a] = NetValue(net::NetString("***"));
    EXPECT_EQ(*got.args, expected);
  }
  EXPECT_EQ(console.count(platform::LogLevel::Error), 0u);
}

TEST_F(LoopbackCalls, EveryBroadcastAndOwnerCallReachesItsReceiverAsSent) {
  ASSERT_TRUE(pump([&] { return client.player() != nullptr; }));
  // The client has its player by now, so its connection is the one at index 0.
  const auto connection = server.session().connections().at(0);
  // One object of every class, known to the client.
  std::map<std::string, uint32_t> net_ids;
  net_ids["Player"] = client.player()->net_id();
  for (const char* cls :
       {"GameManager", "BaronKontrol", "EtkinlikSistemGemisiKontrol", "SistemGemisiKontrol",
        "SistemYaratikKontrol", "TentakelKontrol", "KuleKontrol", "SandikKontrol"}) {
    platform::GameObject* o = server.spawn(cls);
    ASSERT_NE(o, nullptr) << cls;
    net_ids[cls] = o->get_component<net::NetworkIdentity>()->net_id();
  }
  // The player and the eight objects spawned above. The calls wait for this, since a call needs
  // its object on the client.
  ASSERT_TRUE(pump([&] { return client.session->object_count() == 9; }));

  const Samples s{&client.player()->game_object()};
  platform::ConsoleCapture console;
  struct Sent {
    // Points into the catalogue, which has to outlive this list.
    const model::CallSpec* call;
    std::vector<NetValue> values;
  };
  std::vector<Sent> sent;
  for (const model::CallSpec& c : model::call_catalogue()) {
    if (c.kind == net::CallKind::Request) continue;
    std::vector<NetValue> values = sample_values(c, s);
    std::string error;
    // The objects spawned above were given no owner, so an owner call on them has to name the
    // connection. A Player's owner call goes to the player's owner, and a broadcast names nobody.
    const bool to_named = c.kind == net::CallKind::OwnerCall && c.class_name != "Player";
    ASSERT_TRUE(localserver::send_game_call(
        server, net_ids.at(std::string(c.class_name)), 0, c.class_name, c.name, values,
        to_named ? std::optional(connection) : std::nullopt, error))
        << c.name << ": " << error;
    sent.push_back({&c, std::move(values)});
  }
  ASSERT_EQ(sent.size(), 223u);
  ASSERT_TRUE(pump([&] { return client.calls.size() >= sent.size(); }));
  ASSERT_EQ(client.calls.size(), sent.size());
  // Calls are matched by position, so this also checks that they arrive in the order they were
  // sent.
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(sent[i].call->name);
    EXPECT_EQ(client.calls[i].call_id, sent[i].call->id);
    EXPECT_EQ(client.calls[i].net_id, net_ids.at(std::string(sent[i].call->class_name)));
    std::string error;
    auto decoded = model::decode_call(client.calls[i].call_id, client.calls[i].payload, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->args, sent[i].values);
  }
  // Every receiver ran quietly: no wrong side, no malformed payload, no mismatch.
  for (const auto& line : console.lines()) ADD_FAILURE() << line.text;
  // The value pushes landed on my ship.
  EXPECT_EQ(client.player()->oyuncuAltin, int32_t(Samples::seed_of("donenVeri")));
}

}  // namespace
