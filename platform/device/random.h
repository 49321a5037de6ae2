#pragma once
// Random whole numbers for the game's own draws (a reel's landing point, a decorative cell). Code
// that draws takes a Random& or holds a pointer to one, so that a test hands it a seeded source
// (the same draws on every run) or one of its own that returns scripted values.
//
//   platform::SeededRandom random(platform::SeededRandom::fresh_seed());
//   int32_t offset = random.range(-90, 89);   // -90 to 89, both included

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number drawn uniformly from lo to hi, both included; lo when hi is below lo.
  virtual int32_t range(int32_t lo, int32_t hi) = 0;
};

// A 64-bit Mersenne twister with an unbiased reduction of our own, so that one seed gives the
// same draws with every standard library.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}
  // A seed from the operating system's entropy source.
  static uint64_t fresh_seed();

  int32_t range(int32_t lo, int32_t hi) override;

 private:
  std::mt19937_64 engine_;
};

// A draw source that a component holds: one of its own, seeded from the system, until a test
// injects another (which must outlive the holder's draws).
class InjectableRandom {
 public:
  Random& get() { return injected_ ? *injected_ : own_; }
  void inject(Random& random) { injected_ = &random; }

 private:
  Random* injected_ = nullptr;
  SeededRandom own_{SeededRandom::fresh_seed()};
};

}  // namespace platform
