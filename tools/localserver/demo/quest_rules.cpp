// The demo world's part for quests, daily quests and the daily login reward.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_quests(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
