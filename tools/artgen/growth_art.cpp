// The pictures of ship growth: the 15 skill pictures of the skill master panel, the 15 rank
// badges (the rank page and the name plates' inline badges), the deck pip (tinted by its tier),
// the up arrow, and the skill master and deck master of the harbour.

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/sprites.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

std::string two_digits(int n) {
  std::string s = std::to_string(n);
  return n < 10 ? "0" + s : s;
}

// A round badge with a rim, lit from the top left.
void badge(Raster& r, int fill, int rim) {
  r.fill_ellipse({33, 34}, 28, 28, rgb(0x000000, 0.3f));
  r.fill_ellipse({32, 32}, 28, 28, rgb(rim));
  r.fill_ellipse({32, 32}, 24, 24, radial_gradient({24, 22}, 34, shade(rgb(fill), 1.35f), shade(rgb(fill), 0.7f)));
}

// The glyph of each skill, drawn in white on its badge (by BeceriId - 1).
void skill_glyph(Raster& r, int i) {
  const Rgba w = rgb(0xffffff), d = rgb(0x17202a, 0.6f);
  switch (i) {
    case 0:  // cannon reload time: an hourglass
      r.fill_polygon({{20, 16}, {44, 16}, {32, 32}}, w);
      r.fill_polygon({{32, 32}, {44, 48}, {20, 48}}, w);
      r.fill_rect(18, 13, 28, 4, d);
      r.fill_rect(18, 47, 28, 4, d);
      break;
    case 1:  // critical hit: a burst
      r.fill_polygon(star_points({32, 32}, 20, 8, 8, 0), w);
      break;
    case 2:  // cannon slots: three balls in a row
      for (int k = 0; k < 3; ++k) r.fill_ellipse({18 + 14 * float(k), 34}, 6, 6, w);
      r.fill_rect(12, 42, 40, 4, w);
      break;
    case 3:  // hit chance: a target
      r.fill_ellipse({32, 32}, 17, 17, w);
      r.fill_ellipse({32, 32}, 12, 12, rgb(0xc0392b));
      r.fill_ellipse({32, 32}, 7, 7, w);
      r.fill_ellipse({32, 32}, 3, 3, rgb(0xc0392b));
      break;
    case 4:  // rocket damage: a rocket
      r.fill_polygon({{32, 12}, {40, 26}, {40, 44}, {24, 44}, {24, 26}}, w);
      r.fill_polygon({{24, 36}, {16, 48}, {24, 44}}, w);
      r.fill_polygon({{40, 36}, {48, 48}, {40, 44}}, w);
      r.fill_ellipse({32, 50}, 4, 6, rgb(0xf39c12));
      break;
    case 5:  // repair: a wrench
      r.stroke_line({22, 44}, {40, 24}, 6, w);
      r.fill_ellipse({42, 22}, 8, 8, w);
      r.fill_ellipse({45, 19}, 3.5f, 3.5f, rgb(0x117a65));
      break;
    case 6:  // health: a heart
      r.fill_ellipse({25, 27}, 8, 8, w);
      r.fill_ellipse({39, 27}, 8, 8, w);
      r.fill_polygon({{17.5f, 30}, {46.5f, 30}, {32, 47}}, w);
      break;
    case 7:  // damage prevention: a shield
      r.fill_polygon({{32, 14}, {46, 20}, {44, 36}, {32, 48}, {20, 36}, {18, 20}}, w);
      r.fill_polygon({{32, 19}, {41, 23}, {40, 34}, {32, 42}}, d);
      break;
    case 8:  // dodge: a swerving arrow
      r.stroke_polyline({{16, 44}, {26, 30}, {36, 36}, {46, 20}}, 4, w, false);
      r.fill_polygon({{40, 16}, {50, 16}, {48, 26}}, w);
      break;
    case 9:  // rocket-damage prevention: a shield with a rocket
      r.fill_polygon({{32, 14}, {46, 20}, {44, 36}, {32, 48}, {20, 36}, {18, 20}}, w);
      r.fill_polygon({{32, 20}, {36, 27}, {36, 38}, {28, 38}, {28, 27}}, rgb(0xa93226));
      break;
    case 10:  // harpoon damage: a harpoon
      r.stroke_line({18, 46}, {44, 20}, 3.5f, w);
      r.fill_polygon({{48, 16}, {36, 22}, {42, 28}}, w);
      break;
    case 11:  // harpoon reload time: a harpoon and a clock
      r.stroke_line({16, 46}, {36, 26}, 3, w);
      r.fill_polygon({{40, 22}, {30, 26}, {36, 32}}, w);
      r.fill_ellipse({42, 42}, 9, 9, w);
      r.stroke_line({42, 42}, {42, 36}, 1.8f, d);
      r.stroke_line({42, 42}, {46, 44}, 1.8f, d);
      break;
    case 12:  // gold gain: a stack of coins
      for (int k = 0; k < 3; ++k) r.fill_ellipse({32, 44 - 8 * float(k)}, 13, 5, k == 2 ? w : rgb(0xf9e79f));
      break;
    case 13:  // war-point gain: crossed swords
      r.stroke_line({18, 18}, {46, 46}, 3.5f, w);
      r.stroke_line({46, 18}, {18, 46}, 3.5f, w);
      r.stroke_line({16, 40}, {24, 48}, 3, w);
      r.stroke_line({48, 40}, {40, 48}, 3, w);
      break;
    default:  // speed: a sail with wind lines
      r.fill_polygon({{34, 14}, {34, 44}, {16, 44}}, w);
      r.stroke_line({36, 14}, {36, 48}, 2.5f, w);
      for (int k = 0; k < 3; ++k) r.stroke_line({40, 22 + 8 * float(k)}, {50, 22 + 8 * float(k)}, 2, w);
      break;
  }
}

// The badge colours of the skills, by BeceriId - 1.
constexpr int kSkillColours[15] = {0x2e86c1, 0xcb4335, 0x7d6608, 0xa93226, 0xd35400, 0x117a65, 0xc0392b, 0x1f618d,
                                   0x6c3483, 0x5d6d7e, 0x148f77, 0x21618c, 0xb7950b, 0x922b21, 0x2874a6};

// Rank r: bronze for 0 to 4, silver for 5 to 9, gold for 10 to 14; chevrons for the step within
// the tier, stars from the gold tier on, a crown for the top rank.
void rank_badge(Raster& r, int rank) {
  static const int kTierFill[3] = {0xa0522d, 0x85929e, 0xd4ac0d};
  static const int kTierRim[3] = {0x5d3b1a, 0x424949, 0x7d6608};
  const int tier = rank / 5, step = rank % 5;
  r.fill_polygon(transformed(regular_polygon({32, 32}, 28, 6, 0), {32, 32}, 0, 1, 1, {33, 33}), rgb(0x000000, 0.3f));
  r.fill_polygon(regular_polygon({32, 32}, 28, 6, 0), rgb(kTierRim[tier]));
  r.fill_polygon(regular_polygon({32, 32}, 24, 6, 0),
                 radial_gradient({24, 22}, 34, shade(rgb(kTierFill[tier]), 1.3f), shade(rgb(kTierFill[tier]), 0.75f)));
  const Rgba w = rgb(0xffffff, 0.95f);
  const int chevrons = step + 1;
  const float top = 32 - float(chevrons) * 3.5f + 4;
  for (int c = 0; c < chevrons; ++c) {
    const float y = top + 7 * float(c);
    r.stroke_polyline({{20, y}, {32, y + 6}, {44, y}}, 3, w, false);
  }
  if (tier == 2) r.fill_polygon(star_points({32, 15}, 6, 2.6f, 5, -90), rgb(0xfdfefe));
  if (rank == 14) r.fill_polygon({{20, 14}, {24, 6}, {28, 12}, {32, 4}, {36, 12}, {40, 6}, {44, 14}}, rgb(0xfdfefe));
}

// A harbour character from above on a round jetty: its cloak colour and what it holds.
void harbour_master(Raster& r, int cloak, bool deck) {
  r.fill_ellipse({68, 72}, 50, 46, rgb(0x000000, 0.25f));
  r.fill_ellipse({64, 66}, 50, 46, rgb(0x7fb3d5, 0.5f));
  r.fill_ellipse({64, 66}, 42, 38, rgb(0x8b5a2b));
  for (int i = -3; i <= 3; ++i) r.stroke_line({64 + float(i) * 11, 30}, {64 + float(i) * 11, 102}, 1.2f, rgb(0x5d3b1a));
  for (float a = 0; a < 2 * kPi; a += kPi / 4)
    r.fill_ellipse({64 + std::cos(a) * 40, 66 + std::sin(a) * 36}, 4, 4, rgb(0x4a2f17));
  if (deck) {  // a stack of planks and a hammer
    for (int k = 0; k < 3; ++k) r.fill_rounded_rect(72, 36 + 7 * float(k), 32, 5, 1.5f, rgb(0xd4a373));
    r.stroke_line({76, 66}, {96, 82}, 3, rgb(0x5d3b1a));
    r.fill_rounded_rect(90, 76, 14, 8, 2, rgb(0x7f8c8d));
  } else {  // an open book of skills and a star above it
    r.fill_polygon({{72, 40}, {88, 44}, {88, 64}, {72, 60}}, rgb(0xf5deb3));
    r.fill_polygon({{88, 44}, {104, 40}, {104, 60}, {88, 64}}, rgb(0xfae5c0));
    r.fill_polygon(star_points({88, 28}, 8, 3.5f, 5, -90), rgb(0xf4d03f));
  }
  r.fill_ellipse({54, 74}, 17, 15, rgb(cloak));
  r.fill_ellipse({54, 70}, 9, 9, rgb(0xf0c8a0));
  r.fill_ellipse({54, 67}, 9, 6, shade(rgb(cloak), 0.6f));
}

}  // namespace

void add_growth_art(std::vector<SpriteArt>& out) {
  for (int i = 0; i < 15; ++i) {
    Raster r(64, 64);
    badge(r, kSkillColours[i], 0x17202a);
    skill_glyph(r, i);
    out.push_back(SpriteArt{"skills/skill_" + two_digits(i + 1) + ".png", r.resolve(), 100});
  }
  for (int rank = 0; rank <= 14; ++rank) {
    Raster r(64, 64);
    rank_badge(r, rank);
    out.push_back(SpriteArt{"ranks/Rutbe" + std::to_string(rank) + ".png", r.resolve(), 100});
  }
  {  // The deck pip: white, so that its image's colour gives the tier.
    Raster r(16, 16);
    r.fill_ellipse({8, 8}, 7, 7, rgb(0x000000, 0.45f));
    r.fill_ellipse({8, 8}, 5.5f, 5.5f, radial_gradient({6.5f, 6.5f}, 7, rgb(0xffffff), rgb(0xd0d3d4)));
    out.push_back(SpriteArt{"ui/deck_pip.png", r.resolve(), 100});
  }
  {  // The up arrow of a stat the next level raises.
    Raster r(48, 48);
    const std::vector<Point> arrow = {{24, 4}, {44, 24}, {32, 24}, {32, 44}, {16, 44}, {16, 24}, {4, 24}};
    r.fill_polygon(transformed(arrow, {24, 24}, 0, 1, 1, {25, 25}), rgb(0x000000, 0.35f));
    r.fill_polygon(arrow, linear_gradient({0, 4}, rgb(0x82e0aa), {0, 44}, rgb(0x1e8449)));
    out.push_back(SpriteArt{"icons/arrow_up.png", r.resolve(), 100});
  }
  {
    Raster r(128, 128);
    harbour_master(r, 0x6c3483, false);
    out.push_back(SpriteArt{"npc/skill_master.png", r.resolve(), 64});
  }
  {
    Raster r(128, 128);
    harbour_master(r, 0x935116, true);
    out.push_back(SpriteArt{"npc/deck_master.png", r.resolve(), 64});
  }
}

}  // namespace artgen
