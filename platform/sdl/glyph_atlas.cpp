/*
 * Turns a text size into a font of a nearby class size and keeps the rasterised glyphs of that
 * font in shared textures. Callers go through font() first, since glyph() and kerning() index a
 * per-font table by the slot it returns. A glyph seen for the first time passes through
 * rasterise() to place(), which finds room on the last page and may call reset() when the pages
 * are full. Slots survive a reset; glyph references and page numbers do not.
 */
#include "platform/sdl/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kPadding = 1;  // empty pixels between glyphs, so linear scaling never bleeds
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

GlyphAtlas::Sized GlyphAtlas::font(float pixel_size, FontFace face) {
  // Written as a negation so that a not-a-number size is refused too.
  if (!(pixel_size > 0)) return {};
  const float size = std::min(pixel_size, 512.0f);
  Sized out;
  float class_px;
  if (size <= static_cast<float>(kExactClasses)) {
    // 13.4 takes class 13 with a scale of about 1.03 for the pen, and its quads stay unscaled.
    // Sizes under 0.5 would round to 0, hence the minimum of 1.
    class_px = std::max(1.0f, std::round(size));
  } else {
    // For size 100, 12 * log2(100 / 64) is about 7.7, so 8 steps; 64 * 2^(8/12) rounds to class
    // 102, and the scale becomes 100 / 102, about 0.98.
    const float steps = std::round(12.0f * std::log2(size / kExactClasses));
    class_px = std::round(kExactClasses * std::exp2(steps / 12.0f));
    out.scale_quads = true;
  }
  out.font = fonts_.get(class_px, face);
  if (!out.font) return {};
  out.scale = size / static_cast<float>(out.font->size);
  // Within one percent of the class size the quads are drawn unscaled: size 72 falls in class 72
  // and needs no scaling.
  out.scale_quads = out.scale_quads && std::fabs(out.scale - 1) > 0.01f;
  out.slot = slot_of(out.font);
  return out;
}

// A slot is an index rather than a pointer because fonts_in_use_ may move its elements as it
// grows; entries are not removed, so a slot stays good.
int GlyphAtlas::slot_of(SizedFont* font) {
  for (size_t i = 0; i < fonts_in_use_.size(); ++i)
    if (fonts_in_use_[i].font == font) return static_cast<int>(i);
  FontGlyphs& g = fonts_in_use_.emplace_back();
  g.font = font;
  g.ascii.fill(-1);
  return static_cast<int>(fonts_in_use_.size() - 1);
}

// The reference lasts until the next call that rasterises a glyph, as glyphs_ may then grow or be
// emptied.
const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Sized& sized, char32_t cp) {
  FontGlyphs& table = fonts_in_use_[static_cast<size_t>(sized.slot)];
  int32_t* index = nullptr;
  if (cp < 128) {
    index = &table.ascii[cp];
  } else {
    auto it = table.other.find(cp);
    if (it == table.other.end()) it = table.other.emplace(cp, -1).first;
    index = &it->second;
  }
  if (*index < 0) {
    const int resets_before = resets_;
    Glyph g = rasterise(*table.font, cp);
    // A reset clears table.other, so index may dangle and must not be written. The lookup starts
    // again and rasterises into the new page; with so few pages in use, no second reset follows.
    if (resets_ != resets_before) return glyph(sized, cp);  // the atlas started over meanwhile
    // Glyphs without a bitmap are stored as well, so a space is measured once.
    glyphs_.push_back(g);
    *index = static_cast<int32_t>(glyphs_.size() - 1);
  }
  return glyphs_[static_cast<size_t>(*index)];
}

int GlyphAtlas::kerning(const Sized& sized, char32_t previous, char32_t cp) {
  FontGlyphs& table = fonts_in_use_[static_cast<size_t>(sized.slot)];
  const auto ask = [&] {
    return TTF_GetFontKerningSizeGlyphs32(table.font->font, static_cast<Uint32>(previous), static_cast<Uint32>(cp));
  };
  if (previous >= 128 || cp >= 128) return ask();
  if (table.ascii_kerning.empty()) table.ascii_kerning.assign(128 * 128, kNotAsked);
  // Row is the previous letter, column the current one: 'A' (65) before 'V' (86) is entry 65 * 128
  // + 86 = 8406.
  int16_t& k = table.ascii_kerning[previous * 128 + cp];
  if (k == kNotAsked) k = static_cast<int16_t>(ask());
  return k;
}

GlyphAtlas::Glyph GlyphAtlas::rasterise(SizedFont& font, char32_t cp) {
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  // Set before the early returns below, so that a glyph without ink still moves the pen.
  g.advance = advance;
  if (maxx <= minx || maxy <= miny) return g;  // no ink
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font.font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  ++renders_;
  if (!s) return g;
  // The rendered cell starts at the pen, or at the glyph's left edge when it reaches behind it;
  // its top row is the font's ascent above the baseline.
  g.left = std::min(0, minx);
  SDL_Rect at;
  if (place(s->w, s->h, at)) {
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      // After place() succeeds, the glyph's page is the last one in both lists.
      SDL_UpdateTexture(pages_.back().get(), &at, argb->pixels, argb->pitch);
      SDL_UpdateTexture(tinted_pages_.back().get(), &at, argb->pixels, argb->pitch);
      g.page = static_cast<int>(pages_.size() - 1);
      g.src = at;
      if (argb != s) SDL_FreeSurface(argb);
    }
  }
  SDL_FreeSurface(s);
  return g;
}

// Packs glyphs left to right on shelves, each as high as its tallest glyph. The shelf step comes
// before the page check, because the height test needs the new shelf's top.
bool GlyphAtlas::place(int w, int h, SDL_Rect& out) {
  // The padding counts too: a height of 1024 needs 1025 pixels and is refused, which leaves the
  // glyph undrawn.
  if (w <= 0 || h <= 0 || w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  if (!pages_.empty() && shelf_x_ + w + kPadding > kPageSize) {  // next shelf
    shelf_y_ += shelf_h_;
    shelf_x_ = 0;
    shelf_h_ = 0;
  }
  if (pages_.empty() || shelf_y_ + h + kPadding > kPageSize) {
    if (static_cast<int>(pages_.size()) == kMaxPages) reset();
    SdlTexturePtr page(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    SdlTexturePtr tinted(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    // Both copies must exist before either is stored, so that one page number fits both lists.
    if (!page || !tinted) return false;
    // A new page starts fully transparent.
    std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    for (SDL_Texture* t : {page.get(), tinted.get()}) {
      SDL_UpdateTexture(t, nullptr, clear.data(), kPageSize * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    pages_.push_back(std::move(page));
    tinted_pages_.push_back(std::move(tinted));
    shelf_x_ = shelf_y_ = shelf_h_ = 0;
  }
  out = {shelf_x_, shelf_y_, w, h};
  shelf_x_ += w + kPadding;
  shelf_h_ = std::max(shelf_h_, h + kPadding);
  return true;
}

void GlyphAtlas::reset() {
  ++resets_;
  pages_.clear();
  tinted_pages_.clear();
  glyphs_.clear();
  // The font entries and their kerning stay, since neither depends on the pages; only the glyph
  // indices become invalid.
  for (FontGlyphs& f : fonts_in_use_) {
    f.ascii.fill(-1);
    f.other.clear();
  }
  shelf_x_ = shelf_y_ = shelf_h_ = 0;
}

}  // namespace platform
