/*
 * Records each request to play a sound in a growing list and plays nothing. Records are appended
 * and not removed, so an id is its position plus one and lookups need no search.
 */
#include "platform/render/audio.h"

#include <algorithm>

namespace platform {

VoiceId NullAudioBackend::play(std::string_view clip, float volume, bool loop, bool ignore_pause) {
  Voice v;
  v.id = static_cast<VoiceId>(voices_.size() + 1);
  v.clip = clip;
  v.volume = volume;
  v.loop = loop;
  v.ignore_pause = ignore_pause;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
  // With three voices, id 3 gives index 2, while 0 and 4 give nullptr, which callers ignore. The
  // pointer holds only until the next play(), which may reallocate the vector.
  return id >= 1 && id <= voices_.size() ? &voices_[id - 1] : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
  return id >= 1 && id <= voices_.size() ? &voices_[id - 1] : nullptr;
}

void NullAudioBackend::stop(VoiceId id) {
  if (Voice* v = find(id)) v->playing = false;
}

void NullAudioBackend::set_volume(VoiceId id, float volume) {
  if (Voice* v = find(id)) v->volume = volume;
}

bool NullAudioBackend::is_playing(VoiceId id) const {
  const Voice* v = voice(id);
  return v && v->playing;
}

bool NullAudioBackend::audible(VoiceId id) const {
  const Voice* v = voice(id);
  return v && v->playing && (v->ignore_pause || !paused());
}

}  // namespace platform
