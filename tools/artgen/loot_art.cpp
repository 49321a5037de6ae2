// The pictures of loot and reels: the witch's cauldron, the four star maps and their hulls, the
// cartographer officer, the silver case with its keeper, the items only the case gives (wood,
// event essence) and the small buttons of these panels.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artgen/sprites.h"

namespace artgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SpriteArt icon(const std::string& name, const Raster& r) { return SpriteArt{"icons/" + name + ".png", r.resolve(), 100}; }

// A star map: a rolled parchment with a constellation in the map's colour.
struct StarMapLook {
  const char* name;
  int ink;
  std::vector<Point> stars;
};

void draw_star_map(Raster& r, const StarMapLook& m) {
  r.fill_rounded_rect(8, 10, 48, 44, 4, linear_gradient({8, 0}, rgb(0xf9e7c4), {56, 0}, rgb(0xe0c48c)));
  r.fill_rounded_rect(4, 8, 8, 48, 4, rgb(0xc8a06a));
  r.fill_rounded_rect(52, 8, 8, 48, 4, rgb(0xc8a06a));
  r.stroke_polyline(m.stars, 1.4f, rgb(m.ink, 0.8f), false);
  for (const Point& p : m.stars) r.fill_polygon(star_points(p, 4.5f, 1.6f, 4, 0), rgb(m.ink));
}

// A hull: a ship's hull from the side with a badge in the map's colour.
void draw_hull(Raster& r, int colour) {
  r.fill_ellipse({32, 34}, 28, 28, rgb(0x0b1a26, 0.85f));
  r.fill_polygon({{10, 30}, {54, 30}, {46, 46}, {18, 46}}, linear_gradient({0, 30}, rgb(0xa0522d), {0, 46}, rgb(0x5d3b1a)));
  r.fill_rect(10, 28, 44, 3, rgb(0xd4ac0d));
  r.fill_polygon(star_points({32, 18}, 11, 4.5f, 5, -90), rgb(colour));
  r.stroke_polyline(ellipse_points({32, 34}, 28, 28, 64), 2.5f, rgb(colour), true);
}

void add_cauldron(std::vector<SpriteArt>& out) {
  Raster r(64, 64);
  r.fill_ellipse({32, 56}, 24, 5, rgb(0x000000, 0.3f));
  for (float x : {18.0f, 46.0f}) r.fill_rect(x - 2, 46, 4, 10, rgb(0x1c2833));  // legs
  r.fill_ellipse({32, 38}, 24, 18, radial_gradient({24, 32}, 28, rgb(0x5d6d7e), rgb(0x17202a)));
  r.fill_ellipse({32, 26}, 24, 6, rgb(0x1c2833));
  r.fill_ellipse({32, 26}, 21, 4.5f, radial_gradient({32, 26}, 21, rgb(0x82e0aa), rgb(0x1e8449)));  // the brew
  r.fill_ellipse({24, 18}, 4, 4, rgb(0xabebc6, 0.8f));
  r.fill_ellipse({36, 12}, 3, 3, rgb(0xabebc6, 0.7f));
  r.fill_ellipse({30, 6}, 2, 2, rgb(0xabebc6, 0.6f));
  out.push_back(icon("cauldron", r));
}

void add_star_maps_and_hulls(std::vector<SpriteArt>& out) {
  const StarMapLook maps[] = {
      {"star_map_vega", 0x2471a3, {{16, 20}, {28, 30}, {22, 44}, {40, 38}, {48, 22}}},
      {"star_map_sirius", 0xc0392b, {{16, 40}, {26, 22}, {36, 34}, {46, 18}, {48, 44}}},
      {"star_map_capella", 0x1e8449, {{18, 18}, {32, 24}, {44, 18}, {40, 40}, {22, 42}}},
      {"star_map_regulus", 0x7d3c98, {{16, 30}, {26, 18}, {38, 22}, {48, 34}, {34, 46}}},
  };
  for (const StarMapLook& m : maps) {
    Raster r(64, 64);
    draw_star_map(r, m);
    out.push_back(icon(m.name, r));
  }
  const struct {
    const char* name;
    int colour;
  } hulls[] = {{"hull_vega", 0x5dade2}, {"hull_sirius", 0xec7063}, {"hull_capella", 0x58d68d}, {"hull_regulus", 0xbb8fce}};
  for (const auto& h : hulls) {
    Raster r(64, 64);
    draw_hull(r, h.colour);
    out.push_back(icon(h.name, r));
  }
}

void add_officer(std::vector<SpriteArt>& out) {
  {  // The cartographer: a portrait with a tricorn, a spyglass and a map.
    Raster r(128, 128);
    r.fill_rounded_rect(4, 4, 120, 120, 16, linear_gradient({0, 4}, rgb(0x2e4053), {0, 124}, rgb(0x17202a)));
    r.fill_ellipse({64, 118}, 46, 30, rgb(0x1f618d));                      // coat
    r.fill_polygon({{52, 92}, {64, 110}, {76, 92}}, rgb(0xf8f9f9));         // collar
    r.fill_ellipse({64, 66}, 22, 25, rgb(0xf0c8a0));                        // face
    r.fill_ellipse({56, 62}, 2.5f, 2.5f, rgb(0x17202a));
    r.fill_ellipse({72, 62}, 2.5f, 2.5f, rgb(0x17202a));
    r.stroke_polyline({{56, 78}, {64, 82}, {72, 78}}, 2, rgb(0x784212), false);
    r.fill_polygon({{30, 46}, {64, 30}, {98, 46}, {84, 50}, {64, 42}, {44, 50}}, rgb(0x1c2833));  // tricorn
    r.fill_ellipse({64, 40}, 20, 9, rgb(0x283747));
    r.stroke_line({38, 46}, {90, 46}, 2, rgb(0xd4ac0d));
    r.fill_rounded_rect(84, 84, 34, 26, 3, rgb(0xf5deb3));                  // the map in hand
    r.stroke_polyline({{88, 104}, {96, 92}, {106, 98}, {114, 88}}, 1.5f, rgb(0xc0392b), false);
    r.stroke_line({12, 112}, {40, 86}, 6, rgb(0xb7950b));                   // spyglass
    r.stroke_line({12, 112}, {22, 103}, 7, rgb(0x7d6608));
    out.push_back(SpriteArt{"npc/cartographer.png", r.resolve(), 100});
  }
  {  // An hourglass for the busy officer.
    Raster r(64, 64);
    r.fill_rect(14, 6, 36, 5, rgb(0x8b5a2b));
    r.fill_rect(14, 53, 36, 5, rgb(0x8b5a2b));
    r.fill_polygon({{18, 11}, {46, 11}, {34, 32}, {46, 53}, {18, 53}, {30, 32}}, rgb(0xd6eaf8, 0.7f));
    r.fill_polygon({{22, 14}, {42, 14}, {32, 28}}, rgb(0xf4d03f));
    r.fill_polygon({{32, 40}, {42, 52}, {22, 52}}, rgb(0xf4d03f));
    out.push_back(icon("hourglass", r));
  }
  {  // Back: an arrow to the left.
    Raster r(64, 64);
    r.fill_ellipse({32, 32}, 28, 28, rgb(0x1b4f72));
    r.fill_polygon({{14, 32}, {32, 14}, {32, 24}, {50, 24}, {50, 40}, {32, 40}, {32, 50}}, rgb(0xf8f9f9));
    out.push_back(icon("back", r));
  }
}

void add_case_art(std::vector<SpriteArt>& out) {
  {  // The silver case: a banded chest of silver with a keyhole.
    Raster r(64, 64);
    r.fill_ellipse({32, 56}, 26, 5, rgb(0x000000, 0.3f));
    r.fill_rounded_rect(8, 26, 48, 28, 4, linear_gradient({0, 26}, rgb(0xd5dbdb), {0, 54}, rgb(0x7f8c8d)));
    r.fill_rounded_rect(8, 12, 48, 16, 7, linear_gradient({0, 12}, rgb(0xf2f3f4), {0, 28}, rgb(0xaab7b8)));
    for (float x : {16.0f, 44.0f}) r.fill_rect(x, 12, 4, 42, rgb(0x5d6d7e));
    r.fill_rect(8, 26, 48, 3, rgb(0x5d6d7e));
    r.fill_rounded_rect(27, 30, 10, 12, 2, rgb(0xf4d03f));
    r.fill_ellipse({32, 35}, 2, 2, rgb(0x17202a));
    r.fill_rect(31, 35, 2, 5, rgb(0x17202a));
    out.push_back(icon("silver_case", r));
  }
  {  // Wood pieces: three planks.
    Raster r(64, 64);
    const float ys[] = {18, 32, 46};
    for (float y : ys) {
      r.fill_rounded_rect(8, y - 5, 48, 10, 3, linear_gradient({0, y - 5}, rgb(0xc39b6a), {0, y + 5}, rgb(0x8b5a2b)));
      r.stroke_line({14, y}, {50, y}, 1, rgb(0x6e4620, 0.6f));
    }
    out.push_back(icon("wood", r));
  }
  {  // Event essence: a glowing drop.
    Raster r(64, 64);
    r.fill_ellipse({32, 38}, 24, 24, radial_gradient({32, 38}, 26, rgb(0xf9e79f, 0.6f), rgb(0xf9e79f, 0)));
    r.fill_polygon({{32, 8}, {46, 32}, {44, 44}, {32, 54}, {20, 44}, {18, 32}},
                   linear_gradient({0, 8}, rgb(0xfad7a0), {0, 54}, rgb(0xe67e22)));
    r.fill_ellipse({27, 36}, 3.5f, 5, rgb(0xffffff, 0.75f));
    out.push_back(icon("event_essence", r));
  }
  {  // The decorative reel's spin button: a circular arrow.
    Raster r(64, 64);
    r.fill_ellipse({32, 32}, 28, 28, rgb(0x7d3c98));
    std::vector<Point> arc;
    for (int i = 0; i <= 24; ++i) {
      const float a = -kPi * 0.2f + float(i) / 24 * kPi * 1.5f;
      arc.push_back({32 + std::cos(a) * 15, 32 + std::sin(a) * 15});
    }
    r.stroke_polyline(arc, 5, rgb(0xf8f9f9), false);
    const Point tip = arc.back();
    r.fill_polygon({{tip.x - 9, tip.y + 2}, {tip.x + 7, tip.y - 6}, {tip.x + 3, tip.y + 10}}, rgb(0xf8f9f9));
    out.push_back(icon("reel_spin", r));
  }
  {  // The case keeper in the world, from above: a small stall with the silver case on it.
    Raster r(128, 128);
    r.fill_ellipse({68, 72}, 50, 46, rgb(0x000000, 0.25f));
    r.fill_ellipse({64, 66}, 50, 46, rgb(0x7fb3d5, 0.5f));
    r.fill_ellipse({64, 66}, 42, 38, rgb(0x8b5a2b));
    for (int i = -3; i <= 3; ++i) r.stroke_line({64 + float(i) * 11, 30}, {64 + float(i) * 11, 102}, 1.2f, rgb(0x5d3b1a));
    r.fill_rounded_rect(70, 44, 34, 26, 4, linear_gradient({0, 44}, rgb(0xf2f3f4), {0, 70}, rgb(0x85929e)));
    r.fill_rect(70, 54, 34, 3, rgb(0x5d6d7e));
    r.fill_rounded_rect(84, 56, 6, 8, 1.5f, rgb(0xf4d03f));
    r.fill_ellipse({52, 76}, 17, 15, rgb(0x6c3483));  // cloak
    r.fill_ellipse({52, 72}, 9, 9, rgb(0xf0c8a0));    // head
    r.fill_ellipse({52, 69}, 9, 6, rgb(0x4a235a));    // hood
    r.fill_polygon(star_points({30, 34}, 12, 5, 5, -90), rgb(0xd5dbdb));
    out.push_back(SpriteArt{"npc/case_keeper.png", r.resolve(), 64});
  }
}

}  // namespace

void add_loot_art(std::vector<SpriteArt>& out) {
  add_cauldron(out);
  add_star_maps_and_hulls(out);
  add_officer(out);
  add_case_art(out);
}

}  // namespace artgen
