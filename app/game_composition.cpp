/*
 * Builds the game from its parts: component types and feature hooks go into a registry, the main
 * scene is loaded through it, and the services are tied to the result. Composition owns the
 * registry and hooks that the scene goes on using, while ClientServices owns the stores and device
 * behind the plain pointers in GameServices. Composing stops at the first failing stage but still
 * returns an object, so callers must check ok() and not for null.
 */
#include "app/game_composition.h"

#include "model/call_registration.h"
#include "model/installer.h"
#include "progression/progression.h"
#include "quests/quests.h"
#include "signin/signin.h"
#include "social/social.h"
#include "ui/shell.h"
#include "world/world.h"

#include "model/game_manager.h"
#include "signin/signin.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/nav/nav_world.h"
#include "platform/net/register_net_components.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/store/credential_store.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {
// Settings and stored credentials are both looked up under this name, so changing it leaves
// existing ones behind.
constexpr const char* kAppFolder = "naval";
}

void install_game(platform::ComponentRegistry& registry, model::Hooks& hooks) {
  platform::register_render_components(registry);
  platform::register_ui_components(registry);
  platform::net::register_net_components(registry);
  platform::nav::register_nav_components(registry);
  platform::register_physics_components(registry);
  install_features(registry, hooks);
}

// Expects the platform's component types to be in the registry already. Each installer has its own
// block, so it is destroyed before the next feature's begins.
void install_features(platform::ComponentRegistry& registry, model::Hooks& hooks) {
  model::register_components(registry);
  {
    model::Installer in(registry, hooks, "ui");
    ui::install(in);
  }
  {
    model::Installer in(registry, hooks, "signin");
    signin::install(in);
  }
  {
    model::Installer in(registry, hooks, "world");
    world::install(in);
  }
  {
    model::Installer in(registry, hooks, "progression");
    progression::install(in);
  }
  {
    model::Installer in(registry, hooks, "social");
    social::install(in);
  }
  {
    model::Installer in(registry, hooks, "quests");
    quests::install(in);
  }
}

std::string Composition::error_text() const {
  std::string text;
  for (const std::string& e : hooks.errors()) text += e + "\n";
  if (!load.ok()) text += load.error_text();
  return text;
}

std::unique_ptr<Composition> compose_game(platform::Scene& scene, const std::filesystem::path& assets_dir,
                                          GameServices& services) {
  auto game = std::make_unique<Composition>();
  install_game(game->registry, game->hooks);
  // Returning here leaves active null, so a conflicting set of hooks never becomes the process's.
  if (!game->hooks.errors().empty()) {
    platform::console::error("The game's features did not install:\n" + game->error_text());
    return game;
  }
  // Activated before loading, so the hooks are in place while the scene's objects are made.
  // Composition declares active after hooks, so it is destroyed before the hooks it was made from.
  game->active = std::make_unique<model::Hooks::Active>(game->hooks);

  // The render system and the UI's event system sit on roots of their own, made before the scene's
  // files so that every canvas finds the event system.
  platform::RenderSystem::of(scene);
  // An event system the scene already has is kept, which avoids adding a second one.
  if (!platform::EventSystem::find(scene)) scene.create_object("EventSystem").add_component<platform::EventSystem>();

  platform::SceneLoader loader(scene, game->registry, assets_dir);
  game->load = loader.load_scene(kMainScene);
  if (!game->ok()) {
    platform::console::error("The game's scene did not load:\n" + game->load.error_text());
    return game;
  }
  if (services.site_url.empty()) services.site_url = site_url(services.prefs);
  // The manager keeps this address, so the caller's services must outlive its use of them. A scene
  // without a manager is logged, yet ok() stays true.
  if (GameManager* gm = GameManager::gm) gm->services = &services;
  else platform::console::error(std::string(kMainScene) + " has no GameManager");
  return game;
}

// Null prefs and an empty setting both give the default without a message; only a stored value
// that fails the web address test is logged.
std::string site_url(const platform::PrefsStore* prefs) {
  const std::string stored = prefs ? prefs->get_string(kSiteUrlKey, "") : std::string();
  if (stored.empty()) return std::string(kDefaultSiteUrl);
  if (platform::is_web_url(stored)) return stored;
  platform::console::warning("The setting " + std::string(kSiteUrlKey) + " is not an http or https address; using " +
                             std::string(kDefaultSiteUrl));
  return std::string(kDefaultSiteUrl);
}

// These are defaulted here, not in the header, because the header only forward-declares the owned
// types and unique_ptr needs them complete to destroy them.
ClientServices::ClientServices() = default;
ClientServices::ClientServices(ClientServices&&) noexcept = default;
ClientServices& ClientServices::operator=(ClientServices&&) noexcept = default;
ClientServices::~ClientServices() = default;

ClientServices ClientServices::make_default(const std::filesystem::path& assets_dir) {
  ClientServices c;
  c.prefs = std::make_unique<platform::PrefsStore>(platform::PrefsStore::default_path(kAppFolder));
  c.credentials = platform::make_credential_store(kAppFolder);
  c.device = std::make_unique<platform::SystemDevice>();
  c.resources = std::make_unique<platform::Resources>(assets_dir);
  // These pointers refer to heap objects, and moving a ClientServices moves only their owners.
  // They therefore stay valid when the result is returned or move-assigned, for as long as the
  // receiving object lives.
  c.services.prefs = c.prefs.get();
  c.services.credentials = c.credentials.get();
  c.services.device = c.device.get();
  c.services.resources = c.resources.get();
  return c;
}

}  // namespace game
