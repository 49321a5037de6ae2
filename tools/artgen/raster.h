#pragma once
// A small software rasteriser for generated art: filled polygons, ellipses and strokes on a
// supersampled RGBA canvas, resolved to 8-bit RGBA with anti-aliased edges.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

Rgba rgb(int hex, float alpha = 1.0f);  // 0xRRGGBB
Rgba mix(Rgba a, Rgba b, float t);
Rgba shade(Rgba c, float factor);        // scales r, g, b; keeps alpha
Rgba with_alpha(Rgba c, float alpha);

struct Point {
  float x = 0, y = 0;
};

// A paint gives the colour at a canvas point (in output pixels): a flat colour or a gradient.
using Paint = std::function<Rgba(float x, float y)>;
Paint flat(Rgba c);
Paint linear_gradient(Point from, Rgba c0, Point to, Rgba c1);
Paint radial_gradient(Point centre, float radius, Rgba inner, Rgba outer);

// An 8-bit RGBA image, not premultiplied, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  uint8_t alpha_at(int x, int y) const { return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; }
};

class Raster {
 public:
  // Coordinates are output pixels; every pixel holds samples x samples coverage samples.
  Raster(int width, int height, int samples = 4);

  int width() const { return width_; }
  int height() const { return height_; }

  void clear(Rgba c);
  // Non-zero winding fill of a closed polygon.
  void fill_polygon(const std::vector<Point>& points, const Paint& paint);
  void fill_polygon(const std::vector<Point>& points, Rgba c) { fill_polygon(points, flat(c)); }
  void fill_ellipse(Point centre, float rx, float ry, const Paint& paint);
  void fill_ellipse(Point centre, float rx, float ry, Rgba c) { fill_ellipse(centre, rx, ry, flat(c)); }
  void fill_rect(float x, float y, float w, float h, const Paint& paint);
  void fill_rect(float x, float y, float w, float h, Rgba c) { fill_rect(x, y, w, h, flat(c)); }
  void fill_rounded_rect(float x, float y, float w, float h, float radius, const Paint& paint);
  void fill_rounded_rect(float x, float y, float w, float h, float radius, Rgba c) {
    fill_rounded_rect(x, y, w, h, radius, flat(c));
  }
  // A line of the given width with round caps.
  void stroke_line(Point a, Point b, float width, Rgba c);
  // A closed or open polyline of the given width.
  void stroke_polyline(const std::vector<Point>& points, float width, Rgba c, bool closed);

  // Averages the samples into an 8-bit image.
  Image resolve() const;

 private:
  void blend_sample(int sx, int sy, Rgba c);

  int width_, height_, samples_;
  std::vector<Rgba> buffer_;  // premultiplied, width*samples x height*samples
};

// Helpers for shapes.
std::vector<Point> ellipse_points(Point centre, float rx, float ry, int segments = 48);
std::vector<Point> regular_polygon(Point centre, float radius, int sides, float rotation_deg);
std::vector<Point> star_points(Point centre, float outer, float inner, int tips, float rotation_deg);
std::vector<Point> transformed(const std::vector<Point>& points, Point origin, float rotation_deg,
                               float scale_x, float scale_y, Point offset);

// Writes the image as PNG (through SDL2_image); returns false with a message on failure.
bool save_png(const Image& image, const std::string& path, std::string* error);

}  // namespace artgen
