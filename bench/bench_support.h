#pragma once
// What the plain benchmark programs share: a client-side network context that sends nothing, and
// a small seeded generator for placing objects.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/net/net_context.h"

namespace bench {

// The objects' context on a watching client: it is a client, ready, and sends nothing.
class Watching final : public platform::net::NetContext {
 public:
  bool is_server() const override { return false; }
  bool is_client() const override { return true; }
  bool is_client_ready() const override { return true; }
  bool is_connected() const override { return true; }
  void send(platform::net::CallKind, platform::net::NetworkBehaviour&, uint32_t, std::span<const uint8_t>,
            std::optional<platform::net::ConnectionId>) override {}
  platform::GameObject* find_object(uint32_t) override { return nullptr; }
};

struct Lcg {
  uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

}  // namespace bench
