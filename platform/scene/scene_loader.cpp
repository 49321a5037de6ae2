#include "platform/scene/scene_loader.h"

namespace platform {

std::string LoadError::text() const { return file + ":" + json_path + ": " + message; }

std::string LoadResult::error_text() const {
  std::string out;
  for (auto& e : errors) out += e.text() + "\n";
  return out;
}

std::string UnboundReference::text() const {
  return object_path + " " + component + "." + field + ": required reference not bound";
}

SceneLoader::SceneLoader(Scene& scene, const ComponentRegistry& registry, std::filesystem::path assets_dir)
    : scene_(scene), registry_(registry), assets_(std::move(assets_dir)) {}

LoadResult SceneLoader::load_scene(std::string_view file) {
  LoadResult r;
  r.errors.push_back({std::string(file), "", "scene loading not available yet"});
  return r;
}

LoadResult SceneLoader::load_template(std::string_view file) { return load_scene(file); }

LoadResult SceneLoader::load_scene_text(std::string_view file, std::string_view) { return load_scene(file); }

std::vector<UnboundReference> find_unbound_references(const Scene&, const ComponentRegistry&) { return {}; }

}  // namespace platform
