#pragma once
// NavGrid: the walkable grid of one map. A rectangle of square cells in world units; a cell is
// blocked when its centre lies inside one of the map's obstacle shapes (islands). Cells are
// numbered row by row from the lower-left corner: index = row * width + column.
//
// Queries never allocate: the nearest walkable cell searches rings of growing size around the
// asked cell, and the line test walks the cells a segment crosses.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace platform::nav {

// An obstacle in world units: a circle (radius > 0) or an axis-aligned box (half extents).
struct NavShape {
  Vec2 centre;
  float radius = 0;
  Vec2 half_extents;
  bool contains(Vec2 p) const;
};

struct Cell {
  int x = 0, y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class NavGrid {
 public:
  // origin is the lower-left corner; size is rounded down to whole cells (at least one).
  NavGrid(Vec2 origin, Vec2 size, float cell_size, std::span<const NavShape> obstacles);

  int width() const { return width_; }
  int height() const { return height_; }
  int cell_count() const { return width_ * height_; }
  float cell_size() const { return cell_; }
  Vec2 origin() const { return origin_; }
  Vec2 extent() const { return {width_ * cell_, height_ * cell_}; }
  // Whether p lies in the grid's rectangle (lower and left edges included).
  bool contains(Vec2 p) const;
  // The squared distance from p to the grid's rectangle (0 inside).
  float distance_sq(Vec2 p) const;

  bool in_bounds(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  bool walkable(Cell c) const { return in_bounds(c) && !blocked_[index(c)]; }
  bool walkable_index(int i) const { return !blocked_[static_cast<size_t>(i)]; }
  int index(Cell c) const { return c.y * width_ + c.x; }
  Cell cell_at_index(int i) const { return {i % width_, i / width_}; }
  // The cell under p, clamped into the grid. p must be finite.
  Cell cell_of(Vec2 p) const;
  Vec2 centre_of(Cell c) const { return {origin_.x + (c.x + 0.5f) * cell_, origin_.y + (c.y + 0.5f) * cell_}; }

  // The walkable cell nearest to p (by the distance of its centre), searched within max_rings
  // rings around p's clamped cell; nullopt when p is not finite or none is found.
  std::optional<Cell> nearest_walkable(Vec2 p, int max_rings = 64) const;
  // Whether a ship can sail straight from a to b: every cell the segment touches is walkable.
  bool line_clear(Vec2 a, Vec2 b) const;

 private:
  Vec2 origin_;
  float cell_;
  int width_, height_;
  std::vector<uint8_t> blocked_;
};

}  // namespace platform::nav
