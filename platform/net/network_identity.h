#pragma once
// The network identity of an object: its net id, whether this client owns it, and the networked
// components on it in component order (the component index of the messages). The session sets
// the identity up when it spawns or matches the object.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/net_context.h"
#include "platform/scene/component.h"

namespace platform::net {

class NetworkBehaviour;

class NetworkIdentity : public ComponentOf<NetworkIdentity> {
 public:
  NetworkIdentity() = default;
  // A copy (instantiation) has no net id, no owner and no session yet.
  NetworkIdentity(const NetworkIdentity& o) : ComponentOf(o), scene_id_(o.scene_id_) {}
  NetworkIdentity& operator=(const NetworkIdentity&) = delete;
  ~NetworkIdentity() override;

  uint32_t net_id() const { return net_id_; }
  void set_net_id(uint32_t id) { net_id_ = id; }

  // Owned by this client; local player = this client's own player object.
  bool is_owned() const { return owned_; }
  void set_owned(bool owned) { owned_ = owned; }
  bool is_local_player() const { return local_player_; }
  void set_local_player(bool local) { local_player_ = local; }

  // Server side: the connection that owns the object, if any.
  std::optional<ConnectionId> owner() const { return owner_; }
  void set_owner(std::optional<ConnectionId> c) { owner_ = c; }

  // Networked scene objects (not spawned from a template) are matched by this id; 0 = none.
  uint32_t scene_id() const { return static_cast<uint32_t>(scene_id_); }
  void set_scene_id(uint32_t id) { scene_id_ = static_cast<int32_t>(id); }

  // The session this object belongs to (non-owning), or nullptr.
  NetContext* context() const { return context_; }
  void set_context(NetContext* c) { context_ = c; }

  // The networked components of the object in component order. collect_behaviours() rebuilds the
  // list from the object (the session calls it when it spawns or matches the object; it also
  // runs on first use).
  const std::vector<NetworkBehaviour*>& behaviours();
  void collect_behaviours();
  // The component at index, or nullptr when there is none.
  NetworkBehaviour* behaviour(size_t index);

  void describe(Fields& f) override;

 private:
  friend class NetworkBehaviour;
  void forget(NetworkBehaviour* b);

  uint32_t net_id_ = 0;
  int32_t scene_id_ = 0;  // an int so that scene files can set it
  bool owned_ = false;
  bool local_player_ = false;
  bool collected_ = false;
  std::optional<ConnectionId> owner_;
  NetContext* context_ = nullptr;
  std::vector<NetworkBehaviour*> behaviours_;
};

}  // namespace platform::net
