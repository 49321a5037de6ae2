#pragma once
// Bodies of the framed messages (frame.h). Writers append a body to a Writer; readers check a body
// and throw CodecError when it is malformed, so the caller drops the message and runs nothing.
// Readers return views into the body: they stay valid as long as the body does.
//
// Layouts (all integers little-endian, strings as in the call codec):
//   Hello       u32 protocol version
//   Ready       (empty)
//   Spawn       u32 net id, u8 source (0 template, 1 scene object), then the template name
//               (string) or the scene-object id (u32), u8 flags (bit 0 owned, bit 1 local player),
//               then a component block list
//   StateDelta  u32 net id, then a component block list
//   Destroy     u32 net id
//   RequestCall / ServerCall
//               u32 net id, u8 component index, u16 call id, u32 payload length + 1 (0 = none),
//               payload bytes; nothing may follow the payload
//   Error       u16 code, string text
// A component block list is u8 count, then per block: u8 component index, u32 byte count, bytes.
// Indices must rise strictly, so no component appears twice.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/codec.h"
#include "platform/net/frame.h"

namespace platform::net {

inline constexpr uint32_t kProtocolVersion = 1;

enum class ErrorCode : uint16_t {
  VersionMismatch = 1,  // hello with another protocol version
  BrokenFrame = 2,      // the stream could not be framed
  ProtocolViolation = 3,  // a message that the receiving side never accepts (e.g. a spawn at a server)
  ServerShutdown = 4,
};

struct HelloMessage {
  uint32_t protocol_version = kProtocolVersion;
};

struct ErrorMessage {
  uint16_t code = 0;
  std::string text;
};

enum class SpawnSource : uint8_t { Template = 0, SceneObject = 1 };

inline constexpr uint8_t kSpawnOwned = 1;
inline constexpr uint8_t kSpawnLocalPlayer = 2;

struct ComponentBlock {
  uint8_t component_index = 0;
  std::span<const uint8_t> bytes;
};

// A checked block list: iterate with next().
class BlockList {
 public:
  BlockList() = default;
  uint8_t count() const { return count_; }
  // Hands out the blocks in order; false after the last one.
  bool next(ComponentBlock& out);

 private:
  friend BlockList read_block_list(Reader& r);
  std::span<const uint8_t> bytes_;  // the blocks after the count
  uint8_t count_ = 0;
  uint8_t taken_ = 0;
  size_t pos_ = 0;
};

struct SpawnMessage {
  uint32_t net_id = 0;
  SpawnSource source = SpawnSource::Template;
  std::string_view template_name;  // when source is Template (never null)
  uint32_t scene_id = 0;           // when source is SceneObject
  uint8_t flags = 0;
  BlockList blocks;

  bool owned() const { return flags & kSpawnOwned; }
  bool local_player() const { return flags & kSpawnLocalPlayer; }
};

struct StateDeltaMessage {
  uint32_t net_id = 0;
  BlockList blocks;
};

struct CallMessage {
  uint32_t net_id = 0;
  uint8_t component_index = 0;
  uint16_t call_id = 0;
  std::span<const uint8_t> payload;
};

// ---- writers ----
void write_hello(Writer& w, const HelloMessage& m);
void write_error(Writer& w, const ErrorMessage& m);
void write_destroy(Writer& w, uint32_t net_id);
void write_call(Writer& w, const CallMessage& m);
// Spawn and delta headers; the caller then writes the block list with the helpers below.
void write_spawn_header(Writer& w, uint32_t net_id, SpawnSource source,
                        std::string_view template_name, uint32_t scene_id, uint8_t flags);
void write_state_delta_header(Writer& w, uint32_t net_id);
void write_block_count(Writer& w, uint8_t count);
// Starts a block: returns the position of its byte count, which end_block fills in.
size_t begin_block(Writer& w, uint8_t component_index);
void end_block(Writer& w, size_t at);

// ---- readers (throw CodecError) ----
HelloMessage read_hello(std::span<const uint8_t> body);
ErrorMessage read_error(std::span<const uint8_t> body);
uint32_t read_destroy(std::span<const uint8_t> body);
CallMessage read_call(std::span<const uint8_t> body);
SpawnMessage read_spawn(std::span<const uint8_t> body);
StateDeltaMessage read_state_delta(std::span<const uint8_t> body);
void read_ready(std::span<const uint8_t> body);
BlockList read_block_list(Reader& r);

}  // namespace platform::net
