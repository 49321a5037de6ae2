// naval-localserver: a scripted game server on loopback for development, demos and end-to-end
// tests. The first line it prints is "listening on 127.0.0.1:PORT", the second the CA file that
// clients load to trust it. It runs until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/text/parse.h"
#include "tools/localserver/local_server.h"
#include "tools/localserver/world.h"

namespace {

// A signal handler may portably write only a few kinds of object, and volatile sig_atomic_t is one
// of them. The handler just sets it to 1; the shutdown work then happens in main after run
// returns.
volatile std::sig_atomic_t g_stop = 0;

void on_signal(int) { g_stop = 1; }

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: naval-localserver [--port N] [--data FOLDER] [--world NAME] [--set KEY=VALUE]... [--scenario FILE]\n"
               "  --port N       port on 127.0.0.1 to listen on (default 7777; 0 picks a free one)\n"
               "  --data FOLDER  where the key and the certificate live\n"
               "                 (default $XDG_DATA_HOME/naval-localserver)\n"
               "  --world NAME   demo (default; tools/localserver/demo/README.md) or echo\n"
               "  --set KEY=VALUE  an option of the world (the demo world's are in its README)\n"
               "  --scenario FILE  a scenario the demo world plays (the format is in its README)\n");
}

}  // namespace

int main(int argc, char** argv) {
  localserver::Options options;
  std::string world(localserver::kDefaultWorld);
  std::map<std::string, std::string, std::less<>> world_options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A value option given as the last argument fails this test in its own branch and falls
    // through to the unknown-argument branch, so a trailing "--port" prints the usage and returns
    // 2.
    const bool has_value = i + 1 < argc;
    if (arg == "--port" && has_value) {
      const auto port = platform::parse_int32(argv[++i]);
      // The range is checked before the cast to uint16_t, where 65536 would wrap to 0 and silently
      // ask for a free port.
      if (!port || *port < 0 || *port > 65535) {
        std::fprintf(stderr, "naval-localserver: bad port %s\n", argv[i]);
        return 2;
      }
      options.port = static_cast<uint16_t>(*port);
    } else if (arg == "--data" && has_value) {
      options.data_folder = argv[++i];
    } else if (arg == "--world" && has_value) {
      world = argv[++i];
    } else if (arg == "--set" && has_value) {
      const std::string pair = argv[++i];
      // Only the first '=' splits the pair: "a=b=c" gives key "a" and value "b=c", "a=" stores an
      // empty value, and "=b" is refused for its empty key.
      const size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "naval-localserver: --set takes KEY=VALUE, not %s\n", pair.c_str());
        return 2;
      }
      world_options[pair.substr(0, eq)] = pair.substr(eq + 1);
    } else if (arg == "--scenario" && has_value) {
      // This is the same map entry as "--set scenario=FILE", so whichever comes later on the
      // command line wins.
      world_options["scenario"] = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "naval-localserver: unknown argument %s\n", arg.c_str());
      usage(stderr);
      return 2;
    }
  }

  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  // With SIGPIPE ignored, writing to a connection the client has closed fails with an error
  // instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  localserver::LocalServer server(options);
  std::string error;
  // The world is installed before the server starts, and a failed install skips the start. Both
  // report through the same error string.
  if (!localserver::build_world(server, world, world_options, error) || !server.start(error)) {
    std::fprintf(stderr, "naval-localserver: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening on %s:%u\n", options.address.c_str(), static_cast<unsigned>(server.port()));
  std::printf("CA file: %s%s\n", server.ca_file().c_str(),
              server.certificate_created() ? " (new key and certificate)" : "");
  // Output to a pipe is usually block buffered, so without this flush a program waiting for the
  // two lines could wait for as long as the server runs.
  std::fflush(stdout);

  server.run(g_stop);
  server.shut_down();
  std::printf("stopped\n");
  return 0;
}
