#pragma once
// Draws a frame's DrawList with an SDL_Renderer: sprites (colour, flip, rotation, fills, 9-slice
// borders from the sprite manifest), solid rectangles, text runs and clip rectangles, in order.
//
// The frame costs what the screen shows: a sprite larger than the screen is cut to what is
// visible before it is drawn, textures are found by the number the sprite library gave them, and text
// is drawn from a glyph atlas. On the software renderer, which would otherwise copy an image on
// every scaled, mirrored or rotated draw, a scaled, mirrored or turned sprite up to kMaxSizedPixels
// (9-slice images too) is drawn from a copy made once at its drawn size (and turn step) and kept
// while it is in use; a larger one is scaled into a kept scratch texture, cut to the screen, and
// copied from there (again without scaling while the view stands still).

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/glyph_atlas.h"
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
  GlyphAtlas& glyphs() { return glyphs_; }
  // Whether the renderer draws in software (and so takes the copy-free paths above).
  bool software() const { return software_; }
  // Copies kept of sprites at their drawn sizes (software renderer).
  size_t sized_cache_size() const { return sized_.size(); }
  static constexpr int64_t kMaxSizedPixels = 1 << 20;
  // Rotated sprites are kept turned by whole steps of 360 / kTurns degrees (software renderer).
  static constexpr int kTurns = 64;

 private:
  struct Sized {
    SdlTexturePtr texture;
    int w = 0, h = 0;
    uint64_t last_frame = 0;
    int64_t pixels = 0;
  };

  SDL_FRect to_sdl(const Rect& r) const { return {r.x, height_ - (r.y + r.h), r.w, r.h}; }
  void apply_tint(SDL_Texture* t, const Color& c, bool ever_tinted);
  void draw_sprite(const DrawCommand& c);
  void draw_texture(TextureCache::Entry& e, uint32_t id, const DrawCommand& c, const Rect& dst);
  // The tiles of a tiled sprite that the visible area shows, cut at the sprite's rect.
  void draw_tiles(TextureCache::Entry& e, uint32_t id, const DrawCommand& c);
  void draw_clipped(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& d, bool untinted_opaque);
  // Software: scales the source cut into the scratch texture (no tint, no blending: the copy
  // SDL does without a scratch surface of its own), then copies that onto the screen unscaled,
  // tinted and blended. False when it cannot.
  bool draw_through_scratch(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& cut);
  void draw_rotated(SDL_Texture* tex, const DrawCommand& c, const SDL_FRect& d);
  void draw_sliced(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& dst);
  // The sprite drawn once at a size (9-slice or stretched, mirrored by `flip`: 1 x, 2 y, turned by
  // `turn` of kTurns steps counter-clockwise about its centre, into a texture as large as the
  // turned sprite's bounds) into a texture of its own; null when it cannot be made.
  SDL_Texture* sized_texture(TextureCache::Entry& e, uint32_t id, int w, int h, int flip, bool sliced, int turn,
                             int& out_w, int& out_h);
  void draw_radial(SDL_Texture* tex, const DrawCommand& c, const Rect& dst);
  void draw_text(const DrawCommand& c);
  void fill_rect(const Rect& r, const Color& color);
  // Clip handling: the clip stack's top, and a temporary clip for partial fills.
  bool push_clip(const Rect& r);
  void pop_clip();
  void apply_clip();
  // The area drawing can reach now, in SDL pixels.
  SDL_FRect visible_area() const;
  void evict_sized();

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  TextureCache textures_;
  GlyphAtlas glyphs_;
  bool software_ = false;
  Color clear_color_{0.05f, 0.16f, 0.26f, 1};
  float width_ = 0, height_ = 0;
  struct Clip {
    SDL_Rect rect;
    bool empty;
  };
  std::vector<Clip> clips_;
  SdlTexturePtr scratch_;  // software: grows to the largest cut drawn through it, then is reused
  int scratch_w_ = 0, scratch_h_ = 0;
  // What the scratch holds, so that a still view (an idle player) copies it without scaling again.
  struct ScratchContent {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect into{};
    friend bool operator==(const ScratchContent& a, const ScratchContent& b) {
      return a.texture == b.texture && a.src.x == b.src.x && a.src.y == b.src.y && a.src.w == b.src.w &&
             a.src.h == b.src.h && a.into.x == b.into.x && a.into.y == b.into.y && a.into.w == b.into.w &&
             a.into.h == b.into.h;
    }
  };
  ScratchContent scratch_content_;
  std::unordered_map<uint64_t, Sized> sized_;
  int64_t sized_pixels_ = 0;
  uint64_t frame_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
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
