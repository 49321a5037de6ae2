// The demo world's part for events, event maps and event scores.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_events(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
