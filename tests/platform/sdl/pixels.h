#pragma once
// Reading pixels of a surface in the platform's screen axes (origin bottom-left, y up).

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace platform::testing {

struct Px {
  int r = 0, g = 0, b = 0, a = 0;
  bool near(Px o, int tolerance = 8) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};

inline Px pixel_at(SDL_Surface* s, int x, int y_up) {
  int y = s->h - 1 - y_up;
  Uint32 v = 0;
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  SDL_LockSurface(s);
  v = *reinterpret_cast<const Uint32*>(row + x * 4);
  SDL_UnlockSurface(s);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Pixels of a region (y up) that differ from `background`.
inline int count_differing(SDL_Surface* s, int x0, int y0, int w, int h, Px background, int tolerance = 24) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!pixel_at(s, x, y).near(background, tolerance)) ++n;
  return n;
}

}  // namespace platform::testing
