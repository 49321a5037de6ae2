#pragma once
// Helpers of the generated senders and receivers (model/call_senders.inc,
// model/call_receivers.inc).

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeindex>

#include "model/call_args.h"
#include "model/call_catalogue.h"
#include "platform/net/buffer_pool.h"
#include "platform/net/call_registry.h"
#include "platform/net/codec.h"
#include "platform/net/network_behaviour.h"

namespace model::detail {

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

}  // namespace model::detail
