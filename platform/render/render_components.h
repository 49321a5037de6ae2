#pragma once
// Registers the render and audio components for scene files: "Camera", "SpriteRenderer",
// "Animator" and "AudioSource". The RenderSystem is not part of scene files: RenderSystem::of()
// makes it, and the program sets its screen size, sorting layers, sprites and audio from code.

namespace platform {

class ComponentRegistry;

void register_render_components(ComponentRegistry& registry);

}  // namespace platform
