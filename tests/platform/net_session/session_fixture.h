/*
 * Runs several network nodes inside one thread. A Node owns a scene, a frame loop and a session
 * attached to that loop, and nodes built on the same LoopbackHub can connect to each other. Ship
 * sends calls through its methods, and the bodies set up by register_calls turn arriving calls
 * into log lines, so a test reads the log to see what ran on which copy. Tests act, step frames
 * with pump or pump_frames, then check. The hub and the CallRegistry are passed in by reference
 * and shared between the nodes.
 */
#pragma once
// Sessions over the loopback transport, each in its own scene and frame loop, with a small
// networked ship: two replicated fields, a request, an owner call and a broadcast, and a second
// networked component for component indices.

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/scene_fixture.h"
#include "platform/net/call_id.h"
#include "platform/net/call_registry.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/session.h"
#include "platform/net/sync_fields.h"

namespace platform::net::testing {

class Ship : public ComponentOf<Ship, NetworkBehaviour> {
 public:
  int32_t hull = 0;  // bit 0
  NetString name;    // bit 1
  std::vector<std::string> log;

  // Handler for hull changes. It logs both values, so going from 0 to 5 leaves "hull 0->5" and a
  // test can see the order of updates.
  void on_hull(int32_t o, int32_t n) { log.push_back("hull " + std::to_string(o) + "->" + std::to_string(n)); }

  static const SyncFieldTable<Ship>& sync_table() {
    // Built once, on first use. The order of the field() calls gives the indices: hull is field 0
    // and name is field 1. Name has no handler, so its changes leave no log line.
    static const SyncFieldTable<Ship> table =
        SyncFieldTable<Ship>{}.field(&Ship::hull, &Ship::on_hull).field(&Ship::name);
    return table;
  }
  // Goes through the table instead of assigning hull, because the table has to see the old and new
  // value to tell a change from an equal write.
  void SetHull(int32_t v) { sync_table().set<&Ship::hull>(*this, v); }
  void SetName(NetString v) { sync_table().set<&Ship::name>(*this, std::move(v)); }
  bool has_state() const override { return true; }
  // The initial flag is handed on to the table, so this pair serves both the full state of a spawn
  // and the later deltas.
  void serialize_state(Writer& w, bool initial) override { sync_table().write(*this, w, initial); }
  void deserialize_state(Reader& r, bool initial) override { sync_table().read(*this, r, initial); }

  // Sending and registering hash the same constant, which keeps the id equal on both ends. A
  // changed text must stay in this one place.
  static constexpr const char* kFire = "System.Void Ship::Fire(System.Int32)";
  static constexpr const char* kTargetHit = "System.Void Ship::TargetHit(System.Int32)";
  static constexpr const char* kRpcWave = "System.Void Ship::RpcWave(System.String)";

  bool Fire(int32_t power) {
    Writer w;
    w.write_int32(power);
    return send_request(signature_hash(kFire), w);
  }
  // With std::nullopt the call goes to the owner of the ship; an id sends it to that connection
  // instead.
  bool TargetHit(std::optional<ConnectionId> to, int32_t damage) {
    Writer w;
    w.write_int32(damage);
    return send_owner_call(to, signature_hash(kTargetHit), w);
  }
  bool RpcWave(const std::string& text) {
    Writer w;
    w.write_string(text);
    return send_broadcast(signature_hash(kRpcWave), w);
  }

  // Each body must read its arguments in the order the matching method writes them. The casts to
  // Ship rely on register_call<Ship>, since a call addressed to a component of another class is
  // dropped before its body runs.
  static void register_calls(CallRegistry& calls) {
    calls.register_call<Ship>(CallKind::Request, "Ship", kFire, "Fire",
                              [](NetworkBehaviour& b, Reader& r, ConnectionId sender) {
                                if (!check_request_side(b, "Fire")) return;
                                const int32_t power = r.read_int32();
                                static_cast<Ship&>(b).log.push_back(
                                    "Fire " + std::to_string(power) + " from " + std::to_string(sender));
                              });
    calls.register_call<Ship>(CallKind::OwnerCall, "Ship", kTargetHit, "TargetHit",
                              [](NetworkBehaviour& b, Reader& r, ConnectionId) {
                                if (!check_owner_call_side(b, "TargetHit")) return;
                                const int32_t damage = r.read_int32();
                                static_cast<Ship&>(b).log.push_back("TargetHit " + std::to_string(damage));
                              });
    calls.register_call<Ship>(CallKind::Broadcast, "Ship", kRpcWave, "RpcWave",
                              [](NetworkBehaviour& b, Reader& r, ConnectionId) {
                                if (!check_broadcast_side(b, "RpcWave")) return;
                                const NetString text = r.read_string();
                                // A null string is logged as the word null, which keeps it apart
                                // from an empty one.
                                static_cast<Ship&>(b).log.push_back("RpcWave " + text.value_or("null"));
                              });
  }
};

// A networked component without state, after Ship on the template (component index 1).
class Radio : public ComponentOf<Radio, NetworkBehaviour> {};

inline constexpr uint32_t kManagerSceneId = 7;

// One process: a scene with the "Ship" template and the networked scene object "Manager".
struct Node {
  SceneFixture f;
  std::unique_ptr<NetSession> session;
  std::vector<SessionEvent> events;

  Node(LoopbackHub& hub, SessionRole role, CallRegistry& calls, SessionOptions options = {}) {
    GameObject& t = f.scene.create_template("Ship");
    t.add_component<NetworkIdentity>();
    // The order matters: Ship gets component index 0 and Radio index 1, and the tests address them
    // by these numbers. NetworkIdentity takes no index.
    t.add_component<Ship>();
    t.add_component<Radio>();
    GameObject& manager = f.scene.create_object("Manager");
    manager.add_component<NetworkIdentity>().set_scene_id(kManagerSceneId);
    manager.add_component<Ship>();
    session = std::make_unique<NetSession>(f.scene, role, std::make_unique<LoopbackTransport>(hub), calls, options);
    session->attach(f.loop);
    // The handler captures this, so a Node has to stay at its address while the session lives.
    session->set_event_handler([this](const SessionEvent& e) { events.push_back(e); });
  }

  // The live ships, spawned copies only (not the manager), in hierarchy order.
  std::vector<Ship*> ships() {
    std::vector<Ship*> out;
    for (GameObject* root : f.scene.roots()) {
      // A destroyed root is skipped, so a despawned ship no longer counts even while it is still
      // listed.
      if (root->name() == "Manager" || root->destroyed()) continue;
      if (auto* s = root->get_component<Ship>()) out.push_back(s);
    }
    return out;
  }
  Ship* local_player() {
    for (Ship* s : ships())
      if (s->is_local_player()) return s;
    return nullptr;
  }
  Ship& manager() { return *f.scene.find("Manager")->get_component<Ship>(); }
  bool has_event(SessionEventKind kind) const {
    for (const auto& e : events)
      if (e.kind == kind) return true;
    return false;
  }
};

// Steps every node a frame at a time until done() or max_frames.
inline bool pump(std::initializer_list<Node*> nodes, const std::function<bool()>& done, int max_frames = 50) {
  // The condition is tested before each frame and once more after the last, so one that already
  // holds steps nothing.
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    for (Node* n : nodes) n->f.step(1, 0.02f);
  }
  return done();
}
inline void pump_frames(std::initializer_list<Node*> nodes, int frames) {
  for (int i = 0; i < frames; ++i)
    for (Node* n : nodes) n->f.step(1, 0.02f);
}

}  // namespace platform::net::testing
