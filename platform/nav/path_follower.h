#pragma once
// PathFollower: moves its object along a path of the scene's NavWorld at a steady speed. Give it a
// destination and it sails there around the islands; teleport() puts it somewhere at once. The
// client moves every ship with one (its own ship and the copies of the others), and the local
// server moves its ships with the same code, so both sides compute the same way for the same
// destination.
//
// A new destination searches a path only when it falls into another cell than the last one
// (or the last path was used up or cleared); a destination in the same cell only moves the
// path's end point. Searches reuse the NavWorld's buffers, and the path keeps its capacity, so
// following and replanning allocate nothing once warm.
//
// YonId is the heading quadrant of the last movement step that moved diagonally: 0 right and up,
// 1 right and down, 2 left and down, 3 left and up; a step along an axis, or no step, keeps it.
// It starts at 2.

#include <cstdint>
#include <vector>

#include "platform/nav/path_search.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform::nav {

class NavWorld;

class PathFollower final : public ComponentOf<PathFollower> {
 public:
  PathFollower();
  PathFollower(const PathFollower& o);

  float speed = 5;   // world units per second
  bool canMove = true;
  int32_t YonId = 2;

  void describe(Fields& f) override;

  // Sails to d (z is kept as the object's own). A point that is not finite is refused (false).
  bool set_destination(Vec3 d);
  Vec3 destination() const { return destination_; }
  // Whether a destination was ever given (or set by a teleport or a stop).
  bool has_destination() const { return has_destination_; }
  // Puts the object at p now, clears the path and makes p the destination. A point that is not
  // finite is refused (false).
  bool teleport(Vec3 p);
  // Stops where the object stands: the destination becomes its position.
  void stop();
  // Whether waypoints are left.
  bool moving() const { return next_ < path_.size(); }
  const std::vector<Vec2>& path() const { return path_; }
  size_t next_waypoint() const { return next_; }
  PathResult last_result() const { return last_result_; }
  // How many searches this follower ran, and how many teleports it made (for sync and tests).
  uint32_t searches() const { return searches_; }
  uint32_t teleports() const { return teleports_; }

  // One movement step of dt seconds (update() runs it with the frame time).
  void step(float dt);

 protected:
  void update() override;

 private:
  NavWorld* world();
  void plan(Vec2 from, Vec2 goal);

  Handle<NavWorld> world_;
  std::vector<Vec2> path_;
  size_t next_ = 0;
  Vec3 destination_{};
  bool has_destination_ = false;
  const void* goal_grid_ = nullptr;
  int goal_cell_ = -1;
  PathResult last_result_ = PathResult::Found;
  uint32_t searches_ = 0;
  uint32_t teleports_ = 0;
};

// The heading quadrant of a step from p to n, or keep when the step runs along an axis.
int32_t heading_quadrant(Vec2 p, Vec2 n, int32_t keep);

}  // namespace platform::nav
