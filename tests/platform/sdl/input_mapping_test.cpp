// SDL events turned into the platform's per-frame input state.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/sdl_input.h"

namespace platform {
namespace {

// Feeds hand-built SDL events to the mapper and checks the input state they produce. The helpers
// zero an event and fill in the fields a test needs, so no window or real device is involved.
// Events passed to handle() gather in an Input, and begin_frame() must run before they are read as
// that frame's state. Positions depend on the geometry, so set_geometry() comes before pointer or
// finger events.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The repeat flag marks a key-down that comes from holding the key rather than from a new press.
SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInputMapping, KeysMapToPlatformKeys) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  const Case cases[] = {{SDLK_a, Key::A},          {SDLK_w, Key::W},          {SDLK_z, Key::Z},
                        {SDLK_0, Key::Num0},       {SDLK_9, Key::Num9},       {SDLK_ESCAPE, Key::Escape},
                        {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKSPACE, Key::Backspace},
                        {SDLK_TAB, Key::Tab},      {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
                        {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},    {SDLK_F11, Key::F11},
                        {SDLK_F1, Key::None},      {SDLK_KP_1, Key::None}};
  // Two SDL keys may share one platform key, as both enter keys do, and keys without a counterpart
  // give None. The SDL key name is printed on failure to identify the row.
  for (const Case& c : cases) EXPECT_EQ(SdlInputMapper::map_key(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlInputMapping, PointerIsFlippedAndScaledToOutputPixels) {
  SdlInputMapper m;
  m.set_geometry(800, 450, 1600, 900);  // a high-density display: two pixels per window unit
  Input in;
  // handle() returns true for a quit event, as the last check of the wheel test shows, and false
  // for an ordinary one like this.
  EXPECT_FALSE(m.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), in));
  in.begin_frame();
  EXPECT_TRUE(in.button_down(PointerButton::Left));
  // The result is the centre of the window unit, scaled by two: x is 0.5 * 2 = 1, and y is 900 -
  // 0.5 * 2 = 899 after the flip.
  EXPECT_FLOAT_EQ(in.pointer_position().x, 1.0f);
  EXPECT_FLOAT_EQ(in.pointer_position().y, 899.0f);  // top-left corner of the window

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 400;
  move.motion.y = 449;
  m.handle(move, in);
  m.handle(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 449), in);
  m.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 449), in);
  m.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 400, 449), in);  // ignored
  in.begin_frame();
  EXPECT_TRUE(in.button_up(PointerButton::Left));
  EXPECT_TRUE(in.button_down(PointerButton::Right));
  // Same rule at the bottom row: 400.5 * 2 = 801 and 900 - 449.5 * 2 = 1.
  EXPECT_FLOAT_EQ(in.pointer_position().x, 801.0f);
  EXPECT_FLOAT_EQ(in.pointer_position().y, 1.0f);
}

TEST(SdlInputMapping, WheelTextKeysAndQuit) {
  SdlInputMapper m;
  m.set_geometry(100, 100, 100, 100);
  Input in;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  // A flipped wheel reports its amount with the opposite sign, so 1.5 has to arrive as -1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  m.handle(wheel, in);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text is two letters but four bytes in UTF-8, which fits the event's fixed buffer with its
  // terminator.
  std::strcpy(text.text.text, "ğü");
  m.handle(text, in);
  m.handle(key(SDL_KEYDOWN, SDLK_w), in);
  m.handle(key(SDL_KEYDOWN, SDLK_w, /*repeat=*/true), in);
  m.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE), in);
  m.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE, /*repeat=*/true), in);  // held: deletes again
  in.begin_frame();
  EXPECT_FLOAT_EQ(in.wheel().y, -1.5f);
  EXPECT_EQ(in.text(), "ğü");
  EXPECT_TRUE(in.key_down(Key::W));
  // The first press and its repeat both count, so one frame can carry several deletions.
  EXPECT_EQ(in.backspaces(), 2);

  m.handle(key(SDL_KEYUP, SDLK_w), in);
  in.begin_frame();
  EXPECT_TRUE(in.key_up(Key::W));
  EXPECT_FALSE(in.key_held(Key::W));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(m.handle(quit, in));
}

TEST(SdlInputMapping, FingersBecomeTouchesWithSmallReusedIds) {
  SdlInputMapper m;
  m.set_geometry(200, 100, 200, 100);
  Input in;
  // SDL finger ids are arbitrary and positions are fractions of the window with y down. So 0.25 *
  // 200 gives x = 50, and y = 0 becomes 100, the top edge.
  m.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.0f), in);
  m.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), in);
  in.begin_frame();
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[0].id, 0);
  EXPECT_FLOAT_EQ(in.touches()[0].position.x, 50);
  EXPECT_FLOAT_EQ(in.touches()[0].position.y, 100);
  EXPECT_EQ(in.touches()[1].id, 1);

  m.handle(finger(SDL_FINGERUP, 9001, 0.25f, 0.0f), in);
  m.handle(finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f), in);  // a finger never seen: ignored
  // This frame lies between the lift and the next touch, so the end of the old touch and the start
  // of the new one do not share a frame.
  in.begin_frame();
  m.handle(finger(SDL_FINGERDOWN, 555, 0.9f, 0.9f), in);      // takes the freed id 0
  in.begin_frame();
  bool found = false;
  // Finger 77 is still down and holds id 1. The touch is looked up by id because its place in the
  // list is not part of what is tested.
  for (const Touch& t : in.touches()) {
    if (t.id == 0) {
      found = true;
      EXPECT_EQ(t.phase, Touch::Phase::Began);
      EXPECT_FLOAT_EQ(t.position.x, 180);
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace platform
