#pragma once
// Registers the localisation, widget and settings component types for scene files and adds the
// settings handlers to GameManager.

namespace platform {
class ComponentRegistry;
}

void register_lang_components(platform::ComponentRegistry& registry);
