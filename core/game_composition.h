#pragma once
// The composition of the game: the one call the client program makes to turn an empty scene into
// the game.
//
//   game::ClientServices owned = game::ClientServices::make_default(assets_dir);
//   std::unique_ptr<game::Composition> game = game::compose_game(scene, assets_dir, owned.services);
//   if (!game->ok()) { print game->load.error_text(); return 1; }
//   ... the client's connection (core/client_network) fills owned.services.session ...
//   loop.run();   // the first frame starts the managers in their order (core/start_order.h)
//
// compose_game registers every area's component types, makes sure the scene has its render and
// UI event systems, loads "scenes/main.json" and hands the services to GameManager. Nothing has
// started when it returns.

#include <filesystem>
#include <memory>

#include "core/game_services.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loader.h"

namespace platform {
class CredentialStore;
class Device;
class PrefsStore;
class Resources;
class Scene;
}  // namespace platform

namespace game {

inline constexpr const char* kMainScene = "scenes/main.json";

// Every component type of the platform and of the game's areas, for scene files.
void register_components(platform::ComponentRegistry& registry);

// What compose_game made; it must live as long as the scene (templates loaded later use the
// registry).
struct Composition {
  platform::ComponentRegistry registry;
  platform::LoadResult load;  // of scenes/main.json; nothing is attached when it failed
  bool ok() const { return load.ok(); }
};

std::unique_ptr<Composition> compose_game(platform::Scene& scene, const std::filesystem::path& assets_dir,
                                          GameServices& services);

// The program's own services: the settings file under the user's config folder, the desktop's
// secret service (or none), the real device and the assets folder. `services` points at them.
struct ClientServices {
  std::unique_ptr<platform::PrefsStore> prefs;
  std::unique_ptr<platform::CredentialStore> credentials;
  std::unique_ptr<platform::Device> device;
  std::unique_ptr<platform::Resources> resources;
  GameServices services;

  static ClientServices make_default(const std::filesystem::path& assets_dir);
  ClientServices();
  ClientServices(ClientServices&&) noexcept;
  ClientServices& operator=(ClientServices&&) noexcept;
  ~ClientServices();
};

}  // namespace game
