#pragma once
// A bare client over TLS in the test's own process: its Player only stores what arrives, and it
// can send any request (a forged one, or an administrator's that no panel sends yet).
//
//   e2e::BareClient c(server.ca_file, port);
//   ASSERT_TRUE(c.run([&] { return c.me() != nullptr; }));
//   c.me()->KullaniciGiris("yolcu", "pusula77", "0.1v");

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "model/player.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/network_identity.h"
#include "platform/net/session.h"
#include "platform/net/tls_transport.h"
#include "tests/support/bare_player.h"

namespace e2e {

namespace net = platform::net;

// A bare client over TLS whose Player only stores what arrives; it can send any request.
struct BareClient {
  platform::SceneFixture f;
  std::unique_ptr<net::NetSession> session;

  BareClient(const std::string& ca, uint16_t port) {
    test_support::add_bare_player_template(f.scene);
    auto transport = std::make_unique<net::TlsTransport>();
    std::string error;
    EXPECT_TRUE(transport->set_client_options({ca, 5.0}, error)) << error;
    session = std::make_unique<net::NetSession>(f.scene, net::SessionRole::Client, std::move(transport));
    session->attach(f.loop);
    session->connect("127.0.0.1", port);
  }
  Player* me() {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->is_local_player()) return p;
    return nullptr;
  }
  // Runs frames (real time, for the network) until done() holds or the time is up.
  template <class Done>
  bool run(Done done, double seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (!done() && std::chrono::steady_clock::now() < until) {
      f.step(1, 1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
};

}  // namespace e2e
