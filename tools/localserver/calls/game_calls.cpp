/*
 * Connects the model's call table to the local server in both directions. Incoming requests pass
 * through the decoder, which looks the id up, marks password arguments and reads the payload;
 * outgoing calls are encoded by name and handed to the session. Failures come back as text in an
 * error string instead of an exception raised here.
 */
#include "tools/localserver/calls/game_calls.h"

#include "model/call_registration.h"
#include "model/call_values.h"
#include "platform/text/utf.h"

namespace localserver {

bool is_secret(const model::CallArgSpec& arg) {
  return platform::ascii_lower(arg.name).find("sifre") != std::string::npos;
}

RequestDecoder game_request_decoder() {
  return [](uint16_t call_id, std::span<const uint8_t> payload) {
    DecodedCall out;
    const model::CallSpec* call = model::find_call(call_id);
    // An unknown id yields an empty name and no error text.
    if (!call) return out;
    out.name = call->name;
    // Marked before decoding, so the mask is set even when the payload does not read. Bit i stands
    // for argument i (a password in second place gives 2), and the bound of 64 keeps the shift
    // within the mask's width.
    for (size_t i = 0; i < call->args.size() && i < 64; ++i)
      if (is_secret(call->args[i])) out.secret_args |= 1ull << i;
    auto decoded = model::decode_call(call_id, payload, out.error);
    if (decoded) out.args = std::move(decoded->args);
    return out;
  };
}

void install_game_calls(LocalServer& server) {
  model::register_calls(platform::net::CallRegistry::instance());
  server.set_request_decoder(game_request_decoder());
}

bool send_game_call(LocalServer& server, uint32_t net_id, uint8_t component_index,
                    std::string_view class_name, std::string_view name,
                    const std::vector<platform::net::NetValue>& args,
                    std::optional<ConnectionId> to, std::string& error) {
  // The encoder writes its own reason into error, so a failure here just passes it on.
  auto call = model::encode_call(class_name, name, args, error);
  if (!call) return false;
  if (call->call->kind == platform::net::CallKind::Request) {
    error = std::string(name) + " is a request; a server sends broadcasts and owner calls";
    return false;
  }
  if (!server.session().send_call(call->call->kind, net_id, component_index, call->hash,
                                  call->payload, to)) {
    error = "the session refused " + std::string(name);
    return false;
  }
  return true;
}

bool send_game_call(platform::net::NetworkBehaviour& from, std::string_view name,
                    const std::vector<platform::net::NetValue>& args,
                    std::optional<ConnectionId> to, std::string& error) {
  return model::send_call(from, name, args, to, error);
}

}  // namespace localserver
