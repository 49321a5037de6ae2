#pragma once
// Transports move framed messages between a client and a server. A Link is one connection; a
// Transport makes links by connecting or by accepting. Nothing here blocks or starts a thread of
// its own: the owner calls Transport::poll() and Link::drain() from the frame loop, and every
// event is reported from drain(), in order.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/frame.h"

namespace platform::net {

enum class LinkState { Connecting, Open, Closed };

// Receives what a link reports from drain().
class LinkEvents {
 public:
  virtual ~LinkEvents() = default;
  virtual void on_link_open() = 0;
  virtual void on_link_message(MessageType type, std::span<const uint8_t> body) = 0;
  // never_opened: the connection was not established (refused, certificate not trusted, time-out).
  virtual void on_link_closed(std::string_view reason, bool never_opened) = 0;
};

// One connection. The framing is done here; an implementation only moves bytes.
// Links are shared so that a connection can finish sending after its user has let go of it.
class Link {
 public:
  virtual ~Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  // Connecting until open; Closed as soon as close() is called or the connection ends, even if
  // the closed event has not been drained yet.
  LinkState state() const;
  bool is_open() const { return state() == LinkState::Open; }
  // A short name of the other end for console lines ("127.0.0.1:7777").
  const std::string& peer_name() const { return peer_name_; }

  // Frames and queues one message. Refused (false, console error) when the body is over the
  // message limit; ignored (false) once closed.
  bool send(MessageType type, std::span<const uint8_t> body);
  // Queues bytes as they are, unframed: for tests of broken streams.
  void send_raw(std::span<const uint8_t> bytes);
  // Closes after the queued messages have gone out. The closed event carries reason.
  void close(std::string_view reason);

  // Reports, in order: open; every whole message received since the last drain; closed. A
  // broken frame or a stream cut off inside a message closes the link with a console line after
  // the messages before it; a broken frame is answered with Error 2 (broken frame) first. Stops delivering messages as soon as the link is closed (also by a
  // handler). A handler may send and close, but must not destroy the link.
  void drain(LinkEvents& events);

  // Bytes received and not yet drained (a reader pauses above a limit until drained).
  size_t buffered_bytes() const { return decoder_.pending_bytes(); }

 protected:
  Link() = default;

  // For implementations, from their I/O handlers.
  void deliver_open();
  void deliver_bytes(std::span<const uint8_t> bytes) { decoder_.feed(bytes); }
  // The connection ended without our close(): refused, lost, or closed by the other end.
  void deliver_closed(std::string_view reason);
  void set_peer_name(std::string name) { peer_name_ = std::move(name); }
  bool closing() const { return close_requested_; }

  // Queues raw bytes on the connection.
  virtual void write_bytes(std::span<const uint8_t> bytes) = 0;
  // Called once by close(): finish sending what is queued, then end the connection.
  virtual void start_shutdown() = 0;
  // Called after a drain took bytes out, so a paused reader may go on.
  virtual void on_drained() {}

 private:
  FrameDecoder decoder_;
  std::string peer_name_;
  std::string close_reason_;
  bool opened_ = false;            // the connection was established
  bool open_reported_ = false;
  bool close_requested_ = false;   // close() was called
  bool ended_ = false;             // the implementation reported the end
  bool close_reported_ = false;
  std::vector<uint8_t> frame_buf_;  // reused for framing
};

class Transport {
 public:
  virtual ~Transport() = default;

  // Starts connecting without blocking. The link reports open, or closed with never_opened.
  virtual std::shared_ptr<Link> connect(const std::string& host, uint16_t port) = 0;
  // Starts accepting on address:port; port 0 picks a free one. Returns the bound port, or
  // nullopt with error set.
  virtual std::optional<uint16_t> listen(const std::string& address, uint16_t port,
                                         std::string& error) = 0;
  virtual void stop_listening() = 0;
  // Takes the next accepted connection (already open), or nullptr.
  virtual std::shared_ptr<Link> accept() = 0;
  // Runs the I/O that is ready, without blocking.
  virtual void poll() = 0;
};

}  // namespace platform::net
