/*
 * Collects input events into raw and pending state, which begin_frame() turns into a snapshot that
 * readers see unchanged until the next call. Raw state (held buttons and keys) carries over
 * between frames, while pending edges, wheel, text and backspaces are cleared once taken. Live
 * touches carry over too.
 */
#include "platform/ui/input.h"

namespace platform {

void Input::press(PointerButton b) {
  // One bit per button: Middle is 2, so its mask is 1 << 2 = 4.
  const uint8_t m = static_cast<uint8_t>(1u << static_cast<int>(b));
  raw_held_ |= m;
  pending_down_ |= m;
}

void Input::release(PointerButton b) {
  const uint8_t m = static_cast<uint8_t>(1u << static_cast<int>(b));
  raw_held_ &= static_cast<uint8_t>(~m);
  pending_up_ |= m;
}

void Input::press_key(Key k) {
  // index() maps out-of-range keys to slot 0, which belongs to None, so rejecting both keeps that
  // slot false.
  if (k == Key::None || index(k) == 0) return;
  raw_keys_[index(k)] = true;
  pending_keys_down_[index(k)] = true;
  if (k == Key::Backspace) ++pending_backspaces_;
}

void Input::release_key(Key k) {
  if (k == Key::None || index(k) == 0) return;
  raw_keys_[index(k)] = false;
  pending_keys_up_[index(k)] = true;
}

void Input::set_touch(int id, Vec2 position, Touch::Phase phase) {
  for (Touch& t : pending_touches_) {
    if (t.id == id) {
      t.position = position;
      // A touch that began and ended between two frames still shows as ended.
      if (t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Cancelled) t.phase = phase;
      return;
    }
  }
  pending_touches_.push_back({id, position, phase});
}

void Input::begin_frame() {
  ++serial_;
  // The delta needs the old frame position, so it comes before the overwrite: from x = 10 to 14
  // gives 4.
  pointer_delta_ = pointer_ - frame_pointer_;
  frame_pointer_ = pointer_;

  down_ = pending_down_;
  up_ = pending_up_;
  // A button pressed and released between two frames is down and up but not held.
  held_ = raw_held_;
  pending_down_ = pending_up_ = 0;

  wheel_ = pending_wheel_;
  pending_wheel_ = {};

  keys_held_ = raw_keys_;
  keys_down_ = pending_keys_down_;
  keys_up_ = pending_keys_up_;
  pending_keys_down_.fill(false);
  pending_keys_up_.fill(false);

  text_.swap(pending_text_);
  pending_text_.clear();
  backspaces_ = pending_backspaces_;
  pending_backspaces_ = 0;

  // Copied before the compaction below, so ended touches still show this frame.
  touches_ = pending_touches_;
  // Keep live touches for the next frame as stationary; drop the ended ones.
  size_t n = 0;
  // Compacts in place: n never passes the element being read, so no unread touch is overwritten.
  for (const Touch& t : pending_touches_) {
    if (t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Cancelled) continue;
    Touch kept = t;
    kept.phase = Touch::Phase::Stationary;
    pending_touches_[n++] = kept;
  }
  pending_touches_.resize(n);
}

Key Input::key_for_letter(char c) {
  // Relies on the letter keys being contiguous in Key: 'c' gives A + 2, which is C.
  if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
  return Key::None;
}

Key Input::key_for_digit(int d) {
  if (d < 0 || d > 9) return Key::None;
  return static_cast<Key>(static_cast<int>(Key::Num0) + d);
}

}  // namespace platform
