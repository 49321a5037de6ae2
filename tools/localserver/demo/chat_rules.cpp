// The demo world's part for chat and server notices.

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

void install_chat(World& /*w*/, LocalServer& /*s*/) {}

}  // namespace localserver::demo
