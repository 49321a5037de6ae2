#pragma once
// Glyphs rasterised once per font face and size class into shared atlas textures, so that text is
// drawn as quads cut from the atlas: a changed label renders nothing new unless it brings a new
// letter, and name plates that zoom render each size class once.
//
// Size classes: whole pixel sizes up to kExactClasses pixels (the glyph is drawn at its own size,
// only its pen positions follow the exact size), then classes a twelfth of an octave apart whose
// glyphs are scaled to the size asked for. Pages are kPageSize square; when kMaxPages are full the
// atlas starts over (glyphs in use are rasterised again on their next draw).

#include <SDL.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_set.h"
#include "platform/sdl/texture_cache.h"

namespace platform {

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024, kMaxPages = 4, kExactClasses = 64;

  struct Glyph {
    int page = -1;        // -1: nothing to draw (a space, a glyph the font lacks)
    SDL_Rect src{};       // in the page, at the class size
    int left = 0;         // the bitmap's left edge from the pen, class pixels
    int advance = 0;      // class pixels
  };
  // A font of the class size for a pixel size, and the factor from it to the size asked for.
  struct Sized {
    SizedFont* font = nullptr;
    float scale = 1;      // applied to pen positions (and to the quads above the exact classes)
    bool scale_quads = false;
    int slot = -1;        // the atlas's table for the font
  };

  // Neither is owned; both must outlive the atlas.
  GlyphAtlas(SDL_Renderer* renderer, FontSet& fonts);

  Sized font(float pixel_size, FontFace face);
  // The glyph of a code point in a font from font(), rasterised on first use.
  const Glyph& glyph(const Sized& font, char32_t code_point);
  // A page, in its copy for white opaque text or in its copy for text of other colours (two
  // copies, so that neither switches between tinted and untinted: the software renderer rebuilds
  // a texture's blit, which allocates, on each such switch).
  SDL_Texture* page(int i, bool tinted = false) const {
    return (tinted ? tinted_pages_ : pages_)[static_cast<size_t>(i)].get();
  }
  // The kerning between two code points in class pixels; pairs of ASCII letters are asked of the
  // font once and kept.
  int kerning(const Sized& font, char32_t previous, char32_t code_point);

  // Glyphs rasterised since the start, and times the atlas started over.
  int glyph_renders() const { return renders_; }
  int resets() const { return resets_; }
  size_t glyph_count() const { return glyphs_.size(); }

 private:
  struct FontGlyphs {
    SizedFont* font = nullptr;
    std::array<int32_t, 128> ascii;  // index into glyphs_, -1 until rasterised
    std::unordered_map<char32_t, int32_t> other;
    std::vector<int16_t> ascii_kerning;  // 128 x 128, kNotAsked until asked; made on first use
  };
  static constexpr int16_t kNotAsked = INT16_MIN;
  int slot_of(SizedFont* font);
  Glyph rasterise(SizedFont& font, char32_t code_point);
  bool place(int w, int h, SDL_Rect& out);
  void reset();

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::vector<FontGlyphs> fonts_in_use_;
  std::vector<Glyph> glyphs_;
  std::vector<SdlTexturePtr> pages_, tinted_pages_;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;  // packing on the last page
  int renders_ = 0, resets_ = 0;
};

}  // namespace platform
