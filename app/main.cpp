// naval-client: the game client. Windowed by default; --headless runs without a display and can
// write the frame to a PNG file (--screenshot FILE after --frames N).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo_scene.h"
#include "platform/device/device.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/scene.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<app::ClientOptions> options =
      app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::fprintf(stderr, "naval-client: %s\n%s", error.c_str(), app::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }

  platform::FrontEndOptions fo;
  fo.headless = options->headless;
  fo.width = options->width;
  fo.height = options->height;
  fo.fullscreen = options->fullscreen;
  fo.assets_dir = app::assets_folder(*options, std::getenv("NAVAL_ASSETS"), NAVAL_ASSETS_DIR);
  // The front end comes first so that it outlives the scene (whose sounds play through it).
  std::unique_ptr<platform::SdlFrontEnd> front_end = platform::SdlFrontEnd::open(fo, &error);
  if (!front_end) {
    std::fprintf(stderr, "naval-client: %s\n", error.c_str());
    if (!options->headless) {
      std::fprintf(stderr, "naval-client: without a display, try: naval-client --headless --screenshot shot.png\n");
    }
    return 1;
  }

  platform::SystemDevice device;
  platform::SystemClock clock;
  platform::Scene scene;
  platform::FrameLoop loop(scene, clock);
  // The game's composition replaces this stand-in once it exists.
  app::build_front_end_demo_scene(scene);

  platform::SdlSceneRunner runner(*front_end, scene, loop, &device);
  runner.run(options->frames);

  if (!options->screenshot.empty()) {
    if (!front_end->save_screenshot(options->screenshot)) return 1;
    std::printf("naval-client: wrote %s after %d frames\n", options->screenshot.c_str(), runner.frames());
  }
  return 0;
}
