#pragma once
// The composition of the game: the one call the client program makes to turn an empty scene into
// the game.
//
//   game::ClientServices owned = game::ClientServices::make_default(assets_dir);
//   std::unique_ptr<game::Composition> game = game::compose_game(scene, assets_dir, owned.services);
//   if (!game->ok()) { print game->load.error_text(); return 1; }
//   ... the client's connection (signin/client_network) fills owned.services.session ...
//   loop.run();   // the first frame starts the managers in their order (model/start_order.h)
//
// compose_game registers the platform's and the model's component types, installs every feature
// (the shell, sign-in, the sea world) and makes their hooks the process's, makes sure the scene
// has its render and UI event systems, loads "scenes/main.json" and hands the services to
// GameManager. Nothing has started when it returns. Two features that install a body for the same
// call make it fail before anything loads, naming both.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/game_services.h"
#include "model/hooks.h"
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

// Installs the whole game into a registry and a Hooks: the platform's and the model's component
// types, then every feature in order (the shell first: its start and tick run before the others').
void install_game(platform::ComponentRegistry& registry, model::Hooks& hooks);
// The same without the platform's component types (for a registry that has them already).
void install_features(platform::ComponentRegistry& registry, model::Hooks& hooks);

// What compose_game made; it must live as long as the scene (templates loaded later use the
// registry, and the scene's calls run the installed hooks).
struct Composition {
  platform::ComponentRegistry registry;
  model::Hooks hooks;
  std::unique_ptr<model::Hooks::Active> active;  // the hooks are the process's while this lives
  platform::LoadResult load;  // of scenes/main.json; nothing is attached when it failed
  bool ok() const { return hooks.errors().empty() && load.ok(); }
  // The install errors and the load errors, one per line.
  std::string error_text() const;
};

// services.site_url is filled from the settings (site_url below) when the caller left it empty.
std::unique_ptr<Composition> compose_game(platform::Scene& scene, const std::filesystem::path& assets_dir,
                                          GameServices& services);

// The site's start page, which the agreement's terms link and the support tab's button open: the
// setting "siteUrl" when it is an http or https address, else kDefaultSiteUrl (a stored value that
// is not a web address is set aside with a console line).
inline constexpr std::string_view kSiteUrlKey = "siteUrl";
inline constexpr std::string_view kDefaultSiteUrl = "https://example.org/";
std::string site_url(const platform::PrefsStore* prefs);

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
