// Encoding and decoding a 31-field state block (full and delta form) and a call envelope, each
// beside a memcpy of the same number of bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/net/buffer_pool.h"
#include "platform/net/call_id.h"
#include "platform/net/codec.h"
#include "platform/net/sync_fields.h"

using namespace platform;
using namespace platform::net;

namespace {

// Shaped like a player block: ints, floats, bools, three strings and a 3D vector.
struct Block {
  int32_t i0 = 4, i1 = 3;
  float f2 = 6, f3 = 5, f4 = 10, f5 = 10, f6 = 4, f7 = 15, f8 = 5, f9 = 2, f10 = 8;
  bool b11 = true;
  NetString s12{"Rutbe12"};
  float f13 = 7;
  bool b14 = false, b15 = true, b16 = false, b17 = false;
  int32_t i18 = 1234;
  NetString s19{"Kaptan Deniz"};
  bool b20 = false;
  int32_t i21 = 0, i22 = 5000, i23 = 4200, i24 = 3;
  bool b25 = true;
  int32_t i26 = 11;
  Vec3 v27{120.5f, -44.25f, 0};
  float f28 = 3.5f;
  bool b29 = false;
  NetString s30{"FLT"};
  // Counts handler calls, and the decode benchmarks hand it to DoNotOptimize as their visible
  // result. Like dirty and guard below, it is not registered in table(), so it is not among the 31
  // encoded fields.
  int32_t handled = 0;

  uint64_t dirty = 0, guard = 0;
  bool is_host() const { return false; }
  // The shift starts from a 64-bit one, so bit may run from 0 to 63; a plain int would not hold
  // the higher fields.
  void set_dirty_bit(int bit) { dirty |= 1ull << bit; }
  uint64_t dirty_mask() const { return dirty; }
  uint64_t& sync_handler_guard() { return guard; }
  void on_int(int32_t, int32_t) { ++handled; }
  void on_vec(Vec3, Vec3) { ++handled; }

  // Built once, on the first call, and shared by write and read, so both sides agree on the field
  // order. The numbers in the member names follow the order of registration from 0; a field moved
  // here changes the meaning of the bits in kDeltaMask. Only i22, i23 and v27 have handlers.
  static const SyncFieldTable<Block>& table() {
    static const SyncFieldTable<Block> t =
        SyncFieldTable<Block>{}
            .field(&Block::i0).field(&Block::i1).field(&Block::f2).field(&Block::f3)
            .field(&Block::f4).field(&Block::f5).field(&Block::f6).field(&Block::f7)
            .field(&Block::f8).field(&Block::f9).field(&Block::f10).field(&Block::b11)
            .field(&Block::s12).field(&Block::f13).field(&Block::b14).field(&Block::b15)
            .field(&Block::b16).field(&Block::b17).field(&Block::i18).field(&Block::s19)
            .field(&Block::b20).field(&Block::i21).field(&Block::i22, &Block::on_int)
            .field(&Block::i23, &Block::on_int).field(&Block::i24).field(&Block::b25)
            .field(&Block::i26).field(&Block::v27, &Block::on_vec).field(&Block::f28)
            .field(&Block::b29).field(&Block::s30);
    return t;
  }
};

// Matches i23, v27 and f28 by their place in table(): two fields with a handler and one without.
constexpr uint64_t kDeltaMask = (1ull << 23) | (1ull << 27) | (1ull << 28);

// Encodes a default Block, in full when initial is true and otherwise as a delta under kDeltaMask.
// The bytes are copied out because the writer ends with the function.
std::vector<uint8_t> encoded(bool initial) {
  Block b;
  Writer w;
  Block::table().write(b, w, initial, kDeltaMask);
  return {w.bytes().begin(), w.bytes().end()};
}

void BM_StateFullEncode(benchmark::State& state) {
  Block b;
  Writer w(256);
  for (auto _ : state) {
    w.clear();
    Block::table().write(b, w, true, 0);
    benchmark::DoNotOptimize(w.bytes().data());
  }
  // The writer is cleared on each pass, so its size here is that of one block, not of the whole
  // run.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(w.size()));
}

void BM_StateFullDecode(benchmark::State& state) {
  // Two blocks that differ in every handled field, read in turn: each read stores new values and
  // runs the handlers.
  const auto a = encoded(true);
  Block other;
  // The fields left alone equal those in a, so turning from one block to the other changes just
  // these three.
  other.i22 = 1, other.i23 = 2, other.v27 = {1, 2, 3};
  Writer w;
  Block::table().write(other, w, true, 0);
  const std::vector<uint8_t> b(w.bytes().begin(), w.bytes().end());
  Block target;
  bool flip = false;
  for (auto _ : state) {
    // Starts with a, whose values a default target already holds. The second read brings b and
    // takes i22 from 5000 to 1, the third takes it back to 5000, and so on.
    Reader r(flip ? b : a);
    flip = !flip;
    Block::table().read(target, r, true);
    benchmark::DoNotOptimize(target.handled);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}

void BM_StateFullDecodeUnchanged(benchmark::State& state) {
  const auto bytes = encoded(true);
  // Already equal to the encoded block, so each read meets the values it has stored; the contrast
  // with BM_StateFullDecode is the cost of change.
  Block target;
  for (auto _ : state) {
    Reader r(bytes);
    Block::table().read(target, r, true);
    benchmark::DoNotOptimize(target.handled);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_StateDeltaEncode(benchmark::State& state) {
  Block b;
  Writer w(64);
  for (auto _ : state) {
    w.clear();
    // The mask is passed in directly, so b.dirty stays 0 and each pass writes the same three
    // fields.
    Block::table().write(b, w, false, kDeltaMask);
    benchmark::DoNotOptimize(w.bytes().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(w.size()));
}

void BM_StateDeltaDecode(benchmark::State& state) {
  const auto bytes = encoded(false);
  Block target;
  for (auto _ : state) {
    Reader r(bytes);
    // The flag must match the form the bytes were written in, here the delta.
    Block::table().read(target, r, false);
    benchmark::DoNotOptimize(target.i23);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// A call envelope: net id, component index, call id, payload length + 1, then three strings and
// an int32 (the shape of a sign-in request).
const uint32_t kHash = signature_hash(
    "System.Void Player::KullaniciGiris(System.String,System.String,System.String)");

void write_envelope(Writer& w) {
  // The arguments go into a buffer of their own first, because their length has to be written
  // ahead of them.
  auto args = BufferPool::instance().acquire();
  args->write_string("kaptan_deniz");
  args->write_string("correct horse battery");
  args->write_string("1.0.42");
  args->write_int32(7);
  w.write_u32(42);
  w.write_u8(0);
  w.write_u16(call_id(kHash));
  // Stored one higher than the real length: 40 bytes of arguments give 41, and none would give 1.
  // BM_CallDecode takes the one off again.
  w.write_u32(static_cast<uint32_t>(args->size() + 1));
  w.write_bytes(args->bytes());
}

int64_t envelope_size() {
  Writer w;
  write_envelope(w);
  return static_cast<int64_t>(w.size());
}

void BM_CallEncode(benchmark::State& state) {
  Writer w(128);
  for (auto _ : state) {
    w.clear();
    write_envelope(w);
    benchmark::DoNotOptimize(w.bytes().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(w.size()));
}

void BM_CallDecode(benchmark::State& state) {
  Writer w;
  write_envelope(w);
  const std::vector<uint8_t> bytes(w.bytes().begin(), w.bytes().end());
  for (auto _ : state) {
    Reader r(bytes);
    // The reads must keep the order and widths of write_envelope.
    const uint32_t net_id = r.read_u32();
    const uint8_t component = r.read_u8();
    const uint16_t id = r.read_u16();
    const uint32_t length = r.read_u32();
    Reader args(r.read_bytes(length - 1));
    // Declarators are initialised from left to right, so the strings are read in the order they
    // were written.
    NetString a = args.read_string(), b = args.read_string(), c = args.read_string();
    const int32_t d = args.read_int32();
    benchmark::DoNotOptimize(net_id + component + id + d);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// Baseline: copying the same number of bytes.
void BM_Memcpy(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<uint8_t> src(n, 0x5a), dst(n);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), n);
    benchmark::DoNotOptimize(dst.data());
    // Makes the compiler treat the copied bytes as observed, so the memcpy cannot be dropped.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(n));
}

}  // namespace

BENCHMARK(BM_StateFullEncode);
BENCHMARK(BM_StateFullDecode);
BENCHMARK(BM_StateFullDecodeUnchanged);
// The argument is worked out before main, during static initialisation, so encoded() and table()
// first run there.
BENCHMARK(BM_Memcpy)->Arg(static_cast<int64_t>(encoded(true).size()));
BENCHMARK(BM_StateDeltaEncode);
BENCHMARK(BM_StateDeltaDecode);
BENCHMARK(BM_Memcpy)->Arg(static_cast<int64_t>(encoded(false).size()));
BENCHMARK(BM_CallEncode);
BENCHMARK(BM_CallDecode);
// Also runs before main and reads kHash, which must therefore stay defined above this line.
BENCHMARK(BM_Memcpy)->Arg(envelope_size());
