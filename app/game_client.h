#pragma once
// The client program as an object: the front end (window or off-screen), the program's services,
// the shipped game scene composed into a scene with its frame loop, the connection to the game
// server, and the runner that steps frames. main() makes one from the command line and runs it;
// tests make one in process to look at the same screens.
//
//   std::unique_ptr<GameClient> c = GameClient::open(options, &error);
//   int exit_code = c->run();    // --script, --frames and --screenshot as the command line says

#include <memory>
#include <string>

#include "app/client_script.h"
#include "app/command_line.h"
#include "signin/client_network.h"
#include "app/game_composition.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/scene.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"

namespace app {

class GameClient {
 public:
  // Opens the front end, composes the game and starts connecting to the server. Null with
  // `error` set when the front end cannot open or the game's scene does not load.
  static std::unique_ptr<GameClient> open(const ClientOptions& options, std::string* error);
  ~GameClient();
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;

  // Plays the script (when given) or runs frames (all of them, or --frames), then writes the
  // screenshot (when asked). Returns the program's exit code: 0, 1 when the screenshot cannot be
  // written, 3 when a script step fails (with a line on stderr).
  int run();

  platform::SdlFrontEnd& front_end() { return *front_end_; }
  platform::Scene& scene() { return scene_; }
  platform::FrameLoop& loop() { return loop_; }
  platform::SdlSceneRunner& runner() { return *runner_; }
  game::ClientNetwork& network() { return *network_; }
  const ClientOptions& options() const { return options_; }

 private:
  explicit GameClient(const ClientOptions& options);
  bool compose(std::string* error);
  void connect();

  ClientOptions options_;
  std::vector<ScriptStep> script_;
  std::string assets_dir_;
  // Declared in the order they are needed; destroyed the other way round, so the scene goes
  // before the composition's registry and the services it uses, and everything before SDL.
  std::unique_ptr<platform::SdlFrontEnd> front_end_;
  game::ClientServices services_;
  platform::SystemClock clock_;
  std::unique_ptr<game::Composition> composition_;
  platform::Scene scene_;
  platform::FrameLoop loop_{scene_, clock_};
  std::unique_ptr<game::ClientNetwork> network_;  // goes before the scene, whose objects it spawned
  std::unique_ptr<platform::SdlSceneRunner> runner_;
};

}  // namespace app
