#pragma once
// The worlds the naval-localserver program can serve: templates, the player template and the
// request handlers. This is the one place to change what the program plays.
//
//   "demo"  the game's demo world: accounts, sign-in, registration, account pages, exit (default)
//   "echo"  a bare world for transport tests: Echo is answered by TargetEcho, Shout by RpcShout

#include <map>
#include <string>
#include <string_view>

#include "tools/localserver/local_server.h"

namespace localserver {

inline constexpr std::string_view kDefaultWorld = "demo";

// Installs the named world with its options ("--set key=value"). False with the reason in error
// for an unknown name or a world that cannot be set up (an unreadable account list).
bool build_world(LocalServer& server, std::string_view name,
                 const std::map<std::string, std::string, std::less<>>& options, std::string& error);

}  // namespace localserver
