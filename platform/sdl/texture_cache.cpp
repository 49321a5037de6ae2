/*
 * Turns asset paths into ids and ids into textures in two steps: naming a path only appends an
 * empty entry, and the first get() of its id reads the image, converts it and makes the texture.
 * The manifest, parsed once in the constructor, answers size queries without opening image files;
 * a path it does not list goes through a full load instead. An entry is marked loaded before its
 * file is read, so a failed read is not tried again.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/console.h"

namespace platform {

namespace {

std::string with_extension(std::string_view path) {
  std::string p(path);
  if (std::filesystem::path(p).extension().empty()) p += ".png";
  return p;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Expects 32-bit ARGB8888 pixels, the format read() converts to: alpha is then the top byte of
// each value. Rows may be padded, so the step between them is the pitch, in bytes, divided by 4.
bool all_opaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assets_dir)
    : renderer_(renderer), assets_dir_(std::move(assets_dir)) {
  load_manifest();
}

void TextureCache::load_manifest() {
  std::ifstream f(assets_dir_ + "/sprites/manifest.json");
  if (!f) return;
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in the warning below.
  nlohmann::json j = nlohmann::json::parse(f, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
    console::warning("sprites: manifest.json is not readable; sizes come from the image files");
    return;
  }
  for (auto& [name, v] : j["sprites"].items()) {
    if (!v.is_object()) continue;
    TextureInfo info;
    const auto& size = v.value("size", nlohmann::json::array());
    if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number()) {
      info.width = size[0].get<int>();
      info.height = size[1].get<int>();
    }
    if (v.contains("ppu") && v["ppu"].is_number()) info.pixels_per_unit = v["ppu"].get<float>();
    if (v.contains("border") && v["border"].is_number_integer()) info.border = v["border"].get<int>();
    // Lookups pass through with_extension(), so a name matches only if it carries its extension:
    // "ui/button.png" is found by both "sprites/ui/button" and "sprites/ui/button.png".
    manifest_.emplace("sprites/" + name, info);
  }
}

std::string TextureCache::file_path(std::string_view path) const {
  return assets_dir_ + "/" + with_extension(path);
}

uint32_t TextureCache::id(std::string_view path) {
  if (path.empty()) return 0;
  if (auto it = ids_.find(path); it != ids_.end()) return it->second;
  auto e = std::make_unique<Entry>();
  e->path.assign(path.data(), path.size());
  entries_.push_back(std::move(e));
  // Taken after the push, so the first entry gets id 1 and 0 stays free to mean no sprite; get()
  // subtracts the 1 again.
  const auto id = static_cast<uint32_t>(entries_.size());
  ids_.emplace(std::string(path), id);
  return id;
}

TextureCache::Entry& TextureCache::get(uint32_t id) {
  if (id == 0 || id > entries_.size()) return none_;
  Entry& e = *entries_[id - 1];
  if (!e.loaded) load(e);
  return e;
}

SDL_Surface* TextureCache::read(const std::string& key) {
  // Asset paths never leave the assets folder.
  const bool safe = !key.empty() && key.front() != '/' && key.find("..") == std::string::npos;
  SurfacePtr loaded(safe ? IMG_Load(file_path(key).c_str()) : nullptr);
  if (!loaded) {
    console::warning("sprites: cannot load \"" + key + "\"" + (safe ? std::string(": ") + IMG_GetError() : ""));
    return nullptr;
  }
  return SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0);
}

void TextureCache::load(Entry& e) {
  e.loaded = true;
  if (auto m = manifest_.find(with_extension(e.path)); m != manifest_.end()) e.info = m->second;
  SurfacePtr surface(read(e.path));
  if (!surface) return;
  // The image's real size replaces the one from the manifest, while pixels per unit and border
  // keep their manifest values.
  e.info.width = surface->w;
  e.info.height = surface->h;
  e.opaque = all_opaque(surface.get());
  if (!renderer_) return;
  e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (e.texture) {
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
  }
}

bool TextureCache::info(std::string_view path, TextureInfo& out) {
  if (auto m = manifest_.find(with_extension(path)); m != manifest_.end()) {
    out = m->second;
    return true;
  }
  const Entry& e = get(path);
  out = e.info;
  // The manifest had no answer here, so the width is above 0 only when load() could read the
  // image.
  return e.info.width > 0;
}

}  // namespace platform
