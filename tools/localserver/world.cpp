/*
 * Turns a world name into the installer that fills the server: echo ignores the options and
 * reports success, while demo receives them and returns its own result and error.
 */
#include "tools/localserver/world.h"

#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/echo_world.h"

namespace localserver {

bool build_world(LocalServer& server, std::string_view name,
                 const std::map<std::string, std::string, std::less<>>& options, std::string& error) {
  if (name == "echo") {
    echo::install(server);
    return true;
  }
  if (name == "demo") return demo::install(server, demo::default_accounts_file(), options, error);
  error = "unknown world \"" + std::string(name) + "\" (worlds: demo, echo)";
  return false;
}

}  // namespace localserver
