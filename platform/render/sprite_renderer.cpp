/*
 * Holds the settings of one drawn sprite and caches what is looked up for them. The path and layer
 * setters and on_enable() only drop the cached answers (a null info_, a layer_index_ of -1), and
 * sprite_info() fetches the size again on the next use. While enabled, the component is entered in
 * the scene's RenderSystem.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/render/render_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

void SpriteRenderer::set_sprite(std::string_view path) {
  if (path == sprite_) return;
  sprite_.assign(path.data(), path.size());
  info_ = nullptr;
}

void SpriteRenderer::set_sorting_layer(std::string_view name) {
  if (name == sorting_layer_) return;
  sorting_layer_.assign(name.data(), name.size());
  layer_index_ = -1;
}

const SpriteInfo& SpriteRenderer::sprite_info() {
  if (!system_) system_ = &RenderSystem::of(scene());
  const SpriteLibrary& lib = system_->sprites();
  // The library pointer is compared as well as the version, because two libraries may stand at the
  // same number.
  if (!info_ || info_version_ != lib.version() || info_library_ != &lib) {
    info_ = &lib.info(sprite_);
    info_version_ = lib.version();
    info_library_ = &lib;
  }
  return *info_;
}

Vec2 SpriteRenderer::world_size() {
  Vec2 size = sprite_info().world_size();
  Vec3 scale = game_object().lossy_scale();
  // A mirrored object has a negative scale, and its area must stay positive: width 2 at scale -3
  // gives 6.
  return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

void SpriteRenderer::describe(Fields& f) {
  f.asset("sprite", sprite_);
  f.color("color", color_);
  f.boolean("flipX", flip_x_);
  f.boolean("flipY", flip_y_);
  f.boolean("tiled", tiled_);
  f.string("sortingLayer", sorting_layer_);
  f.integer("sortingOrder", sorting_order_);
}

void SpriteRenderer::on_enable() {
  if (!system_) {
    slot_.index = -1;  // places in a system that is gone
    sort_slot_.index = -1;
    system_ = &RenderSystem::of(scene());
  }
  info_ = nullptr;  // the loader may have written the path directly
  layer_index_ = -1;
  system_->add(*this);
}

void SpriteRenderer::on_disable() {
  if (system_) system_->remove(*this);
}

}  // namespace platform
