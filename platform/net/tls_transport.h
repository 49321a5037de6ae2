#pragma once
// TCP with TLS 1.3 only. The client verifies the server's certificate chain against the system
// trust store, or against a CA file when one is given, and checks that the certificate names the
// host it connected to (DNS name or IP address). All I/O is asynchronous on an io_context that
// poll() runs without blocking, on the caller's thread.

#include <memory>
#include <string>

#include "platform/net/transport.h"

namespace platform::net {

struct TlsClientOptions {
  std::string ca_file;  // PEM; empty: the system trust store
  double connect_timeout_seconds = 10.0;  // name lookup, TCP connect and handshake together
};

struct TlsServerOptions {
  std::string certificate_file;  // PEM, the server certificate first, then its chain
  std::string private_key_file;  // PEM
  double handshake_timeout_seconds = 10.0;
};

class TlsTransport final : public Transport {
 public:
  TlsTransport();
  ~TlsTransport() override;

  // Settings for connect(); without them the system trust store is used.
  bool set_client_options(const TlsClientOptions& options, std::string& error);
  // Settings for listen(); required before it.
  bool set_server_options(const TlsServerOptions& options, std::string& error);

  std::shared_ptr<Link> connect(const std::string& host, uint16_t port) override;
  std::optional<uint16_t> listen(const std::string& address, uint16_t port,
                                 std::string& error) override;
  void stop_listening() override;
  std::shared_ptr<Link> accept() override;
  void poll() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
