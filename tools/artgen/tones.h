#pragma once
// The project's generated sounds: short synthesised tones written as 16-bit mono WAV.

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Tone {
  std::string path;              // under assets/sounds/, e.g. "cannon_shot.wav"
  int sample_rate = 11025;
  std::vector<int16_t> samples;  // mono
};

std::vector<Tone> make_all_tones();

// The bytes of a PCM WAV file (RIFF header + data).
std::vector<uint8_t> wav_bytes(const Tone& tone);

}  // namespace artgen
