/*
 * Holds the border strips of each map as constant tables and decides which strip, if one, applies
 * to a ship's position and level. portal_strips finds a map's row in kTable, and check_strips
 * walks that row in order until a strip settles the answer. The tables have static storage, so the
 * spans and strip pointers handed out stay valid for the whole run.
 */
#include "model/portal_strips.h"

namespace model {

namespace {

// These fill axis_x, so an X row tests the x coordinate and a Y row tests y.
constexpr bool X = true, Y = false;
using G = StripGate;

struct MapStrips {
  int32_t harita;
  std::span<const PortalStrip> strips;
};

// On map 1, x = 1 lies in the first strip: level 2 gets Button, level 1 gets LevelNotice.
constexpr PortalStrip k1[] = {{X, -1, 2, 2, G::Level, 2}, {Y, 170.5f, 173, 101, G::Free, 0}};
constexpr PortalStrip k2[] = {{X, 48, 50, 1, G::Free, 0}, {Y, 170.5f, 173, 3, G::Level, 3}, {X, 159, 161, 8, G::Level, 8}};
constexpr PortalStrip k3[] = {{Y, 218, 222, 2, G::Free, 0}, {X, 48, 50, 101, G::Free, 0},
                              {Y, 330.5f, 333, 5, G::Level, 5}, {X, 159, 161, 7, G::Level, 7}};
constexpr PortalStrip k4[] = {{Y, 379, 382, 101, G::Free, 0}, {X, -1, 2, 5, G::Level, 5, true}};
constexpr PortalStrip k5[] = {{Y, 379, 382, 3, G::Free, 0}, {X, 48, 50, 4, G::Free, 0}, {X, 159, 161, 6, G::Level, 6}};
constexpr PortalStrip k6[] = {{X, 208, 210, 5, G::Free, 0}, {Y, 379, 382, 7, G::Level, 7},
                              {X, 319, 321, 10, G::Level, 10}, {Y, 490.5f, 494, 12, G::FromLevel, 12}};
constexpr PortalStrip k7[] = {{X, 208, 210, 3, G::Free, 0}, {Y, 330.5f, 333, 6, G::Free, 0},
                              {Y, 218, 222, 8, G::FromLevel, 8}, {X, 319, 321, 102, G::Free, 0}};
constexpr PortalStrip k8[] = {{Y, 170.5f, 173, 7, G::Free, 0}, {X, 208, 210, 2, G::Free, 0}, {X, 319, 321, 9, G::Level, 9}};
constexpr PortalStrip k9[] = {{X, 368, 370, 8, G::Free, 0}, {Y, 170.5f, 173, 102, G::Free, 0}};
constexpr PortalStrip k10[] = {{X, 368, 370, 6, G::Free, 0}, {Y, 379, 382, 102, G::Free, 0}, {Y, 490.5f, 494, 11, G::Level, 11}};
constexpr PortalStrip k11[] = {{Y, 539, 542, 10, G::Free, 0}, {X, 368, 370, 12, G::Level, 12}, {Y, 650.5f, 653.5f, 103, G::Free, 0}};
constexpr PortalStrip k12[] = {{X, 319, 321, 11, G::Free, 0}, {Y, 539, 542, 6, G::Free, 0}, {Y, 650.5f, 653.5f, 13, G::Level, 13}};
constexpr PortalStrip k13[] = {{Y, 699, 703, 12, G::Free, 0}, {X, 319, 321, 103, G::Free, 0}};
constexpr PortalStrip k14[] = {{Y, 859, 863, 103, G::Free, 0}};
constexpr PortalStrip k101[] = {{Y, 218, 222, 1, G::Free, 0}, {X, -1, 2, 3, G::Level, 3}, {Y, 330.5f, 333, 4, G::Level, 4}};
constexpr PortalStrip k102[] = {{Y, 330.5f, 333, 10, G::Level, 10}, {X, 368, 370, 7, G::Level, 7}, {Y, 218, 222, 9, G::FromLevel, 9}};
constexpr PortalStrip k103[] = {{X, 368, 370, 13, G::Level, 13}, {Y, 699, 703, 11, G::FromLevel, 11}, {Y, 810.5f, 814, 14, G::Level, 14}};

constexpr MapStrips kTable[] = {{1, k1},   {2, k2},   {3, k3},   {4, k4},   {5, k5},     {6, k6},     {7, k7},
                                {8, k8},   {9, k9},   {10, k10}, {11, k11}, {12, k12},   {13, k13},   {14, k14},
                                {101, k101}, {102, k102}, {103, k103}};

}  // namespace

std::span<const PortalStrip> portal_strips(int32_t harita) {
  for (const MapStrips& m : kTable)
    if (m.harita == harita) return m.strips;
  // An unknown map yields an empty span, so check_strips ends in None without a special case.
  return {};
}

StripCheck check_strips(int32_t harita, int32_t seviye, float x, float y, const PortalStrip** which) {
  for (const PortalStrip& s : portal_strips(harita)) {
    // A skipped strip lets later ones still match. On map 6 at x = 100, y = 492, level 11 gets
    // None and level 12 gets Button.
    if (s.gate == G::FromLevel && seviye < s.level) continue;
    const float c = s.axis_x ? x : y;
    if (!(s.lower < c && c < s.upper)) continue;
    // Written only on a hit; after None the caller's pointer keeps its earlier value.
    if (which) *which = &s;
    return s.gate == G::Level && seviye < s.level ? StripCheck::LevelNotice : StripCheck::Button;
  }
  return StripCheck::None;
}

}  // namespace model
