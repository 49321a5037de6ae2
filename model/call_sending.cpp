/*
 * Holds the parts of call sending and registration that need no template, leaving the typed work
 * to the header and the generated code.
 */
#include "model/call_sending.h"

#include <string>

#include "platform/device/console.h"

namespace model::detail {

void log_unsendable(std::string_view what, std::string_view name,
                    const platform::net::CodecError& error) {
  platform::console::error(std::string(what) + " " + std::string(name) +
                           " not sent: " + error.what());
}

void register_receiver(platform::net::CallRegistry& registry, const CallSpec& call,
                       std::type_index cls,
                       bool (*is_instance)(const platform::net::NetworkBehaviour&),
                       platform::net::CallHandler handler) {
  // The hash is taken from the row, not computed from the text, because the text of vector or
  // object-reference arguments does not produce it.
  registry.register_call_with_hash(call.kind, cls, call.class_name, signature_text(call), call.name,
                                   call.hash, std::move(handler), is_instance);
}

}  // namespace model::detail
