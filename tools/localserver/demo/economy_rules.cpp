// The demo world's part for counters, cannons, the shop, ship growth, markets, loot.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_economy(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
