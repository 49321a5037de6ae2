// Reads a replicated-state block (first byte: full form or delta) into an object with a field of
// every replicated type and change handlers. A block that reads must write back as a full form
// that reads again; a block that fails must leave the object untouched.

#include <cstddef>
#include <cstdint>

#include "platform/net/codec.h"
#include "platform/net/sync_fields.h"

using namespace platform;
using namespace platform::net;

namespace {

struct Sample {
  int32_t a = 0;
  float b = 1;
  bool c = false;
  int8_t d = 0;
  NetString e{""};
  Vec2 f;
  Vec3 g;
  ObjectRef h;
  NetArray<int32_t> i;
  NetArray<int8_t> j;
  NetArray<bool> k;
  NetArray<float> l;
  NetArray<NetString> m;
  NetString n;
  int32_t changes = 0;

  uint64_t dirty = 0, guard = 0;
  bool is_host() const { return true; }
  void set_dirty_bit(int bit) { dirty |= 1ull << bit; }
  uint64_t dirty_mask() const { return dirty; }
  uint64_t& sync_handler_guard() { return guard; }

  void on_int(int32_t, int32_t n) {
    ++changes;
    // Writes its own field from its handler; the step wraps at INT32_MAX instead of overflowing.
    set_a(static_cast<int32_t>(static_cast<uint32_t>(n) + 1u));
  }
  void on_string(const NetString&, const NetString& v) {
    ++changes;
    set_e(v);
  }
  void on_vec(Vec3, Vec3) { ++changes; }

  static const SyncFieldTable<Sample>& table() {
    static const SyncFieldTable<Sample> t = SyncFieldTable<Sample>{}
                                                .field(&Sample::a, &Sample::on_int)
                                                .field(&Sample::b)
                                                .field(&Sample::c)
                                                .field(&Sample::d)
                                                .field(&Sample::e, &Sample::on_string)
                                                .field(&Sample::f)
                                                .field(&Sample::g, &Sample::on_vec)
                                                .field(&Sample::h)
                                                .field(&Sample::i)
                                                .field(&Sample::j)
                                                .field(&Sample::k)
                                                .field(&Sample::l)
                                                .field(&Sample::m)
                                                .field(&Sample::n, &Sample::on_string);
    return t;
  }
  void set_a(int32_t v) { table().set<&Sample::a>(*this, v); }
  void set_e(NetString v) { table().set<&Sample::e>(*this, std::move(v)); }
};

std::vector<uint8_t> full_form(const Sample& s) {
  Writer w;
  Sample::table().write(s, w, true, 0);
  return {w.bytes().begin(), w.bytes().end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool initial = data[0] & 1;
  Reader r(std::span<const uint8_t>(data + 1, size - 1));
  Sample s;
  const auto before = full_form(s);
  try {
    Sample::table().read(s, r, initial);
  } catch (const CodecError&) {
    if (full_form(s) != before || s.changes != 0) __builtin_trap();  // nothing applied
    return 0;
  }
  const auto after = full_form(s);
  Reader again(after);
  Sample copy;
  Sample::table().read(copy, again, true);  // must not throw
  if (!again.at_end()) __builtin_trap();
  return 0;
}
