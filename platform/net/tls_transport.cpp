/*
 * Moves the bytes of links over TLS through a chain of asio handlers, which run only while poll()
 * is called. A client link goes through name lookup, TCP connect and handshake; a server link
 * starts from an accepted socket and is queued for accept() once its handshake is done. From then
 * on a link keeps at most one read and one write going. Server options must be set before
 * listen(), while connect() falls back to default client options.
 */
#include "platform/net/tls_transport.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <string.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>

#define ASIO_STANDALONE 1
#include <asio.hpp>
#include <asio/ssl.hpp>

#include "platform/device/console.h"

namespace platform::net {

namespace {

using tcp = asio::ip::tcp;
using SslStream = asio::ssl::stream<tcp::socket>;

// Received bytes held before the reader waits for a drain.
constexpr size_t kMaxBufferedBytes = 4 * kMaxMessageBytes;
constexpr auto kShutdownGrace = std::chrono::seconds(2);

std::chrono::steady_clock::duration seconds(double s) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(s));
}

std::string endpoint_text(const tcp::endpoint& ep) {
  return ep.address().to_string() + ":" + std::to_string(ep.port());
}

// A peer that drops TCP without a TLS close notice (stream_truncated) or resets the connection
// counts as having closed. A message cut short by that is still noticed, since Link::drain() finds
// the bytes left in the decoder.
bool is_orderly_end(const asio::error_code& ec) {
  return ec == asio::error::eof || ec == asio::ssl::error::stream_truncated ||
         ec == asio::error::connection_reset;
}

// Zeroes and empties a buffer (its capacity stays).
void wipe(std::vector<uint8_t>& buf) {
  if (!buf.empty()) explicit_bzero(buf.data(), buf.size());
  buf.clear();
}

// Appends bytes to an outgoing buffer. Requests carry the password, so a buffer that has to grow is
// wiped before it goes back to the heap, and a written one before it is reused.
void append_wiping(std::vector<uint8_t>& buf, std::span<const uint8_t> bytes) {
  // With capacity 100, size 80 and 50 new bytes, the 20 free do not suffice: 200 are reserved (the
  // larger of 200 and 130), the 80 are copied and the old block is wiped. The insert below then
  // fits; a vector growing by itself would free its old block unwiped. bytes must not point into
  // buf.
  if (buf.capacity() - buf.size() < bytes.size()) {
    std::vector<uint8_t> bigger;
    bigger.reserve(std::max(buf.capacity() * 2, buf.size() + bytes.size()));
    bigger.assign(buf.begin(), buf.end());
    wipe(buf);
    buf.swap(bigger);
  }
  buf.insert(buf.end(), bytes.begin(), bytes.end());
}

// Allows TLS 1.3 and nothing older.
void restrict_to_tls13(asio::ssl::context& ctx) {
  SSL_CTX_set_min_proto_version(ctx.native_handle(), TLS1_3_VERSION);
  SSL_CTX_set_max_proto_version(ctx.native_handle(), TLS1_3_VERSION);
  ctx.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
}

}  // namespace

// io is declared first so that it is destroyed last: the acceptor and the sockets of queued links
// refer to it.
struct TlsTransport::Impl {
  asio::io_context io;
  asio::ssl::context client_ctx{asio::ssl::context::tls_client};
  std::unique_ptr<asio::ssl::context> server_ctx;
  TlsClientOptions client_options;
  TlsServerOptions server_options;
  bool client_ready = false;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::deque<std::shared_ptr<Link>> accepted;

  void start_accept();
};

namespace {

// Each asynchronous step captures shared_from_this(), so a shared_ptr must own the link before
// start_client() or start_server() is called. An operation cancelled by close_socket() still runs
// its handler on a later poll(), where gone_ stops it.
class TlsLink final : public Link, public std::enable_shared_from_this<TlsLink> {
 public:
  TlsLink(asio::io_context& io, asio::ssl::context& ctx)
      : stream_(io, ctx), timer_(io), resolver_(io) {}
  TlsLink(tcp::socket socket, asio::ssl::context& ctx)
      : stream_(std::move(socket), ctx),
        timer_(stream_.get_executor()),
        resolver_(stream_.get_executor()) {}
  // What never went out (a request, say) does not stay on the heap.
  ~TlsLink() override {
    wipe(pending_);
    wipe(in_flight_);
  }

  void start_client(const std::string& host, uint16_t port, double timeout) {
    set_peer_name(host + ":" + std::to_string(port));
    SSL* ssl = stream_.native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    asio::error_code ec;
    const auto address = asio::ip::make_address(host, ec);
    if (!ec) {
      X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
    } else {
      X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
      SSL_set_tlsext_host_name(ssl, host.c_str());
    }
    // Without this mode the handshake would go through even if the chain or name check failed.
    stream_.set_verify_mode(asio::ssl::verify_peer);
    arm_timer(timeout, "timed out connecting to " + peer_name());

    auto self = shared_from_this();
    if (!ec) {
      stream_.lowest_layer().async_connect(tcp::endpoint(address, port),
                                           [self](const asio::error_code& e) { self->on_connected(e); });
      return;
    }
    resolver_.async_resolve(host, std::to_string(port),
                            [self](const asio::error_code& e, tcp::resolver::results_type results) {
                              // A lookup that completes after a time-out or close() must stop
                              // here, since async_connect would open the closed socket again.
                              if (self->ended()) return;
                              if (e) {
                                self->fail("cannot find host " + self->peer_name() + ": " + e.message());
                                return;
                              }
                              asio::async_connect(self->stream_.lowest_layer(), results,
                                                  [self](const asio::error_code& e2, const tcp::endpoint&) {
                                                    self->on_connected(e2);
                                                  });
                            });
  }

  // For a socket the acceptor took: handshake, then join the transport's accepted queue.
  void start_server(TlsTransport::Impl& transport, double timeout) {
    asio::error_code ec;
    const auto remote = stream_.lowest_layer().remote_endpoint(ec);
    set_peer_name(ec ? std::string("unknown peer") : endpoint_text(remote));
    arm_timer(timeout, "TLS handshake timed out");
    auto self = shared_from_this();
    // Nobody else holds the link until it is queued, so a failed handshake is logged here instead
    // of being reported through drain().
    stream_.async_handshake(asio::ssl::stream_base::server,
                            [self, &transport](const asio::error_code& e) {
                              if (self->ended()) return;
                              if (e) {
                                console::info("net: TLS handshake with " + self->peer_name() +
                                              " failed: " + e.message());
                                self->fail("TLS handshake failed");
                                return;
                              }
                              self->on_established();
                              transport.accepted.push_back(self);
                            });
  }

 private:
  bool ended() const { return gone_; }

  void arm_timer(double timeout, std::string reason) {
    timer_.expires_after(seconds(timeout));
    auto self = shared_from_this();
    timer_.async_wait([self, reason = std::move(reason)](const asio::error_code& e) {
      // The flags are checked as well as the error: cancel() cannot take back an expiry whose
      // handler is already queued.
      if (e || self->established_ || self->gone_) return;
      self->fail(reason);
    });
  }

  void on_connected(const asio::error_code& ec) {
    if (gone_) return;
    if (ec) {
      fail("cannot connect to " + peer_name() + ": " + ec.message());
      return;
    }
    auto self = shared_from_this();
    stream_.async_handshake(asio::ssl::stream_base::client,
                            [self](const asio::error_code& e) { self->on_client_handshake(e); });
  }

  void on_client_handshake(const asio::error_code& ec) {
    if (gone_) return;
    if (ec) {
      const long verify = SSL_get_verify_result(stream_.native_handle());
      if (verify != X509_V_OK) {
        fail("the server certificate of " + peer_name() +
             " is not trusted: " + X509_verify_cert_error_string(verify));
      } else {
        fail("TLS handshake with " + peer_name() + " failed: " + ec.message());
      }
      return;
    }
    on_established();
  }

  // established_ has to be set before start_write(), which refuses to write without it. Messages
  // sent while connecting have been waiting in pending_ and go out now.
  void on_established() {
    established_ = true;
    timer_.cancel();
    // Messages are small and each one matters now: no waiting to fill a segment (Nagle), which
    // with the peer's delayed acknowledgement holds back a second reply by some 40 ms.
    asio::error_code ignored;
    stream_.lowest_layer().set_option(tcp::no_delay(true), ignored);
    deliver_open();
    start_read();
    start_write();
  }

  // Ends the connection now, reporting reason.
  void fail(const std::string& reason) {
    deliver_closed(reason);
    close_socket();
  }

  void close_socket() {
    if (gone_) return;
    // Set first: the cancelled operations complete later with an error, and their handlers return
    // when they see it.
    gone_ = true;
    asio::error_code ignored;
    timer_.cancel();
    resolver_.cancel();
    stream_.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.lowest_layer().close(ignored);
  }

  void start_read() {
    if (reading_ || read_paused_ || gone_ || closing()) return;
    reading_ = true;
    auto self = shared_from_this();
    stream_.async_read_some(asio::buffer(read_buf_),
                            [self](const asio::error_code& ec, size_t n) { self->on_read(ec, n); });
  }

  void on_read(const asio::error_code& ec, size_t n) {
    reading_ = false;
    if (gone_) return;
    // Bytes that come along with an error are kept, so a final message right before the end still
    // reaches drain().
    if (n > 0) deliver_bytes(std::span<const uint8_t>(read_buf_.data(), n));
    if (ec) {
      if (closing()) return;  // our own shutdown is under way
      fail(is_orderly_end(ec) ? std::string("connection closed by the other end")
                              : "connection lost: " + ec.message());
      return;
    }
    // Checked after the bytes are in, so the buffer can pass the limit by up to one read of 16384
    // bytes. Without further reads, TCP flow control slows the sender.
    if (buffered_bytes() > kMaxBufferedBytes) {
      read_paused_ = true;
      return;
    }
    start_read();
  }

  void on_drained() override {
    if (read_paused_ && buffered_bytes() <= kMaxBufferedBytes) {
      read_paused_ = false;
      start_read();
    }
  }

  void write_bytes(std::span<const uint8_t> bytes) override {
    if (gone_) return;
    // The bytes are copied, which Link::send() needs: it reuses its frame buffer and wipes it
    // after a request.
    append_wiping(pending_, bytes);
    start_write();
  }

  void start_write() {
    if (!established_ || writing_ || gone_ || pending_.empty()) return;
    writing_ = true;
    // in_flight_ must not change until asio is done with it, so later messages gather in pending_.
    // If A is being written while B and C are sent, those two go out together in the next write.
    std::swap(pending_, in_flight_);
    auto self = shared_from_this();
    asio::async_write(stream_, asio::buffer(in_flight_),
                      [self](const asio::error_code& ec, size_t) { self->on_written(ec); });
  }

  void on_written(const asio::error_code& ec) {
    writing_ = false;
    // Wiped before the checks below, so written data is cleared on an early return too.
    wipe(in_flight_);
    if (gone_) return;
    if (ec) {
      fail("connection lost: " + ec.message());
      return;
    }
    if (!pending_.empty()) {
      start_write();
    } else if (closing()) {
      finish_shutdown();
    }
  }

  void start_shutdown() override {
    // Without a handshake nothing can be sent, so queued messages are dropped. Otherwise a write
    // still under way leads to finish_shutdown() from on_written().
    if (!established_) {
      close_socket();
      return;
    }
    if (!writing_ && pending_.empty()) finish_shutdown();
  }

  // Sends the TLS close notice, then closes the socket; a peer that does not answer gets a
  // short grace period.
  void finish_shutdown() {
    if (shutting_down_ || gone_) return;
    shutting_down_ = true;
    auto self = shared_from_this();
    timer_.expires_after(kShutdownGrace);
    // Whichever comes first, the expiry or the end of async_shutdown(), closes the socket; the
    // other finds it closed. Closing cancels this wait, hence the error check.
    timer_.async_wait([self](const asio::error_code& e) {
      if (!e) self->close_socket();
    });
    stream_.async_shutdown([self](const asio::error_code&) { self->close_socket(); });
  }

  SslStream stream_;
  asio::steady_timer timer_;
  tcp::resolver resolver_;
  std::array<uint8_t, 16 * 1024> read_buf_{};
  std::vector<uint8_t> pending_;
  std::vector<uint8_t> in_flight_;
  bool established_ = false;
  bool reading_ = false;
  bool read_paused_ = false;
  bool writing_ = false;
  bool shutting_down_ = false;
  bool gone_ = false;  // socket closed
};

}  // namespace

void TlsTransport::Impl::start_accept() {
  if (!acceptor) return;
  // One accept is outstanding at a time, and its completion starts the next, even after a failed
  // one.
  acceptor->async_accept([this](const asio::error_code& ec, tcp::socket socket) {
    // stop_listening() cancels the accept, and this return ends the chain. A socket accepted just
    // before that is dropped when acceptor is already null.
    if (ec == asio::error::operation_aborted || !acceptor) return;
    if (!ec) {
      auto link = std::make_shared<TlsLink>(std::move(socket), *server_ctx);
      link->start_server(*this, server_options.handshake_timeout_seconds);
    } else {
      console::warning("net: accept failed: " + ec.message());
    }
    start_accept();
  });
}

TlsTransport::TlsTransport() : impl_(std::make_unique<Impl>()) {
  restrict_to_tls13(impl_->client_ctx);
}

TlsTransport::~TlsTransport() { stop_listening(); }

bool TlsTransport::set_client_options(const TlsClientOptions& options, std::string& error) {
  asio::error_code ec;
  if (options.ca_file.empty()) {
    impl_->client_ctx.set_default_verify_paths(ec);
  } else {
    impl_->client_ctx.load_verify_file(options.ca_file, ec);
  }
  if (ec) {
    error = options.ca_file.empty() ? "cannot load the system trust store: " + ec.message()
                                    : "cannot read the CA file " + options.ca_file + ": " +
                                          ec.message();
    return false;
  }
  impl_->client_options = options;
  impl_->client_ready = true;
  return true;
}

bool TlsTransport::set_server_options(const TlsServerOptions& options, std::string& error) {
  // Built aside and moved in at the end, so a bad file or a mismatched pair leaves the earlier
  // certificate in use.
  auto ctx = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  restrict_to_tls13(*ctx);
  asio::error_code ec;
  ctx->use_certificate_chain_file(options.certificate_file, ec);
  if (ec) {
    error = "cannot read the certificate " + options.certificate_file + ": " + ec.message();
    return false;
  }
  ctx->use_private_key_file(options.private_key_file, asio::ssl::context::pem, ec);
  if (ec) {
    error = "cannot read the private key " + options.private_key_file + ": " + ec.message();
    return false;
  }
  if (SSL_CTX_check_private_key(ctx->native_handle()) != 1) {
    error = "the private key " + options.private_key_file + " does not match the certificate";
    return false;
  }
  impl_->server_ctx = std::move(ctx);
  impl_->server_options = options;
  return true;
}

std::shared_ptr<Link> TlsTransport::connect(const std::string& host, uint16_t port) {
  // Default options have an empty ca_file, which selects the system trust store.
  if (!impl_->client_ready) {
    std::string error;
    if (!set_client_options(impl_->client_options, error)) console::error("net: " + error);
  }
  auto link = std::make_shared<TlsLink>(impl_->io, impl_->client_ctx);
  link->start_client(host, port, impl_->client_options.connect_timeout_seconds);
  return link;
}

std::optional<uint16_t> TlsTransport::listen(const std::string& address, uint16_t port,
                                             std::string& error) {
  // Stopped first so the same port can be bound again; a listen() that then fails leaves nothing
  // listening.
  stop_listening();
  if (!impl_->server_ctx) {
    error = "no server certificate is set";
    return std::nullopt;
  }
  asio::error_code ec;
  const auto addr = asio::ip::make_address(address, ec);
  if (ec) {
    error = "bad listen address " + address;
    return std::nullopt;
  }
  auto acceptor = std::make_unique<tcp::acceptor>(impl_->io);
  const tcp::endpoint ep(addr, port);
  acceptor->open(ep.protocol(), ec);
  if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor->bind(ep, ec);
  if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
    return std::nullopt;
  }
  const uint16_t bound = acceptor->local_endpoint(ec).port();
  impl_->acceptor = std::move(acceptor);
  impl_->start_accept();
  return bound;
}

// Handshakes under way and links already queued are not touched; accept() can still return them.
void TlsTransport::stop_listening() {
  if (!impl_->acceptor) return;
  asio::error_code ignored;
  impl_->acceptor->close(ignored);
  impl_->acceptor.reset();
}

std::shared_ptr<Link> TlsTransport::accept() {
  if (impl_->accepted.empty()) return nullptr;
  auto link = std::move(impl_->accepted.front());
  impl_->accepted.pop_front();
  return link;
}

void TlsTransport::poll() {
  // An io_context stops itself when it runs out of work, and poll() would then run nothing, not
  // even handlers of operations started since.
  if (impl_->io.stopped()) impl_->io.restart();
  impl_->io.poll();
}

}  // namespace platform::net
