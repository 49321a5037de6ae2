/*
 * Builds one NavGrid per NavArea and sends each position or path query to the grid that fits it.
 * Queries pass through grid_at(), which builds the grids on first use; after that built_ holds
 * them fixed, so changed areas or obstacles take effect only through rebuild(). Pointers from
 * grid_at() point into grids_, so they must not be used after a rebuild() or an add().
 */
#include "platform/nav/nav_world.h"

#include <cmath>

#include "platform/nav/path_follower.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform::nav {

void NavArea::describe(Fields& f) {
  f.vec2("size", size);
  f.number("cellSize", cellSize);
}

void NavObstacle::describe(Fields& f) {
  f.number("radius", radius);
  f.vec2("size", size);
  f.vec2("offset", offset);
}

// Only the object's position enters the shape, not its rotation or scale. size is the full width
// and height, hence the halves.
NavShape NavObstacle::shape() const {
  const Vec3 p = game_object().position();
  NavShape s;
  s.centre = {p.x + offset.x, p.y + offset.y};
  s.radius = radius;
  s.half_extents = {size.x / 2, size.y / 2};
  return s;
}

// The copy starts with no grids and built_ false, so it scans its own scene when first asked.
std::unique_ptr<Component> NavWorld::clone() const { return std::make_unique<NavWorld>(); }

NavWorld* NavWorld::find(const Scene& scene) {
  for (size_t i = 0; i < scene.root_count(); ++i) {
    GameObject* root = scene.root(i);
    if (root->destroyed()) continue;
    // Only components on the roots themselves are found, not those on their children. Destroyed
    // ones are passed over, so of() makes a new service instead of returning one that is going
    // away.
    if (auto* w = root->get_component<NavWorld>(); w && !w->destroyed()) return w;
  }
  return nullptr;
}

NavWorld& NavWorld::of(Scene& scene) {
  if (NavWorld* w = find(scene)) return *w;
  GameObject& obj = scene.create_object("NavWorld");
  scene.dont_destroy_on_load(obj);
  return obj.add_component<NavWorld>();
}

void NavWorld::rebuild() {
  grids_.clear();
  built_ = true;
  std::vector<NavShape> shapes;
  for (size_t i = 0; i < scene().root_count(); ++i) {
    GameObject* root = scene().root(i);
    if (root->destroyed()) continue;
    for (NavArea* area : root->get_components_in_children<NavArea>(true)) {
      // Emptied for each area, so the islands of one map never block cells of another.
      shapes.clear();
      for (NavObstacle* o : area->game_object().get_components_in_children<NavObstacle>(true))
        shapes.push_back(o->shape());
      // The object stands at the centre while NavGrid wants the lower-left corner: an area of 112
      // by 112 at (100, 0) starts at (44, -56).
      const Vec3 c = area->game_object().position();
      add(NavGrid({c.x - area->size.x / 2, c.y - area->size.y / 2}, area->size, area->cellSize, shapes));
    }
  }
}

void NavWorld::add(NavGrid grid) {
  // A grid added by hand counts as built, so the first query does not scan the scene and clear it
  // away.
  built_ = true;
  search_.reserve(grid.cell_count());
  grids_.push_back(std::move(grid));
}

void NavWorld::ensure_built() {
  if (!built_) rebuild();
}

const std::vector<NavGrid>& NavWorld::grids() {
  ensure_built();
  return grids_;
}

const NavGrid* NavWorld::grid_at(Vec2 p) {
  ensure_built();
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return nullptr;
  const NavGrid* best = nullptr;
  float best_d = 0;
  for (const NavGrid& g : grids_) {
    const float d = g.distance_sq(p);
    // Distance 0 alone does not decide: on an edge shared by two maps both give 0, but only the
    // one for which it is the left or lower edge contains the point.
    if (d == 0 && g.contains(p)) return &g;
    if (!best || d < best_d) best = &g, best_d = d;
  }
  return best;
}

std::optional<Vec2> NavWorld::nearest_walkable(Vec2 p) {
  const NavGrid* g = grid_at(p);
  if (!g) return std::nullopt;
  const auto c = g->nearest_walkable(p);
  if (!c) return std::nullopt;
  return g->centre_of(*c);
}

PathResult NavWorld::find_path(Vec2 start, Vec2 goal, std::vector<Vec2>& out) {
  const NavGrid* g = grid_at(start);
  if (!g) {
    out.clear();
    // grid_at() gives nullptr both for a start that is not finite and for a world without grids;
    // this tells the two apart.
    return std::isfinite(start.x) && std::isfinite(start.y) ? PathResult::Unreachable : PathResult::NoStart;
  }
  // The start alone picks the grid. A goal on another map is snapped to an open cell near this
  // grid's edge.
  return search_.find(*g, start, goal, out);
}

void register_nav_components(ComponentRegistry& registry) {
  registry.add<NavArea>("NavArea");
  registry.add<NavObstacle>("NavObstacle");
  registry.add<PathFollower>("PathFollower");
}

}  // namespace platform::nav
