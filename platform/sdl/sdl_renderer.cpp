#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/device/console.h"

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

constexpr size_t kTextCacheSoftLimit = 512;
// A run longer than this is cut (at a character boundary): it would be far wider than any screen
// and wider than the largest texture.
constexpr size_t kMaxRunBytes = 2048;

std::string_view clamp_run(std::string_view text) {
  if (text.size() <= kMaxRunBytes) return text;
  size_t n = kMaxRunBytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;  // not inside a character
  return text.substr(0, n);
}
constexpr uint64_t kTextKeepFrames = 120;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontSet& fonts, std::string assets_dir)
    : renderer_(renderer), fonts_(fonts), textures_(renderer, std::move(assets_dir)) {}

void SdlRenderer::draw(const DrawList& list) {
  ++frame_;
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  height_ = list.screen_size().y > 0 ? list.screen_size().y : static_cast<float>(out_h);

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
  evict_text();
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
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
  SDL_RenderFillRectF(renderer_, &d);
}

void SdlRenderer::draw_sprite(const DrawCommand& c) {
  if (c.color.a <= 0) return;
  const bool partial = c.fill_method != FillMethod::None && c.fill_amount < 1;
  if (partial && c.fill_amount <= 0) return;

  SDL_Texture* tex = nullptr;
  TextureInfo info;
  if (!c.texture.empty()) {
    const TextureCache::Entry& e = textures_.get(c.texture);
    if (!e.texture) return;  // reported once by the cache
    tex = e.texture.get();
    info = e.info;
  }
  Rect dst = c.preserve_aspect && tex ? fit_aspect(c.rect, info.width, info.height) : c.rect;

  if (partial && c.fill_method == FillMethod::Radial360) {
    draw_radial(tex, c, dst);
    return;
  }
  bool clipped = false;
  if (partial) {
    Rect part = dst;
    const float a = c.fill_amount;
    if (c.fill_method == FillMethod::Horizontal) {
      part.w = dst.w * a;
      if (c.fill_origin == 1) part.x = dst.right() - part.w;
    } else {  // Vertical
      part.h = dst.h * a;
      if (c.fill_origin == 1) part.y = dst.top() - part.h;
    }
    clipped = true;
    if (!push_clip(part)) {
      pop_clip();
      return;
    }
  }
  if (tex) {
    draw_texture(tex, info, c, dst);
  } else {
    fill_rect(dst, c.color);
  }
  if (clipped) pop_clip();
}

void SdlRenderer::draw_texture(SDL_Texture* tex, const TextureInfo& info, const DrawCommand& c,
                               const Rect& dst) {
  SDL_SetTextureColorMod(tex, channel(c.color.r), channel(c.color.g), channel(c.color.b));
  SDL_SetTextureAlphaMod(tex, channel(c.color.a));
  SDL_FRect d = c.rotation == 0 ? snap(to_sdl(dst)) : to_sdl(dst);
  const bool stretched = std::fabs(dst.w - static_cast<float>(info.width)) > 0.5f ||
                         std::fabs(dst.h - static_cast<float>(info.height)) > 0.5f;
  if (info.border > 0 && c.rotation == 0 && stretched) {
    draw_sliced(tex, info, d);
    return;
  }
  int flip = (c.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (c.flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, tex, nullptr, &d, -static_cast<double>(c.rotation), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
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

void SdlRenderer::draw_radial(SDL_Texture* tex, const DrawCommand& c, const Rect& dst) {
  // A fan from the centre over the part of the square swept from the origin; corners of the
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

void SdlRenderer::draw_text(const DrawCommand& c) {
  if (c.text.empty() || c.color.a <= 0) return;
  const FontFace face = font_face(c.bold, c.italic);
  SizedFont* f = fonts_.get(c.font_size, face);
  if (!f) return;
  const TextKeyView key{clamp_run(c.text), f->size, static_cast<int>(face)};
  auto it = text_cache_.find(key);
  if (it == text_cache_.end()) {
    TextTexture t;
    std::string s(key.text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f->font, s.c_str(), SDL_Color{255, 255, 255, 255});
    ++text_renders_;
    if (surface) {
      t.w = surface->w;
      t.h = surface->h;
      t.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
      if (t.texture) SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surface);
    }
    it = text_cache_.emplace(TextKey{std::move(s), key.size, key.face}, std::move(t)).first;
  }
  TextTexture& t = it->second;
  t.last_frame = frame_;
  if (!t.texture || t.w <= 0) return;
  SDL_SetTextureColorMod(t.texture.get(), channel(c.color.r), channel(c.color.g), channel(c.color.b));
  SDL_SetTextureAlphaMod(t.texture.get(), channel(c.color.a));
  // Whole pixels keep the glyphs sharp; the texture's top is the font's ascent above the baseline.
  SDL_Rect d{static_cast<int>(std::lround(c.rect.x)),
             static_cast<int>(std::lround(height_ - c.baseline)) - f->ascent, t.w, t.h};
  SDL_RenderCopy(renderer_, t.texture.get(), nullptr, &d);
  if (c.underline) {
    // Under the baseline, a little into the descent, thicker with the size.
    const int thickness = std::max(1, static_cast<int>(std::lround(f->size / 14.0)));
    const int offset = std::max(1, static_cast<int>(std::lround(f->size / 10.0)));
    SDL_Rect line{d.x, d.y + f->ascent + offset, t.w, thickness};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.color.r), channel(c.color.g), channel(c.color.b), channel(c.color.a));
    SDL_RenderFillRect(renderer_, &line);
  }
}

void SdlRenderer::evict_text() {
  if (text_cache_.size() <= kTextCacheSoftLimit || frame_ % 30 != 0) return;
  std::erase_if(text_cache_, [&](const auto& kv) { return kv.second.last_frame + kTextKeepFrames < frame_; });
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
