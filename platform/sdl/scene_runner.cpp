#include "platform/sdl/scene_runner.h"

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/ui/event_system.h"

namespace platform {

SdlSceneRunner::SdlSceneRunner(SdlFrontEnd& front_end, Scene& scene, FrameLoop& loop, Device* device,
                               bool audio)
    : fe_(front_end), scene_(scene), loop_(loop), device_(device) {
  RenderSystem& rs = RenderSystem::of(scene_);
  rs.set_sprite_library(&fe_.sprites());
  if (audio && !fe_.headless()) rs.set_audio_backend(MixerAudioBackend::open(fe_.options().assets_dir));
  sync_screen();
  input_hook_ = loop_.add_stage(Stage::Input, [this] { input_stage(); });
  render_hook_ = loop_.add_stage(Stage::Render, [this] { render_stage(); });
}

SdlSceneRunner::~SdlSceneRunner() {
  loop_.remove_stage(input_hook_);
  loop_.remove_stage(render_hook_);
  if (RenderSystem* rs = RenderSystem::find(scene_)) rs->set_sprite_library(nullptr);
  if (EventSystem* es = events_.get()) es->set_measurer(nullptr);
}

EventSystem* SdlSceneRunner::events() {
  if (!events_) {
    // Looked up again only while there is none (or after it went away).
    EventSystem* es = EventSystem::find(scene_);
    if (es) {
      es->set_measurer(&fe_.measurer());
      es->set_screen_size(screen_);
    }
    events_ = es;
  }
  return events_.get();
}

void SdlSceneRunner::sync_screen() {
  Vec2 size = fe_.screen_size();
  if (size == screen_) return;
  screen_ = size;
  RenderSystem::of(scene_).set_screen_size(size);
  if (EventSystem* es = events_.get()) es->set_screen_size(size);
}

void SdlSceneRunner::input_stage() {
  EventSystem* es = events();
  if (es) {
    fe_.poll_events(es->input());
  } else {
    Input ignored;  // nothing takes input, but window events still count
    fe_.poll_events(ignored);
  }
  if (device_) {
    bool sleep = device_->screen_sleep_allowed();
    if (sleep != screen_sleep_) {
      screen_sleep_ = sleep;
      fe_.set_screen_saver(sleep);
    }
    // Before the screen's size is read, so that the interface is laid out for the new size in
    // this frame.
    if (int wish = device_->take_fullscreen_wish(); wish >= 0) fe_.set_fullscreen(wish == 1);
  }
  sync_screen();
}

void SdlSceneRunner::render_stage() {
  list_.clear();
  list_.set_screen_size(screen_);
  if (RenderSystem* rs = RenderSystem::find(scene_)) {
    if (Camera* cam = rs->main_camera()) fe_.renderer().set_clear_color(cam->background());
    rs->draw_world(list_);
  }
  if (EventSystem* es = events()) es->draw(list_);
  // A window keeps showing the last frame: a frame that would draw the same is not drawn again.
  // Headless runs always draw, so that what they measure and capture is every frame.
  if (!fe_.headless() && !fe_.needs_redraw() && shown_.same_as(list_)) return;
  fe_.render(list_);
  if (!fe_.headless()) shown_.keep(list_);
}

void SdlSceneRunner::step() {
  if (fe_.headless()) {
    loop_.step(kHeadlessStep);
  } else {
    loop_.step_realtime();
    pacer_.wait();
  }
  ++frames_;
}

bool SdlSceneRunner::done() const {
  return fe_.quit_requested() || loop_.quit_requested() || (device_ && device_->quit_requested());
}

int SdlSceneRunner::run(int max_frames) {
  int n = 0;
  while (!done() && (max_frames < 0 || n < max_frames)) {
    step();
    ++n;
  }
  return n;
}

}  // namespace platform
