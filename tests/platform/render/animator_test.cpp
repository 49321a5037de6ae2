/*
 * Drives an Animator through its state table, its bool parameters, timed states and sprite frame
 * cycling. Parameter changes and play() take effect at once, while state time, the finished event
 * and the frames advance with f.step(). A state table or frame list is put in place before the
 * object is activated, because enabling is what enters the first state.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "platform/loop/scene_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

// The members are initialised in this order and each one uses the one before it, so f has to stay
// first.
struct AnimatorTest : testing::Test {
  SceneFixture f;
  GameObject& panel = f.scene.create_object("GullePanel");
  Animator& anim = panel.add_component<Animator>();

  void SetUp() override {
    // Durations match the states by index: 0 marks a lasting state, and "Notification In" ends
    // after 0.5 seconds. A transition names a parameter and a target but no source state. The
    // animator was already enabled when it was added, hence the switch off and on below.
    anim.set_states({"Hidden", "Shown", "Notification In"}, {"show -> Shown", "!show -> Hidden"},
                    {0, 0, 0.5f});
    // Enabling enters the first state.
    panel.set_active(false);
    panel.set_active(true);
  }
};

TEST_F(AnimatorTest, BoolParametersDriveTransitions) {
  EXPECT_EQ(anim.current_state(), "Hidden");
  EXPECT_FALSE(anim.get_bool("show"));  // never set reads false

  // The panel toggle: set "show" to the opposite of its current value.
  anim.set_bool("show", !anim.get_bool("show"));
  EXPECT_TRUE(anim.get_bool("show"));
  EXPECT_EQ(anim.current_state(), "Shown");
  anim.set_bool("show", !anim.get_bool("show"));
  EXPECT_EQ(anim.current_state(), "Hidden");

  // Setting the value it already has changes nothing.
  anim.play("Notification In");
  // "show" is already false here. If an unchanged value still ran the transitions, "!show ->
  // Hidden" would pull the animator out of the state just played.
  anim.set_bool("show", false);
  EXPECT_EQ(anim.current_state(), "Notification In");

  // Parameters without transitions are kept too.
  anim.set_bool("other", true);
  EXPECT_TRUE(anim.get_bool("other"));
  EXPECT_FALSE(anim.get_bool("unknown"));
}

TEST_F(AnimatorTest, PlayRestartsAStateAndRefusesUnknownOnes) {
  ASSERT_TRUE(anim.play("Notification In"));
  f.step(3, 0.1f);
  EXPECT_NEAR(anim.state_time(), 0.3f, 1e-5f);
  // Playing the state that is already current is not ignored: its time goes from 0.3 back to 0.
  ASSERT_TRUE(anim.play("Notification In"));
  EXPECT_EQ(anim.state_time(), 0);

  ConsoleCapture log;
  // A refused name leaves the current state alone and is named in the log, which the capture makes
  // readable.
  EXPECT_FALSE(anim.play("Tooltip In"));
  EXPECT_EQ(anim.current_state(), "Notification In");
  EXPECT_TRUE(log.contains_part("Tooltip In"));
}

TEST_F(AnimatorTest, TimedStateRaisesFinishedOnce) {
  std::vector<std::string> ended;
  anim.finished().add_listener([&](const HandlerArg& a) { ended.push_back(a.s); });
  anim.play("Notification In");
  // Four steps reach 0.4 seconds and two more reach 0.6, on either side of the 0.5 duration, so
  // rounding at exactly 0.5 cannot decide the result.
  f.step(4, 0.1f);
  EXPECT_TRUE(ended.empty());
  f.step(2, 0.1f);
  EXPECT_EQ(ended, (std::vector<std::string>{"Notification In"}));
  f.step(10, 0.1f);
  EXPECT_EQ(ended.size(), 1u);
  anim.play("Shown");  // lasting states never finish
  f.step(10, 0.1f);
  EXPECT_EQ(ended.size(), 1u);
}

// With no table there is no first state to enter, so the current state is empty until play() is
// called, and no name counts as unknown.
TEST(Animator, WithoutAStateTableAnyStatePlays) {
  SceneFixture f;
  Animator& a = f.scene.create_object("Tooltip").add_component<Animator>();
  EXPECT_EQ(a.current_state(), "");
  EXPECT_TRUE(a.play("Tooltip In"));
  EXPECT_TRUE(a.is_in_state("Tooltip In"));
}

TEST(Animator, BadTransitionsAreReportedAndSkipped) {
  SceneFixture f;
  ConsoleCapture log;
  GameObject& o = f.scene.create_object("P");
  o.set_active(false);
  Animator& a = o.add_component<Animator>();
  // The first three each give a warning: C is not a state, "garbage" has no arrow and " -> A" has
  // no parameter. "y->B" shows that the spaces around the arrow are optional, and that bad entries
  // do not stop the good one after them.
  a.set_states({"A", "B"}, {"x -> C", "garbage", " -> A", "y->B"});
  o.set_active(true);
  EXPECT_EQ(log.count(LogLevel::Warning), 3u);
  a.set_bool("y", true);
  EXPECT_EQ(a.current_state(), "B");
}

TEST(Animator, CyclesSpriteFrames) {
  SceneFixture f;
  GameObject& fire = f.scene.create_object("YanmaAnim");
  fire.set_active(false);
  SpriteRenderer& r = fire.add_component<SpriteRenderer>();
  Animator& a = fire.add_component<Animator>();
  // No setter for frames: they come from the scene file. Use a Fields stand-in.
  struct FramesOnly : Fields {
    // Writes to v just for the matching name, so the other fields that describe() offers keep
    // their values.
    void strings(std::string_view name, std::vector<std::string>& v) override {
      if (name == "frames") v = {"fx/fire0.png", "fx/fire1.png", "fx/fire2.png"};
    }
    void number(std::string_view name, float& v) override {
      if (name == "frameRate") v = 5;
    }
  } fields;
  a.describe(fields);
  fire.set_active(true);

  std::vector<std::string> shown;
  // At 5 frames a second a frame lasts 0.2 seconds, or two steps. The sprite is read after the
  // step, so frame 0 is seen once at 0.1, frame 1 at 0.2 and 0.3, frame 2 at 0.4 and 0.5, and the
  // cycle wraps to frame 0 at 0.6.
  for (int i = 0; i < 8; ++i) {
    f.step(1, 0.1f);
    shown.push_back(r.sprite());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"fx/fire0.png", "fx/fire1.png", "fx/fire1.png",
                                             "fx/fire2.png", "fx/fire2.png", "fx/fire0.png",
                                             "fx/fire0.png", "fx/fire1.png"}));
}

}  // namespace
}  // namespace platform
