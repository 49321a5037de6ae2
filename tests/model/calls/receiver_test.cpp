// Receivers and senders at their edges: the wrong side, fixed-length arrays, nulls, and arguments
// that cannot be written.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/call_values.h"
#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "tests/support/net_fixture.h"
#include "tests/support/samples.h"

namespace {

using core_test::NetFixture;
using platform::net::DispatchResult;
using platform::net::NetArray;
using platform::net::NetString;
using platform::net::NetValue;
using platform::net::Writer;

// Encodes through the table, so the argument values must fit the row. A failed encoding is
// recorded as a test failure and yields an empty payload, which spares the caller from reading a
// missing result.
std::vector<uint8_t> payload_of(const char* cls, const char* name, std::vector<NetValue> args) {
  std::string error;
  auto call = model::encode_call(cls, name, args, error);
  EXPECT_TRUE(call) << error;
  return call ? call->payload : std::vector<uint8_t>{};
}

TEST(Receivers, WrongSideLogsItsLineAndRunsNoBody) {
  // The receiver is given as a function because each case builds its own fixture, and no component
  // exists yet when the table is written. A null body_ran means that the case checks the log line
  // alone.
  struct Case {
    const char* cls;
    const char* name;
    std::vector<NetValue> args;
    bool server, client;  // the process this arrives in
    const char* line;
    std::function<platform::net::NetworkBehaviour&(NetFixture&)> to;
    std::function<bool(const NetFixture&)> body_ran;
  };
  // Where the body is checked, the arguments are picked to leave a trace if it ran, such as 99
  // gold or a flag turned on.
  const Case cases[] = {
      {"Player",
       "TargetSetOyuncuAltin",
       {int32_t{99}},
       true,
       false,
       "TargetRPC TargetSetOyuncuAltin called on server.",
       [](NetFixture& f) -> platform::net::NetworkBehaviour& { return f.player; },
       [](const NetFixture& f) { return f.player.oyuncuAltin == 99; }},
      {"Player",
       "OyuncuBarutAcKapat",
       {},
       false,
       true,
       "Command OyuncuBarutAcKapat called on client.",
       [](NetFixture& f) -> platform::net::NetworkBehaviour& { return f.player; },
       [](const NetFixture& f) { return f.player.oyuncuBarutDurum; }},
      {"Player",
       "TargetSetSaldiriDurumu",
       {true},
       true,
       false,
       "TargetRPC TargetSetSaldiriDurumu called on server.",
       [](NetFixture& f) -> platform::net::NetworkBehaviour& { return f.player; },
       [](const NetFixture& f) { return f.player.saldiridurumu; }},
      {"Player",
       "RpcRoketYarat",
       {platform::net::ObjectRef{42}, int32_t{5}},
       true,
       false,
       "RPC RpcRoketYarat called on server.",
       [](NetFixture& f) -> platform::net::NetworkBehaviour& { return f.player; },
       nullptr},
      {"GameManager",
       "ClientRpcEtkinlikSync",
       {true},
       true,
       false,
       "RPC ClientRpcEtkinlikSync called on server.",
       [](NetFixture& f) -> platform::net::NetworkBehaviour& { return f.game_manager; },
       nullptr},
      {"SandikKontrol",
       "TargetSandikDonus",
       {std::monostate{}, int32_t{1}, int32_t{2}, false},
       true,
       false,
       "TargetRPC TargetSandikDonus called on server.",
       [](NetFixture& f) -> platform::net::NetworkBehaviour& { return f.chest; },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case starts the player's fields at their defaults, so a trace found
    // afterwards can only come from this call.
    NetFixture f;
    f.session.server = c.server;
    f.session.client = c.client;
    const auto payload = payload_of(c.cls, c.name, c.args);
    // The capture starts after the encoding, so the single line expected below belongs to the
    // receiver.
    platform::ConsoleCapture console;
    const auto* spec = model::find_call(c.cls, c.name);
    ASSERT_NE(spec, nullptr);
    f.receive(c.to(f), spec->id, payload);
    EXPECT_TRUE(console.contains(c.line));
    EXPECT_EQ(console.lines().size(), 1u);
    if (c.body_ran) {
      EXPECT_FALSE(c.body_ran(f));
    }
  }
}

// The four calls whose arrays have a fixed length: a payload with one array of the given length.
std::vector<uint8_t> fixed_payload(const char* name, int length) {
  // The payload is written field by field because encode_call refuses arrays of the wrong length
  // and could not produce these bytes.
  Writer w;
  auto array = [&](int n) {
    // A negative length stands for a null array, which is written as a count of -1 with no
    // elements after it.
    if (n < 0) {
      w.write_int32(-1);
      return;
    }
    w.write_array(std::vector<int32_t>(static_cast<size_t>(n), 7));
  };
  const std::string call = name;
  // All other fields stay valid, so the array under test is the only reason to drop the payload.
  // Putting it third means that two good arrays have been read before the bad one is met.
  if (call == "TargetGumusKasaAc") {
    w.write_bool(true);
    array(60);
    array(60);
    array(length);  // the third of the four arrays
    array(60);
    w.write_int32(3);
  } else if (call == "TargetHaritaciSubayGanimetiTopla") {
    w.write_int32(1);
    array(length);
  } else {
    array(length);
  }
  // The bytes are copied into a vector of their own, as the writer ends with this function.
  return {w.bytes().begin(), w.bytes().end()};
}

TEST(Receivers, FixedLengthArraysOfAnyOtherLengthAreDropped) {
  const struct {
    const char* name;
    int length;
  } calls[] = {{"TargetCmdRitueliBaslat", 13},
               {"TargetHaritaciSubayGanimetiTopla", 14},
               {"TargetRutbeSinirlariniOyuncuyaGonder", 29},
               {"TargetGumusKasaAc", 60}};
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    const uint16_t id = model::find_call("Player", c.name)->id;
    // For a length of 13 this tries 12, -1, 0 and 14: one short, null, empty and one over. An
    // array that is too long must be refused just like one that is too short.
    for (int length : {c.length - 1, -1, 0, c.length + 1}) {
      NetFixture f;
      platform::ConsoleCapture console;
      EXPECT_EQ(f.receive(f.player, id, fixed_payload(c.name, length)), DispatchResult::Malformed)
          << length;
      EXPECT_TRUE(console.contains_part(std::string("call ") + c.name + " dropped"));
      std::string error;
      // The decoder used by the tools has to hold to the same lengths as the receivers, so both
      // are given the same bytes.
      EXPECT_FALSE(model::decode_call(id, fixed_payload(c.name, length), error));
    }
    NetFixture f;
    // The exact length must run. Without this, a mistake in the layout of the handmade payload
    // would make the drops above pass for the wrong reason.
    EXPECT_EQ(f.receive(f.player, id, fixed_payload(c.name, c.length)), DispatchResult::Ran);
  }
}

TEST(Receivers, TruncatedPayloadIsDroppedBeforeTheBody) {
  NetFixture f;
  // Two integers take 8 bytes, and removing the last leaves 7. The first value can still be read
  // in full, so this shows that nothing is applied until all arguments have been read.
  auto payload =
      payload_of("Player", "TargetSetOyuncuYardimciKaptanDurumu", {int32_t{1}, int32_t{30}});
  payload.pop_back();
  platform::ConsoleCapture console;
  EXPECT_EQ(
      f.receive(f.player, model::find_call("Player", "TargetSetOyuncuYardimciKaptanDurumu")->id,
                payload),
      DispatchResult::Malformed);
  EXPECT_EQ(f.player.OyuncuYardimciKaptanDurumu, 0);
  EXPECT_EQ(console.count(platform::LogLevel::Error), 1u);
}

TEST(Senders, RequestWithoutArgumentsHasAnEmptyPayload) {
  NetFixture f;
  // Nothing is written for a call without arguments. The hash alone tells the other side what is
  // meant.
  f.player.GumusKasaAc();
  ASSERT_EQ(f.session.sent.size(), 1u);
  EXPECT_EQ(platform::net::call_id(f.session.sent[0].hash), 0xffff);
  EXPECT_TRUE(f.session.sent[0].payload.empty());
}

TEST(Senders, ArgumentThatCannotBeWrittenSendsNothing) {
  NetFixture f;
  platform::ConsoleCapture console;
  // The message is refused as a whole and not shortened to fit, so nothing reaches the session.
  // The limit of 65534 lies one below the largest 16-bit number.
  f.player.SendMessageGlobal(std::string(65535, 'a'));
  EXPECT_TRUE(f.session.sent.empty());
  EXPECT_TRUE(console.contains_part("Request SendMessageGlobal not sent"));
  f.player.SendMessageGlobal(std::string(65534, 'a'));  // the longest that fits
  EXPECT_EQ(f.session.sent.size(), 1u);
}

TEST(Senders, ObjectWithoutNetworkIdentityTravelsAsNone) {
  NetFixture f;
  // This object belongs to the scene but has no network identity, so there is no id that another
  // process could find it by.
  platform::GameObject& loose = f.scene.create_object("Yerel");
  platform::ConsoleCapture console;
  f.player.RoketYarat(&loose);
  f.player.GulleYarat(&f.target_object, 2);
  ASSERT_EQ(f.session.sent.size(), 2u);
  // No object is written as id 0 in four bytes. The call is still sent, with a warning in place of
  // an error.
  EXPECT_EQ(f.session.sent[0].payload, (std::vector<uint8_t>{0, 0, 0, 0}));
  // The target object has network id 42, written low byte first, and the integer 2 follows in the
  // same form.
  EXPECT_EQ(f.session.sent[1].payload, (std::vector<uint8_t>{42, 0, 0, 0, 2, 0, 0, 0}));
  // The single warning belongs to the loose object. The one with an identity passes silently.
  EXPECT_EQ(console.count(platform::LogLevel::Warning), 1u);
}

TEST(Senders, WorldEntityOwnerCallGoesToTheNamedConnection) {
  NetFixture f;
  f.session.be_server();
  // The 3 is the connection and becomes the target of the sent call. Only 250, 1 and the flag are
  // encoded, which gives 9 bytes.
  EXPECT_TRUE(f.chest.send_TargetSandikDonus(3, 250, 1, true));
  // A null object is a valid argument here and does not stop the broadcast.
  EXPECT_TRUE(f.tentacle.send_RpcGulleYarat(nullptr, 40, false));
  ASSERT_EQ(f.session.sent.size(), 2u);
  EXPECT_EQ(f.session.sent[0].target, std::optional<platform::net::ConnectionId>(3));
  EXPECT_EQ(f.session.sent[0].payload.size(), 4u + 4 + 1);  // the connection is not encoded
  EXPECT_EQ(f.session.sent[1].kind, platform::net::CallKind::Broadcast);
}

}  // namespace

namespace {

// Picks the fixture's component for a class name from the table. The last line serves
// SandikKontrol and whatever is not named above it, so a class added to the table needs a line of
// its own to reach the right receiver.
platform::net::NetworkBehaviour& component_of(NetFixture& f, std::string_view cls) {
  if (cls == "Player") return f.player;
  if (cls == "GameManager") return f.game_manager;
  if (cls == "BaronKontrol") return f.boss;
  if (cls == "EtkinlikSistemGemisiKontrol") return f.event_ship;
  if (cls == "SistemGemisiKontrol") return f.system_ship;
  if (cls == "SistemYaratikKontrol") return f.sea_creature;
  if (cls == "TentakelKontrol") return f.tentacle;
  if (cls == "KuleKontrol") return f.tower;
  return f.chest;
}

// Outside input: every cut of a valid payload, and valid payloads with bytes flipped, reach every
// receiver; each either runs or is dropped as malformed, and nothing reads out of bounds (the
// sanitiser build checks that).
TEST(Receivers, CutAndCorruptedPayloadsNeverReadPastTheirEnd) {
  NetFixture f;
  // A host is server and client at once, so requests, owner calls and broadcasts all get past the
  // check for the wrong side and their payloads are really read.
  f.session.be_host();
  const core_test::Samples s{&f.target_object};
  platform::ConsoleCapture console;
  // The fixed start value makes the damage the same on every run, so a failure can be repeated as
  // long as the table and the samples stay as they are. The number carries on from call to call
  // and is not reset.
  uint32_t noise = 12345;
  for (const model::CallSpec& c : model::call_catalogue()) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto call = model::encode_call(c.class_name, c.name, core_test::sample_values(c, s), error);
    ASSERT_TRUE(call) << error;
    platform::net::NetworkBehaviour& to = component_of(f, c.class_name);
    const std::vector<uint8_t>& full = call->payload;
    // Each length from 0 to one byte short of the full payload is tried. A call without arguments
    // has no shorter form and skips this loop.
    for (size_t n = 0; n < full.size(); ++n) {
      const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
      const auto result = f.receive(to, c.id, cut);
      EXPECT_TRUE(result == DispatchResult::Ran || result == DispatchResult::Malformed);
    }
    // Empty payloads are left out because there is no byte to change, and the remainder below
    // would divide by zero.
    for (int round = 0; round < 8 && !full.empty(); ++round) {
      // Each round starts from the valid bytes again, so exactly one byte is wrong at a time.
      std::vector<uint8_t> bad = full;
      noise = noise * 1103515245u + 12345u;
      // The 0x80 keeps the mask from being zero, so the chosen byte really changes. The first
      // noise value is 3554416254, which in an 8-byte payload would select byte 6 and flip it with
      // 0xDC.
      bad[noise % bad.size()] ^= static_cast<uint8_t>(0x80 | (noise >> 16));
      const auto result = f.receive(to, c.id, bad);
      // Both results are accepted because a changed byte may simply be another valid value, such
      // as a different integer, while a damaged count or length has to be dropped.
      EXPECT_TRUE(result == DispatchResult::Ran || result == DispatchResult::Malformed);
    }
  }
}

}  // namespace
