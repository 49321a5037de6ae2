#pragma once
// An in-process transport for tests: transports made on one LoopbackHub reach each other by port,
// with the same framing and the same events as a real connection. Bytes written on one end are
// drained at the other end's next drain; nothing happens inside send().

#include <deque>
#include <map>
#include <memory>

#include "platform/net/transport.h"

namespace platform::net {

class LoopbackTransport;

// The "network" the loopback transports share. It must outlive them.
class LoopbackHub {
 public:
  LoopbackHub() = default;
  LoopbackHub(const LoopbackHub&) = delete;
  LoopbackHub& operator=(const LoopbackHub&) = delete;

 private:
  friend class LoopbackTransport;
  std::map<uint16_t, LoopbackTransport*> listeners_;  // non-owning; each removes itself
  uint16_t next_free_port_ = 40000;
};

class LoopbackTransport final : public Transport {
 public:
  explicit LoopbackTransport(LoopbackHub& hub) : hub_(hub) {}
  ~LoopbackTransport() override;

  std::shared_ptr<Link> connect(const std::string& host, uint16_t port) override;
  std::optional<uint16_t> listen(const std::string& address, uint16_t port,
                                 std::string& error) override;
  void stop_listening() override;
  std::shared_ptr<Link> accept() override;
  void poll() override {}

 private:
  LoopbackHub& hub_;
  std::optional<uint16_t> port_;
  std::deque<std::shared_ptr<Link>> accepted_;
};

}  // namespace platform::net
