#pragma once
// A sound on an object: a clip, a volume (0..1), looping, and whether it plays through the global
// pause. It plays through the scene's RenderSystem audio backend; disabling it stops the sound.

#include <string>
#include <string_view>

#include "platform/render/audio.h"
#include "platform/scene/component.h"

namespace platform {

class RenderSystem;

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);

  const std::string& clip() const { return clip_; }
  void set_clip(std::string_view path);
  float volume() const { return volume_; }
  // Clamped to 0..1; applies to the playing sound at once.
  void set_volume(float v);
  bool loop() const { return loop_; }
  void set_loop(bool on) { loop_ = on; }
  bool ignore_pause() const { return ignore_pause_; }
  void set_ignore_pause(bool on) { ignore_pause_ = on; }
  bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool on) { play_on_awake_ = on; }

  // Starts the clip from its beginning (stopping this source's sound first). Nothing happens
  // without a clip or while the component is not active and enabled.
  void play();
  void stop();
  bool is_playing() const;

  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  AudioBackend* backend();
  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool ignore_pause_ = false;
  bool play_on_awake_ = false;
  Handle<RenderSystem> system_;
  VoiceId voice_ = 0;
};

}  // namespace platform
