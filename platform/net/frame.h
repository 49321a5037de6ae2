#pragma once
// Framing of the byte stream between client and server: each message is a uint32 length
// (little-endian; the byte count of the type and the body), a uint8 message type and the body.
// The layout of each body is in messages.h; PROTOCOL.md describes both.
//
// FrameDecoder takes the stream in pieces of any size and hands out whole messages. A length of
// 0, a length above kMaxMessageBytes or an unknown type is a broken frame: the decoder stops for
// good and reports why, and the link that owns it closes the connection.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

enum class MessageType : uint8_t {
  Hello = 1,        // protocol version
  Ready = 2,        // client has the server's hello and wants the world
  Spawn = 3,        // create an object (template or scene object) with its full state
  StateDelta = 4,   // changed replicated state of one object
  Destroy = 5,      // remove an object
  RequestCall = 6,  // client -> server call (request)
  ServerCall = 7,   // server -> client call (broadcast or owner call)
  Error = 8,        // code and text; the sender closes the connection after it
};

inline constexpr uint8_t kFirstMessageType = 1;
inline constexpr uint8_t kLastMessageType = 8;
// The largest value of the length field: type byte plus body.
inline constexpr size_t kMaxMessageBytes = 1024 * 1024;
inline constexpr size_t kFrameHeaderBytes = 4;

bool is_known_message_type(uint8_t type);
std::string_view message_type_name(MessageType type);

// Appends one framed message (header, type, body) to out. The body must fit kMaxMessageBytes - 1;
// returns false (and appends nothing) when it does not.
bool append_frame(std::vector<uint8_t>& out, MessageType type, std::span<const uint8_t> body);

struct Frame {
  MessageType type{};
  std::span<const uint8_t> body;  // valid until the decoder is fed or read again
};

class FrameDecoder {
 public:
  enum class Result { Frame, NeedMore, Broken };

  // Adds bytes from the stream. Ignored once the decoder is broken.
  void feed(std::span<const uint8_t> bytes);
  // Takes the next whole message. On Broken, error() says why; every later call is Broken too.
  Result next(Frame& out);

  bool broken() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Bytes of an incomplete message held back (a stream that ends here was cut short).
  size_t pending_bytes() const { return buf_.size() - start_; }
  void reset();

 private:
  std::vector<uint8_t> buf_;
  size_t start_ = 0;  // first byte not yet handed out
  std::string error_;
};

}  // namespace platform::net
