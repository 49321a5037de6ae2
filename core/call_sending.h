#pragma once
// Helpers of the generated senders and receivers (core/call_senders.inc,
// core/call_receivers.inc).

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeindex>

#include "core/call_args.h"
#include "core/call_catalogue.h"
#include "platform/net/buffer_pool.h"
#include "platform/net/call_registry.h"
#include "platform/net/codec.h"
#include "platform/net/network_behaviour.h"

namespace core::detail {

// Logs a call that was not sent because an argument cannot be written.
void log_unsendable(std::string_view what, std::string_view name,
                    const platform::net::CodecError& error);

// The receiver of an owner call: the connection the sender names, else the object's owner.
inline std::optional<platform::net::ConnectionId> owner_call_target() { return std::nullopt; }
inline std::optional<platform::net::ConnectionId> owner_call_target(
    std::optional<platform::net::ConnectionId> connection) {
  return connection;
}

// Registers the receiver of the call with this id for class C, under the row's signature text and
// hash.
void register_receiver(platform::net::CallRegistry& registry, const CallSpec& call,
                       std::type_index cls,
                       bool (*is_instance)(const platform::net::NetworkBehaviour&),
                       platform::net::CallHandler handler);

template <class C>
void register_receiver(platform::net::CallRegistry& registry, uint16_t id,
                       platform::net::CallHandler handler) {
  register_receiver(registry, *find_call(id), typeid(C),
                    &platform::net::CallRegistry::is_instance_of<C>, std::move(handler));
}

}  // namespace core::detail
