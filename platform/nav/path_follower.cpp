/*
 * Holds a list of waypoints and moves the object along it, a frame's distance at a time.
 * set_destination() either shifts the end of the current path or has plan() refill it, and step()
 * advances next_ through it, leaving passed waypoints in place. goal_grid_ and goal_cell_ remember
 * where the last found path ends; teleport() and stop() reset them, so the destination after
 * either one is searched afresh.
 */
#include "platform/nav/path_follower.h"

#include <cmath>

#include "platform/nav/nav_world.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform::nav {

namespace {
constexpr size_t kPathCapacity = 64;
}

int32_t heading_quadrant(Vec2 p, Vec2 n, int32_t keep) {
  if (n.x > p.x && n.y > p.y) return 0;
  if (n.x > p.x && n.y < p.y) return 1;
  if (n.x < p.x && n.y < p.y) return 2;
  if (n.x < p.x && n.y > p.y) return 3;
  return keep;
}

PathFollower::PathFollower() { path_.reserve(kPathCapacity); }

// Copies the settings only. Path, destination, counters and the remembered goal start fresh, so a
// copy stays put until it gets a destination of its own.
PathFollower::PathFollower(const PathFollower& o)
    : ComponentOf<PathFollower>(o), speed(o.speed), canMove(o.canMove), YonId(o.YonId) {
  path_.reserve(kPathCapacity);
}

void PathFollower::describe(Fields& f) {
  f.number("speed", speed);
  f.boolean("canMove", canMove);
  f.integer("YonId", YonId);
}

NavWorld* PathFollower::world() {
  if (!world_.get()) world_ = &NavWorld::of(scene());
  return world_.get();
}

void PathFollower::plan(Vec2 from, Vec2 goal) {
  NavWorld* w = world();
  next_ = 0;
  ++searches_;
  last_result_ = w->find_path(from, goal, path_);
  const NavGrid* g = w->grid_at(from);
  goal_grid_ = g;
  // Stays -1 after a failed search, so asking for the same goal again searches again instead of
  // taking the same-cell shortcut.
  goal_cell_ = -1;
  if (g && last_result_ == PathResult::Found)
    if (const auto c = g->nearest_walkable(goal)) goal_cell_ = g->index(*c);
}

bool PathFollower::set_destination(Vec3 d) {
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z)) return false;
  destination_ = d;
  has_destination_ = true;
  const Vec3 p = game_object().position();
  const Vec2 goal{d.x, d.y};
  NavWorld* w = world();
  const NavGrid* g = w->grid_at(p.xy());
  // contains() is needed because cell_of() clamps, which would let a point off the map match an
  // edge cell. The goal's own cell must be open too, since a blocked one ends the path in a
  // neighbour's centre.
  if (g && g == goal_grid_ && goal_cell_ >= 0 && g->contains(goal) && g->walkable(g->cell_of(goal)) &&
      g->index(g->cell_of(goal)) == goal_cell_) {
    // Same cell as the path's end: move the end point only.
    if (moving()) path_.back() = goal;
    else {
      path_.clear();
      next_ = 0;
      if (goal.x != p.x || goal.y != p.y) path_.push_back(goal);
    }
    return true;
  }
  plan(p.xy(), goal);
  return true;
}

bool PathFollower::teleport(Vec3 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  game_object().set_position(p);
  path_.clear();
  next_ = 0;
  destination_ = p;
  has_destination_ = true;
  goal_grid_ = nullptr;
  goal_cell_ = -1;
  ++teleports_;
  return true;
}

void PathFollower::stop() {
  path_.clear();
  next_ = 0;
  destination_ = game_object().position();
  has_destination_ = true;
  goal_grid_ = nullptr;
  goal_cell_ = -1;
}

void PathFollower::step(float dt) {
  // Written as !(dt > 0) so that a NaN step is refused along with zero and negative ones.
  if (!canMove || !moving() || !(dt > 0)) return;
  const Vec3 p3 = game_object().position();
  const Vec2 p = p3.xy();
  float left = speed * dt;
  Vec2 n = p;
  // Spends the whole distance of the step, over several waypoints if need be. With 5 units to go
  // and waypoints 2 and then 4 units on, it reaches the first and covers 3/4 of the next leg, so
  // speed does not drop at corners.
  while (left > 0 && next_ < path_.size()) {
    const Vec2 to = path_[next_];
    const Vec2 d = to - n;
    const float len = d.length();
    if (len <= left) {
      n = to;
      left -= len;
      ++next_;
    } else {
      // len is greater than left here, and left is positive, so the division never meets zero.
      n = n + d * (left / len);
      left = 0;
    }
  }
  // The heading comes from the step's start and end, not from its last leg, so a step around a
  // corner counts as one move.
  YonId = heading_quadrant(p, n, YonId);
  game_object().set_position({n.x, n.y, p3.z});
}

void PathFollower::update() { step(scene().time().delta_time); }

}  // namespace platform::nav
