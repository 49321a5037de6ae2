// The events' pictures: the event-map master in the world.

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/sprites.h"

namespace artgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

void add_event_art(std::vector<SpriteArt>& out) {
  // The event-map master, from above: a round quay with a trident and a glowing portal ring.
  Raster r(128, 128);
  r.fill_ellipse({68, 72}, 50, 46, rgb(0x000000, 0.25f));
  r.fill_ellipse({64, 66}, 50, 46, rgb(0x7fb3d5, 0.5f));
  r.fill_ellipse({64, 66}, 42, 38, rgb(0x5d6d7e));
  for (int i = -3; i <= 3; ++i) r.stroke_line({64 + float(i) * 11, 30}, {64 + float(i) * 11, 102}, 1.2f, rgb(0x34495e));
  std::vector<Point> ring;
  for (int i = 0; i <= 32; ++i) {
    const float a = float(i) / 32 * 2 * kPi;
    ring.push_back({88 + std::cos(a) * 13, 48 + std::sin(a) * 13});
  }
  r.fill_ellipse({88, 48}, 13, 13, radial_gradient({88, 48}, 14, rgb(0xd6eaf8, 0.9f), rgb(0x2e86c1, 0.4f)));
  r.stroke_polyline(ring, 3, rgb(0x48c9b0), false);
  // The trident: a shaft and three prongs.
  r.stroke_line({80, 92}, {100, 70}, 2.5f, rgb(0xf4d03f));
  r.fill_polygon({{100, 70}, {106, 58}, {103, 70}}, rgb(0xf4d03f));
  r.fill_polygon({{100, 70}, {96, 60}, {98, 71}}, rgb(0xf4d03f));
  r.fill_polygon({{100, 70}, {110, 66}, {101, 72}}, rgb(0xf4d03f));
  r.fill_ellipse({54, 74}, 17, 15, rgb(0x1a5276));  // cloak
  r.fill_ellipse({54, 70}, 9, 9, rgb(0xf0c8a0));    // head
  r.fill_ellipse({54, 67}, 9, 6, rgb(0x0e2f44));    // hood
  out.push_back(SpriteArt{"npc/event_map_master.png", r.resolve(), 64});
}

}  // namespace artgen
