#include "platform/nav/path_search.h"

#include <algorithm>
#include <cmath>

namespace platform::nav {

namespace {

constexpr float kDiagonal = 1.41421356f;

float octile(Cell a, Cell b) {
  const float dx = static_cast<float>(std::abs(a.x - b.x)), dy = static_cast<float>(std::abs(a.y - b.y));
  return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void PathSearch::reserve(int cells) {
  const size_t n = static_cast<size_t>(cells);
  if (g_.size() >= n) return;
  g_.resize(n);
  parent_.resize(n);
  stamp_.resize(n, 0);
  closed_.resize(n);
  heap_.reserve(n);
  cells_.reserve(n);
}

// Lower f first; on equal f the higher g (nearer the goal), then the lower node index.
bool PathSearch::heap_less(const Open& a, const Open& b) const {
  if (a.f != b.f) return a.f > b.f;
  if (a.g != b.g) return a.g < b.g;
  return a.node > b.node;
}

void PathSearch::push(Open o) {
  heap_.push_back(o);
  std::push_heap(heap_.begin(), heap_.end(), [this](const Open& a, const Open& b) { return heap_less(a, b); });
}

PathSearch::Open PathSearch::pop() {
  std::pop_heap(heap_.begin(), heap_.end(), [this](const Open& a, const Open& b) { return heap_less(a, b); });
  const Open o = heap_.back();
  heap_.pop_back();
  return o;
}

PathResult PathSearch::find(const NavGrid& grid, Vec2 start, Vec2 goal, std::vector<Vec2>& out) {
  out.clear();
  expanded_ = 0;
  if (!finite(start)) return PathResult::NoStart;
  if (!finite(goal)) return PathResult::NoGoal;
  const auto s = grid.nearest_walkable(start);
  const auto t = grid.nearest_walkable(goal);
  if (!s || !t) return PathResult::Unreachable;
  const bool goal_exact = grid.contains(goal) && grid.cell_of(goal) == *t;
  const Vec2 end = goal_exact ? goal : grid.centre_of(*t);
  // A start on land sails from the nearest open cell first.
  const bool start_exact = grid.contains(start) && grid.cell_of(start) == *s;
  const Vec2 from = start_exact ? start : grid.centre_of(*s);

  // Open sea between the two: no search.
  if (grid.line_clear(from, end)) {
    if (!start_exact) out.push_back(from);
    if (end.x != start.x || end.y != start.y) out.push_back(end);
    return PathResult::Found;
  }

  reserve(grid.cell_count());
  if (++generation_ == 0) {  // the stamps wrapped: start them afresh
    std::fill(stamp_.begin(), stamp_.end(), 0);
    generation_ = 1;
  }
  heap_.clear();
  const int si = grid.index(*s), ti = grid.index(*t);
  g_[static_cast<size_t>(si)] = 0;
  parent_[static_cast<size_t>(si)] = -1;
  stamp_[static_cast<size_t>(si)] = generation_;
  closed_[static_cast<size_t>(si)] = 0;
  push({octile(*s, *t), 0, si});

  static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  bool found = false;
  while (!heap_.empty()) {
    const Open o = pop();
    const size_t on = static_cast<size_t>(o.node);
    if (closed_[on] || o.g > g_[on]) continue;
    closed_[on] = 1;
    ++expanded_;
    if (o.node == ti) {
      found = true;
      break;
    }
    const Cell c = grid.cell_at_index(o.node);
    for (int k = 0; k < 8; ++k) {
      const Cell n{c.x + kDx[k], c.y + kDy[k]};
      if (!grid.walkable(n)) continue;
      if (k >= 4 && (!grid.walkable({c.x + kDx[k], c.y}) || !grid.walkable({c.x, c.y + kDy[k]}))) continue;
      const int ni = grid.index(n);
      const size_t nn = static_cast<size_t>(ni);
      const float g = o.g + (k >= 4 ? kDiagonal : 1.0f);
      if (stamp_[nn] == generation_) {
        if (closed_[nn] || g >= g_[nn]) continue;
      } else {
        stamp_[nn] = generation_;
        closed_[nn] = 0;
      }
      g_[nn] = g;
      parent_[nn] = o.node;
      push({g + octile(n, *t), g, ni});
    }
  }
  if (!found) return PathResult::Unreachable;

  cells_.clear();
  for (int n = ti; n != -1; n = parent_[static_cast<size_t>(n)]) cells_.push_back(n);
  // cells_ runs goal .. start. Smooth: from the kept point, go on along the cells while they stay
  // in straight sight, and keep the last one seen.
  Vec2 at = from;
  if (!start_exact) out.push_back(from);
  size_t i = cells_.size() - 1;  // the start cell
  while (i > 0) {
    // Walk along the cell path while the straight line from here stays clear.
    size_t pick = i - 1;
    while (pick > 0) {
      const size_t j = pick - 1;
      const Vec2 p = j == 0 ? end : grid.centre_of(grid.cell_at_index(cells_[j]));
      if (!grid.line_clear(at, p)) break;
      pick = j;
    }
    at = pick == 0 ? end : grid.centre_of(grid.cell_at_index(cells_[pick]));
    out.push_back(at);
    i = pick;
  }
  return PathResult::Found;
}

}  // namespace platform::nav
