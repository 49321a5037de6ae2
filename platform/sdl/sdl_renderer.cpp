#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/device/console.h"
#include "platform/ui/text_layout.h"

namespace platform {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Rect to_pixels(const SDL_FRect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Edges on whole pixels, so that sprites laid edge to edge (sea tiles) leave no seams.
SDL_FRect snap(const SDL_FRect& r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect fit_aspect(const Rect& dst, int w, int h) {
  if (w <= 0 || h <= 0 || dst.w <= 0 || dst.h <= 0) return dst;
  float scale = std::min(dst.w / static_cast<float>(w), dst.h / static_cast<float>(h));
  float fw = static_cast<float>(w) * scale, fh = static_cast<float>(h) * scale;
  return {dst.x + (dst.w - fw) / 2, dst.y + (dst.h - fh) / 2, fw, fh};
}

// Sized copies kept for the software renderer: past this many pixels in all, those unused for
// kSizedKeepFrames are dropped.
constexpr int64_t kSizedBudgetPixels = 8 << 20;
constexpr uint64_t kSizedKeepFrames = 120;

// A run longer than this is cut (at a character boundary): it would be far wider than any screen
// and wider than the largest texture.
constexpr size_t kMaxRunBytes = 2048;

std::string_view clamp_run(std::string_view text) {
  if (text.size() <= kMaxRunBytes) return text;
  size_t n = kMaxRunBytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;  // not inside a character
  return text.substr(0, n);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontSet& fonts, std::string assets_dir)
    : renderer_(renderer), fonts_(fonts), textures_(renderer, std::move(assets_dir)), glyphs_(renderer, fonts) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::draw(const DrawList& list) {
  ++frame_;
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  height_ = list.screen_size().y > 0 ? list.screen_size().y : static_cast<float>(out_h);
  width_ = list.screen_size().x > 0 ? list.screen_size().x : static_cast<float>(out_w);

  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, channel(clear_color_.r), channel(clear_color_.g),
                         channel(clear_color_.b), 255);
  SDL_RenderClear(renderer_);

  for (const DrawCommand& c : list.commands()) {
    if (c.kind == DrawKind::PushClip) {
      push_clip(c.rect);
      continue;
    }
    if (c.kind == DrawKind::PopClip) {
      pop_clip();
      continue;
    }
    if (!clips_.empty() && clips_.back().empty) continue;
    switch (c.kind) {
      case DrawKind::Sprite: draw_sprite(c); break;
      case DrawKind::Text: draw_text(c); break;
      case DrawKind::RectFill: fill_rect(c.rect, c.color); break;
      default: break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  evict_sized();
}

// The software renderer rebuilds a texture's blit, which allocates, whenever its tint switches
// between none and some (white and opaque is none). A texture drawn both ways is therefore always
// tinted: white and opaque become the nearest values that still count as a tint, a difference of
// one 255th that no one sees.
void SdlRenderer::apply_tint(SDL_Texture* t, const Color& c, bool ever_tinted) {
  Uint8 r = channel(c.r), g = channel(c.g), b = channel(c.b), a = channel(c.a);
  if (software_ && ever_tinted) {
    if (r == 255 && g == 255 && b == 255) b = 254;
    if (a == 255) a = 254;
  }
  SDL_SetTextureColorMod(t, r, g, b);
  SDL_SetTextureAlphaMod(t, a);
}

SDL_FRect SdlRenderer::visible_area() const {
  if (!clips_.empty()) {
    const SDL_Rect& r = clips_.back().rect;
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
  }
  return {0, 0, width_, height_};
}

bool SdlRenderer::push_clip(const Rect& r) {
  SDL_Rect px = to_pixels(to_sdl(r));
  bool empty = px.w <= 0 || px.h <= 0;
  if (!clips_.empty()) {
    const Clip& top = clips_.back();
    SDL_Rect both;
    empty = empty || top.empty || !SDL_IntersectRect(&px, &top.rect, &both);
    px = empty ? SDL_Rect{0, 0, 0, 0} : both;
  }
  clips_.push_back({px, empty});
  apply_clip();
  return !empty;
}

void SdlRenderer::pop_clip() {
  if (clips_.empty()) return;  // an unmatched pop is ignored
  clips_.pop_back();
  apply_clip();
}

void SdlRenderer::apply_clip() {
  // An empty clip is never handed to SDL (which would read it as "no clip"); drawing is skipped.
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else if (!clips_.back().empty) {
    SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
  }
}

void SdlRenderer::fill_rect(const Rect& r, const Color& color) {
  if (color.a <= 0) return;
  SDL_FRect d = snap(to_sdl(r));
  // An opaque fill replaces what is below: no blending (for software renderers, a plain fill).
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
  SDL_RenderFillRectF(renderer_, &d);
}

void SdlRenderer::draw_sprite(const DrawCommand& c) {
  if (c.color.a <= 0) return;
  const bool partial = c.fill_method != FillMethod::None && c.fill_amount < 1;
  if (partial && c.fill_amount <= 0) return;

  TextureCache::Entry* e = nullptr;
  uint32_t id = c.texture_id;
  if (id == 0 && !c.texture.empty()) id = textures_.id(c.texture);
  if (id != 0) {
    e = &textures_.get(id);
    if (!e->texture) return;  // reported once by the cache
  }
  const TextureInfo info = e ? e->info : TextureInfo{};
  Rect dst = c.preserve_aspect && e ? fit_aspect(c.rect, info.width, info.height) : c.rect;

  if (partial && c.fill_method == FillMethod::Radial360) {
    draw_radial(e ? e->texture.get() : nullptr, c, dst);
    return;
  }
  bool clipped = false;
  if (partial) {
    Rect cut = dst;
    const float a = c.fill_amount;
    if (c.fill_method == FillMethod::Horizontal) {
      cut.w = dst.w * a;
      if (c.fill_origin == 1) cut.x = dst.right() - cut.w;
    } else {  // Vertical
      cut.h = dst.h * a;
      if (c.fill_origin == 1) cut.y = dst.top() - cut.h;
    }
    clipped = true;
    if (!push_clip(cut)) {
      pop_clip();
      return;
    }
  }
  if (e && c.tile.x > 0 && c.tile.y > 0 && c.rotation == 0 && !partial) {
    draw_tiles(*e, id, c);
  } else if (e) {
    draw_texture(*e, id, c, dst);
  } else {
    fill_rect(dst, c.color);
  }
  if (clipped) pop_clip();
}

void SdlRenderer::draw_texture(TextureCache::Entry& e, uint32_t id, const DrawCommand& c, const Rect& dst) {
  SDL_Texture* tex = e.texture.get();
  const TextureInfo& info = e.info;
  SDL_FRect d = c.rotation == 0 ? snap(to_sdl(dst)) : to_sdl(dst);
  if (d.w <= 0 || d.h <= 0) return;
  const bool stretched = std::fabs(d.w - static_cast<float>(info.width)) > 0.5f ||
                         std::fabs(d.h - static_cast<float>(info.height)) > 0.5f;
  const bool sliced = info.border > 0 && c.rotation == 0 && stretched;
  const bool tinted = c.color.r < 1 || c.color.g < 1 || c.color.b < 1 || c.color.a < 1;
  const int flip = (c.flip_x ? 1 : 0) | (c.flip_y ? 2 : 0);
  if (tinted) e.tinted = true;
  const auto set_mods = [&](SDL_Texture* t, bool ever_tinted) { apply_tint(t, c.color, ever_tinted); };
  if (software_) {
    // Untinted opaque images are copied without blending (unless the image is also drawn tinted,
    // which keeps it in one way of blending).
    const bool blend = !e.opaque || e.tinted || sliced;
    // The copy's size follows the sprite's size alone (not where its edges round to), so a moving
    // sprite keeps using one copy. Turned sprites take the nearest of kTurns turns.
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    int turn = 0;
    if (c.rotation != 0) {
      turn = static_cast<int>(std::lround(c.rotation / 360.0f * kTurns)) % kTurns;
      if (turn < 0) turn += kTurns;
    }
    if ((stretched || flip != 0 || turn != 0) && static_cast<int64_t>(w) * h <= kMaxSizedPixels) {
      int tw = 0, th = 0;
      if (SDL_Texture* t = sized_texture(e, id, w, h, sliced ? 0 : flip, sliced, turn, tw, th)) {
        set_mods(t, e.tinted);
        SDL_SetTextureBlendMode(t, blend || turn != 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
        const SDL_Rect at{static_cast<int>(std::lround(cx - static_cast<float>(tw) / 2)),
                          static_cast<int>(std::lround(cy - static_cast<float>(th) / 2)), tw, th};
        SDL_RenderCopy(renderer_, t, nullptr, &at);
        return;
      }
    }
    // Larger ones are cut and scaled through the scratch texture (draw_clipped). The pieces of a
    // very large 9-slice image and large turned sprites, scaled while drawn, take the nearest
    // texel when they blend: the software renderer then needs no scratch surface of its own.
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(tex, blend ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  set_mods(tex, e.tinted);
  if (sliced) {
    draw_sliced(tex, info, d);
  } else if (c.rotation != 0 || (flip != 0 && software_)) {
    draw_rotated(tex, c, d);
  } else if (flip != 0) {
    SDL_RenderCopyExF(renderer_, tex, nullptr, &d, 0, nullptr, static_cast<SDL_RendererFlip>(
                          (c.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (c.flip_y ? SDL_FLIP_VERTICAL : 0)));
  } else {
    draw_clipped(tex, info, d, software_ && e.opaque && !tinted);
  }
}

void SdlRenderer::draw_tiles(TextureCache::Entry& e, uint32_t id, const DrawCommand& c) {
  // Tiles from the rect's lower left corner; those outside the visible area are skipped. Whole
  // pixels wide, so neighbours never leave a gap; the rect's clip cuts the last ones.
  const SDL_FRect v = visible_area();
  const Rect seen{v.x, height_ - (v.y + v.h), v.w, v.h};  // y up
  const float x0 = std::max(c.rect.x, seen.x), x1 = std::min(c.rect.right(), seen.right());
  const float y0 = std::max(c.rect.y, seen.y), y1 = std::min(c.rect.top(), seen.top());
  if (x1 <= x0 || y1 <= y0) return;
  const int i0 = static_cast<int>(std::floor((x0 - c.rect.x) / c.tile.x));
  const int i1 = static_cast<int>(std::ceil((x1 - c.rect.x) / c.tile.x));
  const int j0 = static_cast<int>(std::floor((y0 - c.rect.y) / c.tile.y));
  const int j1 = static_cast<int>(std::ceil((y1 - c.rect.y) / c.tile.y));
  constexpr int kMaxTiles = 4096;  // farther out than that, one stretched copy costs less
  if (static_cast<int64_t>(i1 - i0) * (j1 - j0) > kMaxTiles) {
    draw_texture(e, id, c, c.rect);
    return;
  }
  if (!push_clip(c.rect)) {
    pop_clip();
    return;
  }
  DrawCommand tile = c;
  tile.tile = {};
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1; ++i) {
      tile.rect = {std::round(c.rect.x + static_cast<float>(i) * c.tile.x),
                   std::round(c.rect.y + static_cast<float>(j) * c.tile.y), std::ceil(c.tile.x), std::ceil(c.tile.y)};
      draw_texture(e, id, tile, tile.rect);
    }
  }
  pop_clip();
}

// Draws what of the texture lands inside the visible area: the source is cut to whole
// texels around it, so a sprite many times the screen's size costs what the screen shows.
void SdlRenderer::draw_clipped(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& d, bool untinted_opaque) {
  const SDL_FRect v = visible_area();
  const float x0 = std::max(d.x, v.x), y0 = std::max(d.y, v.y);
  const float x1 = std::min(d.x + d.w, v.x + v.w), y1 = std::min(d.y + d.h, v.y + v.h);
  if (x1 <= x0 || y1 <= y0) return;
  const int tw = info.width, th = info.height;
  const bool scaled = std::fabs(d.w - static_cast<float>(tw)) > 0.5f || std::fabs(d.h - static_cast<float>(th)) > 0.5f;
  const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= width_ && d.y + d.h <= height_;
  if (tw <= 0 || th <= 0 || !scaled || (inside && (!software_ || untinted_opaque))) {
    SDL_RenderCopyF(renderer_, tex, nullptr, &d);
    return;
  }
  const float sx = d.w / static_cast<float>(tw), sy = d.h / static_cast<float>(th);
  // One texel more on each side keeps linear sampling at the cut the same as for the whole image.
  const int u0 = std::max(0, static_cast<int>(std::floor((x0 - d.x) / sx)) - 1);
  const int v0 = std::max(0, static_cast<int>(std::floor((y0 - d.y) / sy)) - 1);
  const int u1 = std::min(tw, static_cast<int>(std::ceil((x1 - d.x) / sx)) + 1);
  const int v1 = std::min(th, static_cast<int>(std::ceil((y1 - d.y) / sy)) + 1);
  const SDL_Rect src{u0, v0, u1 - u0, v1 - v0};
  const SDL_FRect cut{d.x + static_cast<float>(u0) * sx, d.y + static_cast<float>(v0) * sy,
                       static_cast<float>(src.w) * sx, static_cast<float>(src.h) * sy};
  // The software renderer scales a copy that reaches past the screen's edge into a scratch surface
  // of the whole copy's size, made and freed on every draw; the scratch texture avoids that.
  if (software_ && draw_through_scratch(tex, src, cut)) return;
  SDL_RenderCopyF(renderer_, tex, &src, &cut);
}

bool SdlRenderer::draw_through_scratch(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& cut) {
  const float fx = std::floor(cut.x), fy = std::floor(cut.y);
  const int w = static_cast<int>(std::ceil(cut.x + cut.w - fx)), h = static_cast<int>(std::ceil(cut.y + cut.h - fy));
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 4 * static_cast<int64_t>(width_ * height_) + (1 << 16)) return false;
  if (w > scratch_w_ || h > scratch_h_) {
    scratch_w_ = std::max(w, scratch_w_);
    scratch_h_ = std::max(h, scratch_h_);
    scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratch_w_, scratch_h_));
    scratch_content_ = {};
    if (!scratch_) {
      scratch_w_ = scratch_h_ = 0;
      return false;
    }
  }
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(tex, &r, &g, &b);
  SDL_GetTextureAlphaMod(tex, &a);
  SDL_GetTextureBlendMode(tex, &mode);
  const SDL_FRect into{cut.x - fx, cut.y - fy, cut.w, cut.h};
  const ScratchContent content{tex, src, into};
  if (!(content == scratch_content_)) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, scratch_.get()) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_RenderCopyF(renderer_, tex, &src, &into);
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetRenderTarget(renderer_, previous);
    apply_clip();
    scratch_content_ = content;
  }
  SDL_SetTextureColorMod(scratch_.get(), r, g, b);
  SDL_SetTextureAlphaMod(scratch_.get(), a);
  SDL_SetTextureBlendMode(scratch_.get(), mode);
  // The cut's edges, where the scaled copy covers a pixel only partly, are left out.
  const int ix0 = static_cast<int>(std::ceil(into.x)), iy0 = static_cast<int>(std::ceil(into.y));
  const int ix1 = static_cast<int>(std::floor(into.x + into.w)), iy1 = static_cast<int>(std::floor(into.y + into.h));
  const SDL_Rect from{ix0, iy0, ix1 - ix0, iy1 - iy0};
  const SDL_Rect to{static_cast<int>(fx) + ix0, static_cast<int>(fy) + iy0, from.w, from.h};
  if (from.w > 0 && from.h > 0) SDL_RenderCopy(renderer_, scratch_.get(), &from, &to);
  return true;
}

// A rotated quad as two triangles, mirrored through its texture coordinates.
void SdlRenderer::draw_rotated(SDL_Texture* tex, const DrawCommand& c, const SDL_FRect& d) {
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  // Counter-clockwise on the screen; SDL's y grows downwards.
  const float cs = std::cos(c.rotation * kDeg), sn = -std::sin(c.rotation * kDeg);
  const float cx = d.x + d.w / 2, cy = d.y + d.h / 2, hw = d.w / 2, hh = d.h / 2;
  const SDL_Color tint{channel(c.color.r), channel(c.color.g), channel(c.color.b), channel(c.color.a)};
  const float u0 = c.flip_x ? 1.0f : 0.0f, u1 = 1 - u0, v0 = c.flip_y ? 1.0f : 0.0f, v1 = 1 - v0;
  auto corner = [&](float px, float py, float u, float v) {
    return SDL_Vertex{{cx + px * cs - py * sn, cy + px * sn + py * cs}, tint, {u, v}};
  };
  vertices_.clear();
  vertices_.push_back(corner(-hw, -hh, u0, v0));
  vertices_.push_back(corner(hw, -hh, u1, v0));
  vertices_.push_back(corner(hw, hh, u1, v1));
  vertices_.push_back(corner(-hw, hh, u0, v1));
  static constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), 4, kQuad, 6);
}

void SdlRenderer::draw_sliced(SDL_Texture* tex, const TextureInfo& info, const SDL_FRect& d) {
  const int tw = info.width, th = info.height;
  const int b = std::min({info.border, tw / 2, th / 2});
  const float bx = std::min(static_cast<float>(b), d.w / 2), by = std::min(static_cast<float>(b), d.h / 2);
  const int sx[4] = {0, b, tw - b, tw};
  const int sy[4] = {0, b, th - b, th};
  const float dx[4] = {d.x, d.x + bx, d.x + d.w - bx, d.x + d.w};
  const float dy[4] = {d.y, d.y + by, d.y + d.h - by, d.y + d.h};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      SDL_FRect t{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      if (s.w <= 0 || s.h <= 0 || t.w <= 0 || t.h <= 0) continue;
      SDL_RenderCopyF(renderer_, tex, &s, &t);
    }
  }
}

SDL_Texture* SdlRenderer::sized_texture(TextureCache::Entry& e, uint32_t id, int w, int h, int flip, bool sliced,
                                        int turn, int& out_w, int& out_h) {
  if (w <= 0 || h <= 0 || w >= (1 << 14) || h >= (1 << 14) || id >= (1u << 26)) return nullptr;
  const uint64_t key = (static_cast<uint64_t>(id) << 38) | (static_cast<uint64_t>(turn) << 32) |
                       (static_cast<uint64_t>(w) << 18) | (static_cast<uint64_t>(h) << 4) |
                       (static_cast<uint64_t>(flip) << 1) | (sliced ? 1u : 0u);
  if (auto it = sized_.find(key); it != sized_.end()) {
    it->second.last_frame = frame_;
    out_w = it->second.w;
    out_h = it->second.h;
    return it->second.texture.get();
  }
  // A turned sprite needs the box around it turned.
  const double angle = 360.0 * turn / kTurns;
  const double rad = angle * std::numbers::pi / 180.0;
  const double ca = std::fabs(std::cos(rad)), sa = std::fabs(std::sin(rad));
  const int bw = turn ? static_cast<int>(std::ceil(w * ca + h * sa - 1e-6)) : w;
  const int bh = turn ? static_cast<int>(std::ceil(w * sa + h * ca - 1e-6)) : h;
  SDL_Texture* tex = e.texture.get();
  SdlTexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh));
  if (!target) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target.get()) != 0) return nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied as it is (the 9-slice pieces do not overlap), so edges keep their own alpha.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  const SDL_FRect all{static_cast<float>(bw - w) / 2, static_cast<float>(bh - h) / 2, static_cast<float>(w),
                      static_cast<float>(h)};
  if (sliced) {
    draw_sliced(tex, e.info, all);
  } else {
    // SDL turns clockwise; the sprite's rotation is counter-clockwise.
    SDL_RenderCopyExF(renderer_, tex, nullptr, &all, -angle, nullptr, static_cast<SDL_RendererFlip>(
                          (flip & 1 ? SDL_FLIP_HORIZONTAL : 0) | (flip & 2 ? SDL_FLIP_VERTICAL : 0)));
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  apply_clip();
  SDL_Texture* out = target.get();
  const int64_t pixels = static_cast<int64_t>(bw) * bh;
  sized_.emplace(key, Sized{std::move(target), bw, bh, frame_, pixels});
  out_w = bw;
  out_h = bh;
  sized_pixels_ += pixels;
  return out;
}

void SdlRenderer::evict_sized() {
  if (sized_pixels_ <= kSizedBudgetPixels) return;
  std::erase_if(sized_, [&](const auto& kv) {
    if (kv.second.last_frame + kSizedKeepFrames >= frame_) return false;
    sized_pixels_ -= kv.second.pixels;
    return true;
  });
}


void SdlRenderer::draw_radial(SDL_Texture* tex, const DrawCommand& c, const Rect& dst) {
  // A fan from the centre over the cut of the square swept from the origin; corners of the
  // square are added so that its edges stay straight.
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  const float start_angles[4] = {-90, 0, 90, 180};  // bottom, right, top, left (y up)
  const float start = start_angles[c.fill_origin & 3];
  const float sweep = std::clamp(c.fill_amount, 0.0f, 1.0f) * 360.0f;
  const float dir = c.fill_clockwise ? -1.0f : 1.0f;

  std::vector<float> angles;
  angles.push_back(start);
  // Corners lie at 45 + 90k degrees; walk them in the sweep's direction.
  float first = dir < 0 ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
  if (first == start) first += dir * 90;
  for (float a = first; std::fabs(a - start) < sweep; a += dir * 90) angles.push_back(a);
  angles.push_back(start + dir * sweep);

  const SDL_Color col{channel(c.color.r), channel(c.color.g), channel(c.color.b), channel(c.color.a)};
  auto vertex = [&](float px, float py) {
    float u = (px + 1) / 2, v = 1 - (py + 1) / 2;
    if (c.flip_x) u = 1 - u;
    if (c.flip_y) v = 1 - v;
    float x = dst.x + (px + 1) / 2 * dst.w;
    float y = dst.y + (py + 1) / 2 * dst.h;
    return SDL_Vertex{{x, height_ - y}, col, {u, v}};
  };
  auto on_square = [&](float deg) {
    float cx = std::cos(deg * kDeg), cy = std::sin(deg * kDeg);
    float m = std::max(std::fabs(cx), std::fabs(cy));
    return vertex(cx / m, cy / m);
  };
  vertices_.clear();
  const SDL_Vertex centre = vertex(0, 0);
  SDL_Vertex prev = on_square(angles[0]);
  for (size_t i = 1; i < angles.size(); ++i) {
    SDL_Vertex next = on_square(angles[i]);
    vertices_.push_back(centre);
    vertices_.push_back(prev);
    vertices_.push_back(next);
    prev = next;
  }
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// A run of text as quads cut from the glyph atlas, in one batch per atlas page. Pen positions
// follow the size asked for, so the run spans what the layout measured.
void SdlRenderer::draw_text(const DrawCommand& c) {
  if (c.text.empty() || c.color.a <= 0) return;
  GlyphAtlas::Sized f = glyphs_.font(c.font_size, font_face(c.bold, c.italic));
  if (!f.font) return;
  const std::string_view text = clamp_run(c.text);
  const SDL_Color col{channel(c.color.r), channel(c.color.g), channel(c.color.b), channel(c.color.a)};
  const bool plain = col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;  // white, opaque
  const float base = std::round(height_ - c.baseline);
  const float top = base - static_cast<float>(f.font->ascent) * (f.scale_quads ? f.scale : 1);
  const float q = f.scale_quads ? f.scale : 1;
  float pen = std::round(c.rect.x);
  int page = -1;
  auto flush = [&] {
    if (page < 0 || indices_.empty()) return;
    SDL_RenderGeometry(renderer_, glyphs_.page(page), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
  };
  vertices_.clear();
  indices_.clear();
  char32_t prev = 0;
  for (size_t i = 0, len = 1; i < text.size(); i += len) {
    const char32_t cp = decode_utf8(text, i, len);
    if (prev != 0) pen += static_cast<float>(glyphs_.kerning(f, prev, cp)) * f.scale;
    prev = cp;
    const GlyphAtlas::Glyph& g = glyphs_.glyph(f, cp);
    if (g.page >= 0) {
      if (g.page != page) {
        flush();
        page = g.page;
      }
      const float x = std::round(pen + static_cast<float>(g.left) * q);
      const float w = static_cast<float>(g.src.w) * q, h = static_cast<float>(g.src.h) * q;
      const float y = f.scale_quads ? top : std::round(top);
      const float u0 = static_cast<float>(g.src.x) / GlyphAtlas::kPageSize, v0 = static_cast<float>(g.src.y) / GlyphAtlas::kPageSize;
      const float u1 = static_cast<float>(g.src.x + g.src.w) / GlyphAtlas::kPageSize;
      const float v1 = static_cast<float>(g.src.y + g.src.h) / GlyphAtlas::kPageSize;
      if (software_ && !f.scale_quads) {
        // Unscaled glyphs are plain copies for the software renderer, its fastest draw.
        SDL_Texture* tex = glyphs_.page(g.page, !plain);
        if (!plain) apply_tint(tex, c.color, /*ever_tinted=*/true);
        const SDL_Rect to{static_cast<int>(x), static_cast<int>(y), g.src.w, g.src.h};
        SDL_RenderCopy(renderer_, tex, &g.src, &to);
        pen += static_cast<float>(g.advance) * f.scale;
        continue;
      }
      const int k = static_cast<int>(vertices_.size());
      vertices_.push_back({{x, y}, col, {u0, v0}});
      vertices_.push_back({{x + w, y}, col, {u1, v0}});
      vertices_.push_back({{x + w, y + h}, col, {u1, v1}});
      vertices_.push_back({{x, y + h}, col, {u0, v1}});
      for (int idx : {0, 1, 2, 2, 3, 0}) indices_.push_back(k + idx);
    }
    pen += static_cast<float>(g.advance) * f.scale;
  }
  flush();
  if (c.underline) {
    // Under the baseline, a little into the descent, thicker with the size.
    const float size = c.font_size;
    const float thickness = std::max(1.0f, std::round(size / 14.0f));
    const float offset = std::max(1.0f, std::round(size / 10.0f));
    const float x0 = std::round(c.rect.x);
    SDL_FRect line{x0, base + offset, pen - x0, thickness};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &line);
  }
}

SdlSurfacePtr read_renderer_pixels(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    console::error(std::string("screenshot: no output: ") + SDL_GetError());
    return nullptr;
  }
  SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    console::error(std::string("screenshot: ") + SDL_GetError());
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    console::error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
    return nullptr;
  }
  // The frame is opaque; readbacks of some targets leave alpha at 0.
  auto* px = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * surface->pitch + x * 4 + 3] = 255;
  return surface;
}

bool save_png(SDL_Surface* surface, const std::string& path) {
  if (surface && IMG_SavePNG(surface, path.c_str()) == 0) return true;
  console::error("screenshot: cannot write " + path + ": " + (surface ? IMG_GetError() : "no frame"));
  return false;
}

}  // namespace platform
