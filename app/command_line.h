#pragma once
// The client's command line.
//
//   naval-client [--headless] [--screenshot FILE] [--frames N] [--assets DIR]
//                [--width W] [--height H] [--fullscreen]
//                [--host HOST] [--port PORT] [--ca-file FILE] [--script FILE]
//   naval-client --list-calls | --help

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ClientOptions {
  bool headless = false;
  std::string screenshot;  // write the frame after `frames` frames to this PNG file
  int frames = -1;         // stop after this many frames; -1 runs until the window closes
  std::string assets_dir;  // empty: NAVAL_ASSETS from the environment or the built-in folder
  int width = 1600, height = 900;
  bool fullscreen = false;
  std::string host;  // game server; empty leaves the choice to the game's settings
  int port = 0;      // 0: the game's default
  std::string ca_file;
  std::string script;  // scripted input (app/client_script.h); the run ends with the script
  bool help = false;
  bool list_calls = false;  // print every remote call with what handles it, then exit
};

// Parses argv[1..]; on a mistake returns nothing and sets `error` to a one-line reason.
std::optional<ClientOptions> parse_command_line(const std::vector<std::string>& args, std::string* error);

// The usage text printed by --help and after a mistake.
const char* usage();

// The assets folder: --assets, else $NAVAL_ASSETS (when set and not empty), else the folder the
// build was made from.
std::string assets_folder(const ClientOptions& options, const char* env_value, const std::string& built_in);

}  // namespace app
