#pragma once
// Drives a scene's frame loop with the SDL front end:
//   input stage   SDL events go into the scene's EventSystem input (which begins the input frame
//                 in its first update);
//   render stage  the world (RenderSystem::draw_world) and then every canvas (EventSystem::draw)
//                 are written into one draw list, which the front end draws and shows; in a
//                 window, a list that draws what the window already shows is not drawn again.
// The frame is cleared with the main camera's background colour. The runner also hands the front
// end's sprite sizes, text metrics and audio to the scene, keeps the screen size in step with the
// window, and applies the device's quit and screen-sleep wishes.
//
// Create the front end before the scene: the scene's audio backend must go before SDL shuts down.

#include <cstdint>

#include "platform/device/device.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/frame_pacer.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_memo.h"
#include "platform/scene/handle.h"
#include "platform/sdl/sdl_front_end.h"

namespace platform {

class EventSystem;
class Scene;

class SdlSceneRunner {
 public:
  // `device` (optional) is polled each frame for quit and screen sleep. With `audio` on, a
  // windowed front end plays through SDL2_mixer; headless runs stay silent.
  SdlSceneRunner(SdlFrontEnd& front_end, Scene& scene, FrameLoop& loop, Device* device = nullptr,
                 bool audio = true);
  ~SdlSceneRunner();
  SdlSceneRunner(const SdlSceneRunner&) = delete;
  SdlSceneRunner& operator=(const SdlSceneRunner&) = delete;

  // One frame: a fixed 1/60 s headless (as fast as it goes); in a window real time, held to
  // kWindowFps by measuring how soon frames come back (whatever the backend says about vsync).
  void step();
  // Frames until the window closes, something asks to quit, or `max_frames` frames (if >= 0).
  // Returns the number of frames stepped.
  int run(int max_frames = -1);
  bool done() const;

  int frames() const { return frames_; }
  // The draw list of the last frame (kept until the next render stage).
  const DrawList& last_frame() const { return list_; }
  static constexpr float kHeadlessStep = 1.0f / 60.0f;
  static constexpr double kWindowFps = 60;

 private:
  void input_stage();
  void render_stage();
  EventSystem* events();
  void sync_screen();

  SdlFrontEnd& fe_;
  Scene& scene_;
  FrameLoop& loop_;
  Device* device_;
  StageHookId input_hook_ = 0, render_hook_ = 0;
  Handle<EventSystem> events_;
  DrawList list_;
  FrameMemo shown_;  // windowed: the frame on screen
  Vec2 screen_;
  FramePacer pacer_{kWindowFps};
  int frames_ = 0;
  bool screen_sleep_ = true;
};

}  // namespace platform
