// The demo world's part for rankings, profiles and moderation.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_rankings(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
