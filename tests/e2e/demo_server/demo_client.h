#pragma once
// A bare client of the demo world: its own scene with the Player template and a client session
// over any transport. It sends requests as raw payloads (so that a test can cut them) and keeps
// the id and payload of every call it receives, without running them.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/call_values.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/network_identity.h"
#include "platform/net/session.h"
#include "tests/e2e/run_until.h"
#include "tests/support/bare_player.h"

namespace demo_server_test {

namespace net = platform::net;

struct Received {
  uint16_t call_id;
  std::vector<uint8_t> payload;
  std::chrono::steady_clock::time_point at;
};

struct DemoClient {
  platform::SceneFixture f;
  std::unique_ptr<net::NetSession> session;
  std::vector<Received> calls;

  DemoClient(std::unique_ptr<net::Transport> transport, const std::string& host, uint16_t port) {
    test_support::add_bare_player_template(f.scene);
    // The game manager's networked scene object, as the client's main scene has it.
    platform::GameObject& gm = f.scene.create_object("GameManager");
    gm.add_component<net::NetworkIdentity>().set_scene_id(1);
    gm.add_component<GameManager>();
    session = std::make_unique<net::NetSession>(f.scene, net::SessionRole::Client, std::move(transport));
    session->attach(f.loop);
    session->set_call_observer([this](const net::IncomingCall& c) {
      calls.push_back({c.call_id, {c.payload.begin(), c.payload.end()}, std::chrono::steady_clock::now()});
      return true;
    });
    session->connect(host, port);
  }

  Player* player() {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->is_local_player()) return p;
    return nullptr;
  }
  void step() { f.step(1, 1.0f / 60.0f); }

  // The payload of a request of Player with these values, as the client's sender writes it.
  static std::vector<uint8_t> payload(std::string_view name, const std::vector<net::NetValue>& args) {
    std::string error;
    auto call = model::encode_call("Player", name, args, error);
    return call ? call->payload : std::vector<uint8_t>{};
  }
  // Sends the request `name` of my player with this payload.
  bool send(std::string_view name, std::span<const uint8_t> payload) {
    const model::CallSpec* call = model::find_call("Player", name);
    Player* me = player();
    return call && me && session->send_call(net::CallKind::Request, me->net_id(), 0, call->hash, payload);
  }
  // How many calls of Player named `name` arrived.
  int count(std::string_view name) const {
    const model::CallSpec* call = model::find_call("Player", name);
    int n = 0;
    for (const auto& c : calls) n += call && c.call_id == call->id;
    return n;
  }
  // When the first call named `name` arrived (the epoch when none did).
  std::chrono::steady_clock::time_point first_at(std::string_view name) const {
    const model::CallSpec* call = model::find_call("Player", name);
    for (const auto& c : calls)
      if (call && c.call_id == call->id) return c.at;
    return {};
  }
  // The arguments of the last call named `name`, decoded; empty when none came.
  std::vector<net::NetValue> last(std::string_view name) const {
    const model::CallSpec* call = model::find_call("Player", name);
    for (auto it = calls.rbegin(); call && it != calls.rend(); ++it) {
      if (it->call_id != call->id) continue;
      std::string error;
      if (auto decoded = model::decode_call(it->call_id, it->payload, error)) return decoded->args;
    }
    return {};
  }
};

using e2e::run_until;

}  // namespace demo_server_test
