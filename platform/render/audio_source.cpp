/*
 * Plays a clip as one voice at a time on the scene's audio backend, which is looked up on first
 * use and then reached through a handle. A clip that ends by itself leaves its voice id set, so
 * is_playing() has to ask the backend.
 */
#include "platform/render/audio_source.h"

#include <algorithm>

#include "platform/render/render_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

// A copy has its own sound: it does not take over the voice of the original.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      clip_(o.clip_),
      volume_(o.volume_),
      loop_(o.loop_),
      ignore_pause_(o.ignore_pause_),
      play_on_awake_(o.play_on_awake_),
      system_(o.system_) {}

AudioBackend* AudioSource::backend() {
  if (!system_) system_ = &RenderSystem::of(scene());
  return &system_->audio();
}

void AudioSource::set_clip(std::string_view path) {
  if (path == clip_) return;
  stop();
  clip_.assign(path.data(), path.size());
}

void AudioSource::set_volume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // Every comparison with NaN is false, so clamp would let it through to the backend.
  if (v != v) volume_ = 0;  // NaN
  if (voice_) backend()->set_volume(voice_, volume_);
}

void AudioSource::play() {
  if (clip_.empty() || !is_active_and_enabled()) return;
  AudioBackend* b = backend();
  if (voice_) b->stop(voice_);
  voice_ = b->play(clip_, volume_, loop_, ignore_pause_);
}

void AudioSource::stop() {
  if (!voice_) return;
  // Uses the handle directly instead of backend(), so stopping never creates a RenderSystem.
  if (system_) system_->audio().stop(voice_);
  voice_ = 0;
}

bool AudioSource::is_playing() const {
  return voice_ && system_ && system_->audio().is_playing(voice_);
}

void AudioSource::describe(Fields& f) {
  f.asset("clip", clip_);
  f.number("volume", volume_);
  f.boolean("loop", loop_);
  f.boolean("ignorePause", ignore_pause_);
  f.boolean("playOnAwake", play_on_awake_);
}

void AudioSource::on_enable() {
  // describe() exposes the field without set_volume()'s clamp, so the range is restored before
  // play() uses it.
  volume_ = std::clamp(volume_, 0.0f, 1.0f);
  if (play_on_awake_) play();
}

void AudioSource::on_disable() { stop(); }

}  // namespace platform
