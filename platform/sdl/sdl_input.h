#pragma once
// Turns SDL events into the platform's per-frame input state: mouse position and buttons, wheel,
// touches, keys and typed text. Window coordinates (y down) become screen pixels (y up) of the
// renderer's output, which differs from the window's size on high-density displays.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/ui/input.h"

namespace platform {

class SdlInputMapper {
 public:
  // Window size in window coordinates and the renderer's output size in pixels.
  void set_geometry(int window_w, int window_h, int output_w, int output_h);

  // Feeds one event into `input`. Returns true for events that ask the application to quit.
  bool handle(const SDL_Event& event, Input& input);

  // The platform key for an SDL key code, or Key::None for keys the platform does not know.
  static Key map_key(SDL_Keycode code);

 private:
  Vec2 to_screen(float window_x, float window_y) const;
  int touch_id(SDL_FingerID finger, bool create);
  void drop_touch(SDL_FingerID finger);

  float window_w_ = 1, window_h_ = 1, output_w_ = 1, output_h_ = 1;
  // Fingers get small ids in the order they touch; an id is free again once its finger lifts.
  struct Finger {
    SDL_FingerID finger;
    int id;
  };
  std::vector<Finger> fingers_;
};

}  // namespace platform
