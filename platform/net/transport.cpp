/*
 * Keeps the state of one connection and turns its byte stream into ordered events. Outgoing
 * messages are framed in a reused buffer and handed to write_bytes(); incoming bytes collect in
 * the decoder until drain() takes out whole frames. The I/O side only records that the link opened
 * or ended, and drain() alone calls the event handlers, reporting open and closed at most once
 * each.
 */
#include "platform/net/transport.h"

#include <string.h>

#include "platform/device/console.h"
#include "platform/net/messages.h"

namespace platform::net {

LinkState Link::state() const {
  if (close_requested_ || ended_) return LinkState::Closed;
  return opened_ ? LinkState::Open : LinkState::Connecting;
}

bool Link::send(MessageType type, std::span<const uint8_t> body) {
  if (state() == LinkState::Closed) return false;
  frame_buf_.clear();
  if (!append_frame(frame_buf_, type, body)) {
    console::error("net: " + std::string(message_type_name(type)) + " message of " +
                   std::to_string(body.size()) + " bytes exceeds the limit of " +
                   std::to_string(kMaxMessageBytes) + " bytes; not sent");
    return false;
  }
  write_bytes(frame_buf_);
  // A request may carry the password: its framed copy does not stay behind in this buffer.
  if (type == MessageType::RequestCall) explicit_bzero(frame_buf_.data(), frame_buf_.size());
  return true;
}

void Link::send_raw(std::span<const uint8_t> bytes) {
  if (state() == LinkState::Closed) return;
  write_bytes(bytes);
}

void Link::close(std::string_view reason) {
  if (close_requested_ || close_reported_) return;
  // After the other end has gone, our own reason (say, from its error message) still wins.
  close_requested_ = true;
  close_reason_ = reason;
  // A connection that has already ended has nothing left to finish.
  if (!ended_) start_shutdown();
}

void Link::deliver_open() { opened_ = true; }

void Link::deliver_closed(std::string_view reason) {
  if (ended_) return;
  ended_ = true;
  // The reason given to close() is kept; otherwise the first reported end supplies it.
  if (!close_requested_) close_reason_ = reason;
}

void Link::drain(LinkEvents& events) {
  if (close_reported_) return;
  if (opened_ && !open_reported_) {
    open_reported_ = true;
    events.on_link_open();
  }
  const size_t before = decoder_.pending_bytes();
  Frame frame;
  // Tested again for each frame because a handler may call close(); the frames behind it then stay
  // undelivered.
  while (!close_requested_) {
    const auto result = decoder_.next(frame);
    if (result == FrameDecoder::Result::Frame) {
      events.on_link_message(frame.type, frame.body);
      continue;
    }
    if (result == FrameDecoder::Result::Broken) {
      console::error("net: broken frame from " + peer_name_ + ": " + decoder_.error() +
                     "; closing the connection");
      // The other end is told why (Error 2) before the connection closes.
      Writer w;
      write_error(w, {static_cast<uint16_t>(ErrorCode::BrokenFrame), "broken frame: " + decoder_.error()});
      // Must come before close(), after which send() refuses everything.
      send(MessageType::Error, w.bytes());
      close("broken frame: " + decoder_.error());
    } else if (ended_ && decoder_.pending_bytes() > 0) {
      console::error("net: connection to " + peer_name_ + " ended inside a message (" +
                     std::to_string(decoder_.pending_bytes()) + " bytes left over)");
      close_reason_ = "connection ended inside a message";
    }
    break;
  }
  if (decoder_.pending_bytes() != before) on_drained();
  // Also true when a handler closed the link during this very drain, so the closed event does not
  // wait for another call.
  if ((close_requested_ || ended_) && !close_reported_) {
    close_reported_ = true;
    events.on_link_closed(close_reason_, !opened_);
  }
}

}  // namespace platform::net
