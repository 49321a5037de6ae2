#include "platform/sdl/sdl_front_end.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string_view>

#include "platform/device/console.h"

namespace platform {

namespace {

// Whether an OpenGL renderer draws through a rasteriser in software (a machine without a GPU):
// SDL's own software renderer is then far cheaper, as it draws only what changed per sprite and
// presents without a second software pipeline.
bool gl_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("Software Rasterizer") != n.npos;
}

// Whether the machine may have a GPU: on Linux a GPU shows as a DRM device or an NVIDIA one.
// Without either, OpenGL could only run in software; not trying it saves loading it (tens of MB).
bool may_have_gpu() {
#if defined(__linux__)
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return true;
#endif
}

}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::open(const FrontEndOptions& options, std::string* error) {
  std::unique_ptr<SdlFrontEnd> fe(new SdlFrontEnd(options));
  if (!fe->init(error)) return nullptr;
  return fe;
}

bool SdlFrontEnd::init(std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  const int width = options_.width > 0 ? options_.width : 1600;
  const int height = options_.height > 0 ? options_.height : 900;

  // Headless needs no video device at all: the software renderer draws into a plain surface.
  Uint32 systems = SDL_INIT_EVENTS | (options_.headless ? 0u : SDL_INIT_VIDEO);
  if (SDL_Init(systems) != 0) return fail(std::string("SDL: ") + SDL_GetError());
  sdl_ready_ = true;
  if (TTF_Init() != 0) return fail(std::string("SDL_ttf: ") + TTF_GetError());
  ttf_ready_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return fail(std::string("SDL_image: ") + IMG_GetError());
  img_ready_ = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (options_.headless) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target_) return fail(std::string("SDL surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) return fail(std::string("SDL software renderer: ") + SDL_GetError());
    backend_ = "software";
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    if (!window_) return fail(std::string("SDL window: ") + SDL_GetError());
    fullscreen_ = options_.fullscreen;
    // The accelerated backend where the machine has one (with vsync if asked, else without), then
    // software drawing into the window (no GPU, a virtual display). The frame rate is held by the
    // runner either way.
    const Uint32 vsync = options_.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    const bool try_gpu = may_have_gpu();
    if (try_gpu) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (try_gpu && !renderer_ && vsync) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!try_gpu) {
      console::info("SDL: no GPU on this machine; drawing with SDL's software renderer");
    } else if (renderer_ && gl_in_software(renderer_)) {
      console::info("SDL: OpenGL runs in software here; drawing with SDL's software renderer");
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    } else if (!renderer_) {
      console::warning(std::string("SDL: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    if (!renderer_) {
      // The window's pixels go straight to the display, not through another renderer.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) return fail(std::string("SDL renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    backend_ = info.name ? info.name : "";
    SDL_StartTextInput();
    // SDL keeps the screen awake by default; here that is the game's choice (set_screen_saver).
    SDL_EnableScreenSaver();
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  fonts_ = std::make_unique<FontSet>(options_.assets_dir);
  measurer_ = std::make_unique<TtfTextMeasurer>(*fonts_);
  drawer_ = std::make_unique<SdlRenderer>(renderer_, *fonts_, options_.assets_dir);
  sprites_ = std::make_unique<SdlSpriteLibrary>(drawer_->textures());
  update_geometry();
  return true;
}

SdlFrontEnd::~SdlFrontEnd() {
  // Textures and fonts go before their renderer and before SDL_ttf shuts down.
  sprites_.reset();
  drawer_.reset();
  measurer_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
  if (img_ready_) IMG_Quit();
  if (ttf_ready_) TTF_Quit();
  if (sdl_ready_) SDL_Quit();
}

Vec2 SdlFrontEnd::screen_size() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlFrontEnd::update_geometry() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  int ww = ow, wh = oh;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  mapper_.set_geometry(ww, wh, ow, oh);
}

void SdlFrontEnd::poll_events(Input& input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        update_geometry();
        needs_redraw_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED) {
        needs_redraw_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        quit_ = true;
      }
      continue;
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat && window_) {
      set_fullscreen(!fullscreen_);
    }
    if (mapper_.handle(e, input)) quit_ = true;
  }
}

void SdlFrontEnd::render(const DrawList& list) {
  needs_redraw_ = false;
  drawer_->draw(list);
  if (!window_) return;
  if (capture_) {
    captured_ = read_renderer_pixels(renderer_);
    capture_ = false;
  }
  SDL_RenderPresent(renderer_);
}

bool SdlFrontEnd::save_screenshot(const std::string& path) {
  if (target_) return save_png(target_, path);
  if (captured_) {
    const bool ok = save_png(captured_.get(), path);
    captured_.reset();  // never written again in place of a later frame
    return ok;
  }
  SdlSurfacePtr frame = read_renderer_pixels(renderer_);
  return frame && save_png(frame.get(), path);
}

void SdlFrontEnd::set_fullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  // The window's size before full screen: without a window manager that restores it, SDL keeps
  // reporting the full-screen size after leaving, so the size is put back by hand.
  if (on) SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = on;
    if (!on && windowed_width_ > 0 && windowed_height_ > 0) SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
  } else {
    console::warning(std::string("full screen: ") + SDL_GetError());
  }
  update_geometry();
  needs_redraw_ = true;
}

void SdlFrontEnd::set_screen_saver(bool allowed) {
  if (allowed) SDL_EnableScreenSaver();
  else SDL_DisableScreenSaver();
}

}  // namespace platform
