/*
 * Turns the command line's options into a running game, then drives its frames and reports an exit
 * code. Opening goes through fixed stages, each using what the one before left in the members:
 * script, assets folder, front end, composed scene, network, runner. A failure in any stage up to
 * the composition gives null, and the half-built client is destroyed on return. Running then
 * either plays the script or steps frames, and saves the screenshot last.
 */
#include "app/game_client.h"

#include "platform/physics/physics_world.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/client_script.h"

namespace app {

GameClient::GameClient(const ClientOptions& options) : options_(options) {}

GameClient::~GameClient() = default;

std::unique_ptr<GameClient> GameClient::open(const ClientOptions& options, std::string* error) {
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<GameClient> c(new GameClient(options));
  if (!options.script.empty()) {
    std::ifstream in(options.script, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string why = "cannot read it";
    std::optional<std::vector<ScriptStep>> steps;
    // The stream is in a failed state here when the file did not open, and the preset reason
    // stands. An empty file does open, so it reaches the parser as empty text.
    if (in) steps = parse_script(text.str(), &why);
    if (!steps) {
      if (error) *error = "script " + options.script + ": " + why;
      return nullptr;
    }
    c->script_ = std::move(*steps);
  }
  c->assets_dir_ = assets_folder(options, std::getenv("NAVAL_ASSETS"), NAVAL_ASSETS_DIR);

  platform::FrontEndOptions fo;
  fo.headless = options.headless;
  fo.width = options.width;
  fo.height = options.height;
  fo.fullscreen = options.fullscreen;
  fo.assets_dir = c->assets_dir_;
  c->front_end_ = platform::SdlFrontEnd::open(fo, error);
  if (!c->front_end_) return nullptr;

  if (!c->compose(error)) return nullptr;
  c->connect();
  // The runner comes last because it is given the front end, scene, loop and device, which must
  // exist by now.
  c->runner_ = std::make_unique<platform::SdlSceneRunner>(*c->front_end_, c->scene_, c->loop_,
                                                          c->services_.device.get());
  return c;
}

bool GameClient::compose(std::string* error) {
  // GameManager keeps a pointer to services_.services, so the member is filled before compose_game
  // and must stay in place afterwards.
  services_ = game::ClientServices::make_default(assets_dir_);
  composition_ = game::compose_game(scene_, assets_dir_, services_.services);
  if (!composition_->ok()) {
    if (error) *error = "the game's scene did not load:\n" + composition_->load.error_text();
    return false;
  }
  // Colliders follow their objects and report trigger overlaps in the physics stage.
  platform::PhysicsWorld2D::of(scene_).attach(loop_);
  return true;
}

// Needs compose() first for the registry and services. It returns nothing, so open() does not wait
// for or report the outcome of the connection.
void GameClient::connect() {
  // Host, port and CA file from the command line, else from the settings.
  network_ = std::make_unique<game::ClientNetwork>(
      scene_, loop_, composition_->registry, assets_dir_, services_.services,
      game::connection_settings(services_.prefs.get(), options_.host, options_.port, options_.ca_file));
  network_->start();
}

int GameClient::run() {
  if (!options_.script.empty()) {
    std::string error;
    ScriptPlayer player(*front_end_, scene_, *runner_);
    if (!player.play(script_, &error)) {
      std::fprintf(stderr, "naval-client: script %s: %s\n", options_.script.c_str(), error.c_str());
      // The picture shows where the script stopped. Its own result is ignored, so the exit code
      // stays 3.
      if (!options_.screenshot.empty()) front_end_->save_screenshot(options_.screenshot);
      return 3;
    }
  } else if (!options_.screenshot.empty() && options_.frames > 0) {
    // The last frame is the one written; a window's frame is kept before it is shown.
    runner_->run(options_.frames - 1);
    // With --frames 10, nine frames have run and the capture is requested just before the tenth.
    // If the run is already done, that last step is skipped.
    front_end_->capture_next_frame();
    if (!runner_->done()) runner_->step();
  } else {
    runner_->run(options_.frames);
  }
  if (!options_.screenshot.empty()) {
    if (!front_end_->save_screenshot(options_.screenshot)) return 1;
    std::printf("naval-client: wrote %s after %d frames\n", options_.screenshot.c_str(), runner_->frames());
  }
  return 0;
}

}  // namespace app
