#pragma once
// The frame loop: owns Time and steps one frame in a fixed order of stages:
//   Input, NetworkReceive, Physics, Update (start() of new components first, then update()),
//   Routines (timed routines, delayed calls), LateUpdate, NetworkSend, Render,
// and finally frees what was destroyed during the frame. Subsystems add their work to a stage with
// add_stage(); several hooks of one stage run in the order they were added, after the scene's own
// work of that stage.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/time.h"
#include "platform/loop/wall_clock.h"

namespace platform {

class Scene;

enum class Stage { Input, NetworkReceive, Physics, Update, Routines, LateUpdate, NetworkSend, Render };
inline constexpr int kStageCount = 8;

using StageHookId = uint32_t;

class FrameLoop {
 public:
  // `clock` gives the wall-clock time that the scene exposes; both must outlive the loop.
  FrameLoop(Scene& scene, const WallClock& clock);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  StageHookId add_stage(Stage stage, std::function<void()> fn);
  StageHookId set_stage(Stage stage, std::function<void()> fn) { return add_stage(stage, std::move(fn)); }
  void remove_stage(StageHookId id);

  // One frame of `dt` seconds (unscaled; negative counts as 0).
  void step(float dt);

  // Real time: steps one frame with the time passed since the previous call (at most
  // max_delta_time), for a front end that drives its own loop. Returns the step taken.
  float step_realtime();
  // Steps frames in real time at the target rate until quit is requested.
  void run(float target_fps = 60);
  void request_quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void set_time_scale(float s) { time_.time_scale = s < 0 ? 0 : s; }
  float max_delta_time = 0.25f;
  Scene& scene() { return scene_; }

 private:
  struct Hook {
    StageHookId id;
    std::function<void()> fn;
    bool removed = false;
  };
  void run_stage(Stage s);

  Scene& scene_;
  Time time_;
  std::vector<std::unique_ptr<Hook>> hooks_[kStageCount];  // stable while a hook runs
  StageHookId next_hook_ = 1;
  bool quit_ = false;
  bool hooks_dirty_ = false;
  bool has_last_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace platform
