/*
 * Takes remote calls through both directions without a network: registering and dispatching on the
 * receiving side, checking and handing over on the sending side. A signature hashes to 32 bits and
 * is shortened to a 16-bit id; dispatch finds the call by that id, compares message kind and
 * target class, then lets the call's body read its arguments from a Reader. Sends must pass their
 * checks before FakeContext records them in `sent`. Log lines are captured, because the tests tell
 * refusals apart by level and text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_context.h"
#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/network_identity.h"
#include "platform/scene/scene.h"

namespace platform::net {
namespace {

using testing::FakeContext;
using testing::make_networked;

class Ship : public ComponentOf<Ship, NetworkBehaviour> {};
// Derives from Ship, so a call registered for Ship may run on it. Harbour has no Ship among its
// bases and is refused the same call.
class Flagship : public ComponentOf<Flagship, Ship> {};
class Harbour : public ComponentOf<Harbour, NetworkBehaviour> {};
class Plain : public ComponentOf<Plain> {};

TEST(CallId, SignatureHashes) {
  struct Case {
    const char* signature;
    uint16_t id;
  };
  const Case cases[] = {
      {"System.Void Player::KullaniciGiris(System.String,System.String,System.String)", 0x1af2},
      {"System.Void Player::GumusKasaAc()", 0xffff},
  };
  for (const auto& c : cases) EXPECT_EQ(call_id(signature_hash(c.signature)), c.id) << c.signature;
  // Non-ASCII text hashes its UTF-16 code units, a character above U+FFFF as two of them.
  EXPECT_EQ(signature_hash("Gemi\xc5\x9f\xf0\x9f\x9a\xa2"), signature_hash(u"Gemi\u015f\U0001F6A2"));
}

// A registry of its own, a scene, and a networked object with three components:
// Ship (index 0), a plain component, Harbour (index 1).
class CallRegistryTest : public ::testing::Test {
 protected:
  CallRegistryTest() {
    // Net id 5 is the value that later tests expect in object references and in sent messages.
    NetworkIdentity& id = make_networked(scene, ctx, "Ship", 5);
    ship = &id.game_object().add_component<Ship>();
    id.game_object().add_component<Plain>();
    harbour = &id.game_object().add_component<Harbour>();
  }

  // Registers a call with one int32 argument whose body records the value.
  uint16_t add(CallKind kind, const std::string& signature, const std::string& name,
               std::vector<int>* log) {
    // The body keeps the pointer to `log`, so the vector has to outlive any later dispatch of this
    // call.
    return calls.register_call<Ship>(kind, "Ship", signature, name,
                                     [log](NetworkBehaviour&, Reader& r, ConnectionId) {
                                       const int v = r.read_int32();
                                       log->push_back(v);
                                     });
  }
  static std::vector<uint8_t> int_arg(int32_t v) {
    Writer w;
    w.write_int32(v);
    return {w.bytes().begin(), w.bytes().end()};
  }
  // `payload` is taken by value, so a temporary from int_arg() lives as long as the Reader that
  // walks over it.
  DispatchResult deliver(MessageKind kind, uint16_t id, NetworkBehaviour& target,
                         std::vector<uint8_t> payload) {
    Reader r(payload);
    return calls.dispatch(kind, id, target, r, 1);
  }

  CallRegistry calls;
  Scene scene;
  FakeContext ctx;
  Ship* ship = nullptr;
  Harbour* harbour = nullptr;
  ConsoleCapture console;
};

TEST_F(CallRegistryTest, ComponentIndicesCountNetworkedComponentsOnly) {
  EXPECT_EQ(ship->component_index(), 0);
  EXPECT_EQ(harbour->component_index(), 1);
  EXPECT_EQ(harbour->net_id(), 5u);
  NetworkIdentity* id = ship->identity();
  EXPECT_EQ(id->behaviour(1), harbour);
  EXPECT_EQ(id->behaviour(2), nullptr);
}

// A request is accepted from a request message alone, while broadcasts and owner calls both arrive
// in server messages. The class check comes on top: the target must be of the class the call was
// registered for, or derived from it.
TEST_F(CallRegistryTest, DispatchChecksKindAndClass) {
  std::vector<int> ran;
  const uint16_t req = add(CallKind::Request, "System.Void Ship::Ask(System.Int32)", "Ask", &ran);
  const uint16_t bc = add(CallKind::Broadcast, "System.Void Ship::Tell(System.Int32)", "Tell", &ran);
  const uint16_t own = add(CallKind::OwnerCall, "System.Void Ship::Whisper(System.Int32)", "Whisper", &ran);
  Flagship& flagship = ship->game_object().add_component<Flagship>();

  struct Case {
    const char* what;
    MessageKind arrived;
    uint16_t id;
    NetworkBehaviour* target;
    DispatchResult result;
  };
  const Case cases[] = {
      {"request in a request message", MessageKind::RequestCall, req, ship, DispatchResult::Ran},
      {"request in a server message", MessageKind::ServerCall, req, ship, DispatchResult::WrongKind},
      {"broadcast in a server message", MessageKind::ServerCall, bc, ship, DispatchResult::Ran},
      {"owner call in a server message", MessageKind::ServerCall, own, ship, DispatchResult::Ran},
      {"owner call in a request message", MessageKind::RequestCall, own, ship, DispatchResult::WrongKind},
      {"component of another class", MessageKind::ServerCall, bc, harbour, DispatchResult::WrongClass},
      {"component of a derived class", MessageKind::ServerCall, bc, &flagship, DispatchResult::Ran},
      {"unknown id", MessageKind::ServerCall, 0x4242, ship, DispatchResult::UnknownId},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ran.clear();
    EXPECT_EQ(deliver(c.arrived, c.id, *c.target, int_arg(7)), c.result);
    // Counting the runs shows that a refused call leaves its body unexecuted, which the result
    // code alone would not prove.
    EXPECT_EQ(ran.size(), c.result == DispatchResult::Ran ? 1u : 0u);
  }
}

// The payload is int32 1 followed by a string prefix of 10. The prefix stores the length plus one,
// hence the claim of 9 bytes. The failing read leaves the body by an exception, which dispatch
// turns into Malformed and one error line.
TEST_F(CallRegistryTest, MalformedPayloadIsLoggedWithTheCallNameAndRunsNoBody) {
  bool body = false;
  const uint16_t id = calls.register_call<Ship>(
      CallKind::Broadcast, "Ship", "System.Void Ship::Two(System.Int32,System.String)", "Two",
      [&body](NetworkBehaviour&, Reader& r, ConnectionId) {
        const int32_t a = r.read_int32();
        const NetString b = r.read_string();
        (void)a, (void)b;
        // Set after both reads, so it stays false when either of them fails.
        body = true;
      });
  // The string claims 9 bytes and has 2.
  EXPECT_EQ(deliver(MessageKind::ServerCall, id, *ship, {1, 0, 0, 0, 10, 0, 'a', 'b'}),
            DispatchResult::Malformed);
  EXPECT_FALSE(body);
  EXPECT_TRUE(console.contains_part("Two")) << "error names the call";
  EXPECT_EQ(console.count(LogLevel::Error), 1u);
}

// The first registration wins: dispatching 3 fills `first` and leaves `second` empty. The repeat
// is neither an error nor a second entry.
TEST_F(CallRegistryTest, SameCallAgainChangesNothing) {
  std::vector<int> first, second;
  const uint16_t a = add(CallKind::Broadcast, "System.Void Ship::Tell(System.Int32)", "Tell", &first);
  const uint16_t b = add(CallKind::Broadcast, "System.Void Ship::Tell(System.Int32)", "Tell", &second);
  EXPECT_EQ(a, b);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(console.lines().empty());
  deliver(MessageKind::ServerCall, a, *ship, int_arg(3));
  EXPECT_EQ(first, std::vector<int>{3});
  EXPECT_TRUE(second.empty());
}

// The two hashes differ in their high half and share 0x1234, so they collide once cut to 16 bits.
// Unlike a repeat of the same call, the later one replaces the earlier, and order() still lists
// the id once.
TEST_F(CallRegistryTest, ClashLogsBothCallsAndTheLaterTakesTheId) {
  auto record = [](std::vector<int>* log) {
    return [log](NetworkBehaviour&, Reader& r, ConnectionId) { log->push_back(r.read_int32()); };
  };
  std::vector<int> older, later;
  const uint16_t a = calls.register_call_with_hash<Ship>(
      CallKind::Broadcast, "Ship", "System.Void Ship::Older(System.Int32)", "Older", 0x10001234,
      record(&older));
  const uint16_t b = calls.register_call_with_hash<Harbour>(
      CallKind::OwnerCall, "Harbour", "System.Void Harbour::Later(System.Int32)", "Later",
      0x20001234, record(&later));
  ASSERT_EQ(a, b);
  ASSERT_EQ(console.count(LogLevel::Error), 1u);
  const std::string& line = console.lines()[0].text;
  EXPECT_NE(line.find("Ship::Older"), std::string::npos) << line;
  EXPECT_NE(line.find("Harbour::Later"), std::string::npos) << line;
  EXPECT_EQ(calls.find(a)->name, "Later");
  EXPECT_EQ(calls.order(), std::vector<uint16_t>{a});

  // The entry now belongs to Harbour, so a Ship target fails the class check even though the older
  // call was registered for Ship.
  EXPECT_EQ(deliver(MessageKind::ServerCall, a, *ship, int_arg(1)), DispatchResult::WrongClass);
  EXPECT_EQ(deliver(MessageKind::ServerCall, a, *harbour, int_arg(2)), DispatchResult::Ran);
  EXPECT_TRUE(older.empty());
  EXPECT_EQ(later, std::vector<int>{2});
}

// A request has to run where a server is active, broadcasts and owner calls where a client is. A
// process in both roles satisfies either rule, so the rows with true for both log nothing.
TEST_F(CallRegistryTest, WrongSideLines) {
  struct Case {
    CallKind kind;
    bool server, client;
    const char* line;  // nullptr: right side, nothing logged
  };
  const Case cases[] = {
      {CallKind::Request, false, true, "Command KullaniciGiris called on client."},
      {CallKind::Request, true, false, nullptr},
      {CallKind::Request, true, true, nullptr},
      {CallKind::Broadcast, true, false, "RPC KullaniciGiris called on server."},
      {CallKind::Broadcast, false, true, nullptr},
      {CallKind::OwnerCall, true, false, "TargetRPC KullaniciGiris called on server."},
      {CallKind::OwnerCall, true, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line ? c.line : "right side"));
    console.clear();
    ctx.set_role(c.server, c.client);
    EXPECT_EQ(check_side(c.kind, *ship, "KullaniciGiris"), c.line == nullptr);
    if (c.line) {
      ASSERT_EQ(console.lines().size(), 1u);
      EXPECT_EQ(console.lines()[0].level, LogLevel::Error);
      EXPECT_EQ(console.lines()[0].text, c.line);
    } else {
      EXPECT_TRUE(console.lines().empty());
    }
  }
}

// Each refusing row breaks one condition and keeps the other three, so the logged text can be
// traced to the check that stopped the send. `level` is not read in the row that succeeds.
TEST_F(CallRegistryTest, RequestRefusals) {
  struct Case {
    const char* what;
    bool client, ready, owned, connected;
    LogLevel level;
    const char* part;  // nullptr: sent
  };
  const Case cases[] = {
      {"sent", true, true, true, true, LogLevel::Info, nullptr},
      {"no client", false, true, true, true, LogLevel::Error, "no client is active"},
      {"not ready", true, false, true, true, LogLevel::Warning, "not ready"},
      {"not owned", true, true, false, true, LogLevel::Error, "not owned"},
      {"no connection", true, true, true, false, LogLevel::Error, "no connection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Log lines and sent messages gather in the fixture across rows, so both are emptied here;
    // otherwise the counts of one below would not hold.
    console.clear();
    ctx.sent.clear();
    ctx.set_role(false, c.client);
    ctx.ready = c.ready;
    ctx.connected = c.connected;
    // Ownership sits on the identity that both components share, so setting it through ship also
    // governs the send from harbour.
    ship->identity()->set_owned(c.owned);
    Writer args;
    args.write_int32(9);
    // Sent from harbour because its component index is 1: a message that lost the index and
    // carried 0 would be noticed.
    const bool sent = harbour->send_request(0xabcd1af2, args);
    EXPECT_EQ(sent, c.part == nullptr);
    if (c.part) {
      EXPECT_TRUE(ctx.sent.empty());
      ASSERT_EQ(console.lines().size(), 1u);
      EXPECT_EQ(console.lines()[0].level, c.level);
      EXPECT_NE(console.lines()[0].text.find(c.part), std::string::npos) << console.lines()[0].text;
    } else {
      ASSERT_EQ(ctx.sent.size(), 1u);
      const auto& s = ctx.sent[0];
      EXPECT_EQ(s.kind, CallKind::Request);
      EXPECT_EQ(s.net_id, 5u);
      EXPECT_EQ(s.component, 1);
      // The context is handed the full 32-bit hash, not the 16-bit id that dispatch works with.
      EXPECT_EQ(s.hash, 0xabcd1af2u);
      EXPECT_EQ(s.payload, int_arg(9));
      EXPECT_TRUE(console.lines().empty());
    }
  }
}

// Without the server role both sends return false, log one error apiece and leave `sent` empty.
// With it they are recorded in the order they were made, so entry 0 is the broadcast and entry 1
// the owner call.
TEST_F(CallRegistryTest, ServerCallsNeedAServer) {
  Writer args;
  ctx.set_role(false, true);
  EXPECT_FALSE(ship->send_broadcast(1, args));
  EXPECT_FALSE(ship->send_owner_call(std::nullopt, 2, args));
  EXPECT_EQ(console.count(LogLevel::Error), 2u);
  EXPECT_TRUE(ctx.sent.empty());

  ctx.set_role(true, false);
  EXPECT_TRUE(ship->send_broadcast(1, args));
  EXPECT_TRUE(ship->send_owner_call(ConnectionId{4}, 2, args));
  ASSERT_EQ(ctx.sent.size(), 2u);
  EXPECT_EQ(ctx.sent[0].kind, CallKind::Broadcast);
  EXPECT_EQ(ctx.sent[1].kind, CallKind::OwnerCall);
  EXPECT_EQ(ctx.sent[1].target, ConnectionId{4});
}

// ObjectRef{} stands for no object. A null pointer maps to it silently, while an object that was
// not networked maps to it with a warning, because a real object is lost on the way.
TEST_F(CallRegistryTest, ObjectReferences) {
  GameObject& loose = scene.create_object("Loose");
  EXPECT_EQ(ship->object_ref(&ship->game_object()), ObjectRef{5});
  EXPECT_EQ(ship->object_ref(nullptr), ObjectRef{});
  EXPECT_TRUE(console.lines().empty());
  EXPECT_EQ(ship->object_ref(&loose), ObjectRef{});
  EXPECT_EQ(console.count(LogLevel::Warning), 1u);

  EXPECT_EQ(ship->resolve(ObjectRef{5}), &ship->game_object());
  // Zero is the id of the empty reference, so it resolves to null just as an unknown id does.
  EXPECT_EQ(ship->resolve(ObjectRef{0}), nullptr);
  EXPECT_EQ(ship->resolve(ObjectRef{77}), nullptr);  // unknown net id reads none
}

}  // namespace
}  // namespace platform::net
