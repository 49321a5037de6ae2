#pragma once
// Base of every networked component. It answers where this process stands for its object
// (server, client, host, owner), sends the object's calls through the session, and holds the
// dirty mask of its replicated fields (see sync_fields.h).

#include <cstdint>
#include <optional>

#include "platform/net/codec.h"
#include "platform/net/net_context.h"
#include "platform/scene/component.h"

namespace platform::net {

class NetworkIdentity;

class NetworkBehaviour : public Component {
 public:
  NetworkBehaviour() = default;
  // A copy (instantiation) belongs to no identity yet and has nothing dirty.
  NetworkBehaviour(const NetworkBehaviour& o) : Component(o) {}
  NetworkBehaviour& operator=(const NetworkBehaviour&) = delete;
  ~NetworkBehaviour() override;

  // The NetworkIdentity of this object (found on first use), or nullptr.
  NetworkIdentity* identity() const;
  NetContext* context() const;
  uint32_t net_id() const;
  // Position among the networked components of the object.
  uint8_t component_index() const;

  bool is_server() const;
  bool is_client() const;
  bool is_host() const { return is_server() && is_client(); }
  bool is_server_only() const { return is_server() && !is_client(); }
  // This client's own player object.
  bool is_local_player() const;
  // Owned by this client (its own player object, or an object given to it).
  bool is_owned() const;

  // Sends a request to the server. Refused with a console line, and false, when no client is
  // active, the client is not ready (warning), the object is not this client's, or there is no
  // connection. Never throws.
  bool send_request(uint32_t hash, const Writer& args);
  // Sends a broadcast to every client that has the object (server only).
  bool send_broadcast(uint32_t hash, const Writer& args);
  // Sends an owner call to target, or to the object's owner when target is nullopt (server only).
  bool send_owner_call(std::optional<ConnectionId> target, uint32_t hash, const Writer& args);

  // Replicated state: the full form when initial, else the delta form of the dirty fields.
  virtual void serialize_state(Writer& w, bool initial);
  // Throws CodecError on a malformed block.
  virtual void deserialize_state(Reader& r, bool initial);
  // Whether the component has replicated state at all (the session skips those that don't).
  virtual bool has_state() const { return false; }

  uint64_t dirty_mask() const { return dirty_; }
  void set_dirty_bit(int bit) { dirty_ |= 1ull << bit; }
  void set_dirty_mask(uint64_t mask) { dirty_ = mask; }
  void clear_dirty() { dirty_ = 0; }
  // Bits of fields whose change handler is running from a setter (re-entry guard).
  uint64_t& sync_handler_guard() { return handler_guard_; }

  // Object references in call arguments. An object without a network identity writes 0 with a
  // warning; 0 and unknown net ids read as none.
  ObjectRef object_ref(const GameObject* object) const;
  GameObject* resolve(ObjectRef ref) const;

 private:
  friend class NetworkIdentity;
  mutable NetworkIdentity* identity_ = nullptr;
  uint8_t component_index_ = 0;
  uint64_t dirty_ = 0;
  uint64_t handler_guard_ = 0;
};

}  // namespace platform::net
