#pragma once
// The demo world of naval-localserver in this process and one shipped client (the shipped-game
// fixture with the client's own network) over the loopback transport, stepped frame by frame.
// Needs the test to link game_composition and localserver_demo.
//
//   test_support::LocalDemo demo({{"sea.bots", "2"}});
//   demo.sign_in("kaptan", "denizci42");
//   demo.run_until([&] { return demo.client->find("/Poyraz"); });

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/player.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/network_identity.h"
#include "platform/net/session.h"
#include "signin/client_network.h"
#include "tests/support/shipped_game.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/local_server.h"

namespace test_support {

// The shipped game with no ship until the server spawns one, connected over the loopback hub.
struct ConnectedGame : ShippedGame {
  std::unique_ptr<game::ClientNetwork> network;
  // Every broadcast and owner call that arrived, by call id, in order.
  std::vector<uint16_t> calls;
  ConnectedGame(platform::net::LoopbackHub& hub, uint16_t port) : ShippedGame(GameOptions{.with_ship = false}) {
    network = std::make_unique<game::ClientNetwork>(ui.scene(), ui.loop(), game->registry, NAVAL_ASSETS_DIR, services,
                                                    game::ConnectionSettings{"127.0.0.1", port, ""},
                                                    std::make_unique<platform::net::LoopbackTransport>(hub));
    network->session().set_call_observer([this](const platform::net::IncomingCall& c) {
      calls.push_back(c.call_id);
      return false;  // the receivers run as usual
    });
    network->start();
  }
  ~ConnectedGame() { network.reset(); }
  Player* me() { return gm().BenimGemim ? gm().BenimGemim->get_component<Player>() : nullptr; }
};

struct LocalDemo {
  platform::net::LoopbackHub hub;
  localserver::LocalServer server;
  std::unique_ptr<ConnectedGame> client;

  using WorldOptions = std::map<std::string, std::string, std::less<>>;
  explicit LocalDemo(const WorldOptions& options = WorldOptions())
      : server(on_any_port(), std::make_unique<platform::net::LoopbackTransport>(hub)) {
    std::string error;
    EXPECT_TRUE(localserver::demo::install(server, localserver::demo::default_accounts_file(), options, error)) << error;
    EXPECT_TRUE(server.start(error)) << error;
    client = std::make_unique<ConnectedGame>(hub, server.port());
    run_until([&] { return client->me() != nullptr; });
  }
  ~LocalDemo() { client.reset(); }

  // One frame of both sides.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      server.step(client->ui.dt);
      client->ui.step();
    }
  }
  bool run_until(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  // Signs in through the login screen, runs until the sea shows and closes the daily login page
  // that a sign-in opens.
  bool sign_in(std::string_view name, std::string_view password) {
    client->sign_in(name, password);
    if (!run_until([&] { return client->gm().OyunaGirisYapildimi; })) return false;
    const std::string page = "/QuestCanvas/GunlukGirisOduluSayfasi";
    if (!run_until([&] { return client->shown(page); }, 60)) return true;
    client->ui.click(page + "/Kapat");
    return !client->shown(page);
  }
  // The server's Player of the signed-in client.
  Player* server_ship() {
    for (platform::GameObject* root : server.scene().roots()) {
      const auto* id = root->get_component<platform::net::NetworkIdentity>();
      if (auto* p = root->get_component<Player>(); p && id && id->owner() && !root->destroyed()) return p;
    }
    return nullptr;
  }
  static localserver::Options on_any_port() {
    localserver::Options o;
    o.port = 0;
    return o;
  }
  int requests(std::string_view name) const {
    int n = 0;
    for (const auto& r : server.requests()) n += r.name == name;
    return n;
  }
};

}  // namespace test_support
