// The local server with the demo world, as naval-localserver runs it, for the sign-in end-to-end
// test: the same command line (--port N, --data FOLDER) and the same first two lines
// ("listening on 127.0.0.1:PORT", "CA file: PATH"); then one line per answered request.

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/local_server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  localserver::Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--port") {
      const auto port = platform::parse_int32(argv[i + 1]);
      if (!port || *port < 0 || *port > 65535) return 2;
      options.port = static_cast<uint16_t>(*port);
    } else if (arg == "--data") {
      options.data_folder = argv[i + 1];
    } else {
      return 2;
    }
  }
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  std::signal(SIGPIPE, SIG_IGN);
  localserver::LocalServer server(options);
  std::string error;
  if (!localserver::demo::install(server, localserver::demo::default_accounts_file(), error) || !server.start(error)) {
    std::fprintf(stderr, "demo server: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening on %s:%u\nCA file: %s\n", options.address.c_str(), static_cast<unsigned>(server.port()),
              server.ca_file().c_str());
  std::fflush(stdout);
  server.run(g_stop);
  server.shut_down();
  return 0;
}
