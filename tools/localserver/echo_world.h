#pragma once
// A small world for trying the local server and for end-to-end tests, until the game's own world
// script takes its place: every client gets an "EchoPlayer"; the request Echo(text) is answered
// with the owner call TargetEcho("echo: " + text), and Shout(text) with the broadcast
// RpcShout(text) to every client.

#include <cstdint>

#include "platform/net/call_id.h"
#include "platform/scene/scene.h"
#include "tools/localserver/local_server.h"

namespace localserver::echo {

inline constexpr const char* kPlayerTemplate = "EchoPlayer";
inline constexpr const char* kEcho = "System.Void EchoPlayer::Echo(System.String)";
inline constexpr const char* kTargetEcho = "System.Void EchoPlayer::TargetEcho(System.String)";
inline constexpr const char* kShout = "System.Void EchoPlayer::Shout(System.String)";
inline constexpr const char* kRpcShout = "System.Void EchoPlayer::RpcShout(System.String)";

// The "EchoPlayer" template (NetworkIdentity and one ScriptedObject), for both sides.
void add_templates(platform::Scene& scene);

// Installs the templates, the player template and the request handlers.
void install(LocalServer& server);

}  // namespace localserver::echo
