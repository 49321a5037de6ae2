#pragma once
// An axis-aligned rectangle: (x, y) is the bottom-left corner, y grows upwards (screen, UI and world
// share these axes).

#include "platform/scene/math.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;

  float right() const { return x + w; }
  float top() const { return y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Half-open on the right and top, so two rectangles that touch never both contain a point.
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

}  // namespace platform
