#pragma once
// The local server's demo world in this process and one shipped client (a ShippedGame, or a
// feature's fixture built on it) connected to it over the loopback transport; my ship comes from
// the server when the client is ready.
//
//   test_support::DemoWorld<test_support::ShippedGame> w({{"quests.day_seconds", "4"}});
//   ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
//   w.client->me().GoreviKabulEt(1);
//   ASSERT_TRUE(w.run_until([&] { return w.client->me().AlinanGorevId == 1; }));

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/loopback_transport.h"
#include "signin/client_network.h"
#include "tests/support/shipped_game.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/demo/demo_world_state.h"
#include "tools/localserver/local_server.h"

namespace test_support {

// The shipped client of type Game on the loopback network, without a ship of its own.
inline GameOptions without_ship() {
  GameOptions o;
  o.with_ship = false;
  return o;
}

template <class Game>
struct DemoClient : Game {
  std::unique_ptr<game::ClientNetwork> network;
  DemoClient(platform::net::LoopbackHub& hub, uint16_t port) : Game(without_ship()) {
    network = std::make_unique<game::ClientNetwork>(
        this->ui.scene(), this->ui.loop(), this->game->registry, NAVAL_ASSETS_DIR, this->services,
        game::ConnectionSettings{"127.0.0.1", port, ""}, std::make_unique<platform::net::LoopbackTransport>(hub));
    network->start();
  }
  ~DemoClient() { network.reset(); }
  Player& me() { return *this->gm().my_player(); }
};

template <class Game>
struct DemoWorld {
  static localserver::Options any_port() {
    localserver::Options o;
    o.port = 0;
    return o;
  }

  platform::net::LoopbackHub hub;
  localserver::LocalServer server{any_port(), std::make_unique<platform::net::LoopbackTransport>(hub)};
  std::unique_ptr<DemoClient<Game>> client;

  explicit DemoWorld(const localserver::demo::WorldOptions& options = {}) {
    std::string error;
    EXPECT_TRUE(localserver::demo::install(server, localserver::demo::default_accounts_file(), options, error)) << error;
    EXPECT_TRUE(server.start(error)) << error;
    client = std::make_unique<DemoClient<Game>>(hub, server.port());
    EXPECT_TRUE(run_until([&] { return client->gm().my_player() != nullptr; }));
  }
  ~DemoWorld() { client.reset(); }

  // Steps both sides a frame at a time (1/60 s) until `done`, at most `seconds` of game time.
  bool run_until(const std::function<bool()>& done, float seconds = 10) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (done()) return true;
      server.step();
      client->ui.step();
    }
    return done();
  }
  void run_for(float seconds) { run_until([] { return false; }, seconds); }
  // How many requests of that name the server received.
  int requests(std::string_view name) const {
    int n = 0;
    for (const auto& r : server.requests()) n += r.name == name;
    return n;
  }
  bool sign_in(const char* name, const char* password) {
    client->sign_in(name, password);
    return run_until([&] { return client->gm().OyunaGirisYapildimi; });
  }
};

}  // namespace test_support
