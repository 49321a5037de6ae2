#pragma once
// What networked components need of the session that carries them. The session implements it
// (client, server, or host = both in one process); NetworkIdentity holds a non-owning pointer.

#include <cstdint>
#include <optional>
#include <span>

namespace platform {
class GameObject;
}

namespace platform::net {

class NetworkBehaviour;

// A connection as the session numbers it (a small integer, unique per session).
using ConnectionId = uint32_t;

enum class CallKind : uint8_t {
  Request,    // client to server, on the client's own object
  Broadcast,  // server to every client that has the object, the owner included
  OwnerCall,  // server to the owning client, or to a client the server names
};

// The two message types that carry calls; a call runs only when it arrived in the message type
// of its kind.
enum class MessageKind : uint8_t {
  RequestCall,  // carries requests
  ServerCall,   // carries broadcasts and owner calls
};

constexpr MessageKind message_kind_of(CallKind kind) {
  return kind == CallKind::Request ? MessageKind::RequestCall : MessageKind::ServerCall;
}

class NetContext {
 public:
  virtual ~NetContext() = default;

  virtual bool is_server() const = 0;
  virtual bool is_client() const = 0;
  // The client has finished its handshake and may send requests.
  virtual bool is_client_ready() const = 0;
  // The client has a connection to the server.
  virtual bool is_connected() const = 0;

  // Hands a call to the session. The sender has already checked the refusals of its kind. For
  // an owner call, target names the receiving connection; nullopt means the object's owner.
  // Only the low 16 bits of hash travel.
  virtual void send(CallKind kind, NetworkBehaviour& from, uint32_t hash,
                    std::span<const uint8_t> payload, std::optional<ConnectionId> target) = 0;

  // The object with this net id, or nullptr (0 and unknown ids both give nullptr).
  virtual GameObject* find_object(uint32_t net_id) = 0;
};

}  // namespace platform::net
