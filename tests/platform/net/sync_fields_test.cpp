/*
 * Checks how replicated fields become bytes and come back, and when their change handlers run.
 * Boat lists its 31 fields in a static table, and its setters mark changed fields in a dirty mask.
 * The fixture's delta() serializes the marked fields of the server copy and clears the mask;
 * apply() feeds the bytes to the client copy, whose handlers append to a change list that the
 * tests compare. Other tests switch the server copy's role to see when a setter itself runs a
 * handler, or feed hand-written bytes that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_context.h"
#include "platform/net/synced_behaviour.h"
#include "platform/scene/scene.h"

namespace platform::net {
namespace {

using testing::FakeContext;
using testing::make_networked;

// 31 replicated fields shaped like a player block: handlers on bits 0, 27 and 30.
class Boat : public ComponentOf<Boat, SyncedBehaviour<Boat>> {
 public:
  int32_t slots = 0;  // bit 0
  float f1 = 6, f2 = 5, f3 = 10, f4 = 10, f5 = 4, f6 = 15, f7 = 5, f8 = 0, f9 = 0, f10 = 0;
  bool b11 = false;
  NetString rank{""};  // bit 12
  float f13 = 0;
  bool b14 = false, b15 = false, b16 = false, b17 = false;
  int32_t i18 = -1;
  NetString name{""};  // bit 19
  bool b20 = false;
  int32_t i21 = 0, i22 = 0, health = 0, i24 = 0;  // health: bit 23
  bool b25 = false;
  int32_t i26 = -1;
  Vec3 target;  // bit 27
  float f28 = 0;
  bool b29 = false;
  NetString tag{""};  // bit 30

  struct Change {
    std::string field, old_value, new_value;
    // Value of slots while the handler ran, which shows whether bit 0 had already been written by
    // then.
    int32_t slots_seen;
  };
  std::vector<Change> changes;
  int clamp_to = -1;  // when >= 0, the health handler writes this value back through the setter

  void on_slots(int32_t o, int32_t n) { record("slots", std::to_string(o), std::to_string(n)); }
  void on_health(int32_t o, int32_t n) {
    record("health", std::to_string(o), std::to_string(n));
    // Called from inside SetHealth in a host, so this exercises the guard against reentry. With
    // clamp_to 10, setting 50 records only 50 and leaves health at 10.
    if (clamp_to >= 0) SetHealth(clamp_to);
  }
  void on_target(Vec3 o, Vec3 n) { record("target", text(o), text(n)); }
  // Shared by name and tag, so a recorded label does not tell which of them changed. Null is
  // recorded as a word to keep it apart from an empty string.
  void on_label(const NetString& o, const NetString& n) {
    record("label", o.value_or("null"), n.value_or("null"));
  }

  static const SyncFieldTable<Boat>& sync_table() {
    // The order of the field calls gives the bit numbers. A field inserted in the middle would
    // shift the bits of those after it and break the masks and bytes expected below.
    static const SyncFieldTable<Boat> table =
        SyncFieldTable<Boat>{}
            .field(&Boat::slots, &Boat::on_slots)
            .field(&Boat::f1).field(&Boat::f2).field(&Boat::f3).field(&Boat::f4)
            .field(&Boat::f5).field(&Boat::f6).field(&Boat::f7).field(&Boat::f8)
            .field(&Boat::f9).field(&Boat::f10).field(&Boat::b11)
            .field(&Boat::rank)
            .field(&Boat::f13)
            .field(&Boat::b14).field(&Boat::b15).field(&Boat::b16).field(&Boat::b17)
            .field(&Boat::i18)
            .field(&Boat::name, &Boat::on_label)
            .field(&Boat::b20).field(&Boat::i21).field(&Boat::i22)
            .field(&Boat::health, &Boat::on_health)
            .field(&Boat::i24).field(&Boat::b25).field(&Boat::i26)
            .field(&Boat::target, &Boat::on_target)
            .field(&Boat::f28).field(&Boat::b29)
            .field(&Boat::tag, &Boat::on_label);
    return table;
  }
  // Tests change fields through these setters because assigning the public member directly would
  // neither mark the dirty bit nor run a handler.
  void SetSlots(int32_t v) { sync_set<&Boat::slots>(v); }
  void SetHealth(int32_t v) { sync_set<&Boat::health>(v); }
  void SetTarget(Vec3 v) { sync_set<&Boat::target>(v); }
  void SetName(NetString v) { sync_set<&Boat::name>(std::move(v)); }
  void SetTag(NetString v) { sync_set<&Boat::tag>(std::move(v)); }

 private:
  void record(const char* f, std::string o, std::string n) {
    changes.push_back({f, std::move(o), std::move(n), slots});
  }
  static std::string text(Vec3 v) {
    char b[64];
    std::snprintf(b, sizeof b, "%g,%g,%g", v.x, v.y, v.z);
    return b;
  }
};

// A server copy and a client copy of one boat, each in its own process role.
class SyncFieldsTest : public ::testing::Test {
 protected:
  SyncFieldsTest() {
    server_ctx.set_role(true, false);
    client_ctx.set_role(false, true);
    // Both objects can have net id 1, since each is registered in its own context.
    server = &make_networked(scene, server_ctx, "ServerBoat", 1).game_object().add_component<Boat>();
    client = &make_networked(scene, client_ctx, "ClientBoat", 1).game_object().add_component<Boat>();
  }

  std::vector<uint8_t> delta() {
    Writer w;
    server->serialize_state(w, false);
    // Cleared after writing, so that the next delta holds only later changes.
    server->clear_dirty();
    return {w.bytes().begin(), w.bytes().end()};
  }
  void apply(const std::vector<uint8_t>& bytes, bool initial = false) {
    Reader r(bytes);
    client->deserialize_state(r, initial);
    EXPECT_TRUE(r.at_end());
  }

  Scene scene;
  FakeContext server_ctx, client_ctx;
  Boat* server = nullptr;
  Boat* client = nullptr;
};

TEST_F(SyncFieldsTest, DeltaWithBitsZeroAndTwentySeven) {
  server->SetSlots(3);
  server->SetTarget({1, 2, 3});
  EXPECT_EQ(server->dirty_mask(), (1ull << 0) | (1ull << 27));
  const auto bytes = delta();
  // The mask is a little-endian 64-bit number, so bit 27 is bit 3 of byte 3, 0x08. The marked
  // fields follow in bit order: slots as four bytes, then three floats, where 1 is 0x3f800000.
  const std::vector<uint8_t> expected = {0x01, 0, 0, 0x08, 0, 0, 0, 0,   // mask
                                         3,    0, 0, 0,                  // slots
                                         0, 0, 0x80, 0x3f, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40};
  EXPECT_EQ(bytes, expected);

  apply(bytes);
  EXPECT_EQ(client->slots, 3);
  EXPECT_EQ(client->target, (Vec3{1, 2, 3}));
  ASSERT_EQ(client->changes.size(), 2u);
  EXPECT_EQ(client->changes[0].field, "slots");
  EXPECT_EQ(client->changes[1].field, "target");
  EXPECT_EQ(client->changes[1].old_value, "0,0,0");
  EXPECT_EQ(client->changes[1].new_value, "1,2,3");
  EXPECT_EQ(client->changes[1].slots_seen, 3) << "earlier fields are applied before a handler runs";
}

TEST_F(SyncFieldsTest, DeltaWithOnlyBitThirtyRunsItsHandlerOnce) {
  server->SetTag(NetString{"ABC"});
  const auto bytes = delta();
  // Bit 30 is 0x40 in byte 3. The string prefix is the length plus one, 4 for three characters,
  // which leaves 0 free for null.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0x40, 0, 0, 0, 0, 4, 0, 'A', 'B', 'C'}));

  apply(bytes);
  apply(bytes);  // the same value again runs no handler
  ASSERT_EQ(client->changes.size(), 1u);
  EXPECT_EQ(client->changes[0].old_value, "");
  EXPECT_EQ(client->changes[0].new_value, "ABC");
  EXPECT_EQ(client->tag, NetString{"ABC"});
}

TEST_F(SyncFieldsTest, FullFormHasNoMaskAndRunsHandlersForValuesOffTheDefaults) {
  // The full form adds up to 7 integers and 12 floats at 4 bytes (76), 8 bools (8), one Vec3 (12)
  // and 3 empty strings at 2 bytes each (6), 102 in all.
  Writer w;
  server->serialize_state(w, true);
  // 31 values with empty strings: 102 bytes.
  EXPECT_EQ(w.size(), 102u);

  server->SetHealth(40);
  server->SetName(NetString{});  // null differs from empty
  Writer full;
  server->serialize_state(full, true);
  apply({full.bytes().begin(), full.bytes().end()}, true);
  // Just two values differ from what the client already holds, so two handlers run, in bit order:
  // name at 19, then health at 23.
  ASSERT_EQ(client->changes.size(), 2u);
  EXPECT_EQ(client->changes[0].field, "label");
  EXPECT_EQ(client->changes[0].new_value, "null");
  EXPECT_EQ(client->name, std::nullopt);
  EXPECT_EQ(client->changes[1].field, "health");
  EXPECT_EQ(client->health, 40);
  EXPECT_EQ(client->f1, 6.0f);
}

TEST_F(SyncFieldsTest, SetterRunsTheHandlerOnlyInAHost) {
  struct Case {
    const char* what;
    bool server, client;
    size_t handler_runs;
  };
  const Case cases[] = {
      {"host", true, true, 1},
      {"client only", false, true, 0},
      {"server only", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_ctx.set_role(c.server, c.client);
    // The reset at the end of the previous case marks the target dirty, and in the host case also
    // runs its handler, so both traces are removed first.
    server->changes.clear();
    server->clear_dirty();
    server->SetTarget({4, 5, 6});
    EXPECT_EQ(server->target, (Vec3{4, 5, 6}));
    EXPECT_EQ(server->dirty_mask(), 1ull << 27);
    EXPECT_EQ(server->changes.size(), c.handler_runs);
    server->SetTarget({0, 0, 0});  // back for the next case
  }
}

TEST_F(SyncFieldsTest, EqualValueDoesNothing) {
  server_ctx.set_role(true, true);
  server->SetHealth(0);
  server->SetTag(NetString{""});
  EXPECT_EQ(server->dirty_mask(), 0u);
  EXPECT_TRUE(server->changes.empty());
}

TEST_F(SyncFieldsTest, HandlerWritingItsOwnFieldDoesNotReenter) {
  server_ctx.set_role(true, true);
  server->clamp_to = 10;
  server->SetHealth(50);
  ASSERT_EQ(server->changes.size(), 1u) << "the write from inside the handler runs no handler";
  EXPECT_EQ(server->changes[0].new_value, "50");
  EXPECT_EQ(server->health, 10);
  EXPECT_EQ(server->dirty_mask(), 1ull << 23);

  server->clamp_to = -1;
  server->SetHealth(20);  // the guard is released again
  EXPECT_EQ(server->changes.size(), 2u);
}

TEST_F(SyncFieldsTest, MalformedDeltasAreErrorsAndApplyNothing) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Three of these deltas carry a readable slots value of 3 ahead of the fault, so slots staying 0
  // shows that decoding finishes before a field is written. In the fourth case prefix 9 announces
  // eight characters and only one follows.
  const Case cases[] = {
      {"bit 31 is not a field", {0x01, 0, 0, 0x80, 0, 0, 0, 0, 3, 0, 0, 0}},
      {"bit 63 is not a field", {0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"target cut short", {0x01, 0, 0, 0x08, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0x80, 0x3f}},
      {"string longer than the block", {0x01, 0, 0, 0x40, 0, 0, 0, 0, 3, 0, 0, 0, 9, 0, 'A'}},
      {"mask cut short", {0x01, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reader r(c.bytes);
    EXPECT_THROW(client->deserialize_state(r, false), CodecError);
    EXPECT_EQ(client->slots, 0);
    EXPECT_TRUE(client->changes.empty());
  }
  // The full form has no mask that could mark fields as absent, so empty input counts as cut short
  // and not as no change.
  Reader empty;
  EXPECT_THROW(client->deserialize_state(empty, true), CodecError);
}

}  // namespace
}  // namespace platform::net
