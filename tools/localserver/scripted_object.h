#pragma once
// A networked component with no state and no calls of its own, for objects of a world script that
// has no game class for them: requests on it reach the script, and the script's owner calls and
// broadcasts name it by net id and component index.

#include "platform/net/network_behaviour.h"

namespace localserver {

class ScriptedObject : public platform::ComponentOf<ScriptedObject, platform::net::NetworkBehaviour> {};

}  // namespace localserver
