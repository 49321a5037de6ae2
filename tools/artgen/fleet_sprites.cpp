/*
 * Draws the fleet panel's pictures in code and appends them to the caller's list as finished
 * sprites. Each emblem is a free function that paints on a 64 x 64 raster in two colours it is
 * handed, so the same shape serves both colour schemes. For an icon, the raster first gets a disc
 * with a rim, then the emblem on top, and is then resolved under a numbered name. The flag and the
 * button icons follow the same path with their own raster sizes. Later shapes cover earlier ones,
 * so the order of the fill and stroke calls is part of each picture.
 */
#include "tools/artgen/fleet_sprites.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Resolves the raster into a sprite at 100 pixels per unit; the raster itself is left to the
// caller, so it has to be fully drawn by then.
SpriteArt make(std::string path, const Raster& r, int border = 0) {
  return SpriteArt{std::move(path), r.resolve(), 100, border};
}

// ---- the emblems of the fleet icons: 13 figures, each on two colour schemes ----

using Figure = std::function<void(Raster&, Rgba ink, Rgba accent)>;

void anchor(Raster& r, Rgba ink, Rgba) {
  r.stroke_line({32, 16}, {32, 50}, 4, ink);
  r.stroke_line({22, 22}, {42, 22}, 4, ink);
  r.fill_ellipse({32, 13}, 4.5f, 4.5f, ink);
  std::vector<Point> arc;
  // The angle runs from 0.1 pi to 0.9 pi, which leaves the arms open at the top. At i = 8 it is pi
  // / 2, giving the point (32, 50), exactly the lower end of the shank.
  for (int i = 0; i <= 16; ++i) {
    const float a = kPi * (0.1f + 0.8f * float(i) / 16);
    arc.push_back({32 - 15 * std::cos(a), 38 + 12 * std::sin(a)});
  }
  r.stroke_polyline(arc, 4, ink, false);
}
void star(Raster& r, Rgba ink, Rgba accent) {
  r.fill_polygon(star_points({32, 33}, 20, 8, 5, -90), ink);
  r.fill_ellipse({32, 34}, 4, 4, accent);
}
void compass(Raster& r, Rgba ink, Rgba accent) {
  r.fill_polygon(star_points({32, 32}, 22, 5, 4, -90), ink);
  // Turned by 45 degrees against the larger star, so the short accent points fall between the long
  // ones.
  r.fill_polygon(star_points({32, 32}, 13, 4, 4, -45), accent);
}
void trident(Raster& r, Rgba ink, Rgba) {
  r.stroke_line({32, 14}, {32, 54}, 4, ink);
  r.stroke_polyline({{20, 14}, {20, 28}, {44, 28}, {44, 14}}, 4, ink, false);
  r.fill_polygon({{32, 8}, {36, 16}, {28, 16}}, ink);
  r.fill_polygon({{20, 8}, {24, 16}, {16, 16}}, ink);
  r.fill_polygon({{44, 8}, {48, 16}, {40, 16}}, ink);
}
void waves(Raster& r, Rgba ink, Rgba accent) {
  for (int row = 0; row < 3; ++row) {
    std::vector<Point> w;
    for (int i = 0; i <= 24; ++i) {
      const float x = 12 + 40 * float(i) / 24;
      // The sine covers 4 pi over the width, two full waves from x = 12 to 52. Rows lie 10 apart
      // with a swing of 3, so they don't touch.
      w.push_back({x, 22 + 10 * float(row) + 3 * std::sin(float(i) / 24 * 4 * kPi)});
    }
    r.stroke_polyline(w, 3, row == 1 ? accent : ink, false);
  }
}
void crown(Raster& r, Rgba ink, Rgba accent) {
  r.fill_polygon({{14, 46}, {14, 22}, {23, 32}, {32, 16}, {41, 32}, {50, 22}, {50, 46}}, ink);
  r.fill_ellipse({32, 40}, 3.5f, 3.5f, accent);
  r.fill_ellipse({22, 40}, 2.5f, 2.5f, accent);
  r.fill_ellipse({42, 40}, 2.5f, 2.5f, accent);
}
void skull(Raster& r, Rgba ink, Rgba accent) {
  r.stroke_line({16, 46}, {48, 52}, 4, ink);
  r.stroke_line({16, 52}, {48, 46}, 4, ink);
  r.fill_ellipse({32, 28}, 14, 13, ink);
  r.fill_rect(25, 36, 14, 8, ink);
  r.fill_ellipse({26, 28}, 3.5f, 4, accent);
  r.fill_ellipse({38, 28}, 3.5f, 4, accent);
}
void swords(Raster& r, Rgba ink, Rgba accent) {
  r.stroke_line({16, 14}, {48, 48}, 4, ink);
  r.stroke_line({48, 14}, {16, 48}, 4, ink);
  r.stroke_line({40, 48}, {50, 40}, 3, accent);
  r.stroke_line({14, 40}, {24, 48}, 3, accent);
}
void crescent(Raster& r, Rgba ink, Rgba accent) {
  r.fill_ellipse({30, 32}, 18, 18, ink);
  // The crescent is what this disc leaves uncovered of the one before it, so it must be drawn
  // second.
  r.fill_ellipse({37, 28}, 15, 15, accent);
}
void sun(Raster& r, Rgba ink, Rgba accent) {
  r.fill_polygon(star_points({32, 32}, 22, 13, 12, -90), ink);
  r.fill_ellipse({32, 32}, 10, 10, accent);
}
void wheel(Raster& r, Rgba ink, Rgba accent) {
  r.stroke_polyline(ellipse_points({32, 32}, 16, 16, 32), 4, ink, true);
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * kPi / 4;
    // Spokes run from radius 6 to 23, past the ring at 16, which makes the handles.
    r.stroke_line({32 + 6 * std::cos(a), 32 + 6 * std::sin(a)}, {32 + 23 * std::cos(a), 32 + 23 * std::sin(a)}, 3, ink);
  }
  r.fill_ellipse({32, 32}, 5, 5, accent);
}
void fish(Raster& r, Rgba ink, Rgba accent) {
  r.fill_ellipse({30, 32}, 16, 9, ink);
  r.fill_polygon({{42, 32}, {54, 22}, {54, 42}}, ink);
  r.fill_ellipse({22, 30}, 2.5f, 2.5f, accent);
}
void shield(Raster& r, Rgba ink, Rgba accent) {
  r.fill_polygon({{16, 14}, {48, 14}, {48, 32}, {32, 52}, {16, 32}}, ink);
  // The bar ends at y = 46, where the tapering shield is still 9.6 wide, so its 6 units stay
  // inside the outline.
  r.fill_rect(29, 18, 6, 28, accent);
  r.fill_rect(20, 26, 24, 6, accent);
}

// Colours are packed as 0xRRGGBB and become Rgba only in fleet_icon.
struct Scheme {
  int back, rim, ink, accent;
};
constexpr Scheme kSchemes[2] = {{0x1f4e79, 0xd4ac0d, 0xf4f6f7, 0xd4ac0d}, {0x7b241c, 0x17202a, 0xf7dc6f, 0x17202a}};

void fleet_icon(Raster& r, const Figure& figure, const Scheme& s) {
  r.fill_ellipse({32, 32}, 30, 30, rgb(s.rim));
  // The face is 3 units smaller in radius than the disc below it, and that difference is the
  // visible rim. The gradient's centre lies up and to the left, so the light seems to come from
  // there.
  r.fill_ellipse({32, 32}, 27, 27, radial_gradient({24, 22}, 34, shade(rgb(s.back), 1.4f), rgb(s.back)));
  figure(r, rgb(s.ink), rgb(s.accent));
}

}  // namespace

void add_fleet_sprites(std::vector<SpriteArt>& out) {
  const Figure figures[] = {anchor, star, compass, trident, waves, crown, skull,
                            swords, crescent, sun, wheel, fish, shield};
  // 13 figures times 2 schemes must give 26; adding a figure or a scheme without changing
  // kFleetIcons stops the build.
  static_assert(std::size(figures) * std::size(kSchemes) == kFleetIcons);
  int n = 0;
  // Schemes are the outer loop, so a number is scheme * 13 + figure: the trident is icon_03 in the
  // first scheme and icon_16 in the second. Reordering either array changes which picture a number
  // shows.
  for (const Scheme& s : kSchemes)
    for (const Figure& f : figures) {
      Raster r(64, 64);
      fleet_icon(r, f, s);
      char name[40];
      std::snprintf(name, sizeof name, "fleet/icon_%02d.png", n++);
      out.push_back(make(name, r));
    }
  // The flag: white cloth on a pole, tinted by the colour a player chooses.
  {
    Raster r(96, 64);
    r.fill_polygon({{8, 6}, {90, 6}, {78, 32}, {90, 58}, {8, 58}}, rgb(0xffffff));
    r.stroke_polyline({{8, 6}, {90, 6}, {78, 32}, {90, 58}, {8, 58}}, 2, rgb(0xbfc9ca), true);
    out.push_back(make("fleet/flag.png", r));
  }
  // Button icons.
  auto icon = [&](const char* name, auto draw) {
    Raster r(48, 48);
    draw(r);
    out.push_back(make(std::string("fleet/") + name + ".png", r));
  };
  icon("back", [](Raster& r) {
    r.stroke_line({12, 24}, {38, 24}, 5, rgb(0xf4f6f7));
    r.stroke_polyline({{24, 10}, {10, 24}, {24, 38}}, 5, rgb(0xf4f6f7), false);
  });
  icon("save", [](Raster& r) { r.stroke_polyline({{10, 25}, {20, 36}, {39, 12}}, 6, rgb(0xf4f6f7), false); });
  icon("colour", [](Raster& r) {
    r.fill_ellipse({24, 24}, 20, 18, rgb(0xf5e6c4));
    r.fill_ellipse({30, 34}, 5, 5, rgb(0x8b5a2b));
    // The dabs sit at x = 13, 20.5, 28 and 35.5, with y switching between 16 and 20.
    const int paints[] = {0xc0392b, 0xf4d03f, 0x28b463, 0x2e86c1};
    for (int i = 0; i < 4; ++i)
      r.fill_ellipse({13.0f + 7.5f * float(i), 16.0f + (i % 2 == 0 ? 0.0f : 4.0f)}, 4, 4, rgb(paints[i]));
  });
}

}  // namespace artgen
