/*
 * Turns an empty scene into the loaded game and builds the services it runs on. The registry is
 * filled before the loader runs, because the loader resolves the scene file's component types
 * through it. A failed load returns early with a non-null Composition whose ok() is false, and the
 * services are then handed to nobody.
 */
#include "core/game_composition.h"

#include "core/game_manager.h"
#include "core/register_core_components.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/net/register_net_components.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/store/credential_store.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_components.h"
#include "ui/register_lang_components.h"
#include "ui/register_shell_components.h"
#include "world/register_world_components.h"

namespace game {

namespace {
constexpr const char* kAppFolder = "naval";
}

void register_components(platform::ComponentRegistry& registry) {
  platform::register_render_components(registry);
  platform::register_ui_components(registry);
  platform::net::register_net_components(registry);
  register_shell_components(registry);
  register_lang_components(registry);
  register_world_components(registry);
  register_core_components(registry);
}

std::unique_ptr<Composition> compose_game(platform::Scene& scene, const std::filesystem::path& assets_dir,
                                          GameServices& services) {
  auto game = std::make_unique<Composition>();
  register_components(game->registry);

  // The render system and the UI's event system sit on roots of their own, made before the scene's
  // files so that every canvas finds the event system.
  platform::RenderSystem::of(scene);
  if (!platform::EventSystem::find(scene)) scene.create_object("EventSystem").add_component<platform::EventSystem>();

  platform::SceneLoader loader(scene, game->registry, assets_dir);
  game->load = loader.load_scene(kMainScene);
  if (!game->ok()) {
    platform::console::error("The game's scene did not load:\n" + game->load.error_text());
    return game;
  }
  // GameManager::awake sets gm, so it is already set once loading has created the component. Only
  // the address of services is stored, so the caller's object must outlive the manager. Without a
  // GameManager the error is logged, yet ok() stays true.
  if (GameManager* gm = GameManager::gm) gm->services = &services;
  else platform::console::error(std::string(kMainScene) + " has no GameManager");
  return game;
}

// These are defaulted here rather than in the header, which only forward-declares the platform
// types: unique_ptr needs the complete type to destroy what it owns.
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
  // The raw pointers aim at the heap objects, not at the unique_ptr members, so they stay valid
  // when the struct is returned or moved.
  c.services.prefs = c.prefs.get();
  c.services.credentials = c.credentials.get();
  c.services.device = c.device.get();
  c.services.resources = c.resources.get();
  return c;
}

}  // namespace game
