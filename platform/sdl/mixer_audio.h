#pragma once
// The AudioBackend over SDL2_mixer: clips are WAV files under the assets folder, loaded on first
// use and kept; each playing sound holds one mixer channel. Without an audio device the front end
// uses the NullAudioBackend instead (one console line, never a failure).

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/audio.h"
#include "platform/sdl/texture_cache.h"

namespace platform {

class MixerAudioBackend final : public AudioBackend {
 public:
  // The mixer backend, or a NullAudioBackend when no audio device can be opened.
  static std::unique_ptr<AudioBackend> open(const std::string& assets_dir);
  ~MixerAudioBackend() override;

  VoiceId play(std::string_view clip, float volume, bool loop, bool ignore_pause) override;
  void stop(VoiceId voice) override;
  void set_volume(VoiceId voice, float volume) override;
  bool is_playing(VoiceId voice) const override;

  size_t loaded_clips() const { return chunks_.size(); }

 protected:
  void paused_changed(bool on) override;

 private:
  explicit MixerAudioBackend(std::string assets_dir);
  Mix_Chunk* chunk(std::string_view clip);
  int channel_of(VoiceId voice) const;

  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct Channel {
    VoiceId voice = 0;
    bool ignore_pause = false;
  };
  std::string assets_dir_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, TexturePathHash, std::equal_to<>>
      chunks_;  // a null entry remembers a clip that failed to load
  std::vector<Channel> channels_;
  VoiceId next_voice_ = 1;
};

}  // namespace platform
