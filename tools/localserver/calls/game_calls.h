#pragma once
// The game's call table on the local server: every request decoded by id into its name and
// arguments, and every broadcast and owner call sent by name with checked values.
//
//   localserver::install_game_calls(server);            // registry + request decoder
//   server.on_request("KullaniciGiris", [](LocalServer& s, const Request& r) {
//     std::string error;
//     localserver::send_game_call(s, r.net_id, r.component_index, "Player",
//                                 "TargetSetOyuncuAltin", {int32_t{1000}}, r.connection, error);
//   });

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/call_catalogue.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/value.h"
#include "tools/localserver/local_server.h"

namespace localserver {

// Names every request of the game and decodes its arguments; the error says why a payload does
// not read, and every argument whose name mentions a password ("sifre") is marked secret.
RequestDecoder game_request_decoder();
// Whether an argument of the call table is a password.
bool is_secret(const model::CallArgSpec& arg);

// Registers the game's calls in the process's call table (so that game components on the server
// run their server-side bodies) and plugs game_request_decoder() into the server.
void install_game_calls(LocalServer& server);

// Sends the broadcast or owner call `name` of `class_name` on the networked component (net id,
// component index), with one value per argument. For an owner call, `to` names the receiving
// connection (nullopt: the object's owner). false with the reason in error when the call is
// unknown, is a request, does not fit the values, or the session refused it.
bool send_game_call(LocalServer& server, uint32_t net_id, uint8_t component_index,
                    std::string_view class_name, std::string_view name,
                    const std::vector<platform::net::NetValue>& args,
                    std::optional<ConnectionId> to, std::string& error);

// The same from a game component the server holds (Player, GameManager, a world entity).
bool send_game_call(platform::net::NetworkBehaviour& from, std::string_view name,
                    const std::vector<platform::net::NetValue>& args,
                    std::optional<ConnectionId> to, std::string& error);

}  // namespace localserver
