/*
 * Maps 16-bit call ids to handlers and decides whether an incoming call may run. Registration
 * stores a call under the low bits of its hash and keeps the order of ids beside the map, so both
 * must change together. Dispatch goes through lookup, message type, class of the target and
 * finally the handler, and stops at the first mismatch with a log line and a result code. The side
 * checks at the end don't use the table and look only at the target's role.
 */
#include "platform/net/call_registry.h"

#include <cstdio>

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/network_behaviour.h"

namespace platform::net {

namespace {

std::string hex_id(uint16_t id) {
  // Holds "0x", four digits and the terminating zero: 7 of the 8 bytes.
  char b[8];
  std::snprintf(b, sizeof b, "0x%04x", id);
  return b;
}

const char* kind_text(CallKind k) {
  switch (k) {
    case CallKind::Request: return "request";
    case CallKind::Broadcast: return "broadcast";
    case CallKind::OwnerCall: return "owner call";
  }
  return "call";
}

}  // namespace

// Built on first use, which C++ makes thread-safe; later changes to the table take no lock.
CallRegistry& CallRegistry::instance() {
  // The call table of the process: one for all networked classes, never cleared.
  static CallRegistry registry;
  return registry;
}

uint16_t CallRegistry::register_call(CallKind kind, std::type_index cls,
                                     std::string_view class_name, std::string_view signature,
                                     std::string_view name, CallHandler handler,
                                     bool (*is_instance)(const NetworkBehaviour&)) {
  return register_call_with_hash(kind, cls, class_name, signature, name, signature_hash(signature),
                                 std::move(handler), is_instance);
}

uint16_t CallRegistry::register_call_with_hash(CallKind kind, std::type_index cls,
                                               std::string_view class_name,
                                               std::string_view signature, std::string_view name,
                                               uint32_t hash, CallHandler handler,
                                               bool (*is_instance)(const NetworkBehaviour&)) {
  const uint16_t id = call_id(hash);
  auto it = calls_.find(id);
  if (it != calls_.end()) {
    CallInfo& held = it->second;
    // A repeat keeps the first handler, name and position, even if the new ones differ.
    if (held.cls == cls && held.signature == signature) return id;  // the same call again
    // Two signatures can share an id, since only 16 bits count: hashes 0x00011234 and 0x00051234
    // both give 0x1234.
    console::error("Call id " + hex_id(id) + " of " + std::string(signature) +
                   " clashes with " + held.signature + "; " + std::string(signature) +
                   " takes the id.");
    // Without this the id would stand twice in order_ after the push below, while the map holds
    // one entry.
    std::erase(order_, id);
  }
  CallInfo info;
  info.kind = kind;
  info.cls = cls;
  info.class_name = class_name;
  info.signature = signature;
  info.name = name;
  info.hash = hash;
  info.id = id;
  info.handler = std::move(handler);
  info.is_instance = is_instance;
  calls_.insert_or_assign(id, std::move(info));
  order_.push_back(id);
  return id;
}

DispatchResult CallRegistry::dispatch(MessageKind arrived, uint16_t id, NetworkBehaviour& target,
                                      Reader& args, ConnectionId sender) const {
  const CallInfo* info = find(id);
  if (!info) {
    console::warning("Call " + hex_id(id) + " is not registered; message dropped.");
    return DispatchResult::UnknownId;
  }
  // A message of one type can't start a call that was registered for another, even when the id
  // matches.
  if (message_kind_of(info->kind) != arrived) {
    console::warning("Call " + info->name + " (" + kind_text(info->kind) +
                     ") arrived in the wrong message type; message dropped.");
    return DispatchResult::WrongKind;
  }
  // Has to pass before the handler runs, since the handler receives only a base-class reference.
  const bool of_class = info->is_instance ? info->is_instance(target)
                                          : std::type_index(typeid(target)) == info->cls;
  if (!of_class) {
    console::warning("Call " + info->name + " of " + info->class_name +
                     " addressed a component of another class; message dropped.");
    return DispatchResult::WrongClass;
  }
  // Only CodecError is turned into a result; any other exception from the handler goes on to the
  // caller.
  try {
    info->handler(target, args, sender);
  } catch (const CodecError& e) {
    console::error("Malformed payload of call " + info->name + " dropped: " + e.what());
    return DispatchResult::Malformed;
  }
  return DispatchResult::Ran;
}

const CallInfo* CallRegistry::find(uint16_t id) const {
  auto it = calls_.find(id);
  return it == calls_.end() ? nullptr : &it->second;
}

std::string CallRegistry::name_of(uint16_t id) const {
  const CallInfo* info = find(id);
  return info ? info->name : hex_id(id);
}

bool check_request_side(const NetworkBehaviour& target, std::string_view name) {
  if (target.is_server()) return true;
  console::error("Command " + std::string(name) + " called on client.");
  return false;
}

bool check_broadcast_side(const NetworkBehaviour& target, std::string_view name) {
  if (target.is_client()) return true;
  console::error("RPC " + std::string(name) + " called on server.");
  return false;
}

bool check_owner_call_side(const NetworkBehaviour& target, std::string_view name) {
  if (target.is_client()) return true;
  console::error("TargetRPC " + std::string(name) + " called on server.");
  return false;
}

bool check_side(CallKind kind, const NetworkBehaviour& target, std::string_view name) {
  switch (kind) {
    case CallKind::Request: return check_request_side(target, name);
    case CallKind::Broadcast: return check_broadcast_side(target, name);
    case CallKind::OwnerCall: return check_owner_call_side(target, name);
  }
  // Reached only when kind is none of the three above; the call is then refused without a log
  // line.
  return false;
}

}  // namespace platform::net
