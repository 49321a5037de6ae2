#pragma once
// The world the naval-localserver program serves: templates, the player template and the request
// handlers. This is the one place to change what the program plays.

#include "tools/localserver/local_server.h"

namespace localserver {

void build_world(LocalServer& server);

}  // namespace localserver
