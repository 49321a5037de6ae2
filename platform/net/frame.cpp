/*
 * Puts messages into frames and takes them out of a byte stream again. feed() appends incoming
 * bytes to buf_; each call of next() hands out at most one frame and moves start_ past it. A
 * non-empty error_ is the broken state, in which feed() ignores input and next() returns Broken
 * until reset().
 */
#include "platform/net/frame.h"

#include <cstring>

namespace platform::net {

bool is_known_message_type(uint8_t type) {
  // Relies on the type values running from 1 to 8 without a gap.
  return type >= kFirstMessageType && type <= kLastMessageType;
}

std::string_view message_type_name(MessageType type) {
  switch (type) {
    case MessageType::Hello: return "hello";
    case MessageType::Ready: return "ready";
    case MessageType::Spawn: return "spawn";
    case MessageType::StateDelta: return "state delta";
    case MessageType::Destroy: return "destroy";
    case MessageType::RequestCall: return "request call";
    case MessageType::ServerCall: return "server call";
    case MessageType::Error: return "error";
  }
  return "unknown";
}

bool append_frame(std::vector<uint8_t>& out, MessageType type, std::span<const uint8_t> body) {
  if (body.size() > kMaxMessageBytes - 1) return false;
  // The length counts the type byte but not itself: a 3-byte body gives length 4 and adds 8 bytes
  // to out.
  const auto length = static_cast<uint32_t>(body.size() + 1);
  const size_t at = out.size();
  out.resize(at + kFrameHeaderBytes + 1 + body.size());
  uint8_t* p = out.data() + at;
  p[0] = static_cast<uint8_t>(length);
  p[1] = static_cast<uint8_t>(length >> 8);
  p[2] = static_cast<uint8_t>(length >> 16);
  p[3] = static_cast<uint8_t>(length >> 24);
  p[4] = static_cast<uint8_t>(type);
  if (!body.empty()) std::memcpy(p + 5, body.data(), body.size());
  return true;
}

void FrameDecoder::feed(std::span<const uint8_t> bytes) {
  if (broken() || bytes.empty()) return;
  // Drop what was handed out before growing, so the buffer stays near one message in size.
  if (start_ > 0 && (start_ == buf_.size() || start_ >= 64 * 1024)) {
    // Erasing moves the bytes that remain, so a consumed prefix stays until it reaches 64 KiB or
    // covers the whole buffer.
    buf_.erase(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buf_.insert(buf_.end(), bytes.begin(), bytes.end());
}

FrameDecoder::Result FrameDecoder::next(Frame& out) {
  if (broken()) return Result::Broken;
  const size_t avail = buf_.size() - start_;
  if (avail < kFrameHeaderBytes) return Result::NeedMore;
  const uint8_t* p = buf_.data() + start_;
  const uint32_t length = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  // The header alone decides whether the frame can be valid, before its body has arrived.
  if (length == 0) {
    error_ = "message of length 0 has no type";
    return Result::Broken;
  }
  if (length > kMaxMessageBytes) {
    error_ = "message length " + std::to_string(length) + " exceeds the limit of " +
             std::to_string(kMaxMessageBytes) + " bytes";
    return Result::Broken;
  }
  // Checked as soon as the fifth byte is in, so a bad type is reported without waiting for the
  // body.
  if (avail >= kFrameHeaderBytes + 1 && !is_known_message_type(p[4])) {
    error_ = "unknown message type " + std::to_string(p[4]);
    return Result::Broken;
  }
  if (avail < kFrameHeaderBytes + length) return Result::NeedMore;
  out.type = static_cast<MessageType>(p[4]);
  // A view into buf_, not a copy; length - 1 leaves out the type byte and is 0 for an empty body.
  out.body = std::span<const uint8_t>(p + kFrameHeaderBytes + 1, length - 1);
  start_ += kFrameHeaderBytes + length;
  return Result::Frame;
}

// Clearing error_ is what lets a broken decoder work again; bytes not yet handed out are lost.
void FrameDecoder::reset() {
  buf_.clear();
  start_ = 0;
  error_.clear();
}

}  // namespace platform::net
