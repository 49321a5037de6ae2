// naval-client: the game client. Windowed by default; --headless runs without a display and can
// write the frame to a PNG file (--screenshot FILE after --frames N); --script plays scripted input.

#include <cstdio>
#include <string>
#include <vector>

#include "app/call_list.h"
#include "app/command_line.h"
#include "app/game_client.h"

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
  if (options->list_calls) {
    std::fputs(app::call_list().c_str(), stdout);
    return 0;
  }
  std::unique_ptr<app::GameClient> client = app::GameClient::open(*options, &error);
  if (!client) {
    std::fprintf(stderr, "naval-client: %s\n", error.c_str());
    if (!options->headless && error.rfind("SDL", 0) == 0) {
      std::fprintf(stderr, "naval-client: without a display, try: naval-client --headless --screenshot shot.png\n");
    }
    return 1;
  }
  return client->run();
}
