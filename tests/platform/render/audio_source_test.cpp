/*
 * Checks what an AudioSource asks of the audio backend when it plays, stops, changes volume, is
 * paused, disabled or copied. A NullAudioBackend stands behind the scene's RenderSystem and
 * records the voices started, so the tests read clip, volume and audibility from there and compare
 * them with what the source itself reports.
 */
#include "platform/render/audio_source.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/loop/scene_fixture.h"
#include "platform/render/render_system.h"

namespace platform {
namespace {

struct AudioTest : testing::Test {
  SceneFixture f;
  // This initialiser calls install(), which uses f, so f must be declared above it.
  NullAudioBackend& backend = install();
  GameObject& obj = f.scene.create_object("GemiGulleAtmaSesi");
  AudioSource& src = obj.add_component<AudioSource>();

  // The render system takes ownership, so the reference is taken before the move. Calling this
  // again does not rebind backend, which keeps naming the first one; use the returned reference
  // then.
  NullAudioBackend& install() {
    auto b = std::make_unique<NullAudioBackend>();
    NullAudioBackend& ref = *b;
    RenderSystem::of(f.scene).set_audio_backend(std::move(b));
    return ref;
  }
  // The voice started last, or 0 when nothing was started. Stopped voices stay in the list, so
  // this still finds a voice after its sound has ended.
  VoiceId last() const { return backend.voices().empty() ? 0 : backend.voices().back().id; }
};

TEST_F(AudioTest, PlayStopAndVolume) {
  src.set_clip("sounds/cannon.wav");
  src.set_volume(0.25f);
  src.play();
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, "sounds/cannon.wav");
  EXPECT_FLOAT_EQ(backend.voices()[0].volume, 0.25f);
  EXPECT_TRUE(src.is_playing());

  src.set_volume(0.6f);  // reaches the sound that plays
  EXPECT_FLOAT_EQ(backend.voice(last())->volume, 0.6f);

  src.play();  // starts over: the first sound stops
  ASSERT_EQ(backend.voices().size(), 2u);
  // Ids count up from 1 in starting order. Voice 1 keeps its entry, which is why the size is 2
  // while one sound plays.
  EXPECT_FALSE(backend.is_playing(1));
  EXPECT_TRUE(backend.is_playing(2));

  src.stop();
  EXPECT_FALSE(src.is_playing());
  EXPECT_FALSE(backend.is_playing(2));
}

TEST_F(AudioTest, VolumeIsClampedToZeroToOne) {
  struct {
    float in, out;
  } cases[] = {{0.5f, 0.5f}, {1.5f, 1}, {-0.2f, 0}, {0, 0}, {1, 1},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    src.set_volume(c.in);
    EXPECT_EQ(src.volume(), c.out) << c.in;
  }
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhileDisabled) {
  src.play();
  EXPECT_TRUE(backend.voices().empty());
  src.set_clip("sounds/cannon.wav");
  src.set_enabled(false);
  // The clip is set by now, so the disabled state alone is what holds this call back.
  src.play();
  EXPECT_TRUE(backend.voices().empty());
  src.set_enabled(true);
  src.play();
  EXPECT_TRUE(src.is_playing());
  // Disabling or deactivating stops the sound.
  obj.set_active(false);
  EXPECT_FALSE(backend.is_playing(last()));
  EXPECT_FALSE(src.is_playing());
}

TEST_F(AudioTest, GlobalPauseHoldsAllButSourcesThatIgnoreIt) {
  AudioSource& music = f.scene.create_object("Muzik").add_component<AudioSource>();
  music.set_clip("sounds/theme.ogg");
  music.set_loop(true);
  music.set_ignore_pause(true);
  src.set_clip("sounds/cannon.wav");

  // The pause is set before either source plays, so this also covers sounds started during a
  // pause: they get a voice, but it is not heard.
  RenderSystem::of(f.scene).audio().set_paused(true);
  music.play();
  VoiceId m = last();
  src.play();
  VoiceId c = last();
  EXPECT_TRUE(backend.audible(m));
  EXPECT_FALSE(backend.audible(c));
  EXPECT_TRUE(src.is_playing());  // held, not stopped
  EXPECT_TRUE(backend.voice(m)->loop);

  RenderSystem::of(f.scene).audio().set_paused(false);
  // The same voice id becomes audible, so the held sound carries on without another play().
  EXPECT_TRUE(backend.audible(c));
}

TEST_F(AudioTest, PauseSurvivesABackendChange) {
  RenderSystem::of(f.scene).audio().set_paused(true);
  // The new backend has never been told about the pause, so the setting must be carried over to
  // it.
  install();
  EXPECT_TRUE(RenderSystem::of(f.scene).audio().paused());
}

TEST_F(AudioTest, ACopyHasItsOwnSound) {
  src.set_clip("sounds/cannon.wav");
  src.play_on_awake();
  src.play();
  // The clip is copied but the running voice is not. If the copy shared the voice id, it would
  // report playing here, and destroying it below would silence the original.
  GameObject& copy = f.scene.instantiate(obj);
  AudioSource* other = copy.get_component<AudioSource>();
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->is_playing());
  EXPECT_EQ(other->clip(), "sounds/cannon.wav");
  f.scene.destroy(copy);
  EXPECT_TRUE(src.is_playing());
}

TEST(AudioSource, PlayOnAwake) {
  SceneFixture f;
  GameObject& o = f.scene.create_object("Ses");
  // The clip and the flag have to be in place before activation, since that is when the source
  // decides whether to start.
  o.set_active(false);
  AudioSource& s = o.add_component<AudioSource>();
  s.set_clip("sounds/bell.wav");
  s.set_play_on_awake(true);
  o.set_active(true);
  EXPECT_TRUE(s.is_playing());
}

}  // namespace
}  // namespace platform
