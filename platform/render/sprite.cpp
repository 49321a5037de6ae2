/*
 * Stores sprite sizes by path and raises the version on every write, since users keep the
 * references from info() until the version moves.
 */
#include "platform/render/sprite.h"

namespace platform {

void SpriteManifest::add(std::string path, const SpriteInfo& info) {
  sprites_.insert_or_assign(std::move(path), info);
  ++version_;
}

void SpriteManifest::set_fallback(const SpriteInfo& info) {
  fallback_ = info;
  ++version_;
}

const SpriteInfo& SpriteManifest::info(std::string_view path) const {
  auto it = sprites_.find(path);
  return it != sprites_.end() ? it->second : fallback_;
}

}  // namespace platform
