/*
 * Pins the byte format of network values and the limits on writing and reading them. One table of
 * values with their exact bytes drives the write, read, skip and truncation tests, so a row added
 * there is covered by all of them. Numbers are little-endian; a string has a 16-bit prefix of
 * length plus one, with 0 for null, and an array a 32-bit count, with -1 for null. Bad input
 * surfaces as CodecError. The last test covers the pool that lends out Writers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/net/buffer_pool.h"
#include "platform/net/codec.h"
#include "platform/net/value.h"

namespace platform::net {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const Writer& w) { return Bytes(w.bytes().begin(), w.bytes().end()); }

Bytes encode(TypeWord word, const NetValue& v) {
  Writer w;
  write_value(w, word, v);
  return bytes_of(w);
}

struct Golden {
  const char* what;
  TypeWord word;
  NetValue value;
  Bytes bytes;
};

// Each row is written and must give exactly these bytes, and the bytes read back give the value
// with nothing left over.
const std::vector<Golden>& golden_rows() {
  // A function-local static, so the table is built on first use and the returned reference stays
  // valid for both tests that walk it.
  static const std::vector<Golden> rows = {
      {"int32 -2", TypeWord::Int32, int32_t{-2}, {0xfe, 0xff, 0xff, 0xff}},
      {"int32 0x01020304", TypeWord::Int32, int32_t{0x01020304}, {0x04, 0x03, 0x02, 0x01}},
      {"float 1", TypeWord::Float, 1.0f, {0x00, 0x00, 0x80, 0x3f}},
      {"bool true", TypeWord::Bool, true, {0x01}},
      {"bool false", TypeWord::Bool, false, {0x00}},
      {"int8 -1", TypeWord::Int8, int8_t{-1}, {0xff}},
      {"null string", TypeWord::String, NetString{}, {0x00, 0x00}},
      {"empty string", TypeWord::String, NetString{""}, {0x01, 0x00}},
      {"string ab", TypeWord::String, NetString{"ab"}, {0x03, 0x00, 'a', 'b'}},
      {"string counts UTF-8 bytes", TypeWord::String, NetString{"\xc4\x9f"}, {0x03, 0x00, 0xc4, 0x9f}},
      {"2D vector", TypeWord::Vec2, Vec2{1, 2}, {0, 0, 0x80, 0x3f, 0, 0, 0, 0x40}},
      {"3D vector", TypeWord::Vec3, Vec3{1, -2, 0.5f},
       {0, 0, 0x80, 0x3f, 0, 0, 0, 0xc0, 0, 0, 0, 0x3f}},
      {"object reference", TypeWord::ObjectRef, ObjectRef{7}, {0x07, 0, 0, 0}},
      {"no object", TypeWord::ObjectRef, ObjectRef{}, {0, 0, 0, 0}},
      {"null array", TypeWord::Int32Array, NetArray<int32_t>{}, {0xff, 0xff, 0xff, 0xff}},
      {"empty array", TypeWord::Int32Array, NetArray<int32_t>{std::vector<int32_t>{}}, {0, 0, 0, 0}},
      {"int32 array", TypeWord::Int32Array, NetArray<int32_t>{{1, -1}},
       {2, 0, 0, 0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}},
      {"int8 array", TypeWord::Int8Array, NetArray<int8_t>{{1, -2}}, {2, 0, 0, 0, 0x01, 0xfe}},
      {"bool array", TypeWord::BoolArray, NetArray<bool>{{true, false}}, {2, 0, 0, 0, 1, 0}},
      {"float array", TypeWord::FloatArray, NetArray<float>{{1.0f}}, {1, 0, 0, 0, 0, 0, 0x80, 0x3f}},
      {"string array with null and empty", TypeWord::StringArray,
       NetArray<NetString>{{NetString{}, NetString{""}, NetString{"a"}}},
       {3, 0, 0, 0, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 'a'}},
      {"int32 list = array", TypeWord::Int32List, NetArray<int32_t>{{5}}, {1, 0, 0, 0, 5, 0, 0, 0}},
      {"null string list", TypeWord::StringList, NetArray<NetString>{}, {0xff, 0xff, 0xff, 0xff}},
      {"connection is not in the payload", TypeWord::Connection, std::monostate{}, {}},
  };
  return rows;
}

TEST(Codec, GoldenBytesBothWays) {
  for (const auto& row : golden_rows()) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(encode(row.word, row.value), row.bytes);
    Reader r(row.bytes);
    EXPECT_EQ(read_value(r, row.word), row.value);
    EXPECT_TRUE(r.at_end());
    // Skipping has to consume exactly as many bytes as reading, or whatever follows a skipped
    // value would be read from the wrong place.
    Reader s(row.bytes);
    skip_value(s, row.word);
    EXPECT_TRUE(s.at_end());
  }
}

TEST(Codec, AnyNonZeroByteReadsTrue) {
  const Bytes b = {0x02, 0xff};
  Reader r(b);
  EXPECT_TRUE(r.read_bool());
  EXPECT_TRUE(r.read_bool());
}

// Every value cut short anywhere is an error for the reader and for the skipper, never a value.
TEST(Codec, TruncatedValuesAreErrors) {
  for (const auto& row : golden_rows()) {
    // `n` stops short of the full size, so each cut lacks at least one byte. The connection row
    // has no bytes and therefore makes no pass here.
    for (size_t n = 0; n < row.bytes.size(); ++n) {
      SCOPED_TRACE(std::string(row.what) + " cut to " + std::to_string(n) + " bytes");
      const std::span<const uint8_t> part(row.bytes.data(), n);
      Reader r(part);
      EXPECT_THROW(read_value(r, row.word), CodecError);
      Reader s(part);
      EXPECT_THROW(skip_value(s, row.word), CodecError);
    }
  }
}

// The prefix is the length plus one in 16 bits: 65534 bytes give 65535, the 0xff 0xff checked
// below. One byte more would need 65536, which does not fit.
TEST(Codec, StringLimitOnWriteAndRead) {
  Writer w;
  w.write_string(std::string(kMaxStringBytes, 'x'));
  ASSERT_EQ(w.size(), 2 + kMaxStringBytes);
  EXPECT_EQ(w.bytes()[0], 0xff);
  EXPECT_EQ(w.bytes()[1], 0xff);
  Reader r(w.bytes());
  EXPECT_EQ(r.read_string()->size(), kMaxStringBytes);

  Writer over;
  try {
    over.write_string(std::string(kMaxStringBytes + 1, 'x'));
    FAIL() << "no error";
  } catch (const CodecError& e) {
    EXPECT_NE(std::string(e.what()).find("65535"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("65534"), std::string::npos) << e.what();
  }
  // A refused string must not leave its prefix behind, or the bytes already in the message would
  // no longer parse.
  EXPECT_EQ(over.size(), 0u);
}

// One-byte elements keep the largest allowed array at 16 MiB plus its 4-byte count; a wider type
// would multiply that.
TEST(Codec, ArrayLimitOnWrite) {
  Writer w;
  w.write_array(std::vector<int8_t>(kMaxArrayElements));
  EXPECT_EQ(w.size(), 4 + kMaxArrayElements);

  Writer over;
  try {
    over.write_array(std::vector<int8_t>(kMaxArrayElements + 1));
    FAIL() << "no error";
  } catch (const CodecError& e) {
    EXPECT_NE(std::string(e.what()).find("16777217"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("16777216"), std::string::npos) << e.what();
  }
  EXPECT_EQ(over.size(), 0u);
}

TEST(Codec, ArrayLimitOnRead) {
  Bytes at_limit(4 + kMaxArrayElements, 0);
  // The count is little-endian, so the 1 in its last byte is worth 2^24.
  at_limit[0] = 0x00, at_limit[1] = 0x00, at_limit[2] = 0x00, at_limit[3] = 0x01;  // 16777216
  Reader r(at_limit);
  EXPECT_EQ(r.read_array<int8_t>()->size(), kMaxArrayElements);

  Bytes over = at_limit;
  over.push_back(0);
  over[0] = 0x01;  // 16777217, with enough bytes behind it
  Reader o(over);
  try {
    (void)o.read_array<int8_t>();
    FAIL() << "no error";
  } catch (const CodecError& e) {
    EXPECT_NE(std::string(e.what()).find("16777216"), std::string::npos) << e.what();
  }
}

// Counts that the bytes left cannot hold are refused before anything is allocated: an array of
// 2^24 strings needs at least 2^25 bytes; with ten bytes left the reader must not build it.
TEST(Codec, ImpossibleCountsRefusedBeforeAllocating) {
  struct Case {
    const char* what;
    Bytes bytes;
    TypeWord word;
  };
  // Three int32 values need 12 bytes where 8 remain. 0xfffffffe is -2 as a signed count, which is
  // not the null marker -1, and 0x80000000 is the lowest int32, so both are refused as negative.
  const std::vector<Case> cases = {
      {"16M strings in 10 bytes", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, TypeWord::StringArray},
      {"3 int32 in 8 bytes", {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}, TypeWord::Int32Array},
      {"int32 max count", {0xff, 0xff, 0xff, 0x7f, 1, 2}, TypeWord::BoolArray},
      {"negative count other than -1", {0xfe, 0xff, 0xff, 0xff, 1, 2, 3, 4}, TypeWord::FloatList},
      {"int32 min count", {0, 0, 0, 0x80}, TypeWord::Int8Array},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reader r(c.bytes);
    EXPECT_THROW(read_value(r, c.word), CodecError);
  }
}

TEST(Codec, ValueOfTheWrongAlternativeIsRefused) {
  Writer w;
  EXPECT_THROW(write_value(w, TypeWord::Int32, NetValue{1.0f}), CodecError);
  // The stored alternative counts even when the array is null: a null int32 array would give the
  // same four bytes as a null string list, yet it is refused.
  EXPECT_THROW(write_value(w, TypeWord::StringList, NetValue{NetArray<int32_t>{}}), CodecError);
  EXPECT_EQ(w.size(), 0u);
}

TEST(Codec, TypeWordTexts) {
  // Walks the enum by number, so its values must run from 0 to kTypeWordCount - 1 without gaps,
  // and a new word needs both a text and a matching default value.
  for (size_t i = 0; i < kTypeWordCount; ++i) {
    const auto word = static_cast<TypeWord>(i);
    EXPECT_EQ(type_word_from_text(type_word_text(word)), word);
    EXPECT_TRUE(value_matches(word, default_value(word)));
  }
  EXPECT_EQ(type_word_from_text("Int32"), std::nullopt);

  struct Name {
    TypeWord word;
    std::optional<std::string_view> runtime;
  };
  const Name names[] = {
      {TypeWord::Int32, "System.Int32"},
      {TypeWord::Float, "System.Single"},
      {TypeWord::Bool, "System.Boolean"},
      {TypeWord::Int8, "System.SByte"},
      {TypeWord::String, "System.String"},
      {TypeWord::Int8Array, "System.SByte[]"},
      {TypeWord::StringArray, "System.String[]"},
      {TypeWord::FloatList, "System.Collections.Generic.List`1<System.Single>"},
      {TypeWord::Vec3, std::nullopt},
      {TypeWord::Connection, std::nullopt},
  };
  for (const auto& n : names) EXPECT_EQ(runtime_type_name(n.word), n.runtime);
}

TEST(Codec, PatchedLengthPrefix) {
  Writer w;
  w.write_u8(9);
  const size_t at = w.size();
  w.write_u32(0);
  w.write_int32(5);
  // Overwrites the four bytes at offset 1 in place; the 9 before them and the int32 after them
  // stay as they were.
  w.patch_u32(at, 0x01020304);
  EXPECT_EQ(bytes_of(w), (Bytes{9, 4, 3, 2, 1, 5, 0, 0, 0}));
  // The Writer holds 9 bytes, and a patch at 6 would cover 6 to 9, one past the last index 8.
  EXPECT_THROW(w.patch_u32(6, 0), CodecError);
}

TEST(BufferPool, LeasedWritersReturnClearedAndAreReused) {
  BufferPool pool;
  const Writer* first = nullptr;
  {
    auto lease = pool.acquire();
    lease->write_int32(1);
    // Kept for comparing addresses later. The lease ends with this block and hands the Writer back
    // to the pool.
    first = &*lease;
  }
  EXPECT_EQ(pool.idle(), 1u);
  auto again = pool.acquire();
  EXPECT_EQ(&*again, first);
  EXPECT_TRUE(again->empty());
  // `again` still holds the pooled Writer, so the pool has to supply a different one.
  auto second = pool.acquire();
  EXPECT_NE(&*second, first);
  {
    auto big = pool.acquire();
    big->write_bytes(Bytes(BufferPool::kKeepCapacity + 1, 0));
  }
  // The two earlier leases are still out, so a count of 0 speaks for the big buffer alone.
  EXPECT_EQ(pool.idle(), 0u);  // an oversized buffer is not kept
}

}  // namespace
}  // namespace platform::net
