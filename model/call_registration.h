#pragma once
// Registers the receivers of every remote call of the game, class by class in table order
// (Player, GameManager, then the world entities). Run it once at start-up, before any networked
// object receives a call; running it again changes nothing.

#include <string_view>

#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"

namespace model {

void register_calls(
    platform::net::CallRegistry& registry = platform::net::CallRegistry::instance());

// The table's class name of a networked component ("Player", "KuleKontrol"), or "" for a
// component of no class in the table.
std::string_view networked_class_name(const platform::net::NetworkBehaviour& b);

}  // namespace model

namespace platform {
class ComponentRegistry;
}

namespace model {

// The networked classes as scene-file components: "Player", "GameManager" and the world entities
// under their class names.
void register_components(platform::ComponentRegistry& registry);

}  // namespace model
