#pragma once
// PathSearch: A* over a NavGrid, 8-connected (straight steps cost 1, diagonal ones sqrt 2; a
// diagonal step needs both side cells open), with the octile distance as its heuristic (never
// more than the true cost, so the path found is a shortest one on the grid). Ties are broken
// the same way on every machine, so a client and the server get the same path for the same ask.
//
// The found cell path is smoothed: from each kept point the farthest later point that is in
// straight sight (NavGrid::line_clear) is kept next. The result is the list of waypoints after
// the start, ending at the goal itself.
//
// A search allocates nothing once its buffers have grown to the largest grid it has searched;
// node state is reset by a generation stamp instead of clearing.

#include <cstdint>
#include <vector>

#include "platform/nav/nav_grid.h"
#include "platform/scene/math.h"

namespace platform::nav {

enum class PathResult {
  Found,        // waypoints written (the goal may be the start itself: no waypoints)
  NoStart,      // the start is not finite
  NoGoal,       // the goal is not finite
  Unreachable,  // no walkable cell near the start or the goal, or no way between them
};

class PathSearch {
 public:
  // Finds a path from start to goal on grid. Both points are first snapped to their nearest
  // walkable cells; a walkable goal is kept exactly as the last waypoint, otherwise the centre
  // of its nearest walkable cell. out is cleared and receives the waypoints (its capacity is
  // reused). Returns how it went.
  PathResult find(const NavGrid& grid, Vec2 start, Vec2 goal, std::vector<Vec2>& out);

  // Nodes expanded by the last search (0 when it went straight).
  int expanded() const { return expanded_; }
  // Grows the buffers for grids of up to cells cells (done by find() when needed).
  void reserve(int cells);

 private:
  struct Open {
    float f;
    float g;
    int node;
  };
  bool heap_less(const Open& a, const Open& b) const;
  void push(Open o);
  Open pop();

  std::vector<float> g_;
  std::vector<int> parent_;
  std::vector<uint32_t> stamp_;   // == generation_: node touched in this search
  std::vector<uint8_t> closed_;   // valid while stamp_ matches
  std::vector<Open> heap_;
  std::vector<int> cells_;        // the raw cell path, goal first
  uint32_t generation_ = 0;
  int expanded_ = 0;
};

}  // namespace platform::nav
