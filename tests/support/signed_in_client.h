#pragma once
// The shipped client signed in, in this process: naval-localserver (demo world) as a child
// process on a free port, the client (headless, 1600x900, settings in a folder of its own)
// pointed at it, and the sign-in with the demo account played as a player does, up to the HUD
// (the daily-login page that a sign-in opens is closed).
// For tests and benchmarks that look at the in-game frame itself.
//
//   test_support::SignedInClient c;
//   if (!c.ok()) ... c.error ...
//   c.client->runner().step();

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/client_script.h"
#include "app/game_client.h"
#include "tests/e2e/child_process.h"
#include "tests/support/temp_folder.h"

namespace test_support {

struct SignedInClient {
  TempFolder folder{"naval-signed-in"};
  std::unique_ptr<e2e::ChildProcess> server;
  std::unique_ptr<app::GameClient> client;
  std::string error;

  SignedInClient() {
    server = std::make_unique<e2e::ChildProcess>(std::vector<std::string>{
        NAVAL_LOCALSERVER_PATH, "--port", "0", "--data", (folder / "server").string()});
    int port = 0;
    std::string ca;
    for (int i = 0; i < 10 && (port == 0 || ca.empty()); ++i) {
      std::optional<std::string> line = server->read_line(10);
      if (!line) break;
      const std::string listening = "listening on 127.0.0.1:", ca_line = "CA file: ";
      if (line->rfind(listening, 0) == 0) port = std::atoi(line->c_str() + listening.size());
      if (line->rfind(ca_line, 0) == 0) ca = line->substr(ca_line.size(), line->find(" (", ca_line.size()) - ca_line.size());
    }
    if (port == 0 || ca.empty()) {
      error = "the local server did not start";
      return;
    }
    std::filesystem::create_directories(folder / "config");
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    app::ClientOptions o;
    o.headless = true;
    o.width = 1600;
    o.height = 900;
    o.assets_dir = NAVAL_ASSETS_DIR;
    o.host = "127.0.0.1";
    o.port = port;
    o.ca_file = ca;
    client = app::GameClient::open(o, &error);
    if (!client) return;
    app::ScriptPlayer player(client->front_end(), client->scene(), client->runner());
    const std::string script =
        "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
        "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
        "wait-active /Player 20\n"
        "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField kaptan\n"
        "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField denizci42\n"
        "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
        "wait-active /Canvas/OyunIciPanel 20\n"
        "wait-active /QuestCanvas/GunlukGirisOduluSayfasi 10\n"
        "click /QuestCanvas/GunlukGirisOduluSayfasi/Kapat\n"
        "wait 1\n";
    auto steps = app::parse_script(script, &error);
    if (!steps || !player.play(*steps, &error)) client.reset();
  }
  bool ok() const { return client != nullptr; }
};

}  // namespace test_support
