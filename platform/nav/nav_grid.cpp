/*
 * Samples the obstacle shapes once, in the constructor, into one blocked flag per cell, and
 * answers point and line queries from those flags. The shapes are not kept, so a moved obstacle
 * shows only in a newly built grid. Queries turn world points into cell units by subtracting
 * origin_ and dividing by cell_, and walkable() treats a cell outside the grid as closed, which
 * lets the ring search and the line walk step past the border without checks of their own.
 */
#include "platform/nav/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::nav {

bool NavShape::contains(Vec2 p) const {
  const float dx = p.x - centre.x, dy = p.y - centre.y;
  if (radius > 0) return dx * dx + dy * dy <= radius * radius;
  return std::fabs(dx) <= half_extents.x && std::fabs(dy) <= half_extents.y;
}

NavGrid::NavGrid(Vec2 origin, Vec2 size, float cell_size, std::span<const NavShape> obstacles)
    : origin_(origin), cell_(cell_size > 0 ? cell_size : 1) {
  // With size.x 5 and cells of 2 the width is 2 and extent() gives 4, so the last unit belongs to
  // no cell.
  width_ = std::max(1, static_cast<int>(std::floor(size.x / cell_)));
  height_ = std::max(1, static_cast<int>(std::floor(size.y / cell_)));
  blocked_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Vec2 c = centre_of({x, y});
      for (const NavShape& s : obstacles)
        if (s.contains(c)) {
          blocked_[static_cast<size_t>(index({x, y}))] = 1;
          break;
        }
    }
}

bool NavGrid::contains(Vec2 p) const {
  const Vec2 e = extent();
  return p.x >= origin_.x && p.y >= origin_.y && p.x < origin_.x + e.x && p.y < origin_.y + e.y;
}

float NavGrid::distance_sq(Vec2 p) const {
  const Vec2 e = extent();
  // At most one outer term is positive, so the maximum is the gap on this axis, or 0 between the
  // edges. A point exactly on the right or top edge also gets 0, although contains() rejects it.
  const float dx = std::max({origin_.x - p.x, 0.0f, p.x - (origin_.x + e.x)});
  const float dy = std::max({origin_.y - p.y, 0.0f, p.y - (origin_.y + e.y)});
  return dx * dx + dy * dy;
}

Cell NavGrid::cell_of(Vec2 p) const {
  // Clamp in float first: a point far off the map must not overflow the int conversion.
  const float fx = std::clamp((p.x - origin_.x) / cell_, 0.0f, static_cast<float>(width_ - 1));
  // The cap loses nothing inside the last row: with 10 rows, 9.7 becomes 9 and still truncates to
  // row 9.
  const float fy = std::clamp((p.y - origin_.y) / cell_, 0.0f, static_cast<float>(height_ - 1));
  return {static_cast<int>(fx), static_cast<int>(fy)};
}

std::optional<Cell> NavGrid::nearest_walkable(Vec2 p, int max_rings) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  // A point off the map is first brought onto its edge; distances are measured from there.
  const Vec2 e = extent();
  const Vec2 q{std::clamp(p.x, origin_.x, origin_.x + e.x), std::clamp(p.y, origin_.y, origin_.y + e.y)};
  const Cell c = cell_of(q);
  if (walkable(c)) return c;
  std::optional<Cell> best;
  float best_d = std::numeric_limits<float>::max();
  for (int r = 1; r <= max_rings; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      const bool edge_row = dy == -r || dy == r;
      // Visits the ring's outline only: the bottom and top rows take every cell, the rows between
      // jump from the left side to the right one. For r = 2 that is 5 + 5 + 3 * 2 = 16 cells.
      for (int dx = -r; dx <= r; dx += edge_row ? 1 : 2 * r) {
        const Cell n{c.x + dx, c.y + dy};
        if (!walkable(n)) continue;
        const Vec2 m = centre_of(n) - q;
        const float d = m.x * m.x + m.y * m.y;
        // The strict comparison keeps the first of equally near cells, so ties go to the inner
        // ring, then the lower row, then the left.
        if (d < best_d) best_d = d, best = n;
      }
    }
    // Every centre of ring r + 1 lies at least (r + 0.5) cells from q on one axis.
    const float next = (r + 0.5f) * cell_;
    // A hit in this ring need not be the nearest, since a corner is farther than the next ring's
    // side. With cells of 2, after ring 1 next is 3, so only a best squared distance up to 9 ends
    // the search.
    if (best && next * next >= best_d) break;
  }
  return best;
}

bool NavGrid::line_clear(Vec2 a, Vec2 b) const {
  // Walks every cell the segment passes through (a grid traversal in cell units).
  const float ax = (a.x - origin_.x) / cell_, ay = (a.y - origin_.y) / cell_;
  const float bx = (b.x - origin_.x) / cell_, by = (b.y - origin_.y) / cell_;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
  int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
  const int ex = static_cast<int>(std::floor(bx)), ey = static_cast<int>(std::floor(by));
  const float dx = bx - ax, dy = by - ay;
  const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  // tdx is the share of the segment that crosses one cell in x, and tx the share at which the next
  // vertical border is met. From ax 1.25 to bx 3.25, tdx is 0.5 and tx starts at 0.75 * 0.5 =
  // 0.375. An axis without movement gets infinity, so its border is never the nearer one.
  const float tdx = dx != 0 ? std::fabs(1.0f / dx) : inf;
  const float tdy = dy != 0 ? std::fabs(1.0f / dy) : inf;
  float tx = dx != 0 ? (dx > 0 ? (std::floor(ax) + 1 - ax) : (ax - std::floor(ax))) * tdx : inf;
  float ty = dy != 0 ? (dy > 0 ? (std::floor(ay) + 1 - ay) : (ay - std::floor(ay))) * tdy : inf;
  // Counts single-axis border crossings: from cell (0,0) to (2,1) there are 3. A corner crossing
  // moves on both axes and so uses up two of them, hence its extra ++i.
  const int steps = std::abs(ex - x) + std::abs(ey - y);
  for (int i = 0; i <= steps; ++i) {
    if (!walkable({x, y})) return false;
    if (x == ex && y == ey) break;
    if (tx < ty) {
      tx += tdx, x += sx;
    } else if (ty < tx) {
      ty += tdy, y += sy;
    } else {
      // Through a corner: both neighbours must be open, so a ship never slips between two
      // diagonal island cells.
      if (!walkable({x + sx, y}) || !walkable({x, y + sy})) return false;
      tx += tdx, ty += tdy, x += sx, y += sy, ++i;
    }
  }
  return true;
}

}  // namespace platform::nav
