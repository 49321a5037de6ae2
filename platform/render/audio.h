#pragma once
// Audio output behind an interface: the windowed front end plays through its mixer, headless runs
// use NullAudioBackend, which plays nothing and records what it was asked.
//
// The global pause (the listener's pause flag) lives on the backend: while it is on, every voice
// started without ignore_pause is held, and such voices started meanwhile begin held.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using VoiceId = uint32_t;  // 0 is no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a clip (asset path under assets/); 0 when it cannot be played.
  virtual VoiceId play(std::string_view clip, float volume, bool loop, bool ignore_pause) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void set_volume(VoiceId voice, float volume) = 0;
  // Playing or held by the pause; false once stopped or finished.
  virtual bool is_playing(VoiceId voice) const = 0;

  void set_paused(bool on) {
    if (on == paused_) return;
    paused_ = on;
    paused_changed(on);
  }
  bool paused() const { return paused_; }

 protected:
  virtual void paused_changed(bool on) = 0;

 private:
  bool paused_ = false;
};

// Plays nothing. It has no clock: a voice counts as playing until stopped or finish()ed.
class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool ignore_pause = false;
    bool playing = true;
  };

  VoiceId play(std::string_view clip, float volume, bool loop, bool ignore_pause) override;
  void stop(VoiceId voice) override;
  void set_volume(VoiceId voice, float volume) override;
  bool is_playing(VoiceId voice) const override;
  // Ends a voice as if its clip had played out.
  void finish(VoiceId voice) { stop(voice); }

  // Every voice started, in order (for tests).
  const std::vector<Voice>& voices() const { return voices_; }
  const Voice* voice(VoiceId id) const;
  // Whether the voice would be heard now: playing and not held by the global pause.
  bool audible(VoiceId id) const;

 protected:
  void paused_changed(bool) override {}

 private:
  Voice* find(VoiceId id);
  std::vector<Voice> voices_;
};

}  // namespace platform
