#pragma once
// The table of remote calls, keyed by 16-bit call id, shared by every networked class.
//
// Each networked class registers its calls once, before any of its objects receives one: requests
// first, then broadcasts, then owner calls, each in declaration order. A receiver looks the id up
// here and runs the handler only when the message type matches the call's kind and the addressed
// component is of the registering class.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/net/codec.h"
#include "platform/net/net_context.h"

namespace platform::net {

class NetworkBehaviour;

using CallHandler = std::function<void(NetworkBehaviour& target, Reader& args, ConnectionId sender)>;

struct CallInfo {
  CallKind kind = CallKind::Request;
  std::type_index cls = typeid(void);
  std::string class_name;
  std::string signature;  // "System.Void Player::KullaniciGiris(System.String,...)"
  std::string name;       // "KullaniciGiris"
  uint32_t hash = 0;
  uint16_t id = 0;
  CallHandler handler;
  // Whether a component belongs to the registering class (derived classes included); null means
  // the exact dynamic type must be cls.
  bool (*is_instance)(const NetworkBehaviour&) = nullptr;
};

enum class DispatchResult { Ran, UnknownId, WrongKind, WrongClass, Malformed };

class CallRegistry {
 public:
  CallRegistry() = default;
  CallRegistry(const CallRegistry&) = delete;
  CallRegistry& operator=(const CallRegistry&) = delete;

  // The process-wide table: it lives for the whole process and is never cleared. Separate
  // instances exist only for tests.
  static CallRegistry& instance();

  // Registers a call whose id is derived from its signature text and returns the id. An id held
  // by a different call logs an error naming both and the later call takes it; registering the
  // same call (class and signature) again changes nothing.
  uint16_t register_call(CallKind kind, std::type_index cls, std::string_view class_name,
                         std::string_view signature, std::string_view name, CallHandler handler,
                         bool (*is_instance)(const NetworkBehaviour&) = nullptr);

  // The same with the id given explicitly (calls whose signature text is not fixed here, e.g.
  // those with vector or object arguments). hash keeps its low 16 bits as the id.
  uint16_t register_call_with_hash(CallKind kind, std::type_index cls, std::string_view class_name,
                                   std::string_view signature, std::string_view name,
                                   uint32_t hash, CallHandler handler,
                                   bool (*is_instance)(const NetworkBehaviour&) = nullptr);

  // Typed convenience: the class check accepts C and classes derived from it.
  template <class C>
  uint16_t register_call(CallKind kind, std::string_view class_name, std::string_view signature,
                         std::string_view name, CallHandler handler) {
    return register_call(kind, typeid(C), class_name, signature, name, std::move(handler),
                         &is_instance_of<C>);
  }
  template <class C>
  uint16_t register_call_with_hash(CallKind kind, std::string_view class_name,
                                   std::string_view signature, std::string_view name,
                                   uint32_t hash, CallHandler handler) {
    return register_call_with_hash(kind, typeid(C), class_name, signature, name, hash,
                                   std::move(handler), &is_instance_of<C>);
  }

  // Runs the call with this id on target when it is registered for the message type that
  // arrived and target is of the registering class. A malformed payload (CodecError) is caught
  // and logged with the call name; the body does not run. Mismatches are logged as warnings.
  DispatchResult dispatch(MessageKind arrived, uint16_t id, NetworkBehaviour& target, Reader& args,
                          ConnectionId sender) const;

  const CallInfo* find(uint16_t id) const;
  // The name of the call with this id, or "0x1234" when none is registered (for log lines).
  std::string name_of(uint16_t id) const;
  size_t size() const { return calls_.size(); }
  // Ids in registration order.
  const std::vector<uint16_t>& order() const { return order_; }

  template <class C>
  static bool is_instance_of(const NetworkBehaviour& b) {
    return dynamic_cast<const C*>(&b) != nullptr;
  }

 private:
  std::unordered_map<uint16_t, CallInfo> calls_;
  std::vector<uint16_t> order_;
};

// Side checks that generated receivers run first. Each logs its console error and returns false
// on the wrong side:
//   request     -> "Command <name> called on client."    when no server is active
//   broadcast   -> "RPC <name> called on server."        when no client is active
//   owner call  -> "TargetRPC <name> called on server."  when no client is active
bool check_request_side(const NetworkBehaviour& target, std::string_view name);
bool check_broadcast_side(const NetworkBehaviour& target, std::string_view name);
bool check_owner_call_side(const NetworkBehaviour& target, std::string_view name);
bool check_side(CallKind kind, const NetworkBehaviour& target, std::string_view name);

}  // namespace platform::net
