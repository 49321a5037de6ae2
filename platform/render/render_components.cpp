/*
 * Fills the caller's registry, pairing each component class with a name; files that use a name
 * depend on its exact spelling here.
 */
#include "platform/render/render_components.h"

#include "platform/render/animator.h"
#include "platform/render/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component_registry.h"

namespace platform {

void register_render_components(ComponentRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<Animator>("Animator");
  registry.add<AudioSource>("AudioSource");
}

}  // namespace platform
