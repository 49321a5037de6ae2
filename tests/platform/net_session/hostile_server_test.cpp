// A client session against a hand-driven server that sends whatever a test wants: malformed
// messages are dropped without running anything, broken frames and handshake faults end the
// connection with an event the game can show.

#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "tests/platform/net_session/link_recorder.h"
#include "tests/platform/net_session/session_fixture.h"

namespace platform::net {
namespace {

using testing::LinkRecorder;
using testing::Node;
using testing::Ship;

// The members are public because the handshake cases call them through a HostileServer reference,
// which protected access would not allow from a derived test class.
class HostileServer : public ::testing::Test {
 public:
  HostileServer() {
    Ship::register_calls(calls);
    std::string error;
    port = raw.listen("127.0.0.1", 0, error).value_or(0);
    // A failed ASSERT inside open() leaves only open(), not the test, so tests that use this first
    // connection check link again themselves.
    open();
  }

  // A new client connected to the raw server.
  void open() {
    // While link is null, step() skips draining, so nothing from the previous connection gets into
    // the cleared recorder. The frame run below lets the client's connect reach the raw server
    // before accept.
    link.reset();
    node = std::make_unique<Node>(hub, SessionRole::Client, calls);
    node->session->connect("127.0.0.1", port);
    seen = {};
    step();
    link = raw.accept();
    ASSERT_TRUE(link);
  }

  // One frame of the client, then the raw server reads what arrived.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      node->f.step(1, 0.02f);
      if (link) link->drain(seen);
    }
  }
  void send(MessageType type, const Writer& body) { link->send(type, body.bytes()); }
  void hello(uint32_t version = kProtocolVersion) {
    Writer w;
    write_hello(w, {version});
    send(MessageType::Hello, w);
    step(2);
  }
  // After the handshake, with my ship (net id 5) spawned.
  void with_my_ship() {
    hello();
    send(MessageType::Spawn, ship_spawn(5));
    step(2);
    ASSERT_TRUE(node->local_player());
  }
  // A spawn of template "Ship" with its two fields (hull, name) as the state block of component 0.
  Writer ship_spawn(uint32_t net_id, std::string_view template_name = "Ship") {
    Writer w;
    write_spawn_header(w, net_id, SpawnSource::Template, template_name, 0, kSpawnOwned | kSpawnLocalPlayer);
    write_block_count(w, 1);
    const size_t at = begin_block(w, 0);
    // A spawn carries the full form, without a mask, so both values must be present and in this
    // order.
    w.write_int32(12);
    w.write_string("Yelken");
    end_block(w, at);
    return w;
  }

  CallRegistry calls;
  LoopbackHub hub;
  LoopbackTransport raw{hub};
  std::unique_ptr<Node> node;
  std::shared_ptr<Link> link;
  LinkRecorder seen;
  uint16_t port = 0;
};

TEST_F(HostileServer, MalformedMessagesAreDroppedAndRunNothing) {
  ASSERT_TRUE(link);
  hello();
  ASSERT_TRUE(node->has_event(SessionEventKind::Connected));
  ASSERT_EQ(seen.messages.size(), 2u);  // hello, ready
  EXPECT_EQ(seen.messages[1].type, MessageType::Ready);

  struct Case {
    const char* name;
    MessageType type;
    std::function<void(Writer&)> body;
    const char* console_part;
  };
  const Case cases[] = {
      {"spawn of an unknown template", MessageType::Spawn,
       [&](Writer& w) { w = ship_spawn(5, "Kraken"); }, "template Kraken is unknown"},
      {"spawn whose state block is cut short", MessageType::Spawn,
       [&](Writer& w) {
         write_spawn_header(w, 5, SpawnSource::Template, "Ship", 0, 0);
         write_block_count(w, 1);
         const size_t at = begin_block(w, 0);
         // The block's own length is correct for these four bytes, so the fault shows only when
         // the fields are read and the string is not there.
         w.write_int32(12);  // the name is missing
         end_block(w, at);
       },
       "malformed spawn"},
      {"spawn with a block for a component the object lacks", MessageType::Spawn,
       [&](Writer& w) {
         write_spawn_header(w, 5, SpawnSource::Template, "Ship", 0, 0);
         write_block_count(w, 1);
         // The block is empty, so its component index is the only thing wrong with it.
         end_block(w, begin_block(w, 4));
       },
       "no networked component at index 4"},
      {"spawn of a scene object that does not exist", MessageType::Spawn,
       [&](Writer& w) {
         write_spawn_header(w, 5, SpawnSource::SceneObject, {}, 999, 0);
         write_block_count(w, 0);
       },
       "scene id 999"},
      {"state for an unknown object", MessageType::StateDelta,
       [&](Writer& w) {
         // The body is well formed with zero blocks, so it is the lookup of id 77 that fails.
         write_state_delta_header(w, 77);
         write_block_count(w, 0);
       },
       "unknown object 77"},
      {"call for an unknown object", MessageType::ServerCall,
       [&](Writer& w) { write_call(w, {77, 0, 1, {}}); }, "unknown object 77"},
      {"destroy of an unknown object", MessageType::Destroy, [&](Writer& w) { write_destroy(w, 77); },
       "unknown object 77"},
      {"spawn message cut short", MessageType::Spawn, [&](Writer& w) { w.write_u16(1); }, "malformed spawn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so that a line printed by an earlier case cannot satisfy the
    // check.
    ConsoleCapture console;
    Writer w;
    c.body(w);
    send(c.type, w);
    step(2);
    EXPECT_TRUE(console.contains_part(c.console_part));
    EXPECT_TRUE(node->ships().empty());
  }
  EXPECT_TRUE(node->session->is_connected());

  // A good spawn still works after all that, and a malformed call on it runs no body.
  send(MessageType::Spawn, ship_spawn(5));
  step(2);
  // Several refused spawns above used net id 5 too. This one works because they left no object
  // behind under that id.
  Ship* ship = node->local_player();
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->hull, 12);
  EXPECT_EQ(ship->name, NetString("Yelken"));
  const uint16_t hit = call_id(signature_hash(Ship::kTargetHit));
  // TargetHit takes a four-byte integer, as the good payload below shows. One byte finds the right
  // call but cannot be decoded, so the body must not run.
  const uint8_t short_payload[] = {1};
  {
    ConsoleCapture console;
    Writer w;
    write_call(w, {5, 0, hit, short_payload});
    send(MessageType::ServerCall, w);
    Writer delta;  // bit 5 is not a field of Ship
    write_state_delta_header(delta, 5);
    write_block_count(delta, 1);
    const size_t at = begin_block(delta, 0);
    delta.write_u64(1ull << 5);
    end_block(delta, at);
    send(MessageType::StateDelta, delta);
    step(2);
    EXPECT_TRUE(console.contains_part("Malformed payload of call TargetHit"));
    EXPECT_TRUE(console.contains_part("malformed state delta"));
  }
  const uint8_t payload[] = {9, 0, 0, 0};
  Writer good;
  write_call(good, {5, 0, hit, payload});
  send(MessageType::ServerCall, good);
  step(2);
  // The hull entry comes from the good spawn and the hit from the good call. Had the short call or
  // the bad delta run anything that logs, there would be more entries.
  EXPECT_EQ(ship->log, (std::vector<std::string>{"hull 0->12", "TargetHit 9"}));
}

TEST_F(HostileServer, ABrokenFrameEndsTheConnectionWithAnEvent) {
  ASSERT_TRUE(link);
  with_my_ship();
  ConsoleCapture console;
  // The length reads as 0x200001, or 2097153, above the limit of 1048576. It goes out through
  // send_raw because send takes a type and a body and leaves no way to give a false length.
  const uint8_t oversized[] = {0x01, 0x00, 0x20, 0x00, 3};
  link->send_raw(oversized);
  step(2);
  EXPECT_TRUE(console.contains_part("broken frame"));
  ASSERT_TRUE(node->has_event(SessionEventKind::Disconnected));
  EXPECT_NE(node->events.back().reason.find("exceeds the limit"), std::string::npos);
  // Losing the connection also removes the objects the server had spawned.
  EXPECT_TRUE(node->ships().empty());
  EXPECT_TRUE(seen.closed);
}

TEST_F(HostileServer, ASecondOwnPlayerObjectIsAProtocolViolation) {
  ASSERT_TRUE(link);
  with_my_ship();
  ConsoleCapture console;
  // The id is new, so the fault is the repeated own-player flag and not a repeated id. Unlike a
  // malformed message, which is dropped, this ends the connection.
  send(MessageType::Spawn, ship_spawn(6));  // also flagged as this client's own player object
  step(2);
  ASSERT_TRUE(node->has_event(SessionEventKind::Disconnected));
  EXPECT_NE(node->events.back().reason.find("a second own player object"), std::string::npos)
      << node->events.back().reason;
  // Stops the test here if nothing was received, since back() on an empty vector is undefined.
  ASSERT_FALSE(seen.messages.empty());
  EXPECT_EQ(seen.messages.back().type, MessageType::Error);
  EXPECT_EQ(read_error(seen.messages.back().body).code, static_cast<uint16_t>(ErrorCode::ProtocolViolation));
  EXPECT_TRUE(seen.closed);
  EXPECT_TRUE(node->ships().empty());
}

TEST_F(HostileServer, AnErrorTextIsCutBeforeItIsLoggedOrShown) {
  ASSERT_TRUE(link);
  hello();
  ConsoleCapture console;
  Writer w;  // written by hand: our own writer cuts error texts much shorter
  w.write_u16(static_cast<uint16_t>(ErrorCode::ServerShutdown));
  // The string prefix is two bytes and holds the length plus one, so 65000 characters, prefix
  // 65001, still fit below its maximum of 65535.
  w.write_string(std::string(65000, 'e'));
  send(MessageType::Error, w);
  step(2);
  ASSERT_TRUE(node->has_event(SessionEventKind::Disconnected));
  const std::string& reason = node->events.back().reason;
  // The reason keeps the first 200 characters and adds the full length, 217 characters in all.
  EXPECT_EQ(reason, std::string(200, 'e') + "... (65000 bytes)");
  // With no captured line the loop below would pass without checking anything. The bound of 400
  // leaves room for the words logged around the cut text.
  ASSERT_FALSE(console.lines().empty());
  for (const auto& line : console.lines()) EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 80);
}

TEST_F(HostileServer, HandshakeFaultsFailTheConnection) {
  struct Case {
    const char* name;
    std::function<void(HostileServer&)> act;
    const char* reason_part;
  };
  const Case cases[] = {
      {"another protocol version", [](HostileServer& t) { t.hello(kProtocolVersion + 1); },
       "protocol version 2"},
      {"a spawn before the hello", [](HostileServer& t) { t.send(MessageType::Spawn, t.ship_spawn(5)); },
       "before the hello"},
      {"a request sent to the client", [](HostileServer& t) {
         // The handshake is completed first and the call body is well formed, so only the
         // direction of the message is at fault.
         t.hello();
         Writer w;
         write_call(w, {1, 0, 1, {}});
         t.send(MessageType::RequestCall, w);
       },
       "may not send request call"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case ends its connection, so the next one needs a new client.
    open();
    ConsoleCapture console;
    c.act(*this);
    step(2);
    // The first two cases fail before the handshake is complete and the third after it, so either
    // kind of event is accepted.
    ASSERT_TRUE(node->has_event(SessionEventKind::ConnectFailed) ||
                node->has_event(SessionEventKind::Disconnected));
    EXPECT_NE(node->events.back().reason.find(c.reason_part), std::string::npos) << node->events.back().reason;
    EXPECT_TRUE(console.contains_part(c.reason_part));
    // The server was told why.
    ASSERT_FALSE(seen.messages.empty());
    EXPECT_EQ(seen.messages.back().type, MessageType::Error);
    EXPECT_TRUE(seen.closed);
  }
}

}  // namespace
}  // namespace platform::net
