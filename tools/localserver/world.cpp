#include "tools/localserver/world.h"

#include "tools/localserver/echo_world.h"

namespace localserver {

// For now the echo world; the game's demo world replaces it here.
void build_world(LocalServer& server) { echo::install(server); }

}  // namespace localserver
