/*
 * Turns the program's arguments into options and picks the assets folder. The arguments are walked
 * once, each value is checked as it is read, and the first mistake ends the parse with its reason
 * in `error`. Nothing is opened or started here; files and hosts are only stored as text.
 */
#include "app/command_line.h"

#include <charconv>

namespace app {
namespace {

// The whole text must be a number within min..max: "90x" and "+90" are refused, and so is a value
// too large for an int. `out` changes on success only.
bool parse_int(const std::string& text, int min, int max, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
  out = v;
  return true;
}

}  // namespace

const char* usage() {
  return "usage: naval-client [options]\n"
         "  --headless          run without a window (no display needed)\n"
         "  --screenshot FILE   write the frame to FILE (PNG) after --frames frames, then exit\n"
         "  --frames N          stop after N frames (default with --screenshot: 3)\n"
         "  --assets DIR        the assets folder\n"
         "  --width W, --height H   window or off-screen size in pixels (default 1600x900)\n"
         "  --fullscreen        start in full screen (F11 toggles)\n"
         "  --host HOST, --port PORT, --ca-file FILE   the game server and its CA certificate\n"
         "  --script FILE       play scripted input, one command a line, then exit:\n"
         "                        click PATH | type PATH TEXT | wait SECONDS |\n"
         "                        wait-active PATH [SECONDS] | wait-inactive PATH [SECONDS] |\n"
         "                        screenshot FILE | report PATH | report-labels PATH |\n"
         "                        run SECONDS | quit\n"
         "                      (PATH is a scene path such as /LoginCanvas/GirisYapPanel/GirisYapButton)\n"
         "  --list-calls        print every remote call and what handles it in this client, then exit\n";
}

// Expects the arguments without the program's name, since the first is already read as an option.
// A repeated option overrides the earlier one, and --help does not end the parse, so a mistake
// after it is still reported.
std::optional<ClientOptions> parse_command_line(const std::vector<std::string>& args, std::string* error) {
  ClientOptions o;
  auto fail = [&](const std::string& why) -> std::optional<ClientOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. It
    // is taken whatever it looks like: "--script --headless" names a file "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    auto number = [&](int min, int max, int& out) {
      std::string v;
      return value(v) && parse_int(v, min, max, out);
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--list-calls") {
      o.list_calls = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return fail("--screenshot needs a file name");
    } else if (a == "--assets") {
      if (!value(o.assets_dir)) return fail("--assets needs a folder");
    } else if (a == "--host") {
      if (!value(o.host)) return fail("--host needs a host name or address");
    } else if (a == "--script") {
      if (!value(o.script)) return fail("--script needs a file name");
    } else if (a == "--ca-file") {
      if (!value(o.ca_file)) return fail("--ca-file needs a file name");
    } else if (a == "--frames") {
      if (!number(1, 1000000, o.frames)) return fail("--frames needs a whole number from 1 to 1000000");
    } else if (a == "--width") {
      if (!number(64, 16384, o.width)) return fail("--width needs a whole number from 64 to 16384");
    } else if (a == "--height") {
      if (!number(64, 16384, o.height)) return fail("--height needs a whole number from 64 to 16384");
    } else if (a == "--port") {
      if (!number(1, 65535, o.port)) return fail("--port needs a whole number from 1 to 65535");
    } else {
      return fail("unknown option " + a);
    }
  }
  // A negative count means --frames was not given, as the option accepts nothing below 1. Done
  // after the loop so that the order of the two options does not matter.
  if (!o.screenshot.empty() && o.frames < 0) o.frames = 3;
  return o;
}

// The option wins over the environment value, and that over the built-in folder. A null or empty
// environment value counts as not set.
std::string assets_folder(const ClientOptions& options, const char* env_value, const std::string& built_in) {
  if (!options.assets_dir.empty()) return options.assets_dir;
  if (env_value && *env_value) return env_value;
  return built_in;
}

}  // namespace app
