// Runs under a virtual X display (xvfb-run): the windowed front end opens its window, draws the
// scene, and a click scripted through SDL's event queue reaches a button of the UI.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/fake_device.h"
#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/scene.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

// Builds a one-button scene in a real 800 by 450 window for each test. Input goes in as SDL
// events, and a runner step must follow before its effect can be checked.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here also skips the test body, but TearDown still runs; resetting the null pointers
    // then does nothing.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    FrontEndOptions o;
    o.width = 800;
    o.height = 450;
    o.vsync = false;
    o.assets_dir = NAVAL_ASSETS_DIR;
    std::string error;
    fe_ = SdlFrontEnd::open(o, &error);
    ASSERT_TRUE(fe_) << error;
    scene_ = std::make_unique<Scene>();
    loop_ = std::make_unique<FrameLoop>(*scene_, clock_);
    scene_->create_object("EventSystem").add_component<EventSystem>();
    GameObject& canvas = scene_->create_object("Canvas");
    canvas.add_component<Canvas>();
    canvas.rect().anchor_min = {0, 0};
    canvas.rect().anchor_max = {1, 1};
    button_ = &scene_->create_object("Button", &canvas);
    button_->rect().anchored_position = {120, -60};
    button_->rect().size = {200, 60};
    button_->add_component<Image>().set_sprite("sprites/ui/button_green.png");
    // The listener keeps a pointer to the fixture, so the scene must not outlive it.
    button_->add_component<Button>().on_click.add_listener([this] { ++clicks_; });
    runner_ = std::make_unique<SdlSceneRunner>(*fe_, *scene_, *loop_, &device_, /*audio=*/false);
  }
  void TearDown() override {
    // Users go before what they were built on. The runner also received a pointer to device_,
    // which is declared after it and would be destroyed first if this were left to the members'
    // own order.
    runner_.reset();
    loop_.reset();
    scene_.reset();
    fe_.reset();
  }
  // Window coordinates (y down) of a screen point (y up).
  SDL_Point window_point(Vec2 screen) {
    // Window size and drawing size can differ, so each axis is scaled by their ratio. With both at
    // 800 by 450, the screen point (100, 400) becomes (100, 50).
    int w = 0, h = 0;
    SDL_GetWindowSize(fe_->window(), &w, &h);
    Vec2 out = fe_->screen_size();
    return {int(screen.x * float(w) / out.x), int((out.y - screen.y) * float(h) / out.y)};
  }
  void push_mouse(Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    // SDL events name their window by id, so a hand-made one has to carry the id of the window
    // under test.
    e.button.windowID = SDL_GetWindowID(fe_->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
  }
  void push_motion(SDL_Point p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(fe_->window());
    e.motion.x = p.x;
    e.motion.y = p.y;
    SDL_PushEvent(&e);
  }

  FixedClock clock_{from_civil(CivilTime{2024, 1, 1, 0, 0, 0, 0, 1})};
  std::unique_ptr<SdlFrontEnd> fe_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<SdlSceneRunner> runner_;
  FakeDevice device_;
  GameObject* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(WindowTest, OpensTitledResizableWindow) {
  ASSERT_NE(fe_->window(), nullptr);
  EXPECT_FALSE(fe_->headless());
  EXPECT_STREQ(SDL_GetWindowTitle(fe_->window()), "Naval Battle");
  EXPECT_TRUE(SDL_GetWindowFlags(fe_->window()) & SDL_WINDOW_RESIZABLE);
  runner_->run(2);
  Vec2 size = fe_->screen_size();
  EXPECT_EQ(size.x, 800);
  EXPECT_EQ(size.y, 450);

  // What the window shows: the green button where the canvas puts it, in the frame kept before
  // it was shown.
  fe_->capture_next_frame();
  // The capture has to be requested before this step, since it applies to the next frame drawn.
  runner_->step();
  test_support::TempFolder shot_folder("naval-shot");
  const std::string path = (shot_folder / "shot.png").string();
  ASSERT_TRUE(fe_->save_screenshot(path));
  SDL_Surface* shot = IMG_Load(path.c_str());
  // The pixels are already in memory, so the file can go before the checks.
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  Rect r;
  ASSERT_TRUE(screen_rect(*button_, r));
  // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, whatever format the
  // PNG loaded as.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  // Surface rows run from the top while the rect's y runs up, so the row is flipped: in a 450
  // pixel high image, y 100 is row 349. Rows are pitch bytes apart, pixels 4.
  const auto* px = static_cast<const Uint8*>(rgba->pixels) +
                   (rgba->h - 1 - int(r.center().y)) * rgba->pitch + int(r.center().x) * 4;
  EXPECT_GT(px[1], 100);  // green
  EXPECT_LT(px[0], 100);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(WindowTest, ScriptedClickReachesTheButton) {
  runner_->run(2);
  Rect r;
  ASSERT_TRUE(screen_rect(*button_, r));
  SDL_Point p = window_point(r.center());
  push_motion(p);
  push_mouse(SDL_MOUSEBUTTONDOWN, p);
  // Press and release are handled in separate frames, which shows that the press alone does not
  // count.
  runner_->step();
  EXPECT_EQ(clicks_, 0);  // a click is down and up
  push_mouse(SDL_MOUSEBUTTONUP, p);
  runner_->step();
  EXPECT_EQ(clicks_, 1);

  // A press beside the button clicks nothing.
  SDL_Point away = window_point({r.right() + 50, r.center().y});
  push_motion(away);
  push_mouse(SDL_MOUSEBUTTONDOWN, away);
  push_mouse(SDL_MOUSEBUTTONUP, away);
  // The count must stay at 1, so a second frame gives a late click the chance to show.
  runner_->step();
  runner_->step();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheRun) {
  runner_->run(1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // 100 is only an upper limit; run returns the number of frames it made.
  EXPECT_EQ(runner_->run(100), 1);  // the frame that sees the close is the last
  EXPECT_TRUE(runner_->done());
}

TEST_F(WindowTest, DeviceWishesReachTheWindow) {
  runner_->run(1);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());  // the screen may sleep until the game says otherwise
  device_.set_screen_sleep(false);
  // The wish is passed on to SDL during a step, so each change needs one before the check.
  runner_->step();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  device_.set_screen_sleep(true);
  runner_->step();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());

  device_.quit();
  // The device's request is already known when the run starts, so no frame is made. A close event
  // still waiting in SDL's queue costs the one frame that reads it.
  EXPECT_EQ(runner_->run(100), 0);
}

}  // namespace
}  // namespace platform
