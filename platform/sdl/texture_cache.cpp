#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/console.h"

namespace platform {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assets_dir)
    : renderer_(renderer), assets_dir_(std::move(assets_dir)) {
  load_manifest();
}

void TextureCache::load_manifest() {
  std::ifstream f(assets_dir_ + "/sprites/manifest.json");
  if (!f) return;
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
    manifest_.emplace("sprites/" + name, info);
  }
}

std::string TextureCache::file_path(std::string_view path) const {
  std::string p = assets_dir_ + "/" + std::string(path);
  if (std::filesystem::path(std::string(path)).extension().empty()) p += ".png";
  return p;
}

const TextureCache::Entry& TextureCache::get(std::string_view path) {
  auto it = entries_.find(path);
  if (it != entries_.end()) return it->second;

  Entry e;
  std::string key(path);
  std::string with_ext = key;
  if (std::filesystem::path(key).extension().empty()) with_ext += ".png";
  if (auto m = manifest_.find(with_ext); m != manifest_.end()) e.info = m->second;
  // Asset paths never leave the assets folder.
  bool safe = !key.empty() && key.front() != '/' && key.find("..") == std::string::npos;
  SDL_Surface* surface = safe ? IMG_Load(file_path(path).c_str()) : nullptr;
  if (surface) {
    e.info.width = surface->w;
    e.info.height = surface->h;
    if (renderer_) {
      e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
      if (e.texture) {
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
      }
    }
    SDL_FreeSurface(surface);
  } else if (!key.empty()) {
    console::warning("sprites: cannot load \"" + key + "\"" + (safe ? std::string(": ") + IMG_GetError() : ""));
  }
  return entries_.emplace(std::move(key), std::move(e)).first->second;
}

bool TextureCache::info(std::string_view path, TextureInfo& out) {
  std::string with_ext(path);
  if (std::filesystem::path(with_ext).extension().empty()) with_ext += ".png";
  if (auto m = manifest_.find(with_ext); m != manifest_.end()) {
    out = m->second;
    return true;
  }
  const Entry& e = get(path);
  out = e.info;
  return e.info.width > 0;
}

}  // namespace platform
