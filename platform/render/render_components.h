#pragma once
// Registers the render and audio components for scene files: "Camera", "SpriteRenderer",
// "Animator", "AudioSource" and "RenderSystem".

namespace platform {

class ComponentRegistry;

void register_render_components(ComponentRegistry& registry);

}  // namespace platform
