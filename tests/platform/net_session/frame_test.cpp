// Framing and message bodies: what a reader accepts, and what breaks or drops a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/frame.h"
#include "platform/net/messages.h"

namespace platform::net {
namespace {

std::vector<uint8_t> bytes(std::initializer_list<int> list) {
  std::vector<uint8_t> out;
  for (int b : list) out.push_back(static_cast<uint8_t>(b));
  return out;
}

TEST(FrameDecoder, HandsOutWholeMessagesFedOneByteAtATime) {
  std::vector<uint8_t> stream;
  const auto body = bytes({9, 8, 7});
  ASSERT_TRUE(append_frame(stream, MessageType::Destroy, body));
  ASSERT_TRUE(append_frame(stream, MessageType::Ready, {}));
  // A frame is a four-byte length, a type byte and the body: 4 + 1 + 3 for the first and 4 + 1 for
  // the second, 13 bytes in all.
  EXPECT_EQ(stream.size(), 4u + 1 + 3 + 4 + 1);
  // The length is little-endian and counts the type byte but not itself, so three body bytes give
  // 4. The fifth byte is the type, 5 for Destroy.
  EXPECT_EQ((std::vector<uint8_t>(stream.begin(), stream.begin() + 5)), bytes({4, 0, 0, 0, 5}));

  FrameDecoder d;
  std::vector<std::pair<MessageType, std::vector<uint8_t>>> got;
  for (uint8_t b : stream) {
    d.feed(std::span<const uint8_t>(&b, 1));
    // The first message is complete at byte 8 and the second at byte 13. On the bytes between, the
    // decoder must keep the partial frame and return something other than Frame.
    Frame f;
    while (d.next(f) == FrameDecoder::Result::Frame) got.emplace_back(f.type, std::vector<uint8_t>(f.body.begin(), f.body.end()));
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].first, MessageType::Destroy);
  EXPECT_EQ(got[0].second, body);
  EXPECT_EQ(got[1].first, MessageType::Ready);
  EXPECT_TRUE(got[1].second.empty());
  EXPECT_EQ(d.pending_bytes(), 0u);
}

TEST(FrameDecoder, BrokenFramesAreReportedFromTheHeader) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    const char* error_part;
  };
  // Length 0 has no room for the type byte. The bytes 1, 0, 0x10, 0 read as 0x100001, or 1048577,
  // one above the limit. In the fourth case length 10 promises nine body bytes and none have come,
  // yet type 0x63 (99) is already refused, so a bad header is not held back until its body
  // arrives.
  const Case cases[] = {
      {"zero length", bytes({0, 0, 0, 0}), "length 0"},
      {"one past the limit", bytes({1, 0, 0x10, 0}), "exceeds the limit of 1048576"},
      {"huge length", bytes({0xff, 0xff, 0xff, 0xff}), "4294967295"},
      {"unknown type, body not yet here", bytes({10, 0, 0, 0, 0x63}), "unknown message type 99"},
      {"type 0", bytes({1, 0, 0, 0, 0}), "unknown message type 0"},
  };
  for (const auto& c : cases) {
    FrameDecoder d;
    d.feed(c.stream);
    Frame f;
    EXPECT_EQ(d.next(f), FrameDecoder::Result::Broken) << c.name;
    EXPECT_NE(d.error().find(c.error_part), std::string::npos) << c.name << ": " << d.error();
    // Once broken, it stays broken whatever follows.
    std::vector<uint8_t> good;
    append_frame(good, MessageType::Ready, {});
    // After a bad header there is no known place where the next frame starts, so even a good frame
    // must not revive the decoder.
    d.feed(good);
    EXPECT_EQ(d.next(f), FrameDecoder::Result::Broken) << c.name;
  }
}

TEST(FrameDecoder, LargestMessageFitsAndBodyOverTheLimitIsNotFramed) {
  // The limit includes the type byte, so the largest body is one byte shorter than
  // kMaxMessageBytes. With one byte more, append_frame returns false and leaves the output
  // untouched, so callers have to check its result.
  std::vector<uint8_t> body(kMaxMessageBytes - 1, 0xab);
  std::vector<uint8_t> stream;
  ASSERT_TRUE(append_frame(stream, MessageType::ServerCall, body));
  FrameDecoder d;
  d.feed(stream);
  Frame f;
  ASSERT_EQ(d.next(f), FrameDecoder::Result::Frame);
  EXPECT_EQ(f.body.size(), body.size());

  body.push_back(0);
  std::vector<uint8_t> refused;
  EXPECT_FALSE(append_frame(refused, MessageType::ServerCall, body));
  EXPECT_TRUE(refused.empty());
}

TEST(Messages, CallEnvelopeBytes) {
  Writer w;
  write_call(w, CallMessage{0x01020304, 2, 0x1af2, {}});
  // Net id, component index, call id, payload prefix 1 for no arguments.
  EXPECT_EQ(std::vector<uint8_t>(w.bytes().begin(), w.bytes().end()),
            bytes({4, 3, 2, 1, 2, 0xf2, 0x1a, 1, 0, 0, 0}));
  const CallMessage m = read_call(w.bytes());
  EXPECT_EQ(m.net_id, 0x01020304u);
  EXPECT_EQ(m.component_index, 2);
  EXPECT_EQ(m.call_id, 0x1af2);
  EXPECT_TRUE(m.payload.empty());

  const auto payload = bytes({5, 6});
  Writer w2;
  // 0xffff is the highest value a 16-bit call id can hold.
  write_call(w2, CallMessage{7, 0, 0xffff, payload});
  const CallMessage m2 = read_call(w2.bytes());
  EXPECT_EQ(std::vector<uint8_t>(m2.payload.begin(), m2.payload.end()), payload);
}

TEST(Messages, SpawnAndDeltaRoundTrip) {
  Writer w;
  write_spawn_header(w, 42, SpawnSource::Template, "Ship", 0, kSpawnOwned | kSpawnLocalPlayer);
  write_block_count(w, 2);
  // begin_block returns the position that end_block needs for the block's length, which is known
  // only once the content is written. Blocks go in rising component order, here 0 and then 3, and
  // an empty block is valid.
  size_t at = begin_block(w, 0);
  w.write_int32(77);
  end_block(w, at);
  at = begin_block(w, 3);
  end_block(w, at);
  const SpawnMessage s = read_spawn(w.bytes());
  EXPECT_EQ(s.net_id, 42u);
  EXPECT_EQ(s.template_name, "Ship");
  EXPECT_TRUE(s.owned());
  EXPECT_TRUE(s.local_player());
  // Reading moves through the list, so it is done on a copy and the const message stays as it is.
  BlockList blocks = s.blocks;
  ComponentBlock b;
  ASSERT_TRUE(blocks.next(b));
  EXPECT_EQ(b.component_index, 0);
  EXPECT_EQ(b.bytes.size(), 4u);
  ASSERT_TRUE(blocks.next(b));
  EXPECT_EQ(b.component_index, 3);
  EXPECT_TRUE(b.bytes.empty());
  EXPECT_FALSE(blocks.next(b));

  Writer scene;
  // A scene object is found by its scene id and carries no template name; the template spawn above
  // passes 0 for the scene id instead.
  write_spawn_header(scene, 5, SpawnSource::SceneObject, {}, 900, 0);
  write_block_count(scene, 0);
  const SpawnMessage s2 = read_spawn(scene.bytes());
  EXPECT_EQ(s2.source, SpawnSource::SceneObject);
  EXPECT_EQ(s2.scene_id, 900u);
  EXPECT_FALSE(s2.owned());
}

TEST(Messages, MalformedBodiesAreRefused) {
  struct Case {
    const char* name;
    void (*read)(std::span<const uint8_t>);
    std::vector<uint8_t> body;
  };
  // In the second case prefix 2 means one payload byte, so the second 9 is left over. A null
  // template name is the prefix 0, 0. The out-of-order body lists component 1 before component 0,
  // and the count of 200 is followed by no bytes at all.
  const Case cases[] = {
      {"call payload longer than the body", [](auto b) { read_call(b); },
       bytes({1, 0, 0, 0, 0, 1, 0, 0xff, 0xff, 0xff, 0xff})},
      {"call with bytes after the payload", [](auto b) { read_call(b); },
       bytes({1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 9, 9})},
      {"call on net id 0", [](auto b) { read_call(b); }, bytes({0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0})},
      {"call cut short", [](auto b) { read_call(b); }, bytes({1, 0, 0})},
      {"spawn with a null template name", [](auto b) { read_spawn(b); },
       bytes({1, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"spawn of an unknown source", [](auto b) { read_spawn(b); }, bytes({1, 0, 0, 0, 7, 0, 0})},
      {"spawn with unknown flags", [](auto b) { read_spawn(b); },
       bytes({1, 0, 0, 0, 1, 5, 0, 0, 0, 0x80, 0})},
      {"block longer than the body", [](auto b) { read_state_delta(b); },
       bytes({1, 0, 0, 0, 1, 0, 0x10, 0, 0, 0, 1, 2})},
      {"blocks out of order", [](auto b) { read_state_delta(b); },
       bytes({1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
      {"more blocks than bytes", [](auto b) { read_state_delta(b); }, bytes({1, 0, 0, 0, 200})},
      {"destroy with trailing bytes", [](auto b) { (void)read_destroy(b); }, bytes({1, 0, 0, 0, 0})},
      {"hello cut short", [](auto b) { read_hello(b); }, bytes({1, 0})},
      {"ready with a body", [](auto b) { read_ready(b); }, bytes({0})},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(c.read(c.body), CodecError) << c.name;
  }
}

}  // namespace
}  // namespace platform::net
