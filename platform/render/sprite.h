#pragma once
// Sprites: an image asset under assets/ with its size. Loading pixels is the front end's business;
// the scene only needs sizes, which a SpriteLibrary gives (the front end fills one from the image
// files, headless runs use a manifest with defaults).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/math.h"

namespace platform {

struct SpriteInfo {
  Vec2 pixel_size{100, 100};
  float pixels_per_unit = 100;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 within the image, (0.5, 0.5) the centre
  // The front end's number for the sprite's texture (0: none given; it is found by path).
  uint32_t texture_id = 0;

  Vec2 world_size() const {
    float ppu = pixels_per_unit > 0 ? pixels_per_unit : 100;
    return {pixel_size.x / ppu, pixel_size.y / ppu};
  }
};

class SpriteLibrary {
 public:
  virtual ~SpriteLibrary() = default;
  // The sprite's size for an asset path. Never fails: an unknown path answers a default.
  virtual const SpriteInfo& info(std::string_view path) const = 0;
  // Grows whenever an answer may have changed; users cache answers until it moves.
  virtual uint32_t version() const = 0;
};

// Sizes given by code or a manifest; any other path gets `fallback`.
class SpriteManifest final : public SpriteLibrary {
 public:
  void add(std::string path, const SpriteInfo& info);
  void set_fallback(const SpriteInfo& info);
  const SpriteInfo& info(std::string_view path) const override;
  uint32_t version() const override { return version_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, SpriteInfo, Hash, std::equal_to<>> sprites_;
  SpriteInfo fallback_;
  uint32_t version_ = 1;
};

}  // namespace platform
