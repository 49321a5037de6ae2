#pragma once
// Draws a frame's DrawList with an SDL_Renderer: sprites (colour, flip, rotation, fills, 9-slice
// borders from the sprite manifest), solid rectangles, text runs and clip rectangles, in order.
//
// Text is rendered once per (text, pixel size, face) into a white texture and tinted when drawn, so
// unchanged text is not rendered again each frame; textures unused for a while are dropped.

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/texture_cache.h"

namespace platform {

class SdlRenderer {
 public:
  // Neither the renderer nor the fonts are owned; both must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, FontSet& fonts, std::string assets_dir);

  void set_clear_color(Color c) { clear_color_ = c; }
  // Clears the target and draws the list. Positions are y-up screen pixels of the list's screen
  // size (or the target's size when the list has none).
  void draw(const DrawList& list);

  TextureCache& textures() { return textures_; }
  size_t text_cache_size() const { return text_cache_.size(); }
  // Text textures rendered since the start (lets tests check that unchanged text is reused).
  int text_renders() const { return text_renders_; }

 private:
  struct TextKey {
    std::string text;
    int size;
    int face;
  };
  struct TextKeyView {
    std::string_view text;
    int size;
    int face;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(const TextKeyView& k) const {
      return std::hash<std::string_view>{}(k.text) ^ (size_t(k.size) * 0x9e3779b97f4a7c15ull) ^
             (size_t(k.face) << 7);
    }
    size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.text, k.size, k.face}); }
  };
  struct TextEq {
    using is_transparent = void;
    static TextKeyView view(const TextKey& k) { return {k.text, k.size, k.face}; }
    static TextKeyView view(const TextKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      TextKeyView x = view(a), y = view(b);
      return x.size == y.size && x.face == y.face && x.text == y.text;
    }
  };
  struct TextTexture {
    SdlTexturePtr texture;
    int w = 0, h = 0;
    uint64_t last_frame = 0;
  };

  SDL_FRect to_sdl(const Rect& r) const { return {r.x, height_ - (r.y + r.h), r.w, r.h}; }
  void draw_sprite(const DrawCommand& c);
  void draw_texture(SDL_Texture* tex, const TextureInfo& info, const DrawCommand& c, const Rect& dst);
  void draw_sliced(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& dst);
  void draw_radial(SDL_Texture* tex, const DrawCommand& c, const Rect& dst);
  void draw_text(const DrawCommand& c);
  void fill_rect(const Rect& r, const Color& color);
  // Clip handling: the clip stack's top, and a temporary clip for partial fills.
  bool push_clip(const Rect& r);
  void pop_clip();
  void apply_clip();
  void evict_text();

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  TextureCache textures_;
  Color clear_color_{0.05f, 0.16f, 0.26f, 1};
  float height_ = 0;
  struct Clip {
    SDL_Rect rect;
    bool empty;
  };
  std::vector<Clip> clips_;
  std::unordered_map<TextKey, TextTexture, TextHash, TextEq> text_cache_;
  uint64_t frame_ = 0;
  int text_renders_ = 0;
  std::vector<SDL_Vertex> vertices_;
};

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// A copy of what the renderer's target holds, opaque; null (with a console line) on failure.
// Windowed, read it after drawing and before presenting: what a shown frame leaves behind is
// not defined on every renderer.
SdlSurfacePtr read_renderer_pixels(SDL_Renderer* renderer);
// Writes a surface to a PNG file; false (with a console line) on failure.
bool save_png(SDL_Surface* surface, const std::string& path);

}  // namespace platform
