#pragma once
// The SDL2 front end. Windowed: a resizable window with the accelerated renderer where the machine
// has one (vsynced when asked), else the software one.
// Headless: no window and no display, a software renderer drawing into an off-screen surface that
// can be written to a PNG file. Both draw the same DrawList with the same SdlRenderer.
//
//   FrontEndOptions o;  o.headless = true;  o.assets_dir = "assets";
//   std::unique_ptr<SdlFrontEnd> fe = SdlFrontEnd::open(o, &error);
//   fe->poll_events(input);            // input stage
//   fe->render(draw_list);             // render stage
//   fe->save_screenshot("shot.png");

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/scene/math.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_sprite_library.h"
#include "platform/sdl/ttf_text_measurer.h"
#include "platform/ui/input.h"

namespace platform {

struct FrontEndOptions {
  bool headless = false;
  int width = 1600, height = 900;
  bool fullscreen = false;  // desktop-sized full screen
  bool vsync = true;
  std::string title = "Naval Battle";
  std::string assets_dir = "assets";
};

class SdlFrontEnd {
 public:
  // Initialises SDL, the fonts and the window or off-screen target. Null with `error` set when
  // that fails (no display for a window, for example).
  static std::unique_ptr<SdlFrontEnd> open(const FrontEndOptions& options, std::string* error);
  ~SdlFrontEnd();
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  bool headless() const { return window_ == nullptr; }
  // The drawing area in pixels (the window's output size, or the off-screen surface's).
  Vec2 screen_size() const;

  // Moves SDL's pending events into `input` (then call input.begin_frame()). Window close and
  // SDL_QUIT set quit_requested(); F11 toggles full screen; a resize changes screen_size().
  void poll_events(Input& input);
  bool quit_requested() const { return quit_; }
  void request_quit() { quit_ = true; }

  // Draws the list and shows it (windowed) or keeps it in the off-screen surface (headless).
  void render(const DrawList& list);
  // Windowed: the next render() keeps a copy of its frame before showing it, for
  // save_screenshot (a shown frame cannot be read back reliably). Headless needs no call.
  void capture_next_frame() { capture_ = true; }
  // Whether the next frame must be drawn even if it shows what the window shows: the window was
  // shown, exposed or resized, or a frame is to be captured. Cleared by render().
  bool needs_redraw() const { return needs_redraw_ || capture_; }
  // Writes the last rendered frame (headless) or the captured one (windowed, once; without a
  // capture, what the window's renderer still holds) to a PNG file.
  bool save_screenshot(const std::string& path);

  // Whether the backend claims that presenting waits for the display's refresh (the runner holds
  // the frame rate by measuring, whatever this says).
  bool vsync_active() const { return vsync_; }
  // The SDL render backend drawing the frames ("opengl", "software", ...).
  const std::string& backend() const { return backend_; }

  void set_fullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // While off, the screen never dims or locks (the game keeps it awake).
  void set_screen_saver(bool allowed);

  SDL_Window* window() const { return window_; }
  // The off-screen surface that headless frames are drawn into (null when windowed).
  SDL_Surface* target() const { return target_; }
  SDL_Renderer* sdl_renderer() const { return renderer_; }
  SdlRenderer& renderer() { return *drawer_; }
  FontSet& fonts() { return *fonts_; }
  TtfTextMeasurer& measurer() { return *measurer_; }
  SdlSpriteLibrary& sprites() { return *sprites_; }
  const FrontEndOptions& options() const { return options_; }

 private:
  explicit SdlFrontEnd(const FrontEndOptions& options) : options_(options) {}
  bool init(std::string* error);
  void update_geometry();

  FrontEndOptions options_;
  bool sdl_ready_ = false, ttf_ready_ = false, img_ready_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<TtfTextMeasurer> measurer_;
  std::unique_ptr<SdlRenderer> drawer_;
  std::unique_ptr<SdlSpriteLibrary> sprites_;
  SdlInputMapper mapper_;
  SdlSurfacePtr captured_;  // windowed: the frame kept by capture_next_frame()
  bool capture_ = false;
  bool needs_redraw_ = true;
  bool quit_ = false;
  bool fullscreen_ = false;
  int windowed_width_ = 0, windowed_height_ = 0;  // the window's size before full screen
  bool vsync_ = false;
  std::string backend_;
};

}  // namespace platform
