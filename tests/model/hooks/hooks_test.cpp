// How features plug into the model: one body per event (a second is a start-up error naming both
// features), subscribers of a field's change event in install order with (old, new), and the
// store of a value push before its events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/call_values.h"
#include "model/hooks.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/component_registry.h"
#include "tests/support/net_fixture.h"

namespace {

using core_test::NetFixture;
using platform::net::NetValue;

// What the installed functions below saw, in order.
std::vector<std::string>& seen() {
  static std::vector<std::string> log;
  return log;
}

void body_a(const on::Player::TargetKuleDik& e) { seen().push_back("a " + std::to_string(e.donenDurum)); }
void body_b(const on::Player::TargetKuleDik& e) { seen().push_back("b " + std::to_string(e.donenDurum)); }

// Subscribers of my gold, each noting (old, new) and what the field held when it ran.
void gold_first(const on::Player::changed::oyuncuAltin& e) {
  seen().push_back("first " + std::to_string(e.oldvalue) + "->" + std::to_string(e.newvalue) + " stored " +
                   std::to_string(e.self.oyuncuAltin));
}
void gold_second(const on::Player::changed::oyuncuAltin& e) {
  seen().push_back("second " + std::to_string(e.oldvalue) + "->" + std::to_string(e.newvalue));
}
// The body of the gold push, which runs after the model stored the value.
void gold_push(const on::Player::TargetSetOyuncuAltin& e) {
  seen().push_back("body " + std::to_string(e.donenVeri) + " stored " + std::to_string(e.self.oyuncuAltin));
}
void health(const on::Player::changed::Can& e) {
  seen().push_back("Can " + std::to_string(e.oldvalue) + "->" + std::to_string(e.newvalue));
}

void deliver(NetFixture& f, const char* name, std::vector<NetValue> args) {
  std::string error;
  auto call = model::encode_call("Player", name, args, error);
  ASSERT_TRUE(call) << error;
  EXPECT_EQ(f.receive(f.player, call->call->id, call->payload), platform::net::DispatchResult::Ran);
}

TEST(Hooks, ASecondBodyForACallIsAStartUpErrorNamingBothFeatures) {
  platform::ComponentRegistry registry;
  model::Hooks hooks;
  model::Installer social(registry, hooks, "social");
  model::Installer world(registry, hooks, "world");
  social.body(body_a);
  social.body(body_a);  // the same function again is no clash
  EXPECT_TRUE(hooks.errors().empty());
  world.body(body_b);
  ASSERT_EQ(hooks.errors().size(), 1u);
  EXPECT_EQ(hooks.errors()[0], "Two bodies for Player::TargetKuleDik (0xd03f): social and world");

  // The first body stays the call's body.
  seen().clear();
  model::Hooks::Active active(hooks);
  NetFixture f;
  deliver(f, "TargetKuleDik", {int32_t{3}});
  EXPECT_EQ(seen(), std::vector<std::string>{"a 3"});
}

TEST(Hooks, AValuePushStoresThenRaisesTheFieldEventForEachSubscriberInOrderThenRunsItsBody) {
  platform::ComponentRegistry registry;
  model::Hooks hooks;
  model::Installer progression(registry, hooks, "progression");
  model::Installer quests(registry, hooks, "quests");
  progression.subscribe(gold_first);
  progression.body(gold_push);
  quests.subscribe(gold_second);
  model::Hooks::Active active(hooks);

  NetFixture f;
  seen().clear();
  deliver(f, "TargetSetOyuncuAltin", {int32_t{1000}});
  EXPECT_EQ(seen(), (std::vector<std::string>{"first 0->1000 stored 1000", "second 0->1000", "body 1000 stored 1000"}));

  // The same value again: the body runs, the field did not change.
  seen().clear();
  deliver(f, "TargetSetOyuncuAltin", {int32_t{1000}});
  EXPECT_EQ(seen(), std::vector<std::string>{"body 1000 stored 1000"});

  // A host keeps its own copy: nothing is stored, nothing raised, no body.
  f.session.be_host();
  seen().clear();
  deliver(f, "TargetSetOyuncuAltin", {int32_t{5}});
  EXPECT_TRUE(seen().empty());
  EXPECT_EQ(f.player.oyuncuAltin, 1000);
}

TEST(Hooks, AReplicatedFieldRaisesItsEventOnceForEveryChangeReceivedOrSet) {
  platform::ComponentRegistry registry;
  model::Hooks hooks;
  model::Installer world(registry, hooks, "world");
  world.subscribe(health);
  model::Hooks::Active active(hooks);

  NetFixture server;
  server.player.clear_dirty();
  server.player.set_Can(300);  // a server's own write: the event, no handler
  platform::net::Writer w;
  server.player.serialize_state(w, false);

  NetFixture client;
  seen().clear();
  platform::net::Reader r(w.bytes());
  client.player.deserialize_state(r, false);
  EXPECT_EQ(seen(), std::vector<std::string>{"Can 0->300"});
  platform::net::Reader again(w.bytes());
  client.player.deserialize_state(again, false);  // the same value: no change
  EXPECT_EQ(seen(), std::vector<std::string>{"Can 0->300"});
}

TEST(Hooks, WithoutActiveHooksACallOnlyStores) {
  NetFixture f;
  seen().clear();
  deliver(f, "TargetSetOyuncuAltin", {int32_t{7}});
  deliver(f, "TargetKuleDik", {int32_t{1}});
  EXPECT_EQ(f.player.oyuncuAltin, 7);
  EXPECT_TRUE(seen().empty());
}

}  // namespace
