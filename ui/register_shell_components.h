#pragma once
// Registers the shell's component types for scene files ("GameManager", "MenuManager",
// "MiniSeyirDefteriGorunurlukKontrolu") and adds the shell's feature to GameManager. The game
// manager's "NetworkIdentity" comes from platform::net::register_net_components.

namespace platform {
class ComponentRegistry;
}

void register_shell_components(platform::ComponentRegistry& registry);
