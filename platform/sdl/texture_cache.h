#pragma once
// Sprite textures by asset path, loaded on first use and kept. Each path gets a small number (its
// id) the first time it is named, so that sprites resolve their texture once and a frame indexes
// the cache instead of hashing paths. The sprite manifest written by the art generator
// (assets/sprites/manifest.json) gives each sprite's 9-slice border.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct SdlTextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

struct TexturePathHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct TextureInfo {
  int width = 0, height = 0;  // pixels
  float pixels_per_unit = 100;
  int border = 0;             // 9-slice border in pixels, 0 = stretch the whole image
};

class TextureCache {
 public:
  // `renderer` may be null: then only sizes are read (from the manifest or the image files).
  TextureCache(SDL_Renderer* renderer, std::string assets_dir);

  struct Entry {
    SdlTexturePtr texture;  // null when the file is missing or unreadable
    TextureInfo info;
    bool opaque = false;    // every pixel fully opaque: drawn without blending when untinted
    bool loaded = false;
    bool tinted = false;    // drawn with a tint at least once (the renderer keeps it tinted)
    std::string path;
  };

  // The id of an asset path ("sprites/ui/button.png"; ".png" is added when the path has no
  // extension), given once and kept; 0 for an empty path. Nothing is loaded yet.
  uint32_t id(std::string_view path);
  // The texture of an id, loaded on first use. A missing file is reported once and then
  // remembered as missing. Unknown ids answer an empty entry.
  Entry& get(uint32_t id);
  Entry& get(std::string_view path) { return get(id(path)); }

  // Size, pixels per unit and border of a sprite without creating its texture when the manifest
  // knows it; false for an unknown sprite whose file does not exist.
  bool info(std::string_view path, TextureInfo& out);

  size_t size() const { return entries_.size(); }
  const std::string& assets_dir() const { return assets_dir_; }

 private:
  void load_manifest();
  void load(Entry& e);
  // The image as ARGB8888 pixels, or null (reported) when it cannot be read.
  SDL_Surface* read(const std::string& key);
  std::string file_path(std::string_view path) const;

  SDL_Renderer* renderer_;
  std::string assets_dir_;
  std::vector<std::unique_ptr<Entry>> entries_;  // id - 1; entries never move
  std::unordered_map<std::string, uint32_t, TexturePathHash, std::equal_to<>> ids_;
  std::unordered_map<std::string, TextureInfo, TexturePathHash, std::equal_to<>> manifest_;
  Entry none_;
};

}  // namespace platform
