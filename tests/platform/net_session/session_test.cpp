// A server and clients over the loopback transport: spawning with the owner flags, full state then
// deltas, destroy, calls of every kind, the send refusals, disconnects and host mode.

#include <gtest/gtest.h>

#include <thread>

#include "platform/device/console.h"
#include "tests/platform/net_session/link_recorder.h"
#include "tests/platform/net_session/session_fixture.h"

namespace platform::net {
namespace {

using testing::Node;
using testing::pump;
using testing::pump_frames;
using testing::Ship;

// One server and any number of clients on one hub. Clients are stepped by hand, so the tests are
// free of threads and their timing.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    Ship::register_calls(calls);
    server = std::make_unique<Node>(hub, SessionRole::Server, calls);
    std::string error;
    // Port 0 lets the transport choose. A failed start becomes 0 here, and the check below then
    // prints the error.
    port = server->session->start_server("127.0.0.1", 0, error).value_or(0);
    EXPECT_NE(port, 0) << error;
    // Every ready client gets its own player, as a game server would do.
    server->session->set_event_handler([this](const SessionEvent& e) {
      // This handler takes the place of the one Node installed, so it has to record the event
      // itself or has_event would find nothing on the server.
      server->events.push_back(e);
      if (e.kind == SessionEventKind::ClientReady) {
        GameObject* obj = server->session->spawn("Ship", e.connection, true);
        ASSERT_TRUE(obj);
        // Raw pointers into the server's scene, keyed by connection id. An entry is not removed
        // when its ship is destroyed, so tests keep a Handle where they outlive the ship.
        players[e.connection] = obj->get_component<Ship>();
      }
    });
  }

  // Only starts the connection; frames must be stepped before the client is ready. The returned
  // reference stays valid when more clients are added, because the vector holds pointers to the
  // nodes.
  Node& add_client() {
    clients.push_back(std::make_unique<Node>(hub, SessionRole::Client, calls));
    Node& c = *clients.back();
    c.session->connect("127.0.0.1", port);
    return c;
  }
  // Connects n clients and waits until each has its own player and sees all others.
  void connect_clients(size_t n) {
    // Expects to start with no clients: the wait below compares the ship count with n, and an
    // earlier client would add its own ship to that count.
    for (size_t i = 0; i < n; ++i) add_client();
    ASSERT_TRUE(pump_all([&] {
      for (auto& c : clients)
        if (!c->local_player() || c->ships().size() != n) return false;
      return true;
    }));
  }
  // Within a frame the server is stepped first, then the clients in the order they were added. The
  // default of 50 frames of 0.02 s is one second of frame time.
  bool pump_all(const std::function<bool()>& done, int frames = 50) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      server->f.step(1, 0.02f);
      for (auto& c : clients) c->f.step(1, 0.02f);
    }
    return done();
  }
  // The condition never holds, so exactly n frames run. Used to give an unwanted message time to
  // show up.
  void frames(int n) { pump_all([] { return false; }, n); }
  // Pointers differ between nodes but the net id is shared, so it finds the copy of a server ship.
  // Returns null while the client has no such copy.
  Ship* copy_in(Node& client, const Ship* server_ship) {
    const uint32_t id = server_ship->net_id();
    for (Ship* s : client.ships())
      if (s->net_id() == id) return s;
    return nullptr;
  }

  // Members are destroyed in reverse order, so the clients and the server go before the hub and
  // the registry they were given.
  CallRegistry calls;
  LoopbackHub hub;
  std::unique_ptr<Node> server;
  std::vector<std::unique_ptr<Node>> clients;
  std::map<ConnectionId, Ship*> players;
  uint16_t port = 0;
};

TEST_F(SessionTest, SpawnsWithOwnerFlagsFullStateThenDeltasThenDestroy) {
  connect_clients(1);
  Node& a = *clients[0];
  // With a single client connected the map has one entry, so its first is that client's player.
  Ship* a_server = players.begin()->second;
  a_server->SetHull(5);  // before the second client: it gets this in the spawn's full state
  frames(3);
  EXPECT_EQ(a.local_player()->log, (std::vector<std::string>{"hull 0->5"}));

  Node& b = add_client();
  // Waits for both views: the new client must see the older ship, and the older client must see
  // the new one.
  ASSERT_TRUE(pump_all([&] { return b.local_player() && b.ships().size() == 2 && a.ships().size() == 2; }));
  Ship* a_at_b = copy_in(b, a_server);
  ASSERT_TRUE(a_at_b);
  EXPECT_FALSE(a_at_b->is_owned());
  EXPECT_FALSE(a_at_b->is_local_player());
  EXPECT_TRUE(a.local_player()->is_owned());
  EXPECT_EQ(a.local_player()->net_id(), a_server->net_id());
  EXPECT_EQ(a_at_b->hull, 5);
  // The handler also runs for full state. The copy starts at the default 0 and takes 5 from the
  // spawn, which gives the same line the first client got from a delta.
  EXPECT_EQ(a_at_b->log, (std::vector<std::string>{"hull 0->5"}));

  // The scene object is matched by its scene id on both clients.
  const uint32_t manager_id = server->manager().net_id();
  // Net id 0 means the object is not on the network, so two unset ids must not pass as a match.
  EXPECT_NE(manager_id, 0u);
  EXPECT_EQ(a.manager().net_id(), manager_id);
  EXPECT_EQ(b.manager().net_id(), manager_id);

  // Deltas: a changed field reaches every client; an equal write sends nothing and runs nothing.
  a_server->SetHull(9);
  a_server->SetName(std::string("Kartal"));
  server->manager().SetHull(2);
  // Waits on the second client only; the first client's copies are checked after the further
  // frames below.
  ASSERT_TRUE(pump_all([&] { return a_at_b->hull == 9 && b.manager().hull == 2; }));
  // Hull is already 9, so this write must leave no trace. Since nothing can be waited for, a few
  // frames pass and the logs are then compared in full.
  a_server->SetHull(9);
  frames(3);
  for (Ship* s : {a.local_player(), a_at_b}) {
    EXPECT_EQ(s->log, (std::vector<std::string>{"hull 0->5", "hull 5->9"}));
    EXPECT_EQ(s->name, NetString("Kartal"));
  }
  EXPECT_EQ(a.manager().hull, 2);

  // Destroy removes every copy.
  Handle<GameObject> at_a = &a.local_player()->game_object();
  // A Handle turns false once its object is gone, while a plain pointer would dangle. Both are
  // taken before the destroy.
  Handle<GameObject> at_b = &a_at_b->game_object();
  server->session->destroy(a_server->game_object());
  ASSERT_TRUE(pump_all([&] { return !at_a && !at_b; }));
  // What is left is the second client's own ship.
  EXPECT_EQ(b.ships().size(), 1u);
}

TEST_F(SessionTest, AFieldThatCannotBeWrittenLeavesTheObjectsOtherChangesToGoOut) {
  connect_clients(1);
  Ship* at_server = players.begin()->second;
  Ship* at_client = clients[0]->local_player();
  ConsoleCapture console;
  at_server->SetHull(7);
  // One byte over the limit, so writing field 1 fails while field 0 of the same component is also
  // waiting to go out.
  at_server->SetName(std::string(kMaxStringBytes + 1, 'x'));  // over the codec's limit
  frames(3);
  // Hull arrives although the name beside it failed, and the client's name keeps its default.
  EXPECT_EQ(at_client->hull, 7);
  EXPECT_EQ(at_client->name, NetString());
  EXPECT_TRUE(console.contains_part("field 1 of component 0 of /Ship")) << console.lines().front().text;
  // The field goes out again with its next change.
  at_server->SetName(std::string("Kartal"));
  frames(3);
  EXPECT_EQ(at_client->name, NetString("Kartal"));
  // Still one line: the later name change did not run the hull handler again.
  EXPECT_EQ(at_client->log, (std::vector<std::string>{"hull 0->7"}));
}

TEST_F(SessionTest, RequestsOwnerCallsAndBroadcastsReachTheirReceivers) {
  connect_clients(2);
  Node& a = *clients[0];
  Node& b = *clients[1];
  // Connection ids count up from 1 in the order the clients joined. Indexing a map adds a null
  // entry for a missing id, which the assertion below catches.
  Ship* a_server = players[1];
  Ship* b_server = players[2];
  ASSERT_TRUE(a_server && b_server);

  ASSERT_TRUE(a.local_player()->Fire(3));
  ASSERT_TRUE(pump_all([&] { return !a_server->log.empty(); }));
  EXPECT_EQ(a_server->log, (std::vector<std::string>{"Fire 3 from 1"}));

  // An owner call goes to the owner only, or to the connection the server names.
  ASSERT_TRUE(a_server->TargetHit(std::nullopt, 40));
  // The second client does not own this ship, yet the named connection decides, so the call runs
  // on its copy of the first client's ship.
  ASSERT_TRUE(a_server->TargetHit(ConnectionId{2}, 41));
  Ship* a_at_b = copy_in(b, a_server);
  ASSERT_TRUE(pump_all([&] { return !a.local_player()->log.empty() && !a_at_b->log.empty(); }));
  // Extra frames let a wrongly delivered second call arrive before the logs are compared.
  frames(2);
  EXPECT_EQ(a.local_player()->log, (std::vector<std::string>{"TargetHit 40"}));
  EXPECT_EQ(a_at_b->log, (std::vector<std::string>{"TargetHit 41"}));

  // A broadcast reaches every client, the owner included, on the right component.
  ASSERT_TRUE(b_server->RpcWave("selam"));
  Ship* b_at_a = copy_in(a, b_server);
  ASSERT_TRUE(pump_all([&] { return !b_at_a->log.empty() && !b.local_player()->log.empty(); }));
  EXPECT_EQ(b_at_a->log, (std::vector<std::string>{"RpcWave selam"}));
  EXPECT_EQ(b.local_player()->log, (std::vector<std::string>{"RpcWave selam"}));

  // A broadcast the server sends to one chosen client reaches that client only.
  Writer w;
  w.write_string("fisilti");
  // Goes straight to the session because Ship::RpcWave has no parameter for a receiver. The last
  // argument narrows the broadcast to connection 2.
  ASSERT_TRUE(server->session->send_call(CallKind::Broadcast, b_server->net_id(), b_server->component_index(),
                                         signature_hash(Ship::kRpcWave), w.bytes(), ConnectionId{2}));
  // Two lines: the earlier broadcast to everyone and this one.
  ASSERT_TRUE(pump_all([&] { return b.local_player()->log.size() == 2; }));
  frames(3);
  EXPECT_EQ(b.local_player()->log.back(), "RpcWave fisilti");
  // The first client's copy keeps just the line from the earlier broadcast.
  EXPECT_EQ(b_at_a->log.size(), 1u);
}

// Each case is stopped at a different check. The console text shows which check it was, and the
// empty logs show that no body ran.
TEST_F(SessionTest, RefusedAndDroppedCallsRunNoBody) {
  Node& early = add_client();
  {
    ConsoleCapture console;
    // Not ready yet (still connecting): refused before anything is sent.
    Ship& m = early.manager();
    // The manager exists in the client's scene from the start, so it can be used before any player
    // has been spawned.
    EXPECT_FALSE(m.Fire(1));
    EXPECT_TRUE(console.contains_part("not sent"));
  }
  // The first client is finished before the second is added, which fixes their connection ids as 1
  // and 2.
  ASSERT_TRUE(pump_all([&] { return clients[0]->local_player() != nullptr; }));
  add_client();
  ASSERT_TRUE(pump_all([&] { return clients[1]->ships().size() == 2 && clients[0]->ships().size() == 2; }));
  Node& a = *clients[0];
  Node& b = *clients[1];
  Ship* a_server = players[1];
  Ship* a_at_b = copy_in(b, a_server);
  ASSERT_TRUE(a_at_b);

  struct Case {
    const char* name;
    std::function<void()> act;
    const char* console_part;
  };
  const Case cases[] = {
      {"request on an object the client does not own (refused by the sender)",
       [&] { EXPECT_FALSE(a_at_b->Fire(1)); }, "not owned by this client"},
      {"request on another client's object (dropped by the server)",
       [&] {
         // Calls the session directly, because Fire would be refused on the client and the
         // server's own ownership check would never be reached.
         Writer w;
         w.write_int32(1);
         b.session->send_call(CallKind::Request, a_at_b->net_id(), 0, signature_hash(Ship::kFire), w.bytes());
       },
       "which it does not own"},
      {"request for a component index the object does not have",
       [&] {
         // The object has indices 0 and 1, so 9 names nothing.
         Writer w;
         w.write_int32(1);
         a.session->send_call(CallKind::Request, a_server->net_id(), 9, signature_hash(Ship::kFire), w.bytes());
       },
       "which has none there"},
      {"request addressed to the component of another class",
       [&] {
         // Index 1 is the Radio, while the call is registered for Ship.
         Writer w;
         w.write_int32(1);
         a.session->send_call(CallKind::Request, a_server->net_id(), 1, signature_hash(Ship::kFire), w.bytes());
       },
       "another class"},
      {"request with a malformed payload", [&] {
         // Raw bytes in place of what write_int32 produces, so the body of Fire fails while
         // reading and logs nothing.
         const uint8_t two[] = {1, 2};
         a.session->send_call(CallKind::Request, a_server->net_id(), 0, signature_hash(Ship::kFire), two);
       },
       "Malformed payload of call Fire"},
      {"owner call id sent as a request", [&] {
         // The id is known but registered as an owner call, so the kind in the message does not
         // match.
         Writer w;
         w.write_int32(1);
         a.session->send_call(CallKind::Request, a_server->net_id(), 0, signature_hash(Ship::kTargetHit), w.bytes());
       },
       "wrong message type"},
      {"a client sending a broadcast", [&] { EXPECT_FALSE(a.local_player()->RpcWave("x")); }, "no server is active"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a line printed by an earlier case cannot satisfy a later
    // one.
    ConsoleCapture console;
    c.act();
    frames(3);
    EXPECT_TRUE(console.contains_part(c.console_part));
    EXPECT_TRUE(a_server->log.empty());
    EXPECT_TRUE(a.local_player()->log.empty());
  }
  // The connections survive all of that.
  EXPECT_TRUE(a.session->is_connected());
  // A bad call costs the sender that call, not its connection.
  EXPECT_TRUE(b.session->is_connected());
}

TEST_F(SessionTest, ALeavingClientTakesItsPlayerAlongAndIsTold) {
  connect_clients(2);
  Node& a = *clients[0];
  Node& b = *clients[1];
  Handle<GameObject> a_server = &players[1]->game_object();
  a.session->disconnect("quit");
  // Checked without stepping a frame: a local disconnect takes effect inside the call, while the
  // server and the other client need frames to learn of it.
  EXPECT_TRUE(a.has_event(SessionEventKind::Disconnected));
  EXPECT_FALSE(a.session->is_client());
  EXPECT_EQ(a.session->last_disconnect_reason(), "quit");
  ASSERT_TRUE(pump_all([&] { return b.ships().size() == 1 && !a_server; }));
  EXPECT_TRUE(a.ships().empty());  // its copies went with the connection
  // The manager belongs to the scene and not to the connection, so it stays and merely loses its
  // net id.
  EXPECT_EQ(a.manager().net_id(), 0u);
  EXPECT_TRUE(server->has_event(SessionEventKind::ClientDisconnected));

  // The server going away reaches the remaining client with the reason.
  server->session->stop_server("maintenance");
  ASSERT_TRUE(pump_all([&] { return b.has_event(SessionEventKind::Disconnected); }));
  // The text given to stop_server travels to the client and arrives in its last event.
  EXPECT_EQ(b.events.back().reason, "maintenance");
  EXPECT_TRUE(b.ships().empty());
}

TEST_F(SessionTest, ConnectFailsWithTheReasonWhenNothingListens) {
  Node c(hub, SessionRole::Client, calls);
  // The hub's one listener is on port, so the next number has nobody behind it.
  c.session->connect("127.0.0.1", static_cast<uint16_t>(port + 1));
  ASSERT_TRUE(pump({&c}, [&] { return c.has_event(SessionEventKind::ConnectFailed); }));
  EXPECT_EQ(c.events.back().reason, "connection refused");
  EXPECT_FALSE(c.session->is_client());
}

TEST(ServerSession, DropsAConnectionThatNeverSaysHello) {
  CallRegistry calls;
  LoopbackHub hub;
  SceneFixture f;
  NetSession server(f.scene, SessionRole::Server, std::make_unique<LoopbackTransport>(hub), calls,
                    SessionOptions{0.05});
  server.attach(f.loop);
  std::string error;
  const uint16_t port = server.start_server("127.0.0.1", 0, error).value_or(0);
  // A bare transport without a session: it connects but sends no Hello, which is what the server
  // has to notice.
  LoopbackTransport raw(hub);
  auto link = raw.connect("127.0.0.1", port);
  testing::LinkRecorder seen;
  ConsoleCapture console;
  // Frame time and real time both advance, so the 0.05 s pass by either measure: five frames of
  // 0.01 s, or 25 sleeps of 2 ms. The 200 rounds bound the wait if the close never comes.
  for (int i = 0; i < 200 && !seen.closed; ++i) {
    f.step(1, 0.01f);
    link->drain(seen);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(seen.closed);
  // The Error is the sole message, so the server sent nothing else to a peer that had not
  // introduced itself.
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0].type, MessageType::Error);
  EXPECT_TRUE(console.contains_part("handshake timed out"));
  // One more frame, after which the closed connection must be gone from the server's list.
  f.step(1, 0.01f);
  EXPECT_TRUE(server.connections().empty());
}

TEST(ServerSession, ClosesAConnectionThatStallsInsideAMessageWithError2) {
  CallRegistry calls;
  Ship::register_calls(calls);
  LoopbackHub hub;
  // The first value keeps the handshake limit, at 10 s, out of the way; the second allows 0.3 s
  // for finishing a message.
  Node server(hub, SessionRole::Server, calls, SessionOptions{10.0, 0.3});
  Ship* player = nullptr;
  server.session->set_event_handler([&](const SessionEvent& e) {
    if (e.kind == SessionEventKind::ClientReady) player = server.session->spawn("Ship", e.connection, true)->get_component<Ship>();
  });
  std::string error;
  const uint16_t port = server.session->start_server("127.0.0.1", 0, error).value_or(0);
  LoopbackTransport raw(hub);
  auto link = raw.connect("127.0.0.1", port);
  testing::LinkRecorder seen;
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      server.f.step(1, 0.01f);
      link->drain(seen);
    }
  };
  Writer w;
  // Plays the client's part of the handshake by hand. Ready is what leads to the ClientReady event
  // and so to the player.
  write_hello(w, {kProtocolVersion});
  link->send(MessageType::Hello, w.bytes());
  link->send(MessageType::Ready, {});
  step(2);
  ASSERT_TRUE(player);

  // A request in two pieces that arrive in time is taken.
  std::vector<uint8_t> frame;
  Writer args, call;
  args.write_int32(4);
  // Built from the inside out: the arguments go into the call, and the call becomes the body of a
  // frame. The wire carries call_id of the hash, whereas send_call takes the hash itself.
  write_call(call, {player->net_id(), 0, call_id(signature_hash(Ship::kFire)), args.bytes()});
  append_frame(frame, MessageType::RequestCall, call.bytes());
  // Six bytes hold the length, the type and the first byte of the body, so the server knows a
  // message has begun but cannot finish it.
  link->send_raw(std::span(frame).first(6));
  // Three frames of 0.01 s stay well under the 0.3 s limit.
  step(3);
  link->send_raw(std::span(frame).subspan(6));
  step(2);
  EXPECT_EQ(player->log, (std::vector<std::string>{"Fire 4 from 1"}));

  // One that stops half-way is a broken frame once the time is up.
  ConsoleCapture console;
  // The same opening again, but this time the rest is never sent.
  link->send_raw(std::span(frame).first(6));
  // Real time bounds this loop, with ten times the limit under test before it gives up.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!seen.closed && std::chrono::steady_clock::now() < until) {
    step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(seen.closed);
  ASSERT_EQ(seen.messages.back().type, MessageType::Error);
  EXPECT_EQ(read_error(seen.messages.back().body).code, static_cast<uint16_t>(ErrorCode::BrokenFrame));
  EXPECT_TRUE(console.contains_part("a message was not finished within 0.3 s"));
  // The log still has the one line from the complete request; the partial one never ran.
  EXPECT_EQ(player->log.size(), 1u);
}

TEST(HostSession, ItsOwnClientAndRemoteClientsShareTheServerObjects) {
  CallRegistry calls;
  Ship::register_calls(calls);
  LoopbackHub hub;
  Node host(hub, SessionRole::Host, calls);
  Ship* host_player = nullptr;
  std::map<ConnectionId, Ship*> players;
  host.session->set_event_handler([&](const SessionEvent& e) {
    if (e.kind != SessionEventKind::ClientReady) return;
    players[e.connection] = host.session->spawn("Ship", e.connection, true)->get_component<Ship>();
    // The host's own client arrives through the same event as a remote one and is told apart by
    // its connection id, which the log below shows as 0.
    if (e.connection == kLocalConnection) host_player = players[e.connection];
  });
  std::string error;
  const uint16_t port = host.session->start_server("127.0.0.1", 0, error).value_or(0);
  ASSERT_NE(port, 0) << error;
  Node remote(hub, SessionRole::Client, calls);
  remote.session->connect("127.0.0.1", port);
  // The remote must see two ships: the host's player and its own.
  ASSERT_TRUE(pump({&host, &remote}, [&] { return host_player && remote.ships().size() == 2; }));

  EXPECT_TRUE(host_player->is_host());
  EXPECT_TRUE(host_player->is_local_player());
  // A setter in a host runs the change handler itself.
  host_player->SetHull(4);
  // Compared before any frame is stepped, so the line comes from the setter itself.
  EXPECT_EQ(host_player->log, (std::vector<std::string>{"hull 0->4"}));

  // The host's request reaches its own server side; its answer comes back to the host's client.
  ASSERT_TRUE(host_player->Fire(2));
  ASSERT_TRUE(host_player->TargetHit(std::nullopt, 8));
  ASSERT_TRUE(host_player->RpcWave("hey"));
  Ship* host_at_remote = nullptr;
  // The remote also has its own ship, so the host's copy is picked by net id.
  for (Ship* s : remote.ships())
    if (s->net_id() == host_player->net_id()) host_at_remote = s;
  ASSERT_TRUE(host_at_remote);
  // Four lines on the host: the setter, the request, the owner call and the broadcast. The remote
  // gets two, since the owner call stays with the host, who owns the ship.
  ASSERT_TRUE(pump({&host, &remote}, [&] { return host_player->log.size() == 4 && host_at_remote->log.size() == 2; }));
  EXPECT_EQ(host_player->log,
            (std::vector<std::string>{"hull 0->4", "Fire 2 from 0", "TargetHit 8", "RpcWave hey"}));
  // Calls go out when they are made, state at the end of the frame.
  EXPECT_EQ(host_at_remote->log, (std::vector<std::string>{"RpcWave hey", "hull 0->4"}));
}

}  // namespace
}  // namespace platform::net
