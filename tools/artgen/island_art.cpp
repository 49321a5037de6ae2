// The fleet islands' pictures: the fort that marks an island a fleet can hold, its tower places
// and office pier, the world button of the office, and the tower panel's pictures by level (plain
// and highlighted, and the tower under construction).

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/sprites.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SpriteArt make(std::string path, const Raster& r, float pixels_per_unit = 100) {
  return SpriteArt{std::move(path), r.resolve(), pixels_per_unit, 0};
}

// A tower seen from the side: `level` storeys of stone with battlements and a pennant.
void tower(Raster& r, int level, Rgba stone, Rgba roof) {
  const float base = 112, storey = 22, w = 40 + 6 * float(level);
  const float top = base - storey * float(level + 1);
  r.fill_ellipse({64, base + 2}, w * 0.7f, 6, rgb(0x000000, 0.25f));
  r.fill_rect(64 - w / 2, top, w, base - top, linear_gradient({64 - w / 2, 0}, shade(stone, 1.15f), {64 + w / 2, 0}, shade(stone, 0.7f)));
  for (int i = 1; i <= level; ++i) r.stroke_line({64 - w / 2, top + storey * float(i)}, {64 + w / 2, top + storey * float(i)}, 2, shade(stone, 0.55f));
  for (int i = 0; i < 4; ++i) r.fill_rect(64 - w / 2 + float(i) * (w / 3.5f), top - 9, w / 7, 9, stone);
  r.fill_rect(60, base - 20, 8, 20, rgb(0x3e2723));
  r.stroke_line({64, top - 9}, {64, top - 30}, 2, rgb(0x4e342e));
  r.fill_polygon({{64, top - 30}, {84, top - 25}, {64, top - 20}}, roof);
}

// A panel picture: a rounded tile with a tower (0: the empty foundation), optionally lit.
Raster tile(int level, bool selected) {
  Raster r(128, 128);
  r.fill_rounded_rect(4, 4, 120, 120, 14, selected ? rgb(0x1f618d) : rgb(0x17202a, 0.85f));
  if (selected) {
    r.stroke_polyline({{6, 6}, {122, 6}, {122, 122}, {6, 122}}, 5, rgb(0xf4d03f), true);
  }
  if (level == 0) {
    r.fill_ellipse({64, 92}, 36, 14, rgb(0x7f8c8d));
    r.fill_ellipse({64, 88}, 30, 10, rgb(0x95a5a6));
    r.stroke_line({64, 50}, {64, 78}, 5, rgb(0xecf0f1, 0.8f));
    r.stroke_line({50, 64}, {78, 64}, 5, rgb(0xecf0f1, 0.8f));
  } else {
    const Rgba stone[] = {rgb(0xa0a0a0), rgb(0xb7950b), rgb(0xc0392b)};
    tower(r, level, rgb(0xaab7b8), stone[level - 1]);
  }
  return r;
}

}  // namespace

void add_island_art(std::vector<SpriteArt>& out) {
  {  // The fort on a fleet island, from above: walls, a keep and the holder's banner pole.
    Raster r(192, 192);
    r.fill_ellipse({100, 100}, 70, 70, rgb(0x000000, 0.25f));
    r.fill_polygon(regular_polygon({96, 96}, 68, 8, 22.5f), rgb(0x808b96));
    r.fill_polygon(regular_polygon({96, 96}, 58, 8, 22.5f), rgb(0xc9b37e));
    for (int i = 0; i < 8; ++i) {
      const float a = float(i) * kPi / 4 + kPi / 8;
      r.fill_ellipse({96 + 66 * std::cos(a), 96 + 66 * std::sin(a)}, 9, 9, rgb(0x5d6d7e));
    }
    r.fill_rect(74, 74, 44, 44, radial_gradient({90, 90}, 40, rgb(0xbdc3c7), rgb(0x707b7c)));
    r.fill_rect(88, 88, 16, 16, rgb(0x4d5656));
    out.push_back(make("islands/fort.png", r));
  }
  {  // A tower place on the island: a stone ring with a marked centre.
    Raster r(64, 64);
    r.fill_ellipse({32, 32}, 26, 26, rgb(0x5d6d7e, 0.9f));
    r.fill_ellipse({32, 32}, 19, 19, rgb(0xc9b37e));
    r.fill_ellipse({32, 32}, 5, 5, rgb(0x5d6d7e));
    out.push_back(make("islands/tower_place.png", r));
  }
  {  // The island office: a wooden pier with a small harbour house.
    Raster r(128, 96);
    r.fill_rect(8, 40, 112, 18, rgb(0x8b5a2b));
    for (int i = 0; i < 8; ++i) r.stroke_line({14 + float(i) * 14, 40}, {14 + float(i) * 14, 58}, 2, rgb(0x5d3b1a));
    r.fill_rect(40, 14, 48, 30, rgb(0xe5d3b3));
    r.fill_polygon({{34, 16}, {64, 0}, {94, 16}}, rgb(0xa93226));
    r.fill_rect(58, 26, 12, 18, rgb(0x6e2c00));
    out.push_back(make("islands/office.png", r));
  }
  {  // The office's tower button over the pier: a gold disc with a tower.
    Raster r(96, 96);
    r.fill_ellipse({48, 50}, 44, 44, rgb(0x000000, 0.3f));
    r.fill_ellipse({48, 48}, 44, 44, radial_gradient({40, 40}, 48, rgb(0xf7dc6f), rgb(0xb7950b)));
    r.fill_ellipse({48, 48}, 36, 36, rgb(0x1b2631));
    r.fill_rect(36, 34, 24, 36, rgb(0xd5d8dc));
    for (int i = 0; i < 3; ++i) r.fill_rect(36 + float(i) * 9, 27, 6, 8, rgb(0xd5d8dc));
    r.fill_rect(44, 56, 8, 14, rgb(0x4e342e));
    out.push_back(make("islands/tower_button.png", r));
  }
  for (int level = 0; level <= 3; ++level) {
    out.push_back(make("islands/tower_" + std::to_string(level) + ".png", tile(level, false)));
    out.push_back(make("islands/tower_" + std::to_string(level) + "_selected.png", tile(level, true)));
  }
  {  // A tower under construction: a half wall in scaffolding with a crane.
    Raster r(128, 128);
    r.fill_rounded_rect(4, 4, 120, 120, 14, rgb(0x17202a, 0.85f));
    r.fill_rect(42, 72, 44, 40, rgb(0xaab7b8));
    for (int i = 0; i < 4; ++i) r.stroke_line({38 + float(i) * 17, 112}, {38 + float(i) * 17, 46}, 3, rgb(0xb9770e));
    for (int i = 0; i < 3; ++i) r.stroke_line({36, 60 + float(i) * 18}, {90, 60 + float(i) * 18}, 3, rgb(0xb9770e));
    r.stroke_line({98, 112}, {98, 24}, 4, rgb(0xf1c40f));
    r.stroke_line({70, 26}, {116, 26}, 4, rgb(0xf1c40f));
    r.stroke_line({76, 26}, {76, 50}, 2, rgb(0x2c3e50));
    r.fill_rect(70, 50, 12, 8, rgb(0x7f8c8d));
    out.push_back(make("islands/tower_building.png", r));
  }
}

}  // namespace artgen
