#include "tools/localserver/calls/game_calls.h"

#include "model/call_registration.h"
#include "model/call_values.h"

namespace localserver {

RequestDecoder game_request_decoder() {
  return [](uint16_t call_id, std::span<const uint8_t> payload) -> std::optional<DecodedCall> {
    std::string error;
    auto decoded = model::decode_call(call_id, payload, error);
    if (!decoded) return std::nullopt;
    return DecodedCall{std::string(decoded->call->name), std::move(decoded->args)};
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
