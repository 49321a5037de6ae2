/*
 * Lets a networked component ask where its object stands and hand calls to the session. The
 * queries go through identity(), which finds the object's NetworkIdentity on first use and leads
 * on to the session's NetContext; where that chain breaks off, they answer false, 0 or null. The
 * send functions check who may send, then pass the encoded arguments to the session for delivery.
 * The state functions here serve classes without replicated fields.
 */
#include "platform/net/network_behaviour.h"

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_identity.h"
#include "platform/scene/game_object.h"

namespace platform::net {

// The identity keeps a raw pointer to this component in its list and must drop it now.
NetworkBehaviour::~NetworkBehaviour() {
  if (identity_) identity_->forget(this);
}

NetworkIdentity* NetworkBehaviour::identity() const {
  if (!identity_) {
    // collect_behaviours() writes identity_ into the components it lists. It stays null when the
    // object has no identity or this component lies past the limit of 256, and the next call then
    // searches again.
    if (auto* id = game_object().get_component<NetworkIdentity>()) id->collect_behaviours();
  }
  return identity_;
}

NetContext* NetworkBehaviour::context() const {
  const NetworkIdentity* id = identity();
  return id ? id->context() : nullptr;
}

uint32_t NetworkBehaviour::net_id() const {
  const NetworkIdentity* id = identity();
  return id ? id->net_id() : 0;
}

// The index is assigned during collection, so identity() has to run first. A result of 0 can mean
// the first component or one that was not collected.
uint8_t NetworkBehaviour::component_index() const {
  (void)identity();
  return component_index_;
}

bool NetworkBehaviour::is_server() const {
  const NetContext* c = context();
  return c && c->is_server();
}

bool NetworkBehaviour::is_client() const {
  const NetContext* c = context();
  return c && c->is_client();
}

bool NetworkBehaviour::is_local_player() const {
  const NetworkIdentity* id = identity();
  return id && id->is_local_player();
}

bool NetworkBehaviour::is_owned() const {
  const NetworkIdentity* id = identity();
  return id && id->is_owned();
}

namespace {

std::string call_name(uint32_t hash) { return CallRegistry::instance().name_of(call_id(hash)); }

}  // namespace

// True means the call was handed to the session, which may still refuse it with its own console
// line, for example when the payload is too large.
bool NetworkBehaviour::send_request(uint32_t hash, const Writer& args) {
  NetContext* c = context();
  if (!c || !c->is_client()) {
    console::error("Request " + call_name(hash) + " not sent: no client is active.");
    return false;
  }
  if (!c->is_client_ready()) {
    console::warning("Request " + call_name(hash) + " not sent: the client is not ready.");
    return false;
  }
  if (!is_local_player() && !is_owned()) {
    console::error("Request " + call_name(hash) + " not sent: object " +
                   game_object().path() + " is not owned by this client.");
    return false;
  }
  if (!c->is_connected()) {
    console::error("Request " + call_name(hash) + " not sent: no connection to the server.");
    return false;
  }
  c->send(CallKind::Request, *this, hash, args.bytes(), std::nullopt);
  return true;
}

bool NetworkBehaviour::send_broadcast(uint32_t hash, const Writer& args) {
  NetContext* c = context();
  if (!c || !c->is_server()) {
    console::error("Broadcast " + call_name(hash) + " not sent: no server is active.");
    return false;
  }
  c->send(CallKind::Broadcast, *this, hash, args.bytes(), std::nullopt);
  return true;
}

bool NetworkBehaviour::send_owner_call(std::optional<ConnectionId> target, uint32_t hash,
                                       const Writer& args) {
  NetContext* c = context();
  if (!c || !c->is_server()) {
    console::error("Owner call " + call_name(hash) + " not sent: no server is active.");
    return false;
  }
  c->send(CallKind::OwnerCall, *this, hash, args.bytes(), target);
  return true;
}

void NetworkBehaviour::serialize_state(Writer& w, bool initial) {
  // No replicated fields: the delta form is an empty mask, the full form nothing.
  if (!initial) w.write_u64(0);
}

void NetworkBehaviour::deserialize_state(Reader& r, bool initial) {
  // The full form of a class without fields is empty, so there is nothing to read; the delta form
  // still has its 8-byte mask, which must be 0.
  if (initial) return;
  const uint64_t mask = r.read_u64();
  if (mask != 0) throw CodecError("state mask has bits, but the class has no replicated fields");
}

ObjectRef NetworkBehaviour::object_ref(const GameObject* object) const {
  if (!object) return {};
  const auto* id = object->get_component<NetworkIdentity>();
  if (!id || id->net_id() == 0) {
    console::warning("Object " + object->path() +
                     " has no network identity; the reference is sent as none.");
    return {};
  }
  return {id->net_id()};
}

GameObject* NetworkBehaviour::resolve(ObjectRef ref) const {
  if (ref.net_id == 0) return nullptr;
  NetContext* c = context();
  return c ? c->find_object(ref.net_id) : nullptr;
}

}  // namespace platform::net
