// The input state: what a frame sees of the events fed before it.
#include <gtest/gtest.h>

#include "platform/ui/input.h"

namespace platform {
namespace {

// Events are collected as they arrive and become visible at begin_frame, so the order is feed,
// begin_frame, read. Down, up, text and wheel last for one frame, while held lasts until the
// release.
TEST(Input, EachFrameSeesWhatWasFedSinceTheLastOne) {
  Input in;
  in.set_pointer_position({10, 20});
  in.press(PointerButton::Left);
  in.press_key(Key::Num1);
  in.add_text("a");
  in.add_wheel({0, 1});
  in.begin_frame();
  EXPECT_TRUE(in.button_down());
  EXPECT_TRUE(in.button_held());
  EXPECT_FALSE(in.button_up());
  EXPECT_TRUE(in.key_down(Key::Num1));
  EXPECT_EQ(in.text(), "a");
  EXPECT_EQ(in.wheel(), (Vec2{0, 1}));
  // The pointer starts at the origin, so the first delta equals the whole position.
  EXPECT_EQ(in.pointer_delta(), (Vec2{10, 20}));

  in.set_pointer_position({15, 20});
  in.begin_frame();  // nothing new but a move: held stays, the rest is cleared
  EXPECT_FALSE(in.button_down());
  EXPECT_TRUE(in.button_held());
  EXPECT_FALSE(in.key_down(Key::Num1));
  EXPECT_TRUE(in.key_held(Key::Num1));
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.wheel(), (Vec2{0, 0}));
  EXPECT_EQ(in.pointer_delta(), (Vec2{5, 0}));

  in.release(PointerButton::Left);
  in.release_key(Key::Num1);
  in.begin_frame();
  EXPECT_TRUE(in.button_up());
  EXPECT_FALSE(in.button_held());
  EXPECT_TRUE(in.key_up(Key::Num1));

  // A tap between two frames: down and up in one frame, never held.
  in.press(PointerButton::Right);
  in.release(PointerButton::Right);
  in.press_key(Key::Backspace);
  in.release_key(Key::Backspace);
  // Backspaces are counted by press, so two presses within one frame delete two characters instead
  // of merging into one key_down.
  in.press_key(Key::Backspace);
  in.begin_frame();
  EXPECT_TRUE(in.button_down(PointerButton::Right));
  EXPECT_TRUE(in.button_up(PointerButton::Right));
  EXPECT_FALSE(in.button_held(PointerButton::Right));
  EXPECT_EQ(in.backspaces(), 2);
}

// A touch that gets no new event turns from Began to Stationary by itself. An ended touch stays in
// the list for one frame, so that readers can see the Ended phase, and is then dropped.
TEST(Input, TouchesEndAfterOneFrameAndKeyHelpersMapCharacters) {
  Input in;
  in.set_touch(1, {5, 5}, Touch::Phase::Began);
  in.begin_frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Began);
  in.begin_frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Stationary);
  in.set_touch(1, {6, 5}, Touch::Phase::Ended);
  in.begin_frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Ended);
  in.begin_frame();
  EXPECT_TRUE(in.touches().empty());

  EXPECT_EQ(Input::key_for_letter('w'), Key::W);
  EXPECT_EQ(Input::key_for_letter('D'), Key::D);
  // A digit is not a letter, and 10 is not a single digit, so both helpers answer with None
  // instead of some nearby key.
  EXPECT_EQ(Input::key_for_letter('1'), Key::None);
  EXPECT_EQ(Input::key_for_digit(9), Key::Num9);
  EXPECT_EQ(Input::key_for_digit(10), Key::None);
  in.press_key(Key::Count);  // out of range is ignored
  in.begin_frame();
  EXPECT_FALSE(in.key_down(Key::Count));
}

}  // namespace
}  // namespace platform
