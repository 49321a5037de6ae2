#pragma once
// Registers the UI component types under their scene-file names ("Canvas", "Label", "Button"...).

namespace platform {

class ComponentRegistry;

void register_ui_components(ComponentRegistry& registry);

}  // namespace platform
