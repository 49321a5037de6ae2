#pragma once
// Input state for one frame: pointer, touches, wheel, keys and typed text.
//
// A front end (or a test) feeds events at any time between frames; begin_frame(), called once at the
// start of the frame's input stage, turns what was fed since the last call into this frame's state.
// So a press and a release fed in the same gap both show in one frame (down and up, not held).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace platform {

enum class Key : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,  // main keyboard row, not keypad
  Escape, Return, Backspace, Tab, Space, Delete,
  Left, Right, Up, Down,
  Home, End, Shift, Control, F11,
  Count
};

enum class PointerButton : uint8_t { Left, Right, Middle, Count };

struct Touch {
  enum class Phase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };
  int id = 0;
  Vec2 position;
  Phase phase = Phase::Began;
};

// Screen coordinates: pixels, origin at the bottom-left corner of the screen, y grows upwards (the
// same axes as the world and the UI canvases; a front end with y-down window coordinates flips y).
class Input {
 public:
  // Feeding (front end or tests).
  void set_pointer_position(Vec2 p) { pointer_ = p; }
  void press(PointerButton b);
  void release(PointerButton b);
  void add_wheel(Vec2 delta) { pending_wheel_ = pending_wheel_ + delta; }
  void press_key(Key k);
  void release_key(Key k);
  void add_text(std::string_view utf8) { pending_text_ += utf8; }
  // Begins, moves or ends a touch; ended touches show for one frame and are then dropped.
  void set_touch(int id, Vec2 position, Touch::Phase phase);

  // Called once per frame at the input stage, before anything reads the state. The event system
  // calls it in its update when nothing did earlier in the frame.
  void begin_frame();
  // Counts begin_frame calls.
  uint64_t frame_serial() const { return serial_; }

  // Reading.
  Vec2 pointer_position() const { return frame_pointer_; }
  // Pointer movement since the previous frame.
  Vec2 pointer_delta() const { return pointer_delta_; }
  bool button_down(PointerButton b = PointerButton::Left) const { return bit(down_, b); }
  bool button_held(PointerButton b = PointerButton::Left) const { return bit(held_, b); }
  bool button_up(PointerButton b = PointerButton::Left) const { return bit(up_, b); }
  Vec2 wheel() const { return wheel_; }
  bool key_down(Key k) const { return keys_down_[index(k)]; }
  bool key_held(Key k) const { return keys_held_[index(k)]; }
  bool key_up(Key k) const { return keys_up_[index(k)]; }
  // UTF-8 text typed this frame (what a text field appends).
  const std::string& text() const { return text_; }
  // Backspace presses this frame, counted so that two presses between frames delete two characters.
  int backspaces() const { return backspaces_; }
  const std::vector<Touch>& touches() const { return touches_; }

  static Key key_for_letter(char c);  // 'a'..'z' / 'A'..'Z' -> Key::A.., else None
  static Key key_for_digit(int d);    // 0..9 -> Key::Num0.., else None

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static size_t index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }
  static bool bit(uint8_t mask, PointerButton b) { return (mask >> static_cast<int>(b)) & 1u; }

  Vec2 pointer_, frame_pointer_, pointer_delta_;
  uint8_t raw_held_ = 0, pending_down_ = 0, pending_up_ = 0;
  uint8_t held_ = 0, down_ = 0, up_ = 0;
  Vec2 pending_wheel_, wheel_;
  std::array<bool, kKeys> raw_keys_{}, pending_keys_down_{}, pending_keys_up_{};
  std::array<bool, kKeys> keys_held_{}, keys_down_{}, keys_up_{};
  std::string pending_text_, text_;
  int pending_backspaces_ = 0, backspaces_ = 0;
  std::vector<Touch> pending_touches_, touches_;
  uint64_t serial_ = 0;
};

}  // namespace platform
