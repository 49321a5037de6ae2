// The demo world's part for the sea world: movement, map jumps, countdowns, combat, world entities, chests.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_sea(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
