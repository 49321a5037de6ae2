#pragma once
// The demo world (tools/localserver/demo) with several players over the loopback transport: each
// player is a bare client whose Player only stores what arrives, so a test sees every call the
// server sends and can send any request, also one its panel would not offer.
//
//   struct DemoFleets : BareDemoClients {};
//   Client& k = sign_in("kaptan", "denizci42");
//   k.me()->SendMessageGlobal("merhaba");
//   settle();
//   EXPECT_EQ(k.take("oyuncularadonensohbetveri").size(), 1u);

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/call_registration.h"
#include "model/call_values.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/network_identity.h"
#include "platform/net/session.h"
#include "platform/net/value.h"
#include "tests/support/bare_player.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/local_server.h"
#include "ui/fleet_gates.h"

namespace social_test {

namespace net = platform::net;

// One player: a client scene with the Player template the server spawns, recording each call
// that reaches it (by name, with its arguments and the object it arrived on).
struct Received {
  std::string name;
  std::vector<net::NetValue> args;
  uint32_t on;  // net id
};

struct Client {
  platform::SceneFixture f;
  std::unique_ptr<net::NetSession> session;
  std::vector<Received> got;

  explicit Client(std::unique_ptr<net::Transport> transport) {
    test_support::add_bare_player_template(f.scene);
    session = std::make_unique<net::NetSession>(f.scene, net::SessionRole::Client, std::move(transport));
    session->attach(f.loop);
    session->set_call_observer([this](const net::IncomingCall& c) {
      std::string error;
      if (auto d = model::decode_call(c.call_id, c.payload, error)) got.push_back({std::string(d->call->name), d->args, c.net_id});
      return false;  // the Player stores it as well
    });
  }
  // The game manager's networked scene object, so that its broadcasts reach this client too
  // (GameManager::gm stays the process's own).
  void add_game_manager() {
    GameManager* const process_gm = GameManager::gm;
    platform::GameObject& gm = f.scene.create_object("GameManager");
    gm.add_component<net::NetworkIdentity>().set_scene_id(1);
    gm.add_component<GameManager>();
    GameManager::gm = process_gm;
  }
  Player* me() {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->is_local_player()) return p;
    return nullptr;
  }
  // The copy on this client of the player named so (its replicated name).
  Player* ship_of(const std::string& name) {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && p->oyuncuadi && *p->oyuncuadi == name) return p;
    return nullptr;
  }
  std::string tag_of(const std::string& name) {
    Player* p = ship_of(name);
    return p ? std::string(ui::fleet::tag_text(p->OyuncuFiloKisaltma)) : "(no ship)";
  }
  // The calls of that name received since the last take, oldest first.
  std::vector<Received> take(const std::string& name) {
    std::vector<Received> out, rest;
    for (auto& r : got) (r.name == name ? out : rest).push_back(std::move(r));
    got = std::move(rest);
    return out;
  }
  int32_t int_of(const std::string& name) {
    auto calls = take(name);
    return calls.empty() ? -999 : std::get<int32_t>(calls.back().args.at(0));
  }
};

inline std::vector<std::string> texts(const net::NetValue& v) {
  std::vector<std::string> out;
  for (const auto& s : std::get<net::NetArray<net::NetString>>(v).value_or(std::vector<net::NetString>{}))
    out.push_back(s.value_or("(null)"));
  return out;
}

struct BareDemoClients : ::testing::Test {
  net::LoopbackHub hub;
  std::unique_ptr<localserver::LocalServer> server;
  std::map<std::string, std::unique_ptr<Client>> players;

  bool game_manager_on_clients = false;  // set before the first sign-in

  void SetUp() override { start({}); }
  void start(const std::map<std::string, std::string, std::less<>>& options) {
    model::register_calls();
    localserver::Options o;
    o.port = 0;
    server = std::make_unique<localserver::LocalServer>(o, std::make_unique<net::LoopbackTransport>(hub));
    std::string error;
    ASSERT_TRUE(localserver::demo::install(*server, localserver::demo::default_accounts_file(), options, error)) << error;
    ASSERT_TRUE(server->start(error)) << error;
  }
  void step() {
    server->step();
    for (auto& [n, c] : players) c->f.step(1, 1.0f / 60);
  }
  bool pump(const std::function<bool()>& done, int frames = 120) {
    for (int i = 0; i < frames && !done(); ++i) step();
    return done();
  }
  void settle() {
    for (int i = 0; i < 6; ++i) step();
  }
  // Signs a player in and waits for the login reply.
  Client& sign_in(const std::string& name, const std::string& password) {
    auto& c = players[name] = std::make_unique<Client>(std::make_unique<net::LoopbackTransport>(hub));
    if (game_manager_on_clients) c->add_game_manager();
    c->session->connect("127.0.0.1", server->port());
    EXPECT_TRUE(pump([&] { return c->me() != nullptr; }));
    c->me()->KullaniciGiris(name, password, "0.1v");
    EXPECT_TRUE(pump([&] {
      for (const auto& r : c->got)
        if (r.name == "GirisYapildiVeriDonusu") return true;
      return false;
    }));
    settle();
    return *c;
  }
};

}  // namespace social_test
