#pragma once
// A client session that keeps every request sent through it, decoded by the call table, for
// tests that check what the client sends.
//
//   test_support::RecordingSession session;   // an identity's context
//   ... the client sends ...
//   EXPECT_EQ(session.count("KullaniciGiris"), 1);
//   EXPECT_EQ(session.last("KullaniciGiris")->at(0), NetValue(NetString("kaptan")));

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/call_values.h"
#include "platform/net/net_context.h"
#include "platform/scene/handle.h"
#include "platform/net/value.h"

namespace test_support {

class RecordingSession final : public platform::net::NetContext {
 public:
  std::vector<model::DecodedCall> sent;

  bool is_server() const override { return false; }
  bool is_client() const override { return true; }
  bool is_client_ready() const override { return true; }
  bool is_connected() const override { return true; }
  void send(platform::net::CallKind, platform::net::NetworkBehaviour&, uint32_t hash,
            std::span<const uint8_t> payload, std::optional<platform::net::ConnectionId>) override {
    std::string error;
    auto call = model::decode_call(static_cast<uint16_t>(hash), payload, error);
    ASSERT_TRUE(call) << error;
    sent.push_back(std::move(*call));
  }
  // The objects the test spawned on this session, by net id, as the client's spawn table holds
  // them: an object reference from the server resolves to them.
  std::map<uint32_t, platform::Handle<platform::GameObject>> objects;
  platform::GameObject* find_object(uint32_t net_id) override {
    auto it = objects.find(net_id);
    return it == objects.end() ? nullptr : it->second.get();
  }

  // How many requests of that name were sent.
  int count(std::string_view name) const {
    int n = 0;
    for (const auto& c : sent) n += c.call->name == name;
    return n;
  }
  // The arguments of the last request of that name, or none.
  const std::vector<platform::net::NetValue>* last(std::string_view name) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->call->name == name) return &it->args;
    return nullptr;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& c : sent) out.emplace_back(c.call->name);
    return out;
  }
};

inline platform::net::NetValue text(std::string s) {
  return platform::net::NetValue(platform::net::NetString(std::move(s)));
}

}  // namespace test_support
