/*
 * Turns message bodies into bytes and back, throwing CodecError for a body that breaks its layout.
 * A reader takes the fields in the order they are written and ends by checking that nothing is
 * left over. Component blocks are checked once by read_block_list, after which BlockList::next can
 * walk them without further checks. Senders build the same list with write_block_count, then
 * begin_block, the component's state and end_block for each block.
 */
#include "platform/net/messages.h"

namespace platform::net {

namespace {

[[noreturn]] void malformed(const std::string& what) { throw CodecError(what); }

// A body with bytes left over is rejected whole, so a ready of one byte fails with "ready has 1
// unexpected trailing bytes".
void expect_end(const Reader& r, const char* message) {
  if (!r.at_end()) {
    malformed(std::string(message) + " has " + std::to_string(r.remaining()) +
              " unexpected trailing bytes");
  }
}

// Id 0 is what an object outside any session has, so no message may address it.
uint32_t read_net_id(Reader& r) {
  const uint32_t id = r.read_u32();
  if (id == 0) malformed("net id 0 names no object");
  return id;
}

}  // namespace

// ---- block list ----

bool BlockList::next(ComponentBlock& out) {
  if (taken_ == count_) return false;
  // The list was checked when it was read, so these reads cannot run past the end.
  Reader r(bytes_.subspan(pos_));
  out.component_index = r.read_u8();
  const uint32_t n = r.read_u32();
  out.bytes = r.read_bytes(n);
  // r began at pos_, so its position is the size of this block alone: a block with 3 state bytes
  // moves pos_ on by 1 + 4 + 3 = 8.
  pos_ += r.position();
  ++taken_;
  return true;
}

BlockList read_block_list(Reader& r) {
  BlockList list;
  list.count_ = r.read_u8();
  const size_t start = r.position();
  const std::span<const uint8_t> from_first = r.rest();
  // Starting below 0 lets index 0 come first. Indices 0, 2, 2 fail at the third block because 2 is
  // not above 2.
  int previous = -1;
  for (int i = 0; i < list.count_; ++i) {
    const uint8_t index = r.read_u8();
    if (static_cast<int>(index) <= previous) {
      malformed("component block " + std::to_string(index) + " is out of order");
    }
    previous = index;
    r.skip(r.read_u32());
  }
  // The span begins after the count byte and ends with the last block, so blocks of 4 and 0 bytes
  // give 9 + 5 = 14 bytes.
  list.bytes_ = from_first.first(r.position() - start);
  return list;
}

// ---- writers ----

void write_hello(Writer& w, const HelloMessage& m) { w.write_u32(m.protocol_version); }

void write_error(Writer& w, const ErrorMessage& m) {
  w.write_u16(m.code);
  // Error texts are ours and short; cut rather than fail on a long one.
  w.write_string(std::string_view(m.text).substr(0, 1024));
}

void write_destroy(Writer& w, uint32_t net_id) { w.write_u32(net_id); }

void write_call(Writer& w, const CallMessage& m) {
  w.write_u32(m.net_id);
  w.write_u8(m.component_index);
  w.write_u16(m.call_id);
  // An empty payload is written as length 1; read_call takes both 0 and 1 as empty.
  w.write_u32(static_cast<uint32_t>(m.payload.size() + 1));
  w.write_bytes(m.payload);
}

void write_spawn_header(Writer& w, uint32_t net_id, SpawnSource source,
                        std::string_view template_name, uint32_t scene_id, uint8_t flags) {
  w.write_u32(net_id);
  w.write_u8(static_cast<uint8_t>(source));
  if (source == SpawnSource::Template) {
    w.write_string(template_name);
  } else {
    w.write_u32(scene_id);
  }
  w.write_u8(flags);
}

void write_state_delta_header(Writer& w, uint32_t net_id) { w.write_u32(net_id); }

void write_block_count(Writer& w, uint8_t count) { w.write_u8(count); }

size_t begin_block(Writer& w, uint8_t component_index) {
  w.write_u8(component_index);
  const size_t at = w.size();
  w.write_u32(0);
  return at;
}

void end_block(Writer& w, size_t at) {
  // The count leaves out its own four bytes: with at = 10 and a writer size of 34, the block holds
  // 34 - 10 - 4 = 20 bytes.
  w.patch_u32(at, static_cast<uint32_t>(w.size() - at - 4));
}

// ---- readers ----

HelloMessage read_hello(std::span<const uint8_t> body) {
  Reader r(body);
  HelloMessage m;
  m.protocol_version = r.read_u32();
  expect_end(r, "hello");
  return m;
}

ErrorMessage read_error(std::span<const uint8_t> body) {
  Reader r(body);
  ErrorMessage m;
  m.code = r.read_u16();
  NetString text = r.read_string();
  m.text = text ? std::move(*text) : std::string();
  expect_end(r, "error");
  return m;
}

uint32_t read_destroy(std::span<const uint8_t> body) {
  Reader r(body);
  const uint32_t id = read_net_id(r);
  expect_end(r, "destroy");
  return id;
}

void read_ready(std::span<const uint8_t> body) {
  Reader r(body);
  expect_end(r, "ready");
}

CallMessage read_call(std::span<const uint8_t> body) {
  Reader r(body);
  CallMessage m;
  m.net_id = read_net_id(r);
  m.component_index = r.read_u8();
  m.call_id = r.read_u16();
  const uint32_t prefix = r.read_u32();
  if (prefix > 0) {
    if (prefix - 1 > r.remaining()) {
      malformed("call payload of " + std::to_string(prefix - 1) + " bytes, but only " +
                std::to_string(r.remaining()) + " follow");
    }
    m.payload = r.read_bytes(prefix - 1);
  }
  expect_end(r, "call");
  return m;
}

SpawnMessage read_spawn(std::span<const uint8_t> body) {
  Reader r(body);
  SpawnMessage m;
  m.net_id = read_net_id(r);
  const uint8_t source = r.read_u8();
  if (source == static_cast<uint8_t>(SpawnSource::Template)) {
    m.source = SpawnSource::Template;
    // The prefix is the name's length plus one, so a four-letter name has prefix 5, while 0 (null)
    // and 1 (empty) are refused. Reading the bytes directly lets template_name stay a view of the
    // body.
    const uint16_t prefix = r.read_u16();
    if (prefix <= 1) malformed("spawn without a template name");
    const auto name = r.read_bytes(prefix - 1u);
    m.template_name = std::string_view(reinterpret_cast<const char*>(name.data()), name.size());
  } else if (source == static_cast<uint8_t>(SpawnSource::SceneObject)) {
    m.source = SpawnSource::SceneObject;
    m.scene_id = r.read_u32();
    if (m.scene_id == 0) malformed("spawn of scene object 0");
  } else {
    malformed("spawn source " + std::to_string(source) + " is unknown");
  }
  m.flags = r.read_u8();
  // The known bits add up to 3, so flags 0 to 3 pass and a value such as 4 is refused.
  if (m.flags & ~(kSpawnOwned | kSpawnLocalPlayer)) {
    malformed("spawn flags " + std::to_string(m.flags) + " are unknown");
  }
  m.blocks = read_block_list(r);
  expect_end(r, "spawn");
  return m;
}

StateDeltaMessage read_state_delta(std::span<const uint8_t> body) {
  Reader r(body);
  StateDeltaMessage m;
  m.net_id = read_net_id(r);
  m.blocks = read_block_list(r);
  expect_end(r, "state delta");
  return m;
}

}  // namespace platform::net
