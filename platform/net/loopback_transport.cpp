/*
 * Links clients and servers inside one process without sockets. connect() looks the port up in the
 * hub, pairs two links and queues the server's end until accept() takes it. Bytes written at one
 * end are delivered to the other within the same call.
 */
#include "platform/net/loopback_transport.h"

namespace platform::net {

namespace {

class LoopbackLink final : public Link {
 public:
  explicit LoopbackLink(std::string name) { set_peer_name(std::move(name)); }

  static void pair(const std::shared_ptr<LoopbackLink>& a, const std::shared_ptr<LoopbackLink>& b) {
    // Weak references both ways, so neither end keeps the other alive; both are set before either
    // end is opened.
    a->other_ = b;
    b->other_ = a;
    a->deliver_open();
    b->deliver_open();
  }

  void refuse(std::string_view reason) { deliver_closed(reason); }

 private:
  void write_bytes(std::span<const uint8_t> bytes) override {
    if (auto other = other_.lock()) other->deliver_bytes(bytes);
  }

  void start_shutdown() override {
    // Tells the other end first, while other_ can still reach it.
    if (auto other = other_.lock()) other->deliver_closed("connection closed by the other end");
    other_.reset();
    deliver_closed("closed");
  }

  std::weak_ptr<LoopbackLink> other_;
};

}  // namespace

LoopbackTransport::~LoopbackTransport() {
  stop_listening();
  // Closes only the links that accept() has not handed out.
  for (auto& link : accepted_) link->close("server stopped");
}

std::shared_ptr<Link> LoopbackTransport::connect(const std::string& host, uint16_t port) {
  const std::string name = host + ":" + std::to_string(port);
  auto client = std::make_shared<LoopbackLink>(name);
  const auto it = hub_.listeners_.find(port);
  if (it == hub_.listeners_.end()) {
    // The caller gets a link that carries the refusal, not null.
    client->refuse("connection refused");
    return client;
  }
  auto server = std::make_shared<LoopbackLink>("loopback client of " + name);
  LoopbackLink::pair(client, server);
  it->second->accepted_.push_back(server);
  return client;
}

std::optional<uint16_t> LoopbackTransport::listen(const std::string& /*address*/, uint16_t port,
                                                  std::string& error) {
  // The old port is given up first, even if the new one turns out to be taken.
  stop_listening();
  if (port == 0) {
    while (hub_.listeners_.count(hub_.next_free_port_)) ++hub_.next_free_port_;
    port = hub_.next_free_port_++;
  }
  if (hub_.listeners_.count(port)) {
    error = "port " + std::to_string(port) + " is in use";
    return std::nullopt;
  }
  hub_.listeners_[port] = this;
  port_ = port;
  return port;
}

void LoopbackTransport::stop_listening() {
  // The hub holds a raw pointer to this transport, so the entry has to go before the object does.
  if (port_) hub_.listeners_.erase(*port_);
  port_.reset();
}

std::shared_ptr<Link> LoopbackTransport::accept() {
  if (accepted_.empty()) return nullptr;
  auto link = std::move(accepted_.front());
  accepted_.pop_front();
  return link;
}

}  // namespace platform::net
