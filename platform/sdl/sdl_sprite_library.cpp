/*
 * Answers each sprite query from a map filled on first request, failures included; returned
 * references stay valid as it grows, because unordered_map does not move its elements.
 */
#include "platform/sdl/sdl_sprite_library.h"

namespace platform {

const SpriteInfo& SdlSpriteLibrary::info(std::string_view path) const {
  if (path.empty()) return fallback_;
  if (auto it = answers_.find(path); it != answers_.end()) return it->second;
  TextureInfo t;
  SpriteInfo s = fallback_;
  if (cache_.info(path, t)) {
    s.pixel_size = {static_cast<float>(t.width), static_cast<float>(t.height)};
    s.pixels_per_unit = t.pixels_per_unit;
    s.texture_id = cache_.id(path);
  }
  return answers_.emplace(std::string(path), s).first->second;
}

}  // namespace platform
