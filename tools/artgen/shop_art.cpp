// The pictures of the cannon panel and the shop: one cannon per type (LC-1, MC-1, LC-2, LC-3,
// LC-4, in type order) and the crystal.

#include <string>
#include <vector>

#include "tools/artgen/sprites.h"

namespace artgen {

namespace {

struct CannonLook {
  const char* name;
  float length, muzzle, breech;  // barrel length and its half-heights at the two ends
  int barrel, band, wood;        // 0xRRGGBB
  int bands;
};

// Heavier and longer from LC-1 to LC-4; MC-1 is a short, wide mortar.
constexpr CannonLook kCannons[] = {
    {"cannon_lc1", 34, 5, 7, 0xa0522d, 0x6e2c00, 0x8b5a2b, 1},
    {"cannon_mc1", 26, 9, 10, 0x34495e, 0x1b2631, 0x6e4620, 1},
    {"cannon_lc2", 40, 5.5f, 8, 0x566573, 0x2c3e50, 0x8b5a2b, 2},
    {"cannon_lc3", 46, 6, 9, 0x2c3e50, 0x17202a, 0x5d3b1a, 3},
    {"cannon_lc4", 50, 6.5f, 9.5f, 0x17202a, 0xd4ac0d, 0x4e3217, 3},
};

// A cannon seen from the side on its carriage, muzzle to the right.
void draw_cannon(Raster& r, const CannonLook& c) {
  const float base = 40, left = 32 - c.length / 2 - 4, right = left + c.length;
  // Carriage and wheels.
  r.fill_polygon({{left + 2, base + 2}, {right - 10, base + 2}, {right - 14, base + 10}, {left + 6, base + 10}},
                 rgb(c.wood));
  for (float x : {left + 10, right - 16}) {
    r.fill_ellipse({x, base + 12}, 7, 7, rgb(0x3b2410));
    r.fill_ellipse({x, base + 12}, 4.5f, 4.5f, rgb(c.wood));
    r.fill_ellipse({x, base + 12}, 1.8f, 1.8f, rgb(0x3b2410));
  }
  // Barrel, tapering from the breech to the muzzle, lit from above.
  const std::vector<Point> barrel = {{left, base - c.breech}, {right, base - c.muzzle},
                                     {right, base + c.muzzle - 2}, {left, base + c.breech - 2}};
  r.fill_polygon(barrel, linear_gradient({0, base - c.breech}, rgb(c.barrel, 1), {0, base + c.breech},
                                         shade(rgb(c.barrel), 0.55f)));
  r.fill_ellipse({left, base - 1}, 4, c.breech - 1, rgb(c.band));  // cascabel end
  r.fill_rect(right - 3, base - c.muzzle - 1.5f, 4, c.muzzle * 2 + 1, rgb(c.band));  // muzzle ring
  for (int i = 0; i < c.bands; ++i) {
    const float x = left + c.length * (0.25f + 0.2f * float(i));
    const float h = c.breech + (c.muzzle - c.breech) * (x - left) / c.length;
    r.fill_rect(x, base - h - 0.5f, 2.5f, h * 2 - 1.5f, rgb(c.band));
  }
  r.stroke_line({left + 2, base - c.breech + 1.5f}, {right - 4, base - c.muzzle + 1.5f}, 1.2f, rgb(0xffffff, 0.35f));
}

}  // namespace

void add_shop_art(std::vector<SpriteArt>& out) {
  for (const CannonLook& c : kCannons) {
    Raster r(64, 64);
    draw_cannon(r, c);
    out.push_back(SpriteArt{std::string("icons/") + c.name + ".png", r.resolve(), 100});
  }
  Raster r(64, 64);  // the crystal: a cluster of three prisms
  auto prism = [&](Point base, float w, float h, int light, int dark) {
    const std::vector<Point> p = {{base.x - w, base.y}, {base.x - w, base.y - h}, {base.x, base.y - h - w},
                                  {base.x + w, base.y - h}, {base.x + w, base.y}};
    r.fill_polygon(p, linear_gradient({base.x - w, 0}, rgb(light), {base.x + w, 0}, rgb(dark)));
    r.stroke_polyline({{base.x, base.y - h - w}, {base.x, base.y}}, 1.2f, rgb(0xffffff, 0.5f), false);
  };
  r.fill_ellipse({32, 54}, 22, 5, rgb(0x000000, 0.25f));
  prism({20, 54}, 7, 18, 0xaed6f1, 0x2471a3);
  prism({44, 54}, 7, 14, 0xaed6f1, 0x2471a3);
  prism({32, 54}, 9, 30, 0xd6eaf8, 0x1f618d);
  out.push_back(SpriteArt{"icons/crystal.png", r.resolve(), 100});
}

}  // namespace artgen
