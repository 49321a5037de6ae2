/*
 * Plays clips on a fixed set of mixer channels and hands out voice numbers instead of channel
 * numbers. play() gets the clip from chunk(), lets the mixer pick a free channel and notes the
 * voice in channels_; the other calls map a voice back through channel_of(). A sound that ends by
 * itself leaves its entry in place until the channel is used again, so an entry alone does not
 * mean that something is heard.
 */
#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/device/console.h"

namespace platform {
namespace {

constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; values outside are clamped first.
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::open(const std::string& assets_dir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    console::info(std::string("audio: no audio device (") + SDL_GetError() + "), sounds are off");
    return std::make_unique<NullAudioBackend>();
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    console::info(std::string("audio: no audio device (") + Mix_GetError() + "), sounds are off");
    // Balances the SDL_InitSubSystem above, as no MixerAudioBackend will exist to do it in its
    // destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudioBackend>();
  }
  // The mixer starts with 8 channels. The count must match the size of channels_, which is indexed
  // by channel number.
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<AudioBackend>(new MixerAudioBackend(assets_dir));
}

MixerAudioBackend::MixerAudioBackend(std::string assets_dir)
    : assets_dir_(std::move(assets_dir)), channels_(kChannels) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback stops before the clips it reads are freed, and the clips go before the mixer closes.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(std::string_view clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  std::string key(clip);
  Mix_Chunk* c = nullptr;
  // Clip paths never leave the assets folder.
  if (!key.empty() && key.front() != '/' && key.find("..") == std::string::npos) {
    c = Mix_LoadWAV((assets_dir_ + "/" + key).c_str());
    if (!c) console::warning("audio: cannot load \"" + key + "\": " + Mix_GetError());
  } else {
    console::warning("audio: refused clip path \"" + key + "\"");
  }
  // A null is stored after a refusal or a failed load, so later plays of the clip neither touch
  // the disk nor repeat the warning.
  chunks_.emplace(std::move(key), std::unique_ptr<Mix_Chunk, ChunkDeleter>(c));
  return c;
}

VoiceId MixerAudioBackend::play(std::string_view clip, float volume, bool loop, bool ignore_pause) {
  Mix_Chunk* c = chunk(clip);
  if (!c) return 0;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(channels_.size())) return 0;  // every channel is busy
  // A channel keeps the volume of its previous sound, so it is set for every new one.
  Mix_Volume(ch, mixer_volume(volume));
  VoiceId id = next_voice_++;
  // 0 means "no voice", so the counter skips it when it wraps.
  if (next_voice_ == 0) next_voice_ = 1;
  // Overwrites the voice of the sound that ended here, whose number then finds no channel.
  channels_[static_cast<size_t>(ch)] = {id, ignore_pause};
  // A sound started during a pause is held at its beginning until paused_changed(false) resumes
  // it.
  if (paused() && !ignore_pause) Mix_Pause(ch);
  return id;
}

int MixerAudioBackend::channel_of(VoiceId voice) const {
  // Unused entries hold voice 0, so without this test 0 would match one of them.
  if (voice == 0) return -1;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

void MixerAudioBackend::stop(VoiceId voice) {
  int ch = channel_of(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channels_[static_cast<size_t>(ch)] = {};
}

void MixerAudioBackend::set_volume(VoiceId voice, float volume) {
  int ch = channel_of(voice);
  if (ch >= 0) Mix_Volume(ch, mixer_volume(volume));
}

bool MixerAudioBackend::is_playing(VoiceId voice) const {
  int ch = channel_of(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;  // a paused channel still counts as playing
}

void MixerAudioBackend::paused_changed(bool on) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].voice == 0 || channels_[i].ignore_pause) continue;
    if (on) Mix_Pause(static_cast<int>(i));
    else Mix_Resume(static_cast<int>(i));
  }
}

}  // namespace platform
