/*
 * Builds each sound sample by sample from sine waves, filtered noise and decaying envelopes, then
 * packs a finished tone into WAV bytes. make_all_tones hands synth one function per sound, and
 * synth samples it in time order, fades the end, clamps and scales to 16 bits. Each noisy sound
 * has its own fixed-seed generator and filter, so its samples do not depend on the other sounds or
 * their order.
 */
#include "tools/artgen/tones.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace artgen {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kRate = 11025;

// Deterministic noise in -1..1.
class Noise {
 public:
  float next() {
    // The step relies on unsigned wrap-around modulo 2^32; reading the state as signed and
    // dividing by 2^31 centres the result on zero.
    state_ = state_ * 1664525u + 1013904223u;
    return float(int32_t(state_)) / 2147483648.0f;
  }

 private:
  uint32_t state_ = 12345;
};

// Calls fn exactly once per sample, in order: the noise and filters captured by the callers carry
// state from one call to the next. t is in seconds.
Tone synth(std::string path, float seconds, const std::function<float(float t, float u)>& fn) {
  Tone tone;
  tone.path = std::move(path);
  tone.sample_rate = kRate;
  const int n = int(seconds * float(kRate));
  tone.samples.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    float t = float(i) / float(kRate);
    float u = float(i) / float(n);  // 0..1 through the sound
    // The ramp covers about the last 44 samples (0.004 s at 11025 Hz).
    float fade = std::min(1.0f, float(n - i) / (0.004f * float(kRate)));  // no click at the end
    float v = std::clamp(fn(t, u) * fade, -1.0f, 1.0f);
    // After the clamp, 32000 keeps the value inside int16_t, whose limit is 32767.
    tone.samples.push_back(int16_t(std::lround(v * 32000.0f)));
  }
  return tone;
}

// A one-pole low-pass filter over noise gives the body of shots and splashes.
struct LowPass {
  float state = 0;
  // A smaller k follows the input more slowly, giving a duller and quieter sound.
  float apply(float x, float k) { return state += (x - state) * k; }
};

}  // namespace

std::vector<Tone> make_all_tones() {
  std::vector<Tone> out;
  {
    Noise noise;
    LowPass lp;
    out.push_back(synth("cannon_shot.wav", 0.35f, [&](float t, float u) {
      float env = std::exp(-u * 7.0f);
      float boom = std::sin(kTwoPi * (55.0f + 60.0f * std::exp(-t * 30)) * t);
      return (lp.apply(noise.next(), 0.12f) * 1.6f + boom * 0.7f) * env;
    }));
  }
  {
    Noise noise;
    LowPass lp;
    out.push_back(synth("harpoon_shot.wav", 0.22f, [&](float t, float u) {
      float whoosh = lp.apply(noise.next(), 0.35f) * std::sin(std::numbers::pi_v<float> * u);
      float twang = std::sin(kTwoPi * 330.0f * t) * std::exp(-u * 9.0f);
      return whoosh * 0.6f + twang * 0.5f;
    }));
  }
  {
    Noise noise;
    LowPass lp;
    out.push_back(synth("rocket_launch.wav", 0.4f, [&](float t, float u) {
      float hiss = lp.apply(noise.next(), 0.5f) * (1 - u) * std::min(1.0f, u * 12);
      // The pitch climbs faster than the factor suggests, because u grows along with t: the phase
      // slope is 200 + 1000u, so it runs from 200 Hz to about 1200 Hz.
      float rise = std::sin(kTwoPi * (200.0f + 500.0f * u) * t) * 0.25f * (1 - u);
      return hiss * 0.7f + rise;
    }));
  }
  {
    Noise noise;
    LowPass lp;
    out.push_back(synth("hit.wav", 0.25f, [&](float t, float u) {
      float crack = lp.apply(noise.next(), 0.25f) * std::exp(-u * 10.0f);
      float thud = std::sin(kTwoPi * 90.0f * t) * std::exp(-u * 12.0f);
      return crack * 1.4f + thud * 0.6f;
    }));
  }
  out.push_back(synth("click.wav", 0.04f, [](float t, float u) {
    return std::sin(kTwoPi * 1800.0f * t) * std::exp(-u * 8.0f) * 0.6f;
  }));
  out.push_back(synth("notice.wav", 0.3f, [](float t, float u) {
    // Two rising notes.
    float f = u < 0.45f ? 660.0f : 880.0f;
    // Restarts at 0 for each note so both get their own attack and decay; u = 0.725 gives 0.275 /
    // 0.55 = 0.5.
    float local = u < 0.45f ? u / 0.45f : (u - 0.45f) / 0.55f;
    float env = std::min(1.0f, local * 20) * std::exp(-local * 4.0f);
    return (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2 * f * t)) * env * 0.5f;
  }));
  out.push_back(synth("reward.wav", 0.45f, [](float t, float u) {
    // A short major arpeggio.
    const float notes[] = {523.25f, 659.25f, 783.99f};
    // u = 0.5 gives 1.5, so note 1 at its halfway point; the min keeps the index inside the three
    // notes.
    int k = std::min(2, int(u * 3));
    float local = u * 3 - float(k);
    float env = std::min(1.0f, local * 25) * std::exp(-local * 3.0f);
    return std::sin(kTwoPi * notes[k] * t) * env * 0.5f;
  }));
  {
    // The witch's cauldron: a low bubbling brew with a few rising plops.
    Noise noise;
    LowPass lp;
    out.push_back(synth("cauldron.wav", 0.7f, [&](float t, float u) {
      const float env = std::min(1.0f, u * 10) * (1 - u);
      const float brew = lp.apply(noise.next(), 0.06f) * 2.2f;
      float plops = 0;
      for (float start : {0.06f, 0.24f, 0.38f, 0.52f}) {
        const float local = t - start;
        // By 0.12 s the decay is down to about 0.03, so the cut is barely audible, and the starts
        // lie far enough apart that plops do not overlap.
        if (local > 0 && local < 0.12f)
          plops += std::sin(kTwoPi * (180.0f + 900.0f * local) * local) * std::exp(-local * 30.0f);
      }
      return (brew + plops * 0.6f) * env;
    }));
  }
  return out;
}

std::vector<uint8_t> wav_bytes(const Tone& tone) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(s[i]));
  };
  const uint32_t data_size = uint32_t(tone.samples.size() * 2);
  b.reserve(44 + data_size);
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, 236 here and
  // a file of 244.
  u32(36 + data_size);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(uint32_t(tone.sample_rate));
  u32(uint32_t(tone.sample_rate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data_size);
  for (int16_t s : tone.samples) u16(uint16_t(s));
  return b;
}

}  // namespace artgen
