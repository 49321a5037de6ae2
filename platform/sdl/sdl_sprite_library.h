#pragma once
// Sprite sizes for the scene, answered from the sprite manifest or, for sprites it does not list,
// from the image files themselves.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/sprite.h"
#include "platform/sdl/texture_cache.h"

namespace platform {

class SdlSpriteLibrary final : public SpriteLibrary {
 public:
  explicit SdlSpriteLibrary(TextureCache& cache) : cache_(cache) {}

  const SpriteInfo& info(std::string_view path) const override;
  uint32_t version() const override { return 1; }  // answers never change once given

 private:
  TextureCache& cache_;
  mutable std::unordered_map<std::string, SpriteInfo, TexturePathHash, std::equal_to<>> answers_;
  SpriteInfo fallback_;
};

}  // namespace platform
