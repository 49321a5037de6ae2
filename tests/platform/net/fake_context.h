/*
 * Lets networked components run in tests without a real network. make_networked creates a scene
 * object, gives its identity a net id and the context, and enters the object in the context's
 * lookup table. The role and connection answers come from flags that a test may change between
 * calls, and what a component sends is appended to a list that the test reads afterwards.
 */
#pragma once
// A session stand-in for networked components under test: its roles and states are plain flags,
// and it records what it is asked to send.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/net/net_context.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/network_identity.h"
#include "platform/scene/scene.h"

namespace platform::net::testing {

struct SentCall {
  CallKind kind;
  uint32_t net_id;
  uint8_t component;
  uint32_t hash;
  std::vector<uint8_t> payload;
  std::optional<ConnectionId> target;
};

class FakeContext : public NetContext {
 public:
  bool server = false;
  bool client = true;
  bool ready = true;
  bool connected = true;
  std::vector<SentCall> sent;
  std::map<uint32_t, GameObject*> objects;

  bool is_server() const override { return server; }
  bool is_client() const override { return client; }
  bool is_client_ready() const override { return ready; }
  bool is_connected() const override { return connected; }
  void send(CallKind kind, NetworkBehaviour& from, uint32_t hash, std::span<const uint8_t> payload,
            std::optional<ConnectionId> target) override {
    // The payload is copied out of the span, because the sender's buffer may be gone when a test
    // looks at the record.
    sent.push_back({kind, from.net_id(), from.component_index(), hash,
                    std::vector<uint8_t>(payload.begin(), payload.end()), target});
  }
  GameObject* find_object(uint32_t net_id) override {
    auto it = objects.find(net_id);
    return it == objects.end() ? nullptr : it->second;
  }

  void set_role(bool is_server_role, bool is_client_role) {
    server = is_server_role;
    client = is_client_role;
  }
};

// Makes an object with a NetworkIdentity bound to ctx.
inline NetworkIdentity& make_networked(Scene& scene, FakeContext& ctx, const char* name,
                                       uint32_t net_id) {
  GameObject& obj = scene.create_object(name);
  auto& id = obj.add_component<NetworkIdentity>();
  id.set_net_id(net_id);
  id.set_context(&ctx);
  // find_object sees only what is entered here. The pointer is not owned, and a second object with
  // the same id in one context replaces the first.
  ctx.objects[net_id] = &obj;
  return id;
}

}  // namespace platform::net::testing
