/*
 * Requests go out through the local player's object, and what comes back is gathered in two
 * growing lists that the query methods search. The session is attached to the fixture's loop, so a
 * test keeps calling step() between sending and checking.
 */
#pragma once
// A client of the echo world: its own scene with the echo templates and a client session; every
// broadcast and owner call it receives is recorded with its text argument.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/scene_fixture.h"
#include "tests/e2e/run_until.h"
#include "platform/net/session.h"
#include "tools/localserver/echo_world.h"
#include "tools/localserver/scripted_object.h"

namespace e2e {

namespace net = platform::net;

struct ReceivedCall {
  uint16_t call_id;
  uint32_t net_id;
  std::string text;
};

struct EchoClient {
  // Declared before the session, which holds a reference to its scene, so that it is built first
  // and destroyed last.
  platform::SceneFixture f;
  std::unique_ptr<net::NetSession> session;
  std::vector<net::SessionEvent> events;
  std::vector<ReceivedCall> calls;

  explicit EchoClient(std::unique_ptr<net::Transport> transport) {
    localserver::echo::add_templates(f.scene);
    session = std::make_unique<net::NetSession>(f.scene, net::SessionRole::Client, std::move(transport));
    session->attach(f.loop);
    // Both callbacks capture this, so the client must stay at one address.
    session->set_event_handler([this](const net::SessionEvent& e) { events.push_back(e); });
    session->set_call_observer([this](const net::IncomingCall& c) {
      net::Reader r(c.payload);
      // A payload that yields no string is kept as "null", so received(signature, "null") matches
      // it as well as that literal text.
      calls.push_back({c.call_id, c.net_id, r.read_string().value_or("null")});
      return true;
    });
  }

  localserver::ScriptedObject* player() {
    for (platform::GameObject* root : f.scene.roots()) {
      if (root->destroyed()) continue;
      if (auto* s = root->get_component<localserver::ScriptedObject>(); s && s->is_local_player()) return s;
    }
    return nullptr;
  }
  size_t object_count() const { return session->object_count(); }
  bool request(const char* signature, const std::string& text) {
    net::Writer w;
    w.write_string(text);
    // False without a local player, and then nothing is sent.
    return player() && player()->send_request(net::signature_hash(signature), w);
  }
  bool received(const char* signature, const std::string& text) const {
    // Recorded calls carry only the 16-bit id, so the signature is hashed and reduced the same way
    // before comparing.
    const uint16_t id = net::call_id(net::signature_hash(signature));
    for (const auto& c : calls)
      if (c.call_id == id && c.text == text) return true;
    return false;
  }
  bool has_event(net::SessionEventKind kind) const {
    for (const auto& e : events)
      if (e.kind == kind) return true;
    return false;
  }
  void step() { f.step(1, 1.0f / 60.0f); }
};

}  // namespace e2e
