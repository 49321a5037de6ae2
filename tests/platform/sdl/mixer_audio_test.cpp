// The SDL2_mixer audio backend on SDL's dummy audio driver (no sound card needed), and the
// fallback when no audio device exists.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/console.h"
#include "platform/sdl/mixer_audio.h"

namespace platform {
namespace {

// Runs the mixer backend against SDL's dummy driver and checks voices, pausing and failed clips.
// The fixture picks the driver, starts SDL and opens the backend; the tests then work through the
// mixer pointer and ask SDL_mixer itself how many channels are paused. The fallback test stands
// outside the fixture, because the fixture insists on getting a mixer.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver hint has to be set before the backend opens audio, or SDL would choose a driver
    // by itself.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    backend_ = MixerAudioBackend::open(NAVAL_ASSETS_DIR);
    mixer_ = dynamic_cast<MixerAudioBackend*>(backend_.get());
    ASSERT_NE(mixer_, nullptr) << "the dummy driver should give a mixer";
  }
  void TearDown() override {
    // The backend must go before SDL_Quit(), while the library it uses is still up. Left to the
    // fixture's destructor, it would be released afterwards.
    backend_.reset();
    SDL_Quit();
  }
  std::unique_ptr<AudioBackend> backend_;
  // Points into the object owned by backend_, so it must not be used after the reset in
  // TearDown().
  MixerAudioBackend* mixer_ = nullptr;
};

TEST_F(MixerAudioTest, PlaysStopsAndCachesClips) {
  VoiceId a = mixer_->play("sounds/cannon_shot.wav", 0.5f, /*loop=*/true, false);
  VoiceId b = mixer_->play("sounds/cannon_shot.wav", 1.0f, false, false);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  // Both voices play the same file, so one loaded clip serves them.
  EXPECT_EQ(mixer_->loaded_clips(), 1u);
  EXPECT_TRUE(mixer_->is_playing(a));
  mixer_->set_volume(a, 2.0f);  // clamped, no failure
  mixer_->stop(a);
  EXPECT_FALSE(mixer_->is_playing(a));
  EXPECT_TRUE(mixer_->is_playing(b));
  mixer_->stop(a);  // twice: nothing happens
  EXPECT_FALSE(mixer_->is_playing(0));
}

TEST_F(MixerAudioTest, GlobalPauseHoldsVoicesWhichStillCountAsPlaying) {
  VoiceId music = mixer_->play("sounds/notice.wav", 1, /*loop=*/true, /*ignore_pause=*/true);
  VoiceId shot = mixer_->play("sounds/cannon_shot.wav", 1, true, false);
  mixer_->set_paused(true);
  // Channel -1 makes Mix_Paused() return the number of paused channels instead of the state of
  // one.
  EXPECT_TRUE(Mix_Paused(-1) >= 1);
  VoiceId later = mixer_->play("sounds/click.wav", 1, true, false);  // starts held
  EXPECT_TRUE(mixer_->is_playing(shot));
  EXPECT_TRUE(mixer_->is_playing(later));
  EXPECT_TRUE(mixer_->is_playing(music));
  EXPECT_EQ(Mix_Paused(-1), 2);  // shot and later; the voice that ignores the pause plays on
  mixer_->set_paused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(MixerAudioTest, BadClipsPlayNothing) {
  ConsoleCapture capture;
  EXPECT_EQ(mixer_->play("sounds/missing.wav", 1, false, false), 0u);
  EXPECT_EQ(mixer_->play("sounds/missing.wav", 1, false, false), 0u);
  EXPECT_EQ(mixer_->play("../../etc/passwd", 1, false, false), 0u);
  EXPECT_EQ(mixer_->play("/etc/passwd", 1, false, false), 0u);
  // Four calls name three different paths; the repeated one adds no second warning.
  EXPECT_EQ(capture.count(LogLevel::Warning), 3u);  // each bad clip reported once
}

TEST(MixerAudioFallback, NoAudioDeviceGivesTheNullBackendWithOneLine) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  ConsoleCapture capture;
  auto backend = MixerAudioBackend::open(NAVAL_ASSETS_DIR);
  // Opening still returns a usable backend here, so callers get an object rather than null.
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.contains_part("audio: no audio device"));
  backend.reset();
  SDL_Quit();
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
}

}  // namespace
}  // namespace platform
