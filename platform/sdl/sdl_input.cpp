/*
 * Routes SDL events by type into calls on Input, converting positions and key codes on the way.
 * Mouse positions are scaled by the sizes last given to set_geometry(), finger positions by the
 * output size alone, so those sizes must be current before handle() runs; until they are set, both
 * count as 1 by 1. The list of fingers now down is the other state kept between events: it ties
 * the down, motion and up events of one finger to the same touch id.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

namespace platform {

// Sizes below 1 are raised to 1, so to_screen() never divides by zero, even for a window reported
// as 0 wide.
void SdlInputMapper::set_geometry(int window_w, int window_h, int output_w, int output_h) {
  window_w_ = static_cast<float>(std::max(1, window_w));
  window_h_ = static_cast<float>(std::max(1, window_h));
  output_w_ = static_cast<float>(std::max(1, output_w));
  output_h_ = static_cast<float>(std::max(1, output_h));
}

// With an 800x600 window and 1600x1200 output, pointer (0, 0) gives sx = 0.5 * 1600 / 800 = 1 and
// sy = 1, so the result is (1, 1199).
Vec2 SdlInputMapper::to_screen(float x, float y) const {
  // The centre of the pixel under the pointer, with y measured from the bottom.
  float sx = (x + 0.5f) * output_w_ / window_w_;
  float sy = (y + 0.5f) * output_h_ / window_h_;
  return {sx, output_h_ - sy};
}

Key SdlInputMapper::map_key(SDL_Keycode code) {
  // Works by offset, so the letters in Key must stay consecutive and in order from A, as must the
  // digits from Num0 below.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_F11: return Key::F11;
    default: return Key::None;
  }
}

// Without `create`, an unknown finger gives -1 and the list is left alone.
int SdlInputMapper::touch_id(SDL_FingerID finger, bool create) {
  for (const Finger& f : fingers_)
    if (f.finger == finger) return f.id;
  if (!create) return -1;
  // Takes the lowest id not in use: with 0 and 2 held, the next finger gets 1.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({finger, id});
  return id;
}

void SdlInputMapper::drop_touch(SDL_FingerID finger) {
  std::erase_if(fingers_, [&](const Finger& f) { return f.finger == finger; });
}

bool SdlInputMapper::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT: return true;
    case SDL_MOUSEMOTION:
      input.set_pointer_position(to_screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The position is set before the press or release, so the button acts where this event
      // happened, even if no motion event came first. Other buttons still move the pointer.
      input.set_pointer_position(to_screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      PointerButton b;
      if (e.button.button == SDL_BUTTON_LEFT) b = PointerButton::Left;
      else if (e.button.button == SDL_BUTTON_RIGHT) b = PointerButton::Right;
      else if (e.button.button == SDL_BUTTON_MIDDLE) b = PointerButton::Middle;
      else break;
      if (e.type == SDL_MOUSEBUTTONDOWN) input.press(b);
      else input.release(b);
      break;
    }
    case SDL_MOUSEWHEEL: {
      float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
      // SDL negates the amounts when the system's scrolling is flipped; negating again gives one
      // sign convention for both settings.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      input.add_wheel({dx, dy});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window.
      Vec2 p{e.tfinger.x * output_w_, output_h_ - e.tfinger.y * output_h_};
      if (e.type == SDL_FINGERDOWN) {
        input.set_touch(touch_id(e.tfinger.fingerId, true), p, Touch::Phase::Began);
      } else if (e.type == SDL_FINGERMOTION) {
        // Motion of a finger with no recorded touch is ignored rather than starting one.
        int id = touch_id(e.tfinger.fingerId, false);
        if (id >= 0) input.set_touch(id, p, Touch::Phase::Moved);
      } else {
        // The id must be looked up before drop_touch() frees it, or the Ended phase would never be
        // reported.
        int id = touch_id(e.tfinger.fingerId, false);
        if (id >= 0) input.set_touch(id, p, Touch::Phase::Ended);
        drop_touch(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k = map_key(e.key.keysym.sym);
      if (k == Key::None) break;
      if (e.type == SDL_KEYDOWN) {
        // Key repeat presses again only for keys that edit text.
        if (!e.key.repeat || k == Key::Backspace || k == Key::Delete || k == Key::Left || k == Key::Right)
          input.press_key(k);
      } else {
        input.release_key(k);
      }
      break;
    }
    case SDL_TEXTINPUT: input.add_text(e.text.text); break;
    default: break;
  }
  // Only SDL_QUIT returns true; event types without a case change nothing.
  return false;
}

}  // namespace platform
