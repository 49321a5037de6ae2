/*
 * Lets a test exercise the networked calls of the game's classes without a transport. Each
 * component sits on an object of its own whose identity points at one shared FakeSession. Calls
 * that components send end up in the session's sent list, and receive goes the other way, passing
 * a message's bytes through the registry into a component. The session's role flags are read at
 * the moment a component asks, so a test sets the role before the call it wants to check.
 */
#pragma once
// A scene with one object per networked class of the game, all on a fake session that records
// what is sent and can act as client, server or host. Calls are registered in a registry of the
// fixture's own and dispatched through it as the session would.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "model/call_registration.h"
#include "model/entities/boss.h"
#include "model/entities/event_ship.h"
#include "model/entities/island_tower.h"
#include "model/entities/sea_creature.h"
#include "model/entities/sparkle_chest.h"
#include "model/entities/system_ship.h"
#include "model/entities/tentacle.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/net/call_registry.h"
#include "platform/net/net_context.h"
#include "platform/net/network_identity.h"
#include "platform/scene/scene.h"

namespace core_test {

using platform::net::CallKind;
using platform::net::ConnectionId;

struct SentCall {
  CallKind kind;
  uint32_t net_id;
  uint32_t hash;
  std::vector<uint8_t> payload;
  // Empty when the sender named no particular connection.
  std::optional<ConnectionId> target;
};

class FakeSession final : public platform::net::NetContext {
 public:
  bool server = false;
  bool client = true;
  bool ready = true;
  bool connected = true;
  std::vector<SentCall> sent;
  std::map<uint32_t, platform::GameObject*> objects;

  // The three role switches leave ready and connected alone, so a test that changed those must set
  // them back itself.
  void be_client() { server = false, client = true; }
  void be_server() { server = true, client = false; }
  void be_host() { server = true, client = true; }

  bool is_server() const override { return server; }
  bool is_client() const override { return client; }
  bool is_client_ready() const override { return ready; }
  bool is_connected() const override { return connected; }
  void send(CallKind kind, platform::net::NetworkBehaviour& from, uint32_t hash,
            std::span<const uint8_t> payload, std::optional<ConnectionId> target) override {
    // The payload is only a view of the sender's bytes, so it is copied to stay readable after the
    // send returns.
    sent.push_back({kind, from.net_id(), hash, {payload.begin(), payload.end()}, target});
  }
  platform::GameObject* find_object(uint32_t net_id) override {
    auto it = objects.find(net_id);
    // An id that was not registered gives null, as for an object this side does not know.
    return it == objects.end() ? nullptr : it->second;
  }
};

struct NetFixture {
  // Scene, session and registry must stay declared above the references: members are initialised
  // in declaration order, and add uses the scene and the session while the references are being
  // bound.
  platform::Scene scene;
  FakeSession session;
  platform::net::CallRegistry registry;

  Player& player;
  GameManager& game_manager;
  BaronKontrol& boss;
  EtkinlikSistemGemisiKontrol& event_ship;
  SistemGemisiKontrol& system_ship;
  SistemYaratikKontrol& sea_creature;
  TentakelKontrol& tentacle;
  KuleKontrol& tower;
  SandikKontrol& chest;
  // A networked object that call arguments can refer to.
  platform::GameObject& target_object;
  // Kept apart from ids 1 to 9, which the components use.
  static constexpr uint32_t kTargetNetId = 42;

  NetFixture()
      : player(add<Player>("Player", 1, true)),
        game_manager(add<GameManager>("GameManager", 2)),
        boss(add<BaronKontrol>("Baron", 3)),
        event_ship(add<EtkinlikSistemGemisiKontrol>("EtkinlikGemisi", 4)),
        system_ship(add<SistemGemisiKontrol>("SistemGemisi", 5)),
        sea_creature(add<SistemYaratikKontrol>("DenizYaratigi", 6)),
        tentacle(add<TentakelKontrol>("Tentakel", 7)),
        tower(add<KuleKontrol>("Kule", 8)),
        chest(add<SandikKontrol>("Sandik", 9)),
        target_object(add_object("Hedef", kTargetNetId, false)) {
    model::register_calls(registry);
  }

  // Dispatches a call message to a component as the session does on receipt.
  platform::net::DispatchResult receive(platform::net::NetworkBehaviour& to, uint16_t id,
                                        std::span<const uint8_t> payload,
                                        size_t* consumed = nullptr) {
    platform::net::Reader r(payload);
    const auto* info = registry.find(id);
    // The kind comes from the registration. An unknown id has none, so a server call stands in and
    // dispatch still runs and gives its result.
    const auto kind =
        info ? platform::net::message_kind_of(info->kind) : platform::net::MessageKind::ServerCall;
    auto result = registry.dispatch(kind, id, to, r, 1);
    // Tells a test how far into the payload the reading went, for instance to find bytes left
    // over.
    if (consumed) *consumed = r.position();
    return result;
  }

 private:
  platform::GameObject& add_object(const char* name, uint32_t net_id, bool local) {
    platform::GameObject& obj = scene.create_object(name);
    auto& id = obj.add_component<platform::net::NetworkIdentity>();
    id.set_net_id(net_id);
    id.set_context(&session);
    id.set_owned(local);
    id.set_local_player(local);
    session.objects[net_id] = &obj;
    return obj;
  }
  template <class C>
  C& add(const char* name, uint32_t net_id, bool local = false) {
    platform::GameObject& obj = add_object(name, net_id, local);
    C& c = obj.add_component<C>();
    // The identity was added before the component existed, so it has to gather its behaviours
    // again now.
    obj.get_component<platform::net::NetworkIdentity>()->collect_behaviours();
    return c;
  }
};

}  // namespace core_test
