// The demo world's part for fleets, diplomacy, fleet islands and towers.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_fleets(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
