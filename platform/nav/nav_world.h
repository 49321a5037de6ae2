#pragma once
// The path finding of a scene: one NavGrid per map, made from the scene's data. A map is an
// object with a NavArea (the walkable rectangle, centred on the object); every NavObstacle under
// it (islands) blocks the cells its shape covers. NavWorld::of(scene) finds the service on a root
// of its own or makes it; the grids are built on first use (or by rebuild()), from the objects
// then in the scene, in scene order.
//
// One PathSearch serves every query: the frame loop has one thread, and a search keeps nothing
// between asks but its buffers.

#include <optional>
#include <vector>

#include "platform/nav/nav_grid.h"
#include "platform/nav/path_search.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {
class ComponentRegistry;
class Scene;
}

namespace platform::nav {

// A map's walkable rectangle, centred on its object.
class NavArea final : public ComponentOf<NavArea> {
 public:
  Vec2 size{112, 112};
  float cellSize = 2;
  void describe(Fields& f) override;
};

// An obstacle of the map it lies under: a circle (radius > 0) or a box (size), around the
// object's position plus offset.
class NavObstacle final : public ComponentOf<NavObstacle> {
 public:
  float radius = 0;
  Vec2 size;
  Vec2 offset;
  void describe(Fields& f) override;
  NavShape shape() const;
};

class NavWorld final : public Component {
 public:
  NavWorld() = default;
  std::unique_ptr<Component> clone() const override;

  static NavWorld& of(Scene& scene);
  static NavWorld* find(const Scene& scene);

  // Builds the grids again from the scene's NavAreas and NavObstacles.
  void rebuild();
  // Adds a grid by hand (tests, tools).
  void add(NavGrid grid);
  const std::vector<NavGrid>& grids();

  // The grid whose rectangle holds p, else the one nearest to p; nullptr when there is none or
  // p is not finite.
  const NavGrid* grid_at(Vec2 p);
  // The centre of the walkable cell nearest to p, on grid_at(p); nullopt when there is none.
  std::optional<Vec2> nearest_walkable(Vec2 p);
  // A path on grid_at(start) (see PathSearch::find).
  PathResult find_path(Vec2 start, Vec2 goal, std::vector<Vec2>& out);
  PathSearch& search() { return search_; }

 private:
  void ensure_built();
  std::vector<NavGrid> grids_;
  PathSearch search_;
  bool built_ = false;
};

void register_nav_components(ComponentRegistry& registry);

}  // namespace platform::nav
