#include "platform/loop/frame_loop.h"

#include <algorithm>

#include "platform/loop/frame_pacer.h"
#include "platform/scene/scene.h"

namespace platform {

FrameLoop::FrameLoop(Scene& scene, const WallClock& clock) : scene_(scene) {
  scene_.set_time_source(&time_);
  scene_.set_clock(&clock);
}

FrameLoop::~FrameLoop() {
  // A hook's function may own what removes its own hook when destroyed (a world that owns a
  // runner): the hooks leave the lists before they are destroyed, so that removal finds none.
  std::vector<std::unique_ptr<Hook>> doomed;
  for (auto& list : hooks_) {
    for (auto& h : list) doomed.push_back(std::move(h));
    list.clear();
  }
  doomed.clear();
  scene_.set_time_source(nullptr);
  scene_.set_clock(nullptr);
}

StageHookId FrameLoop::add_stage(Stage stage, std::function<void()> fn) {
  StageHookId id = next_hook_++;
  hooks_[static_cast<int>(stage)].push_back(std::make_unique<Hook>(Hook{id, std::move(fn)}));
  return id;
}

void FrameLoop::remove_stage(StageHookId id) {
  for (auto& list : hooks_)
    for (auto& h : list)
      if (h->id == id) h->removed = true;  // dropped after the frame; the hook may be running
  hooks_dirty_ = true;
}

void FrameLoop::run_stage(Stage s) {
  auto& list = hooks_[static_cast<int>(s)];
  // Index loop: a hook may add hooks (they run from the next frame on).
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Hook& h = *list[i];
    if (!h.removed && h.fn) h.fn();
  }
}

void FrameLoop::step(float dt) {
  if (!(dt > 0)) dt = 0;
  time_.unscaled_delta_time = dt;
  time_.delta_time = dt * time_.time_scale;
  time_.unscaled_time += dt;
  time_.time += time_.delta_time;
  ++time_.frame_count;

  run_stage(Stage::Input);
  run_stage(Stage::NetworkReceive);
  run_stage(Stage::Physics);
  scene_.run_starts();
  scene_.run_updates();
  run_stage(Stage::Update);
  scene_.run_timers();
  run_stage(Stage::Routines);
  scene_.run_late_updates();
  run_stage(Stage::LateUpdate);
  run_stage(Stage::NetworkSend);
  run_stage(Stage::Render);
  scene_.finish_frame();

  if (hooks_dirty_) {
    hooks_dirty_ = false;
    for (auto& list : hooks_) std::erase_if(list, [](const std::unique_ptr<Hook>& h) { return h->removed; });
  }
}

float FrameLoop::step_realtime() {
  const auto now = std::chrono::steady_clock::now();
  float dt = 0;
  if (has_last_) dt = std::chrono::duration<float>(now - last_).count();
  has_last_ = true;
  last_ = now;
  dt = std::clamp(dt, 0.0f, max_delta_time);
  step(dt);
  return dt;
}

void FrameLoop::run(float target_fps) {
  FramePacer pacer(target_fps);
  while (!quit_) {
    step_realtime();
    pacer.wait();
  }
}

}  // namespace platform
