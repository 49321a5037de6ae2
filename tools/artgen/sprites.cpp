/*
 * Draws sprites in memory and produces the text of the manifest that lists them. One vector passes
 * through a chain of add functions; those defined here paint shapes on a Raster from back to front
 * and append the resolved image with its path, pixels per unit and border. Nothing is saved here:
 * the caller stores the images and hands the same vector to sprite_manifest. Ships come from a
 * table of models run through one routine, while the other pictures are mostly laid out by hand in
 * canvas pixels, with y pointing down. Random detail comes from fixed seeds.
 */
#include "tools/artgen/sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/artgen/fleet_sprites.h"

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A tiny deterministic generator so that every run draws the same pictures.
class Lcg {
 public:
  // The multiplication spreads neighbouring seeds such as 100, 101 and 102 across the 32-bit
  // range. Unsigned arithmetic wraps by definition, so the sequence doesn't depend on the
  // platform.
  explicit Lcg(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float next() {  // 0..1
    // One step of a linear congruential generator modulo 2^32. Its low bits repeat with short
    // periods, so the top 24 are used; a float holds 24 bits exactly, which keeps the largest
    // result just under 1.
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) / float(1u << 24);
  }
  // Uses up one draw. Adding, removing or reordering calls changes the values that later calls on
  // the same generator get, and with them the picture.
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state_;
};

SpriteArt make(std::string path, const Raster& r, float ppu, int border = 0) {
  return SpriteArt{std::move(path), r.resolve(), ppu, border};
}

std::string two_digits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// ---------------------------------------------------------------------------------------------
// Ships, drawn from above with the bow along +x, then turned to the heading.

enum class SailStyle { Square, Lateen, Junk };

// Length and beam are multiplied by the scale passed to draw_ship, so a length of 72 gives a hull
// of 54 px at 0.75. A mast count other than 1 or 2 is drawn as three.
struct ShipModel {
  int hull, deck, sail, accent;  // 0xRRGGBB
  int masts;
  float length, beam;            // in pixels of a 128 px sprite
  SailStyle style;
  float sail_alpha = 1.0f;       // ghostly ships have see-through sails
};

// 0..12 the class ships (growing with their rank), 13..31 the special ships and designs.
const ShipModel kModels[kShipModels] = {
    {0x8a5a2b, 0xc8a06a, 0xf2ead8, 0xc0392b, 1, 72, 26, SailStyle::Square},
    {0x7b4f24, 0xc09560, 0xeee3c8, 0x2e86de, 1, 76, 27, SailStyle::Lateen},
    {0x6e4620, 0xb98d58, 0xf5f0e1, 0x27ae60, 1, 80, 28, SailStyle::Square},
    {0x5d3b1a, 0xb08552, 0xf0e6cc, 0xf39c12, 2, 84, 29, SailStyle::Square},
    {0x8e6137, 0xcda774, 0xe8dcc0, 0x8e44ad, 2, 88, 30, SailStyle::Lateen},
    {0x4e3217, 0xa57a48, 0xf7f3e8, 0xc0392b, 2, 90, 31, SailStyle::Square},
    {0x6b3f1f, 0xb3865a, 0xd9cfb8, 0x16a085, 2, 94, 32, SailStyle::Square},
    {0x3f2a14, 0x9c7245, 0xf4eddc, 0xd35400, 3, 98, 33, SailStyle::Square},
    {0x5a2e1e, 0xa86e4f, 0xe9e2d0, 0x2c3e50, 3, 100, 34, SailStyle::Square},
    {0x2f3b4c, 0x8c7a60, 0xf1ece0, 0xe74c3c, 3, 104, 35, SailStyle::Square},
    {0x403020, 0x9a7b55, 0xc9302c, 0xf1c40f, 3, 106, 36, SailStyle::Square},
    {0x2b2b2b, 0x8a6e4b, 0xf3efe6, 0xb7950b, 3, 110, 37, SailStyle::Square},
    {0x1f2a44, 0x9b8462, 0xe8e0c8, 0xd4ac0d, 3, 114, 38, SailStyle::Square},
    // special ships and designs
    {0x6d4c41, 0xbfa27a, 0x85c1e9, 0x1b4f72, 2, 96, 32, SailStyle::Square},
    {0x4a235a, 0x9b7aa6, 0xd7bde2, 0xf4d03f, 2, 98, 32, SailStyle::Lateen},
    {0x0e6251, 0x73a694, 0xd0ece7, 0xf5b041, 3, 102, 34, SailStyle::Junk},
    {0x7e5109, 0xc9a14a, 0xfdebd0, 0x922b21, 3, 104, 35, SailStyle::Square},
    {0x17202a, 0x5d6d7e, 0x1c1c1c, 0xe5e7e9, 3, 104, 35, SailStyle::Square},
    {0x111111, 0x4d4d4d, 0x2b2b2b, 0xc0392b, 3, 106, 36, SailStyle::Square},
    {0xaab7b8, 0xd5dbdb, 0xeaf2f8, 0x5dade2, 3, 104, 35, SailStyle::Square, 0.55f},
    {0x641e16, 0xa04030, 0x7b241c, 0x1c1c1c, 2, 100, 34, SailStyle::Lateen},
    {0xf0f0f0, 0xc8b58a, 0xffffff, 0xc0392b, 3, 108, 36, SailStyle::Square},
    {0x7d6608, 0xd4ac0d, 0x922b21, 0xf7dc6f, 3, 110, 37, SailStyle::Square},
    {0x1a5276, 0x8fa8b8, 0xaed6f1, 0xf4f6f7, 3, 108, 36, SailStyle::Square},
    {0x784212, 0xb9770e, 0xfad7a0, 0x1e8449, 2, 102, 34, SailStyle::Junk},
    {0x5b2c6f, 0xa569bd, 0xf5eef8, 0xf1c40f, 3, 108, 36, SailStyle::Square},
    {0x0b5345, 0x45b39d, 0x1abc9c, 0x0b0b0b, 3, 110, 37, SailStyle::Lateen, 0.7f},
    {0x4a0d0d, 0x7b3b3b, 0x27ae60, 0x145a32, 3, 106, 36, SailStyle::Square},
    {0x935116, 0xd68910, 0xf9e79f, 0x17202a, 2, 100, 34, SailStyle::Square},
    {0x21618c, 0x7fb3d5, 0xfdfefe, 0x000000, 3, 106, 36, SailStyle::Square},
    {0xb9a05c, 0xf7e9b0, 0xfef9e7, 0x3498db, 3, 110, 37, SailStyle::Square},
    {0x0d0d0d, 0x333333, 0x4a235a, 0x8e44ad, 3, 112, 38, SailStyle::Square},
};

// Gives the outline in ship coordinates, centred on the origin. Seven points run along one side
// from stern to bow; the loop mirrors them back but leaves out the bow, which lies on the axis and
// would be doubled. That makes 13 points, and the fill closes the flat stern between the last and
// the first.
std::vector<Point> hull_outline(float length, float beam) {
  const float l = length / 2, b = beam / 2;
  // Stern at -x (flat), bow at +x (pointed), top side then bottom side.
  std::vector<Point> side = {{-l, -0.70f * b}, {-0.80f * l, -0.92f * b}, {-0.45f * l, -b},
                             {0.15f * l, -b},  {0.50f * l, -0.82f * b},  {0.78f * l, -0.48f * b},
                             {l, 0}};
  std::vector<Point> pts = side;
  for (int i = int(side.size()) - 2; i >= 0; --i) pts.push_back({side[size_t(i)].x, -side[size_t(i)].y});
  return pts;
}

// Carries a ship's placement so that the drawing code can work with the bow along +x. It holds a
// reference to the Raster, which must outlive it.
struct ShipPainter {
  Raster& r;
  Point centre;
  float heading_deg;  // screen angle of the bow, y down: negative points up

  std::vector<Point> place(const std::vector<Point>& local, float scale = 1.0f) const {
    return transformed(local, {0, 0}, heading_deg, scale, scale, centre);
  }
  Point place(Point p) const { return place(std::vector<Point>{p})[0]; }
};

// Paints one ship from the water up: wake, shadow, hull, deck, cabin, masts with sails, then
// pennant and stern stripe. Positions are mostly fractions of L and B, so ships of different sizes
// keep their proportions, while line widths follow scale alone. L and B already contain scale,
// which is why place() is called with its default factor of 1.
void draw_ship(Raster& r, const ShipModel& m, float heading_deg, bool lowered, float scale,
               Point centre) {
  ShipPainter p{r, centre, heading_deg};
  const float L = m.length * scale, B = m.beam * scale;
  const Rgba hull = rgb(m.hull), deck = rgb(m.deck), sail = rgb(m.sail, m.sail_alpha);
  const Rgba accent = rgb(m.accent);

  // Wake and shadow on the water.
  std::vector<Point> wake = {{-0.45f * L, -0.30f * B}, {-0.80f * L, -0.62f * B}, {-0.80f * L, 0.62f * B},
                             {-0.45f * L, 0.30f * B}};
  // Gradients are evaluated at canvas points, so their ends go through place() as the shape does;
  // otherwise the fade would not turn with the ship.
  r.fill_polygon(p.place(wake), linear_gradient(p.place(Point{-0.45f * L, 0}), rgb(0xffffff, 0.35f),
                                                p.place(Point{-0.80f * L, 0}), rgb(0xffffff, 0.0f)));
  // Calls transformed directly because the shadow needs separate factors for length and beam. The
  // stretch comes before the turn, along the ship's own axes, but the offset comes after it, so
  // the shadow falls to the lower right at either heading.
  auto shadow = transformed(hull_outline(L, B), {0, 0}, heading_deg, 1.04f, 1.10f,
                            {centre.x + 3 * scale, centre.y + 4 * scale});
  r.fill_polygon(shadow, rgb(0x000000, 0.28f));

  // Hull, deck and planks.
  auto outline = p.place(hull_outline(L, B));
  // The light end is at -B/2, the side facing up on screen at both -32 and 32 degrees, so the
  // light comes from above in either picture.
  r.fill_polygon(outline, linear_gradient(p.place(Point{0, -B / 2}), shade(hull, 1.15f),
                                          p.place(Point{0, B / 2}), shade(hull, 0.75f)));
  auto deck_pts = p.place(hull_outline(L * 0.86f, B * 0.74f));
  r.fill_polygon(deck_pts, deck);
  for (int i = -2; i <= 2; ++i) {
    float y = float(i) * B * 0.13f;
    r.stroke_line(p.place(Point{-0.40f * L, y}), p.place(Point{0.30f * L, y}), 0.7f * scale,
                  shade(deck, 0.82f));
  }
  r.stroke_polyline(outline, 1.6f * scale, shade(hull, 0.55f), true);
  // Bowsprit and stern cabin.
  r.stroke_line(p.place(Point{0.45f * L, 0}), p.place(Point{0.66f * L, 0}), 2.2f * scale, shade(hull, 0.6f));
  std::vector<Point> cabin = {{-0.46f * L, -0.30f * B}, {-0.30f * L, -0.30f * B},
                              {-0.30f * L, 0.30f * B}, {-0.46f * L, 0.30f * B}};
  r.fill_polygon(p.place(cabin), shade(hull, 0.9f));

  // Masts with their sails, stern to bow.
  std::vector<float> mast_x;
  // Mast positions as fractions of the length, measured from the middle. They must stay in order
  // from stern to bow, because the loop narrows the last one and the pennant picks its mast by
  // index.
  if (m.masts == 1) mast_x = {0.02f};
  else if (m.masts == 2) mast_x = {-0.16f, 0.18f};
  else mast_x = {-0.24f, 0.02f, 0.26f};
  for (size_t i = 0; i < mast_x.size(); ++i) {
    float x = mast_x[i] * L;
    // This is half a sail's width, so a square sail overhangs the hull, whose half-beam is 0.5 B.
    // With several masts the foremost is narrower: for the boss B is 40 * 1.45 = 58, giving 40.6
    // there and about 47.6 on the others.
    float span = B * (i + 1 == mast_x.size() && mast_x.size() > 1 ? 0.70f : 0.82f);
    // Tested before the style, so furled ships look alike whichever sail they carry.
    if (lowered) {
      // Furled: a yard with a rolled sail along it.
      r.stroke_line(p.place(Point{x, -span * 0.95f}), p.place(Point{x, span * 0.95f}), 2.0f * scale,
                    shade(hull, 0.5f));
      std::vector<Point> roll = {{x - 1.6f * scale, -span * 0.8f}, {x + 1.6f * scale, -span * 0.8f},
                                 {x + 1.6f * scale, span * 0.8f}, {x - 1.6f * scale, span * 0.8f}};
      r.fill_polygon(p.place(roll), shade(sail, 0.78f));
    } else if (m.style == SailStyle::Square) {
      float depth = L * 0.15f;
      // The sail bellies towards the bow. The first five points trace the front curve and the
      // sixth pulls the back edge forward to 0.30 of the depth, making a crescent; the winding
      // fill copes with the concave shape.
      std::vector<Point> s = {{x - 1.5f * scale, -span}, {x + depth * 0.60f, -span * 0.72f},
                              {x + depth, 0},           {x + depth * 0.60f, span * 0.72f},
                              {x - 1.5f * scale, span}, {x + depth * 0.30f, 0}};
      r.fill_polygon(p.place(s), linear_gradient(p.place(Point{x, -span}), sail,
                                                 p.place(Point{x, span}), shade(sail, 0.78f)));
      r.stroke_line(p.place(Point{x, -span}), p.place(Point{x, span}), 1.6f * scale, shade(hull, 0.5f));
    } else if (m.style == SailStyle::Lateen) {
      // A slanted triangle sized by length and beam; span plays no part here. Its first two
      // corners are also the ends of the yard stroked below, so change them together.
      std::vector<Point> s = {{x - L * 0.16f, -B * 0.08f}, {x + L * 0.14f, -B * 0.18f},
                              {x + L * 0.02f, B * 0.62f}};
      r.fill_polygon(p.place(s), linear_gradient(p.place(Point{x, -B * 0.2f}), sail,
                                                 p.place(Point{x, B * 0.6f}), shade(sail, 0.8f)));
      r.stroke_line(p.place(Point{x - L * 0.16f, -B * 0.08f}), p.place(Point{x + L * 0.14f, -B * 0.18f}),
                    1.4f * scale, shade(hull, 0.5f));
    } else {  // Junk: battened sail, ribs across.
      float depth = L * 0.08f;
      std::vector<Point> s = {{x - depth * 0.4f, -span * 0.9f}, {x + depth, -span * 0.7f},
                              {x + depth, span * 0.7f}, {x - depth * 0.4f, span * 0.9f}};
      r.fill_polygon(p.place(s), sail);
      // The outermost ribs lie at 2 * 0.32 = 0.64 span, inside the front edge's 0.7, so they don't
      // stick out of the sail.
      for (int k = -2; k <= 2; ++k) {
        float y = float(k) * span * 0.32f;
        r.stroke_line(p.place(Point{x - depth * 0.4f, y}), p.place(Point{x + depth, y}), 0.9f * scale,
                      shade(sail, 0.6f));
      }
    }
    r.fill_ellipse(p.place(Point{x, 0}), 2.6f * scale, 2.6f * scale, shade(hull, 0.45f));
  }
  // Pennant flying astern from the main mast's top, and a stripe of the same colour on the stern.
  float fx = mast_x[mast_x.size() / 2] * L;
  // Halving the mast count picks index 0 with one mast and index 1 with two or three, so a
  // two-master flies the pennant from its forward mast at 0.18 L.
  std::vector<Point> flag = {{fx, -2.0f * scale}, {fx - L * 0.16f, 0}, {fx, 2.0f * scale}};
  r.fill_polygon(p.place(flag), accent);
  std::vector<Point> stripe = {{-0.49f * L, -0.32f * B}, {-0.45f * L, -0.32f * B},
                               {-0.45f * L, 0.32f * B}, {-0.49f * L, 0.32f * B}};
  r.fill_polygon(p.place(stripe), accent);
}

void add_ships(std::vector<SpriteArt>& out) {
  // Up = bow towards the upper right, down = towards the lower right; the game mirrors them for
  // the headings to the left.
  const float up = -32.0f, down = 32.0f;
  // Makes four pictures per model: model 7 gives ship_07_up, ship_07_down, ship_07_up_low and
  // ship_07_down_low. The number is the index into kModels, so inserting a row there moves the
  // later ships to other names.
  for (int id = 0; id < kShipModels; ++id) {
    for (int lowered = 0; lowered < 2; ++lowered) {
      for (int heading = 0; heading < 2; ++heading) {
        // Models are sized for a 128 px sprite, and 128 * 0.75 = 96, so canvas and scale must
        // change together. At 48 pixels per unit the picture is 2 units wide.
        Raster r(96, 96);
        draw_ship(r, kModels[id], heading == 0 ? up : down, lowered != 0, 0.75f, {48, 48});
        std::string name = "ships/ship_" + two_digits(id) + (heading == 0 ? "_up" : "_down") +
                           (lowered ? "_low" : "") + ".png";
        out.push_back(make(name, r, 48));
      }
    }
  }
  // Ships of the sea's other sides: system ships, event ships and the boss.
  struct Npc {
    const char* name;
    ShipModel model;
    int size;
    float scale;
  };
  const Npc npcs[] = {
      {"system_ship", {0x4d5656, 0x99a3a4, 0x5f6a6a, 0xe74c3c, 2, 92, 31, SailStyle::Square}, 96, 0.75f},
      {"event_ship", {0x512e5f, 0xaf7ac5, 0xf9e79f, 0xf39c12, 3, 100, 34, SailStyle::Square}, 96, 0.75f},
      {"boss", {0x1b1b1b, 0x5b2c2c, 0x7b241c, 0xf4d03f, 3, 112, 40, SailStyle::Square}, 192, 1.45f},
  };
  for (const Npc& n : npcs) {
    // The boss and the event ship also have their low-sail frames (badly damaged).
    const int sets = std::string_view(n.name) == "system_ship" ? 1 : 2;
    // One set means the full-sail pair alone; a second pass adds the _low pair. The test above
    // goes through string_view to compare the text of the names, not their addresses.
    for (int lowered = 0; lowered < sets; ++lowered) {
      for (int heading = 0; heading < 2; ++heading) {
        Raster r(n.size, n.size);
        float c = float(n.size) / 2;
        draw_ship(r, n.model, heading == 0 ? up : down, lowered != 0, n.scale, {c, c});
        out.push_back(make(std::string("npc/") + n.name + (heading == 0 ? "_up" : "_down") +
                               (lowered ? "_low" : "") + ".png",
                           r, 48));
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Creatures and world objects.

void add_creatures(std::vector<SpriteArt>& out) {
  {  // A sea creature: a round body with fins and eyes, seen from above.
    Raster r(128, 128);
    r.fill_ellipse({66, 68}, 42, 34, rgb(0x000000, 0.25f));
    for (int i = 0; i < 6; ++i) {
      float a = float(i) * 60.0f;
      auto fin = transformed({{0, -8}, {46, 0}, {0, 8}}, {0, 0}, a + 30, 1, 1, {64, 64});
      r.fill_polygon(fin, rgb(0x1d6a5a));
    }
    r.fill_ellipse({64, 64}, 36, 30, radial_gradient({56, 56}, 40, rgb(0x48c9b0), rgb(0x117864)));
    r.fill_ellipse({52, 56}, 7, 7, rgb(0xfdfefe));
    r.fill_ellipse({76, 56}, 7, 7, rgb(0xfdfefe));
    r.fill_ellipse({53, 57}, 3.5f, 3.5f, rgb(0x17202a));
    r.fill_ellipse({77, 57}, 3.5f, 3.5f, rgb(0x17202a));
    r.stroke_polyline({{50, 76}, {64, 82}, {78, 76}}, 2.5f, rgb(0x0b3d33), false);
    out.push_back(make("npc/sea_creature.png", r, 64));
  }
  {  // A tentacle rising from the water: a tapered curve with suckers.
    Raster r(96, 160);
    r.fill_ellipse({48, 140}, 34, 12, rgb(0xffffff, 0.35f));
    // Collects the two edges of a curve rising from y 140 at the water (t = 0) to y 12 at the tip
    // (t = 1), while the half-width shrinks from 18 to 2. At t = 0.5 the middle is near x = 64 and
    // the half-width is 10.
    std::vector<Point> left, right;
    for (int i = 0; i <= 24; ++i) {
      float t = float(i) / 24.0f;
      float y = 140 - t * 128;
      float x = 48 + std::sin(t * kPi * 1.3f) * 18;
      float w = 16 * (1 - t) + 2;
      left.push_back({x - w, y});
      right.push_back({x + w, y});
    }
    // The left edge goes up and the right edge is appended in reverse, coming down, so the outline
    // runs once around the shape instead of crossing itself.
    std::vector<Point> body = left;
    body.insert(body.end(), right.rbegin(), right.rend());
    r.fill_polygon(body, linear_gradient({20, 0}, rgb(0x9b59b6), {76, 0}, rgb(0x5b2c6f)));
    // Repeats the curve formula used for the edges, so a change to one must be made in the other.
    // The suckers sit 6 * (1 - t) px right of the middle and shrink towards the tip.
    for (int i = 2; i < 22; i += 3) {
      float t = float(i) / 24.0f;
      float x = 48 + std::sin(t * kPi * 1.3f) * 18 + 6 * (1 - t);
      r.fill_ellipse({x, 140 - t * 128}, 3.5f * (1 - t) + 1, 3.0f * (1 - t) + 1, rgb(0xf5b7b1));
    }
    out.push_back(make("npc/tentacle.png", r, 64));
  }
  {  // A fleet-island tower from above: a round keep with battlements and a flag.
    Raster r(128, 128);
    r.fill_ellipse({68, 70}, 44, 44, rgb(0x000000, 0.3f));
    // Twelve 12 px blocks centred on a circle of radius 40. The keep of the same radius is painted
    // next and hides their inner parts, leaving the outer ones as battlements.
    for (int i = 0; i < 12; ++i) {
      float a = float(i) * 30.0f * kPi / 180.0f;
      r.fill_rect(64 + std::cos(a) * 40 - 6, 64 + std::sin(a) * 40 - 6, 12, 12, rgb(0x7f8c8d));
    }
    r.fill_ellipse({64, 64}, 40, 40, radial_gradient({56, 56}, 44, rgb(0xbdc3c7), rgb(0x707b7c)));
    r.fill_ellipse({64, 64}, 26, 26, rgb(0x5d6d7e));
    r.fill_ellipse({64, 64}, 5, 5, rgb(0x3e2723));
    r.fill_polygon({{64, 62}, {90, 50}, {64, 40}}, rgb(0xc0392b));
    out.push_back(make("npc/tower.png", r, 64));
  }
  // The glow is painted first to lie behind the wood, and the stars last. Body and lid overlap by
  // 2 px and the brass band covers the join, so no gap shows.
  auto chest = [](Raster& r, float cx, float cy, float s, bool sparkle) {
    if (sparkle) r.fill_ellipse({cx, cy}, 30 * s, 30 * s, radial_gradient({cx, cy}, 30 * s,
                                                                            rgb(0xfff3b0, 0.9f),
                                                                            rgb(0xfff3b0, 0.0f)));
    r.fill_rounded_rect(cx - 20 * s, cy - 8 * s, 40 * s, 24 * s, 3 * s, rgb(0x8b5a2b));
    r.fill_rounded_rect(cx - 20 * s, cy - 18 * s, 40 * s, 12 * s, 5 * s, rgb(0xa0522d));
    r.fill_rect(cx - 20 * s, cy - 7 * s, 40 * s, 3 * s, rgb(0xd4ac0d));
    r.fill_rect(cx - 14 * s, cy - 18 * s, 3 * s, 34 * s, rgb(0xd4ac0d));
    r.fill_rect(cx + 11 * s, cy - 18 * s, 3 * s, 34 * s, rgb(0xd4ac0d));
    r.fill_rounded_rect(cx - 4 * s, cy - 9 * s, 8 * s, 9 * s, 1.5f * s, rgb(0xf7dc6f));
    if (sparkle) {
      r.fill_polygon(star_points({cx + 18 * s, cy - 20 * s}, 7 * s, 2 * s, 4, 0), rgb(0xffffff));
      r.fill_polygon(star_points({cx - 20 * s, cy - 14 * s}, 5 * s, 1.5f * s, 4, 45), rgb(0xffffff));
    }
  };
  {
    Raster r(64, 64);
    chest(r, 32, 36, 1.0f, false);
    out.push_back(make("world/chest.png", r, 64));
  }
  {
    Raster r(64, 64);
    chest(r, 32, 36, 1.0f, true);
    out.push_back(make("world/sparkle_chest.png", r, 64));
  }
  // Burning animation frames for a wounded ship.
  for (int f = 0; f < 3; ++f) {
    Raster r(48, 64);
    Lcg rng(uint32_t(100 + f));
    for (int i = 0; i < 3; ++i) {
      // These ranges keep the flames on the 48 px canvas: the leftmost foot can be at 24 - 8 - 14
      // = 2 and the rightmost at 46, with tips between y 8 and y 24.
      float cx = 24 + rng.range(-8, 8), h = rng.range(34, 50), w = rng.range(9, 14);
      std::vector<Point> flame = {{cx - w, 58}, {cx - w * 0.6f, 58 - h * 0.5f}, {cx + rng.range(-4, 4), 58 - h},
                                  {cx + w * 0.6f, 58 - h * 0.5f}, {cx + w, 58}};
      r.fill_polygon(flame, linear_gradient({0, 58}, rgb(0xe67e22, 0.95f), {0, 58 - h}, rgb(0xf9e79f, 0.6f)));
    }
    r.fill_ellipse({24, 56}, 14, 5, rgb(0xc0392b, 0.8f));
    out.push_back(make("effects/fire_" + std::to_string(f) + ".png", r, 64));
  }
  {  // Splash of a hit and a small explosion.
    Raster r(64, 64);
    r.fill_polygon(star_points({32, 32}, 30, 14, 9, 10), rgb(0xf39c12, 0.9f));
    r.fill_polygon(star_points({32, 32}, 20, 9, 7, 30), rgb(0xf7dc6f));
    r.fill_ellipse({32, 32}, 8, 8, rgb(0xffffff));
    out.push_back(make("effects/explosion.png", r, 64));
  }
  {
    Raster r(64, 64);
    for (int i = 0; i < 8; ++i) {
      float a = float(i) * 45.0f * kPi / 180.0f;
      r.fill_ellipse({32 + std::cos(a) * 18, 32 + std::sin(a) * 18}, 6, 6, rgb(0xd6eaf8, 0.9f));
    }
    r.fill_ellipse({32, 32}, 12, 12, rgb(0xffffff, 0.8f));
    out.push_back(make("effects/splash.png", r, 64));
  }
  {  // The spark of a hit: a small bright star.
    Raster r(32, 32);
    r.fill_polygon(star_points({16, 16}, 15, 5, 4, 45), rgb(0xf5b041, 0.95f));
    r.fill_ellipse({16, 16}, 4, 4, rgb(0xffffff));
    out.push_back(make("effects/spark.png", r, 32));
  }
  {  // The ring under a ship, tinted by the game (white as drawn).
    Raster r(128, 128);
    // Stroking a closed outline leaves the middle transparent; a filled disc could not be hollowed
    // out afterwards, as painting can't clear pixels. The outer edge is at 56 + 2.5 = 58.5, inside
    // the canvas half of 64.
    r.stroke_polyline(ellipse_points({64, 64}, 56, 56, 96), 5, rgb(0xffffff), true);
    out.push_back(make("world/ring.png", r, 64));
  }
  {  // Mark where a move order points.
    Raster r(48, 48);
    r.stroke_polyline(ellipse_points({24, 24}, 18, 18, 64), 3, rgb(0xffffff, 0.9f), true);
    r.stroke_line({14, 14}, {34, 34}, 3, rgb(0xffffff, 0.9f));
    r.stroke_line({34, 14}, {14, 34}, 3, rgb(0xffffff, 0.9f));
    out.push_back(make("world/move_mark.png", r, 64));
  }
}

void add_world(std::vector<SpriteArt>& out) {
  {  // The sea: a tile that repeats without seams.
    const int n = 128;
    Raster r(n, n);
    r.clear(rgb(0x1f5f8b));
    Lcg rng(7);
    for (int i = 0; i < 40; ++i) {
      float x = rng.range(0, float(n)), y = rng.range(0, float(n));
      float w = rng.range(6, 16);
      Rgba c = rng.next() < 0.5f ? rgb(0x2e86c1, 0.55f) : rgb(0x5dade2, 0.35f);
      // Repeats the stroke in the eight neighbouring tiles, so what leaves one edge comes in at
      // the opposite one. With x = 125 and w = 10 the wave spans 115 to 135, and the copy at dx =
      // -1 spans -13 to 7, filling the missing part. Position, width and colour are drawn before
      // these loops because the copies must be identical.
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          float ox = x + float(dx * n), oy = y + float(dy * n);
          r.stroke_polyline({{ox - w, oy}, {ox - w / 2, oy - 2}, {ox, oy}, {ox + w / 2, oy - 2}, {ox + w, oy}},
                            1.4f, c, false);
        }
      }
    }
    out.push_back(make("world/sea.png", r, 64));
  }
  // Builds the shore and a smaller land outline from one set of bumps, so the beach follows the
  // same bays. Bumps, tree places and tree turns share one generator, so changing the number of
  // outline points also moves the trees.
  auto island = [](Raster& r, Point c, float radius, uint32_t seed, bool dock) {
    Lcg rng(seed);
    std::vector<Point> shore, land;
    const int k = 28;
    std::vector<float> bumps;
    for (int i = 0; i < k; ++i) bumps.push_back(rng.range(0.82f, 1.0f));
    for (int i = 0; i < k; ++i) {
      float a = 2 * kPi * float(i) / float(k);
      // Averages a bump with its neighbour to soften the coast: 0.82 beside 1.0 gives 0.91. The
      // modulo pairs the last point with the first, so the outline closes smoothly.
      float b = (bumps[size_t(i)] + bumps[size_t((i + 1) % k)]) / 2;
      shore.push_back({c.x + std::cos(a) * radius * b, c.y + std::sin(a) * radius * b * 0.85f});
      land.push_back({c.x + std::cos(a) * radius * b * 0.78f, c.y + std::sin(a) * radius * b * 0.85f * 0.76f});
    }
    // Passing c as both origin and offset scales the shore about the island's own centre. At
    // radius 112 it reaches at most 121 px from there, within the 128 px half canvas.
    r.fill_polygon(transformed(shore, c, 0, 1.08f, 1.08f, c), rgb(0x7fb3d5, 0.6f));  // shallows
    r.fill_polygon(shore, rgb(0xf0d9a0));
    r.fill_polygon(land, radial_gradient({c.x - radius * 0.2f, c.y - radius * 0.2f}, radius,
                                         rgb(0x58d68d), rgb(0x1e8449)));
    // Gives 4, 9 and 8 trees for radii 54, 112 and 96. They stay within half the radius sideways,
    // while the land reaches at least 0.82 * 0.78 = 0.64 of it.
    int trees = int(radius / 12);
    for (int i = 0; i < trees; ++i) {
      float a = rng.range(0, 2 * kPi), d = rng.range(0, radius * 0.5f);
      Point t{c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.8f};
      r.fill_ellipse({t.x + 2, t.y + 3}, 8, 6, rgb(0x000000, 0.2f));
      r.fill_polygon(star_points(t, 9, 3.5f, 5, rng.range(0, 72)), rgb(0x196f3d));
    }
    if (dock) {
      // Starts on land at 0.7 of the radius and ends at 1.15, past the shallows at 1.08. For the
      // fleet island that is x = 118 + 96 * 1.15 = 228.4 on a 256 px canvas, whose island sits 10
      // px left of the middle.
      r.fill_rect(c.x + radius * 0.7f, c.y - 5, radius * 0.45f, 10, rgb(0x8b5a2b));
      for (int i = 0; i < 4; ++i)
        r.stroke_line({c.x + radius * 0.72f + float(i) * radius * 0.1f, c.y - 5},
                      {c.x + radius * 0.72f + float(i) * radius * 0.1f, c.y + 5}, 1, rgb(0x5d3b1a));
    }
  };
  {
    Raster r(128, 128);
    island(r, {64, 64}, 54, 11, false);
    out.push_back(make("world/island_small.png", r, 64));
  }
  {
    Raster r(256, 256);
    island(r, {128, 128}, 112, 23, false);
    out.push_back(make("world/island_large.png", r, 64));
  }
  {
    Raster r(256, 256);
    island(r, {118, 128}, 96, 37, true);
    out.push_back(make("world/fleet_island.png", r, 64));
  }
  {  // The minimap's picture of a map (110 units square): open sea, and the two islands every map
     // has where they lie (the big one 18 east and 14 south of the centre, the small one 24 west
     // and 20 north), as the minimap camera sees them.
    const int n = 128;
    const float k = float(n) / 110.0f;
    Raster r(n, n);
    r.clear(rgb(0x1f5f8b));
    // Turns map units from the centre, with north up, into pixels with y down; hence the minus.
    // One unit is 128 / 110, about 1.16 px, so the big island at (18, -14) lands near (85, 80)
    // with a radius of 12.2 px.
    auto at = [&](float x, float y) { return Point{float(n) / 2 + x * k, float(n) / 2 - y * k}; };
    for (auto [x, y, radius] : {std::array<float, 3>{18, -14, 10.5f}, std::array<float, 3>{-24, 20, 3.5f}}) {
      r.fill_ellipse(at(x, y), (radius + 1.2f) * k, (radius + 1.2f) * k, rgb(0x7fb3d5, 0.6f));
      r.fill_ellipse(at(x, y), radius * k, radius * k, rgb(0xf0d9a0));
      r.fill_ellipse(at(x, y), radius * k * 0.75f, radius * k * 0.75f, rgb(0x1e8449));
    }
    r.stroke_polyline({{1, 1}, {float(n) - 1, 1}, {float(n) - 1, float(n) - 1}, {1, float(n) - 1}}, 2,
                      rgb(0x76d7c4, 0.8f), true);  // the map's edge, where its portal strips lie
    out.push_back(make("world/minimap_sea.png", r, 64));
  }
  {  // A portal strip at a map's edge: a glowing band, stretched by the scene.
    Raster r(32, 128);
    r.fill_rect(0, 0, 32, 128, linear_gradient({0, 0}, rgb(0x76d7c4, 0.0f), {16, 0}, rgb(0x76d7c4, 0.7f)));
    r.fill_rect(16, 0, 16, 128, linear_gradient({16, 0}, rgb(0x76d7c4, 0.7f), {32, 0}, rgb(0x76d7c4, 0.0f)));
    out.push_back(make("world/portal.png", r, 64));
  }
}

// ---------------------------------------------------------------------------------------------
// Projectiles.

void add_projectiles(std::vector<SpriteArt>& out) {
  struct Ball {
    const char* name;
    int inner, outer;
    bool glow;
  };
  const Ball balls[] = {{"cannonball", 0x5d6d7e, 0x17202a, false},
                        {"cannonball_fire", 0xf9e79f, 0xe67e22, true},
                        {"cannonball_healing", 0xabebc6, 0x1e8449, true},
                        {"cannonball_firework", 0xf5b7b1, 0x8e44ad, true},
                        {"cannonball_pumpkin", 0xf8c471, 0xca6f1e, false}};
  for (const Ball& b : balls) {
    Raster r(32, 32);
    if (b.glow) r.fill_ellipse({16, 16}, 15, 15, radial_gradient({16, 16}, 15, rgb(b.outer, 0.6f), rgb(b.outer, 0.0f)));
    // The gradient's centre sits 3 px up and left of the ball's, which puts the highlight there.
    // From 11 px away the colour stays at outer, so the lower right edge, about 13 px off, has it
    // in full.
    r.fill_ellipse({16, 16}, 9, 9, radial_gradient({13, 13}, 11, rgb(b.inner), rgb(b.outer)));
    if (std::string(b.name) == "cannonball_pumpkin") {
      r.stroke_line({16, 8}, {16, 24}, 1, rgb(0xa04000));
      r.fill_rect(15, 4, 2.5f, 5, rgb(0x1e8449));
    }
    if (std::string(b.name) == "cannonball_firework")
      r.fill_polygon(star_points({16, 16}, 7, 3, 5, -90), rgb(0xf4d03f));
    out.push_back(make(std::string("projectiles/") + b.name + ".png", r, 64));
  }
  struct Harpoon {
    const char* name;
    int shaft, tip;
  };
  const Harpoon harpoons[] = {{"harpoon", 0x8b5a2b, 0x7f8c8d}, {"harpoon_silver", 0xaab7b8, 0xe5e8e8},
                              {"harpoon_gold", 0xb7950b, 0xf7dc6f}};
  for (const Harpoon& h : harpoons) {
    Raster r(64, 16);
    r.stroke_line({4, 8}, {48, 8}, 3, rgb(h.shaft));
    r.fill_polygon({{46, 2}, {62, 8}, {46, 14}, {50, 8}}, rgb(h.tip));
    r.stroke_polyline({{2, 3}, {8, 8}, {2, 13}}, 1.5f, rgb(h.tip), false);
    out.push_back(make(std::string("projectiles/") + h.name + ".png", r, 64));
  }
  {
    Raster r(64, 24);
    r.fill_polygon({{2, 12}, {14, 4}, {14, 20}}, linear_gradient({2, 0}, rgb(0xf9e79f, 0.1f), {14, 0}, rgb(0xe67e22)));
    r.fill_rounded_rect(14, 7, 38, 10, 3, rgb(0xc0392b));
    r.fill_polygon({{52, 7}, {62, 12}, {52, 17}}, rgb(0x7b241c));
    r.fill_polygon({{16, 7}, {22, 2}, {26, 7}}, rgb(0x922b21));
    r.fill_polygon({{16, 17}, {22, 22}, {26, 17}}, rgb(0x922b21));
    out.push_back(make("projectiles/rocket.png", r, 64));
  }
}

// ---------------------------------------------------------------------------------------------
// Icons (64 px) and UI pieces.

void coin(Raster& r, Point c, float radius, int face, int rim) {
  // The face disc covers 0.78 of the radius and leaves the rest as a rim, about 5.3 px at radius
  // 24. Each coin brings its own shadow, so in a pile a later coin also darkens the ones beneath
  // it.
  r.fill_ellipse({c.x + 1.5f, c.y + 2}, radius, radius, rgb(0x000000, 0.25f));
  r.fill_ellipse(c, radius, radius, rgb(rim));
  r.fill_ellipse(c, radius * 0.78f, radius * 0.78f,
                 radial_gradient({c.x - radius * 0.3f, c.y - radius * 0.3f}, radius, rgb(0xffffff, 1), rgb(face)));
  r.fill_polygon(star_points(c, radius * 0.45f, radius * 0.2f, 5, -90), rgb(rim));
}

// Scales a 32 by 34 px stone around c, though stroke widths stay fixed. At s = 1.3 and c.y = 30 it
// spans y 9.2 to 53.4, which fits a 64 px icon.
void gem(Raster& r, Point c, float s, int light, int dark) {
  std::vector<Point> g = {{c.x - 16 * s, c.y - 6 * s}, {c.x - 8 * s, c.y - 16 * s}, {c.x + 8 * s, c.y - 16 * s},
                          {c.x + 16 * s, c.y - 6 * s}, {c.x, c.y + 18 * s}};
  r.fill_polygon(g, linear_gradient({c.x, c.y - 16 * s}, rgb(light), {c.x, c.y + 18 * s}, rgb(dark)));
  r.stroke_polyline({{c.x - 16 * s, c.y - 6 * s}, {c.x + 16 * s, c.y - 6 * s}}, 1.2f, rgb(0xffffff, 0.6f), false);
  r.stroke_polyline(g, 1.4f, rgb(dark), true);
}

void add_icons(std::vector<SpriteArt>& out) {
  // Gives an icon its canvas, runs draw on it at once and stores the result under the icons
  // folder.
  auto icon = [&](const std::string& name, auto draw) {
    Raster r(64, 64);
    draw(r);
    out.push_back(make("icons/" + name + ".png", r, 100));
  };
  icon("gold", [](Raster& r) {
    coin(r, {24, 40}, 16, 0xf4d03f, 0xb7950b);
    coin(r, {40, 34}, 16, 0xf4d03f, 0xb7950b);
    coin(r, {32, 22}, 16, 0xf7dc6f, 0xb7950b);
  });
  icon("silver_coin", [](Raster& r) { coin(r, {32, 32}, 24, 0xd5dbdb, 0x7f8c8d); });
  icon("pearl", [](Raster& r) {
    r.fill_ellipse({32, 44}, 26, 10, rgb(0x5d6d7e));
    r.fill_ellipse({32, 32}, 14, 14, radial_gradient({27, 27}, 16, rgb(0xffffff), rgb(0xd6dbdf)));
  });
  icon("cannonball", [](Raster& r) {
    r.fill_ellipse({32, 34}, 20, 20, radial_gradient({25, 27}, 24, rgb(0x85929e), rgb(0x17202a)));
  });
  icon("cannonball_fire", [](Raster& r) {
    r.fill_polygon({{14, 40}, {22, 12}, {32, 26}, {40, 6}, {50, 40}}, rgb(0xe67e22));
    r.fill_ellipse({32, 40}, 17, 17, radial_gradient({27, 35}, 20, rgb(0xf9e79f), rgb(0xd35400)));
  });
  icon("cannonball_healing", [](Raster& r) {
    r.fill_ellipse({32, 32}, 20, 20, radial_gradient({26, 26}, 24, rgb(0xabebc6), rgb(0x1e8449)));
    r.fill_rect(28, 20, 8, 24, rgb(0xffffff));
    r.fill_rect(20, 28, 24, 8, rgb(0xffffff));
  });
  icon("cannonball_firework", [](Raster& r) {
    r.fill_polygon(star_points({32, 32}, 28, 11, 8, -90), rgb(0x8e44ad));
    r.fill_polygon(star_points({32, 32}, 16, 7, 5, -90), rgb(0xf4d03f));
  });
  icon("cannonball_pumpkin", [](Raster& r) {
    r.fill_ellipse({32, 36}, 22, 18, radial_gradient({26, 30}, 24, rgb(0xf8c471), rgb(0xca6f1e)));
    r.stroke_line({32, 20}, {32, 52}, 1.5f, rgb(0xa04000));
    r.stroke_polyline({{22, 22}, {18, 36}, {22, 50}}, 1.5f, rgb(0xa04000), false);
    r.stroke_polyline({{42, 22}, {46, 36}, {42, 50}}, 1.5f, rgb(0xa04000), false);
    r.fill_rect(30, 10, 5, 10, rgb(0x1e8449));
  });
  auto harpoon_icon = [](int shaft, int tip) {
    // The colours are parameters of harpoon_icon and gone once it returns, so the painter must
    // copy them; references would dangle.
    return [=](Raster& r) {
      r.stroke_line({10, 54}, {46, 18}, 5, rgb(shaft));
      r.fill_polygon({{40, 16}, {58, 6}, {48, 24}}, rgb(tip));
      r.stroke_polyline({{6, 50}, {12, 52}, {14, 58}}, 2, rgb(tip), false);
    };
  };
  icon("harpoon", harpoon_icon(0x8b5a2b, 0x7f8c8d));
  icon("harpoon_silver", harpoon_icon(0xaab7b8, 0xf2f3f4));
  icon("harpoon_gold", harpoon_icon(0xb7950b, 0xf7dc6f));
  icon("rocket", [](Raster& r) {
    // Laid out flat with the nose at +x, then turned by -45 degrees about the icon's middle: the
    // nose at (24, 0) lands near (49, 15). The flame and fins use the same turn, so the parts stay
    // joined.
    auto body = transformed({{-18, -6}, {14, -6}, {24, 0}, {14, 6}, {-18, 6}}, {0, 0}, -45, 1, 1, {32, 32});
    auto flame = transformed({{-30, 0}, {-18, -6}, {-18, 6}}, {0, 0}, -45, 1, 1, {32, 32});
    r.fill_polygon(flame, rgb(0xf39c12));
    r.fill_polygon(body, rgb(0xc0392b));
    r.fill_polygon(transformed({{-18, -6}, {-10, -14}, {-8, -6}}, {0, 0}, -45, 1, 1, {32, 32}), rgb(0x922b21));
    r.fill_polygon(transformed({{-18, 6}, {-10, 14}, {-8, 6}}, {0, 0}, -45, 1, 1, {32, 32}), rgb(0x922b21));
  });
  icon("chest", [](Raster& r) {
    r.fill_rounded_rect(10, 28, 44, 26, 3, rgb(0x8b5a2b));
    r.fill_rounded_rect(10, 16, 44, 14, 6, rgb(0xa0522d));
    r.fill_rect(10, 28, 44, 3, rgb(0xd4ac0d));
    r.fill_rounded_rect(28, 26, 8, 10, 2, rgb(0xf7dc6f));
  });
  icon("gunpowder", [](Raster& r) {
    r.fill_rounded_rect(16, 12, 32, 42, 8, linear_gradient({16, 0}, rgb(0x935116), {48, 0}, rgb(0x6e2c00)));
    r.fill_rect(16, 20, 32, 3, rgb(0x5d6d7e));
    r.fill_rect(16, 44, 32, 3, rgb(0x5d6d7e));
    r.stroke_polyline({{32, 12}, {36, 6}, {42, 4}}, 2, rgb(0x17202a), false);
    r.fill_polygon(star_points({43, 4}, 5, 2, 5, 0), rgb(0xf39c12));
  });
  icon("shield", [](Raster& r) {
    std::vector<Point> s = {{32, 6}, {54, 14}, {52, 36}, {32, 58}, {12, 36}, {10, 14}};
    r.fill_polygon(s, linear_gradient({10, 6}, rgb(0x5dade2), {54, 58}, rgb(0x1b4f72)));
    r.stroke_polyline(s, 3, rgb(0xd4ac0d), true);
  });
  icon("speed_stone", [](Raster& r) { gem(r, {32, 30}, 1.3f, 0x85c1e9, 0x1a5276); });
  icon("teleport_stone", [](Raster& r) { gem(r, {32, 30}, 1.3f, 0xd2b4de, 0x5b2c6f); });
  icon("light_talisman", [](Raster& r) {
    r.stroke_polyline({{20, 6}, {32, 20}, {44, 6}}, 2, rgb(0xb7950b), false);
    r.fill_ellipse({32, 38}, 22, 22, radial_gradient({32, 38}, 22, rgb(0xfff9c4, 0.9f), rgb(0xf4d03f, 0.0f)));
    r.fill_polygon(star_points({32, 38}, 16, 6, 6, -90), rgb(0xf4d03f));
  });
  icon("repair", [](Raster& r) {
    r.stroke_line({16, 48}, {42, 22}, 7, rgb(0x7f8c8d));
    r.fill_ellipse({46, 18}, 10, 10, rgb(0x7f8c8d));
    r.fill_ellipse({50, 13}, 5, 5, rgb(0x2c3e50));
    r.stroke_line({16, 48}, {22, 42}, 8, rgb(0x8b5a2b));
  });
  icon("key", [](Raster& r) {
    // Stroked rather than filled, so the ring stays transparent inside. The shaft runs along y = x
    // + 2 and both teeth start on that line at right angles to it, so moving the shaft means
    // moving them too.
    r.stroke_polyline(ellipse_points({20, 22}, 11, 11, 40), 5, rgb(0xd4ac0d), true);
    r.stroke_line({28, 30}, {54, 56}, 5, rgb(0xd4ac0d));
    r.stroke_line({46, 48}, {52, 42}, 5, rgb(0xd4ac0d));
    r.stroke_line({40, 42}, {45, 37}, 5, rgb(0xd4ac0d));
  });
  // With a tip up, a five-tipped star reaches further up than down: 28 px up, to y 6, and 28 * cos
  // 36 degrees = 22.7 px down, to 56.7. Centring it on y 34 evens out the margins.
  icon("star", [](Raster& r) { r.fill_polygon(star_points({32, 34}, 28, 12, 5, -90), rgb(0xf4d03f)); });
  icon("skull", [](Raster& r) {
    r.fill_ellipse({32, 28}, 20, 18, rgb(0xf2f3f4));
    r.fill_rounded_rect(22, 36, 20, 14, 3, rgb(0xf2f3f4));
    r.fill_ellipse({25, 28}, 5, 6, rgb(0x17202a));
    r.fill_ellipse({39, 28}, 5, 6, rgb(0x17202a));
    r.fill_polygon({{32, 34}, {35, 40}, {29, 40}}, rgb(0x17202a));
  });
  icon("heart", [](Raster& r) {
    std::vector<Point> h;
    for (int i = 0; i < 64; ++i) {
      // Samples the well-known parametric heart curve at 64 angles. Its y points up, hence 30 - y.
      // At t = 0, y is 13 - 5 - 2 - 1 = 5, the notch at canvas y 22; at t = pi it is -17, the
      // lower tip at 57.2.
      float t = 2 * kPi * float(i) / 64.0f;
      float x = 16 * std::pow(std::sin(t), 3.0f);
      float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
      h.push_back({32 + x * 1.6f, 30 - y * 1.6f});
    }
    r.fill_polygon(h, linear_gradient({0, 8}, rgb(0xec7063), {0, 56}, rgb(0xa93226)));
  });
  icon("cannon", [](Raster& r) {
    r.fill_polygon({{8, 26}, {48, 20}, {56, 22}, {56, 36}, {48, 38}, {8, 32}}, rgb(0x2c3e50));
    r.fill_ellipse({22, 44}, 10, 10, rgb(0x8b5a2b));
    r.fill_ellipse({22, 44}, 3, 3, rgb(0x5d3b1a));
  });
  icon("fleet", [](Raster& r) {
    r.stroke_line({20, 8}, {20, 58}, 3, rgb(0x5d3b1a));
    r.fill_polygon({{21, 10}, {54, 18}, {21, 30}}, rgb(0xc0392b));
  });
  icon("chat", [](Raster& r) {
    r.fill_rounded_rect(6, 10, 52, 34, 10, rgb(0xf2f3f4));
    r.fill_polygon({{16, 42}, {14, 56}, {30, 42}}, rgb(0xf2f3f4));
    for (int i = 0; i < 3; ++i) r.fill_ellipse({20 + float(i) * 12, 27}, 3.5f, 3.5f, rgb(0x566573));
  });
  icon("settings", [](Raster& r) {
    r.fill_polygon(star_points({32, 32}, 26, 19, 8, 0), rgb(0x7f8c8d));
    r.fill_ellipse({32, 32}, 19, 19, rgb(0x7f8c8d));
    r.fill_ellipse({32, 32}, 8, 8, rgb(0x2c3e50));
  });
  icon("map", [](Raster& r) {
    r.fill_polygon({{6, 12}, {22, 6}, {42, 12}, {58, 6}, {58, 52}, {42, 58}, {22, 52}, {6, 58}}, rgb(0xf5deb3));
    r.stroke_line({22, 6}, {22, 52}, 1.5f, rgb(0xb9770e));
    r.stroke_line({42, 12}, {42, 58}, 1.5f, rgb(0xb9770e));
    r.stroke_line({30, 26}, {38, 34}, 3, rgb(0xc0392b));
    r.stroke_line({38, 26}, {30, 34}, 3, rgb(0xc0392b));
  });
  icon("close", [](Raster& r) {
    r.fill_ellipse({32, 32}, 26, 26, rgb(0xc0392b));
    r.stroke_line({22, 22}, {42, 42}, 6, rgb(0xffffff));
    r.stroke_line({42, 22}, {22, 42}, 6, rgb(0xffffff));
  });
  icon("target", [](Raster& r) {
    r.stroke_polyline(ellipse_points({32, 32}, 24, 24, 64), 4, rgb(0xe74c3c), true);
    r.stroke_polyline(ellipse_points({32, 32}, 12, 12, 48), 3, rgb(0xe74c3c), true);
    r.stroke_line({32, 2}, {32, 18}, 3, rgb(0xe74c3c));
    r.stroke_line({32, 46}, {32, 62}, 3, rgb(0xe74c3c));
    r.stroke_line({2, 32}, {18, 32}, 3, rgb(0xe74c3c));
    r.stroke_line({46, 32}, {62, 32}, 3, rgb(0xe74c3c));
  });
  icon("lock", [](Raster& r) {
    r.stroke_polyline({{20, 30}, {20, 18}, {26, 10}, {38, 10}, {44, 18}, {44, 30}}, 5, rgb(0x95a5a6), false);
    // Painted after the shackle to hide its ends, which run down to y 30, behind the body's top
    // edge at 28.
    r.fill_rounded_rect(12, 28, 40, 28, 4, rgb(0xd4ac0d));
    r.fill_ellipse({32, 40}, 4, 4, rgb(0x5d3b1a));
  });
}

void add_ui(std::vector<SpriteArt>& out) {
  // The painters repeat their canvas size as literal numbers, so w and h must be changed there
  // too. In rounded pieces with a border, the border is at least the corner radius, such as 12
  // against 10 for the buttons, which keeps the arcs inside it.
  auto ui = [&](const std::string& name, int w, int h, int border, auto draw) {
    Raster r(w, h);
    draw(r);
    out.push_back(make("ui/" + name + ".png", r, 100, border));
  };
  // Plain white, for rectangles tinted by their colour.
  ui("white", 4, 4, 0, [](Raster& r) { r.clear(rgb(0xffffff)); });
  auto button = [](int top, int bottom, int edge) {
    // An edge plate fills the canvas, a face sits 2 px inside it with the radius cut from 10 to 8
    // to match, and a faint sheen lies near the top. The variants differ in colour alone, so
    // swapping them doesn't move an edge.
    return [=](Raster& r) {
      r.fill_rounded_rect(0, 0, 96, 40, 10, rgb(edge));
      r.fill_rounded_rect(2, 2, 92, 36, 8, linear_gradient({0, 2}, rgb(top), {0, 38}, rgb(bottom)));
      r.fill_rounded_rect(6, 4, 84, 10, 5, rgb(0xffffff, 0.18f));
    };
  };
  ui("button", 96, 40, 12, button(0x2e86c1, 0x1b4f72, 0x0e2f44));
  ui("button_pressed", 96, 40, 12, button(0x1b4f72, 0x154360, 0x0e2f44));
  ui("button_green", 96, 40, 12, button(0x28b463, 0x186a3b, 0x0b3d20));
  ui("button_red", 96, 40, 12, button(0xe74c3c, 0x922b21, 0x4a0f0a));
  ui("button_gold", 96, 40, 12, button(0xf4d03f, 0xb7950b, 0x7d6608));
  ui("panel", 96, 96, 24, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 96, 96, 14, rgb(0x0b1a26, 0.92f));
    r.fill_rounded_rect(3, 3, 90, 90, 12, rgb(0x1b2a3a));  // opaque: nothing shows through a panel
    r.stroke_polyline({{14, 5}, {82, 5}}, 1.5f, rgb(0xd4ac0d, 0.7f), false);
  });
  ui("panel_light", 96, 96, 24, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 96, 96, 14, rgb(0x8b5a2b));
    r.fill_rounded_rect(4, 4, 88, 88, 11, linear_gradient({0, 4}, rgb(0xf5e6c4), {0, 92}, rgb(0xe0c99a)));
  });
  ui("panel_header", 96, 32, 12, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 96, 32, 10, linear_gradient({0, 0}, rgb(0x34495e), {0, 32}, rgb(0x1c2833)));
    r.stroke_polyline({{10, 30}, {86, 30}}, 1.5f, rgb(0xd4ac0d), false);
  });
  ui("input_field", 96, 36, 10, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 96, 36, 8, rgb(0x5d6d7e));
    r.fill_rounded_rect(2, 2, 92, 32, 6, rgb(0xf8f9f9));
  });
  ui("toggle_off", 40, 40, 0, [](Raster& r) {
    r.fill_rounded_rect(2, 2, 36, 36, 7, rgb(0x5d6d7e));
    r.fill_rounded_rect(5, 5, 30, 30, 5, rgb(0xf8f9f9));
  });
  ui("toggle_on", 40, 40, 0, [](Raster& r) {
    r.fill_rounded_rect(2, 2, 36, 36, 7, rgb(0x1e8449));
    r.fill_rounded_rect(5, 5, 30, 30, 5, rgb(0xf8f9f9));
    r.stroke_polyline({{11, 20}, {18, 28}, {30, 12}}, 4.5f, rgb(0x1e8449), false);
  });
  ui("slider_track", 64, 12, 6, [](Raster& r) { r.fill_rounded_rect(0, 0, 64, 12, 6, rgb(0x2c3e50)); });
  ui("slider_fill", 64, 12, 6, [](Raster& r) { r.fill_rounded_rect(0, 0, 64, 12, 6, rgb(0x3498db)); });
  ui("slider_handle", 32, 32, 0, [](Raster& r) {
    r.fill_ellipse({16, 16}, 14, 14, rgb(0x1b4f72));
    r.fill_ellipse({16, 16}, 11, 11, radial_gradient({12, 12}, 14, rgb(0xffffff), rgb(0xd5d8dc)));
  });
  ui("bar_background", 64, 16, 6, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 64, 16, 6, rgb(0x0b0b0b, 0.85f));
    r.fill_rounded_rect(1.5f, 1.5f, 61, 13, 5, rgb(0x2c3e50));
  });
  ui("health_bar_fill", 64, 16, 6, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 64, 16, 6, linear_gradient({0, 0}, rgb(0x58d68d), {0, 16}, rgb(0x1d8348)));
  });
  ui("enemy_health_bar_fill", 64, 16, 6, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 64, 16, 6, linear_gradient({0, 0}, rgb(0xec7063), {0, 16}, rgb(0x922b21)));
  });
  ui("xp_bar_fill", 64, 16, 6, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 64, 16, 6, linear_gradient({0, 0}, rgb(0xf7dc6f), {0, 16}, rgb(0xb7950b)));
  });
  ui("cooldown", 64, 64, 0, [](Raster& r) { r.fill_ellipse({32, 32}, 32, 32, rgb(0x000000, 0.6f)); });
  ui("slot", 64, 64, 12, [](Raster& r) {
    r.fill_rounded_rect(0, 0, 64, 64, 10, rgb(0x0b1a26, 0.9f));
    r.fill_rounded_rect(3, 3, 58, 58, 8, rgb(0x2c3e50, 0.9f));
  });
  ui("minimap_frame", 128, 128, 16, [](Raster& r) {
    // Two strokes on one closed path: the brown covers 1 to 7 px from the canvas edge and the gold
    // 3 to 5, so it runs down the middle. The inside stays transparent.
    r.stroke_polyline({{4, 4}, {124, 4}, {124, 124}, {4, 124}}, 6, rgb(0x8b5a2b), true);
    r.stroke_polyline({{4, 4}, {124, 4}, {124, 124}, {4, 124}}, 2, rgb(0xd4ac0d), true);
  });
  ui("joystick_base", 128, 128, 0, [](Raster& r) {
    r.fill_ellipse({64, 64}, 62, 62, rgb(0xffffff, 0.18f));
    // The ring lies over the disc, so their alphas combine to 0.5 + 0.18 * 0.5 = 0.59. Its outer
    // edge at 61.5 stays within the disc's 62.
    r.stroke_polyline(ellipse_points({64, 64}, 60, 60, 96), 3, rgb(0xffffff, 0.5f), true);
  });
  ui("joystick_knob", 64, 64, 0, [](Raster& r) {
    r.fill_ellipse({32, 32}, 30, 30, radial_gradient({26, 26}, 34, rgb(0xffffff, 0.85f), rgb(0xaab7b8, 0.7f)));
  });
  ui("emblem", 128, 128, 0, [](Raster& r) {  // the login screen's compass rose
    r.fill_ellipse({64, 64}, 60, 60, rgb(0x0b1a26, 0.8f));
    r.stroke_polyline(ellipse_points({64, 64}, 56, 56, 96), 3, rgb(0xd4ac0d), true);
    r.fill_polygon(star_points({64, 64}, 52, 10, 4, -90), rgb(0xf4f6f7));
    r.fill_polygon(star_points({64, 64}, 34, 8, 4, -45), rgb(0xd4ac0d));
    r.fill_ellipse({64, 64}, 6, 6, rgb(0xc0392b));
  });
  ui("notice_icon", 64, 64, 0, [](Raster& r) {
    r.fill_polygon({{32, 4}, {62, 58}, {2, 58}}, rgb(0xf4d03f));
    r.fill_rounded_rect(29, 20, 6, 24, 2, rgb(0x17202a));
    r.fill_ellipse({32, 50}, 3.5f, 3.5f, rgb(0x17202a));
  });
}


// ---------------------------------------------------------------------------------------------
// Quests: the quest giver of the first SH map, the scroll of the quest box and the spell-mix
// reward.

void add_quest_art(std::vector<SpriteArt>& out) {
  {  // The quest giver from above: a round jetty of planks, a cloaked figure and a notice board.
    Raster r(128, 128);
    r.fill_ellipse({68, 72}, 50, 46, rgb(0x000000, 0.25f));
    r.fill_ellipse({64, 66}, 50, 46, rgb(0x7fb3d5, 0.5f));  // shallows
    r.fill_ellipse({64, 66}, 42, 38, rgb(0x8b5a2b));
    for (int i = -3; i <= 3; ++i)
      r.stroke_line({64 + float(i) * 11, 30}, {64 + float(i) * 11, 102}, 1.2f, rgb(0x5d3b1a));
    for (float a = 0; a < 2 * kPi; a += kPi / 4)  // mooring posts
      r.fill_ellipse({64 + std::cos(a) * 40, 66 + std::sin(a) * 36}, 4, 4, rgb(0x4a2f17));
    r.fill_rounded_rect(70, 36, 36, 24, 3, rgb(0xf5deb3));  // the notice board
    r.stroke_polyline({{70, 36}, {106, 36}, {106, 60}, {70, 60}}, 2, rgb(0x6e4620), true);
    for (int i = 0; i < 3; ++i) r.stroke_line({76, 42 + float(i) * 6}, {100, 42 + float(i) * 6}, 1.2f, rgb(0x7f8c8d));
    // The figure is stacked from the ground up. The hood spans y 61 to 73 and the head 61 to 79,
    // so the lower part of the face shows.
    r.fill_ellipse({54, 74}, 17, 15, rgb(0x1f618d));  // cloak
    r.fill_ellipse({54, 70}, 9, 9, rgb(0xf0c8a0));    // head
    r.fill_ellipse({54, 67}, 9, 6, rgb(0x154360));    // hood
    r.fill_rounded_rect(24, 20, 16, 30, 4, rgb(0xf4d03f));  // the quest mark
    r.fill_rounded_rect(29, 25, 6, 14, 2, rgb(0x17202a));
    r.fill_ellipse({32, 44}, 3.5f, 3.5f, rgb(0x17202a));
    out.push_back(make("npc/quest_giver.png", r, 64));
  }
  {  // A sealed scroll.
    Raster r(64, 64);
    r.fill_rounded_rect(14, 10, 36, 44, 4, linear_gradient({14, 0}, rgb(0xf9e7c4), {50, 0}, rgb(0xe0c48c)));
    r.fill_rounded_rect(10, 6, 44, 8, 4, rgb(0xc8a06a));
    r.fill_rounded_rect(10, 50, 44, 8, 4, rgb(0xc8a06a));
    for (int i = 0; i < 4; ++i) r.stroke_line({20, 20 + float(i) * 7}, {44, 20 + float(i) * 7}, 1.5f, rgb(0x8b6d45));
    r.fill_ellipse({40, 46}, 7, 7, rgb(0xc0392b));
    out.push_back(make("icons/quest_scroll.png", r, 100));
  }
  {  // Spell mix: a round flask of purple brew.
    Raster r(64, 64);
    r.fill_ellipse({32, 40}, 20, 19, rgb(0xd6eaf8, 0.6f));
    r.fill_ellipse({32, 43}, 17, 15, radial_gradient({27, 38}, 20, rgb(0xd7bde2), rgb(0x6c3483)));
    r.fill_rect(26, 10, 12, 14, rgb(0xd6eaf8, 0.7f));
    r.fill_rounded_rect(24, 6, 16, 8, 2, rgb(0x8b5a2b));
    r.fill_ellipse({26, 38}, 3, 3, rgb(0xffffff, 0.8f));
    r.fill_ellipse({36, 48}, 2, 2, rgb(0xffffff, 0.7f));
    out.push_back(make("icons/spell_mix.png", r, 100));
  }
}

}  // namespace

// The order of these calls becomes the order of the manifest. Paths must be unique across the
// painters: a path used twice would overwrite the earlier PNG when saved and put the same key into
// the manifest twice.
std::vector<SpriteArt> draw_all_sprites() {
  std::vector<SpriteArt> out;
  add_ships(out);
  add_creatures(out);
  add_world(out);
  add_projectiles(out);
  add_icons(out);
  add_ui(out);
  add_quest_art(out);
  add_shop_art(out);
  add_loot_art(out);
  add_growth_art(out);
  add_island_art(out);
  add_event_art(out);
  add_fleet_sprites(out);
  add_shortcut_art(out);
  return out;
}

// Writes the JSON by hand, one sprite per line, keyed by path; a class ship gets size [96, 96],
// ppu 48 and border 0. JSON allows no comma after the last entry, so that one is left off, and an
// empty list still gives a valid object.
std::string sprite_manifest(const std::vector<SpriteArt>& sprites) {
  std::string s = "{\n  \"sprites\": {\n";
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteArt& a = sprites[i];
    char line[512];
    // Paths go in without escaping, so they must hold no quotes or backslashes, and must be short
    // enough for the whole line to fit in 511 characters, where snprintf cuts.
    std::snprintf(line, sizeof line, "    \"%s\": {\"size\": [%d, %d], \"ppu\": %g, \"border\": %d}%s\n",
                  a.path.c_str(), a.image.width, a.image.height, double(a.pixels_per_unit), a.border,
                  i + 1 < sprites.size() ? "," : "");
    s += line;
  }
  s += "  }\n}\n";
  return s;
}

}  // namespace artgen
