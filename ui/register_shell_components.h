#pragma once
// Registers the shell's component types for scene files ("GameManager", "MenuManager",
// "MiniSeyirDefteriGorunurlukKontrolu", and "NetworkIdentity" when no one has yet) and adds the
// shell's feature to GameManager.

namespace platform {
class ComponentRegistry;
}

void register_shell_components(platform::ComponentRegistry& registry);
