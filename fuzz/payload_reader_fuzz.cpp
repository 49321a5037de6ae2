// Reads a call payload as a sequence of argument type words chosen by the input: the first byte
// gives the number of arguments (up to 15), the next bytes their type words, and the rest is the
// payload. Reading and skipping must agree on where each value ends, and an encoded value must
// read back to the same encoding.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/net/codec.h"
#include "platform/net/value.h"

using namespace platform::net;

namespace {

bool same_bytes(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t count = data[0] % 16;
  if (size < 1 + count) return 0;
  std::vector<TypeWord> words;
  for (size_t i = 0; i < count; ++i) words.push_back(static_cast<TypeWord>(data[1 + i] % kTypeWordCount));
  const std::span<const uint8_t> payload(data + 1 + count, size - 1 - count);

  Reader reader(payload);
  Reader skipper(payload);
  for (TypeWord word : words) {
    NetValue value;
    bool read_ok = true, skip_ok = true;
    try {
      value = read_value(reader, word);
    } catch (const CodecError&) {
      read_ok = false;
    }
    try {
      skip_value(skipper, word);
    } catch (const CodecError&) {
      skip_ok = false;
    }
    if (read_ok != skip_ok) __builtin_trap();
    if (!read_ok) return 0;
    if (reader.position() != skipper.position()) __builtin_trap();

    // Writing what was read and reading it again gives the same bytes (bools normalise to 0/1
    // on the first write, so compare the second encoding with the first).
    Writer first;
    write_value(first, word, value);
    Reader again(first.bytes());
    const NetValue second_value = read_value(again, word);
    if (!again.at_end()) __builtin_trap();
    Writer second;
    write_value(second, word, second_value);
    if (!same_bytes(first.bytes(), second.bytes())) __builtin_trap();
  }
  return 0;
}
