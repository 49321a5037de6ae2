/*
 * Paints shapes onto a grid finer than the output, then averages that grid down to an 8-bit image,
 * which is where the smooth edges come from. Fills and strokes clip themselves to the grid, pick
 * the samples whose centres lie inside the shape and pass them to one blending step, so later
 * shapes cover earlier ones. Colours come in with straight alpha, are held premultiplied in the
 * buffer and leave with straight alpha again. The free functions build colours, gradients and
 * outlines, and write a finished image as PNG.
 */
#include "tools/artgen/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

Rgba rgb(int hex, float alpha) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f,
          float(hex & 0xff) / 255.0f, alpha};
}

// Blends alpha along with the colour and doesn't clamp t; the gradients clamp it before calling.
Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba c, float factor) {
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

Rgba with_alpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Paint flat(Rgba c) {
  return [c](float, float) { return c; };
}

// Projects the point onto the line between the ends. From (0, 2) to (0, 38), y = 20 gives 18 * 36
// / 1296 = 0.5. Points beyond an end keep that end's colour, and the floor on len2 avoids a
// division by zero when both ends coincide.
Paint linear_gradient(Point from, Rgba c0, Point to, Rgba c1) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  return [=](float x, float y) {
    float t = std::clamp(((x - from.x) * dx + (y - from.y) * dy) / len2, 0.0f, 1.0f);
    return mix(c0, c1, t);
  };
}

Paint radial_gradient(Point centre, float radius, Rgba inner, Rgba outer) {
  return [=](float x, float y) {
    float d = std::hypot(x - centre.x, y - centre.y) / std::max(radius, 1e-6f);
    return mix(inner, outer, std::clamp(d, 0.0f, 1.0f));
  };
}

Raster::Raster(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples),
      buffer_(size_t(width) * size_t(height) * size_t(samples) * size_t(samples), Rgba{0, 0, 0, 0}) {}

void Raster::clear(Rgba c) {
  Rgba pre{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
  std::fill(buffer_.begin(), buffer_.end(), pre);
}

// Source-over blending with a straight colour onto a premultiplied sample. White at alpha 0.5 over
// an empty sample stores 0.5 in all four channels. There is no bounds check, so callers must clip
// sx and sy first.
void Raster::blend_sample(int sx, int sy, Rgba c) {
  Rgba& d = buffer_[size_t(sy) * size_t(width_ * samples_) + size_t(sx)];
  float a = std::clamp(c.a, 0.0f, 1.0f);
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

void Raster::fill_polygon(const std::vector<Point>& points, const Paint& paint) {
  if (points.size() < 3) return;
  float min_y = points[0].y, max_y = points[0].y;
  for (const Point& p : points) {
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  const int sw = width_ * samples_, sh = height_ * samples_;
  const float inv = 1.0f / float(samples_);
  int sy0 = std::max(0, int(std::floor(min_y * float(samples_))));
  int sy1 = std::min(sh - 1, int(std::ceil(max_y * float(samples_))));
  struct Crossing {
    float x;
    int dir;
  };
  std::vector<Crossing> crossings;
  for (int sy = sy0; sy <= sy1; ++sy) {
    float y = (float(sy) + 0.5f) * inv;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      Point a = points[i], b = points[(i + 1) % points.size()];
      // Horizontal edges never cross a sample row and would divide by zero below.
      if (a.y == b.y) continue;
      int dir = a.y < b.y ? 1 : -1;
      if (dir < 0) std::swap(a, b);
      // The lower end counts and the upper end doesn't, so a row passing exactly through a corner
      // shared by two edges of a side meets one of them, not both, and the winding stays right.
      if (y < a.y || y >= b.y) continue;
      float t = (y - a.y) / (b.y - a.y);
      crossings.push_back({a.x + (b.x - a.x) * t, dir});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].dir;
      if (winding == 0) continue;
      // Samples whose centre lies in [x0, x1).
      int sx0 = std::max(0, int(std::ceil(crossings[i].x * float(samples_) - 0.5f)));
      // The half-open span lets shapes that share an edge meet without a gap or a doubly blended
      // sample. With 4 samples, x from 1.0 to 2.0 gives samples 4 to 7, which is exactly one
      // pixel.
      int sx1 = std::min(sw - 1, int(std::ceil(crossings[i + 1].x * float(samples_) - 0.5f)) - 1);
      for (int sx = sx0; sx <= sx1; ++sx) blend_sample(sx, sy, paint((float(sx) + 0.5f) * inv, y));
    }
  }
}

void Raster::fill_ellipse(Point centre, float rx, float ry, const Paint& paint) {
  if (rx <= 0 || ry <= 0) return;
  const int sw = width_ * samples_, sh = height_ * samples_;
  const float inv = 1.0f / float(samples_);
  // The box is one sample too wide on purpose, since the cast truncates; the exact test in the
  // loop decides.
  int sx0 = std::max(0, int((centre.x - rx) * float(samples_)) - 1);
  int sx1 = std::min(sw - 1, int((centre.x + rx) * float(samples_)) + 1);
  int sy0 = std::max(0, int((centre.y - ry) * float(samples_)) - 1);
  int sy1 = std::min(sh - 1, int((centre.y + ry) * float(samples_)) + 1);
  for (int sy = sy0; sy <= sy1; ++sy) {
    float y = (float(sy) + 0.5f) * inv;
    float ny = (y - centre.y) / ry;
    for (int sx = sx0; sx <= sx1; ++sx) {
      float x = (float(sx) + 0.5f) * inv;
      float nx = (x - centre.x) / rx;
      if (nx * nx + ny * ny <= 1.0f) blend_sample(sx, sy, paint(x, y));
    }
  }
}

void Raster::fill_rect(float x, float y, float w, float h, const Paint& paint) {
  fill_polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, paint);
}

void Raster::fill_rounded_rect(float x, float y, float w, float h, float radius, const Paint& paint) {
  // The cap at half the shorter side keeps the corner arcs from overlapping; w and h must not be
  // negative, or clamp's bounds would be reversed. The polygon's own edges join the four arcs.
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  std::vector<Point> pts;
  const int steps = 8;
  auto arc = [&](float cx, float cy, float start_deg) {
    for (int i = 0; i <= steps; ++i) {
      float a = (start_deg + 90.0f * float(i) / float(steps)) * std::numbers::pi_v<float> / 180.0f;
      pts.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
  };
  arc(x + w - radius, y + radius, -90);
  arc(x + w - radius, y + h - radius, 0);
  arc(x + radius, y + h - radius, 90);
  arc(x + radius, y + radius, 180);
  fill_polygon(pts, paint);
}

namespace {

float distance_to_segment(Point p, Point a, Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len2 = dx * dx + dy * dy;
  // Clamping t to the segment makes the ends round. A segment of zero length counts as a point, so
  // its stroke is a dot.
  float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

}  // namespace

void Raster::stroke_line(Point a, Point b, float width, Rgba c) { stroke_polyline({a, b}, width, c, false); }

void Raster::stroke_polyline(const std::vector<Point>& points, float width, Rgba c, bool closed) {
  if (points.size() < 2) return;
  float half = width / 2;
  float min_x = points[0].x, max_x = points[0].x, min_y = points[0].y, max_y = points[0].y;
  for (const Point& p : points) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  const int sw = width_ * samples_, sh = height_ * samples_;
  const float inv = 1.0f / float(samples_);
  int sx0 = std::max(0, int((min_x - half) * float(samples_)) - 1);
  int sx1 = std::min(sw - 1, int((max_x + half) * float(samples_)) + 1);
  int sy0 = std::max(0, int((min_y - half) * float(samples_)) - 1);
  int sy1 = std::min(sh - 1, int((max_y + half) * float(samples_)) + 1);
  size_t segments = closed ? points.size() : points.size() - 1;
  for (int sy = sy0; sy <= sy1; ++sy) {
    for (int sx = sx0; sx <= sx1; ++sx) {
      Point p{(float(sx) + 0.5f) * inv, (float(sy) + 0.5f) * inv};
      for (size_t i = 0; i < segments; ++i) {
        if (distance_to_segment(p, points[i], points[(i + 1) % points.size()]) <= half) {
          blend_sample(sx, sy, c);  // once per sample, so joints don't blend twice
          break;
        }
      }
    }
  }
}

// Averages premultiplied values and divides by alpha afterwards, so empty samples don't darken
// edges. A pixel half covered by opaque white averages to 0.5 in each channel; 0.5 / 0.5 gives
// colour 255, with alpha 128.
Image Raster::resolve() const {
  Image out;
  out.width = width_;
  out.height = height_;
  out.rgba.resize(size_t(width_) * size_t(height_) * 4);
  const int sw = width_ * samples_;
  const float n = float(samples_ * samples_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (int j = 0; j < samples_; ++j) {
        for (int i = 0; i < samples_; ++i) {
          const Rgba& s = buffer_[size_t(y * samples_ + j) * size_t(sw) + size_t(x * samples_ + i)];
          sum.r += s.r;
          sum.g += s.g;
          sum.b += s.b;
          sum.a += s.a;
        }
      }
      uint8_t* d = &out.rgba[(size_t(y) * size_t(width_) + size_t(x)) * 4];
      float a = sum.a / n;
      auto channel = [&](float premultiplied_sum) {
        float v = a > 0 ? premultiplied_sum / n / a : 0.0f;
        return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
      };
      if (a <= 0) {
        d[0] = d[1] = d[2] = d[3] = 0;  // keep fully transparent pixels uniform
        continue;
      }
      d[0] = channel(sum.r);
      d[1] = channel(sum.g);
      d[2] = channel(sum.b);
      d[3] = uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    }
  }
  return out;
}

std::vector<Point> ellipse_points(Point centre, float rx, float ry, int segments) {
  std::vector<Point> pts;
  pts.reserve(size_t(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * std::numbers::pi_v<float> * float(i) / float(segments);
    pts.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
  }
  return pts;
}

std::vector<Point> regular_polygon(Point centre, float radius, int sides, float rotation_deg) {
  std::vector<Point> pts;
  for (int i = 0; i < sides; ++i) {
    float a = (rotation_deg + 360.0f * float(i) / float(sides)) * std::numbers::pi_v<float> / 180.0f;
    pts.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
  }
  return pts;
}

// Alternates outer and inner radius every 180 / tips degrees, starting with a tip at rotation_deg.
// With y down, -90 points the first tip up.
std::vector<Point> star_points(Point centre, float outer, float inner, int tips, float rotation_deg) {
  std::vector<Point> pts;
  for (int i = 0; i < tips * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = (rotation_deg + 180.0f * float(i) / float(tips)) * std::numbers::pi_v<float> / 180.0f;
    pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
  }
  return pts;
}

// Scales about origin, then turns, then adds offset. The offset is where origin ends up, not a
// shift, so scaling in place needs the same point for both.
std::vector<Point> transformed(const std::vector<Point>& points, Point origin, float rotation_deg,
                               float scale_x, float scale_y, Point offset) {
  float a = rotation_deg * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(a), s = std::sin(a);
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) {
    float x = (p.x - origin.x) * scale_x, y = (p.y - origin.y) * scale_y;
    out.push_back({offset.x + x * c - y * s, offset.y + x * s + y * c});
  }
  return out;
}

bool save_png(const Image& image, const std::string& path, std::string* error) {
  // The surface borrows the image's pixels instead of copying them, so it must be freed before the
  // image goes away. RGBA32 means the byte order R, G, B, A on any endianness, matching Image.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    if (error) *error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace artgen
