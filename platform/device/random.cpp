#include "platform/device/random.h"

namespace platform {

uint64_t SeededRandom::fresh_seed() {
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}

int32_t SeededRandom::range(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(int64_t{hi} - lo) + 1;  // at most 2^32
  // Draws at or above the last whole multiple of span are drawn again, so every value is as likely.
  const uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % span;
  uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int32_t>(lo + static_cast<int64_t>(draw % span));
}

}  // namespace platform
