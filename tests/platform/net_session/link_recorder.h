#pragma once
// Records what a link reports, and polls transports until a condition holds or a time-out.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/transport.h"

namespace platform::net::testing {

struct LinkRecorder : LinkEvents {
  struct Message {
    MessageType type;
    std::vector<uint8_t> body;
  };
  bool opened = false;
  bool closed = false;
  bool never_opened = false;
  std::string reason;
  std::vector<Message> messages;

  void on_link_open() override { opened = true; }
  void on_link_message(MessageType type, std::span<const uint8_t> body) override {
    messages.push_back({type, std::vector<uint8_t>(body.begin(), body.end())});
  }
  void on_link_closed(std::string_view r, bool never) override {
    closed = true;
    never_opened = never;
    reason = r;
  }
};

// Polls every transport and calls step until done() or the time-out; returns done().
inline bool poll_until(std::initializer_list<Transport*> transports, const std::function<void()>& step,
                       const std::function<bool()>& done, double timeout_seconds = 5.0) {
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(timeout_seconds));
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    for (Transport* t : transports) t->poll();
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace platform::net::testing
