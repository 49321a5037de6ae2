#pragma once
// The scene: a tree of objects in three places.
//   live      the running scene: hooks run, frames step, find() looks here
//   templates the template store: subtrees that are copied by instantiate(), never updated
//   detached  subtrees being built (the loader); attach() moves them into the live scene
//
// Destroying an object detaches it at once (its parent no longer lists it and every handle to it
// reads none), runs on_disable/on_destroy, stops its routines, and frees it at the end of the frame.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/loop/routine_scheduler.h"
#include "platform/loop/time.h"
#include "platform/loop/wall_clock.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new object, a root of the live scene or the last child of `parent` (in the parent's place).
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // A new root in the template store, found by find_template(key) (key defaults to the name).
  GameObject& create_template(std::string name, std::string key = {});
  // A new detached root: components get no hooks until attach() puts it into the live scene.
  GameObject& create_detached(std::string name);
  // Moves a detached root into the live scene (under `parent`, or as a root) and runs the hooks.
  void attach(GameObject& detached_root, GameObject* parent = nullptr);
  // Moves a detached root into the template store under `key`, replacing nothing: false when the
  // key is taken.
  bool store_template(GameObject& detached_root, std::string key);
  GameObject* find_template(std::string_view key) const;

  void destroy(GameObject& obj);
  void destroy(Component& c);
  void destroy(GameObject* obj) {
    if (obj) destroy(*obj);
  }

  // Path from the live roots, "Canvas/LoginPanel/VersionText" (a leading '/' is allowed). Finds
  // inactive objects too.
  GameObject* find(std::string_view path) const;
  // Live objects with the tag, in hierarchy order. Inactive ones only if include_inactive.
  std::vector<GameObject*> find_with_tag(std::string_view tag, bool include_inactive = false) const;
  void find_with_tag(std::string_view tag, std::vector<GameObject*>& out, bool include_inactive = false) const;
  GameObject* find_first_with_tag(std::string_view tag, bool include_inactive = false) const;
  size_t root_count() const { return roots_.size(); }
  GameObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  std::vector<GameObject*> roots() const;

  // Deep-copies `source` (a template or any object) with its components under `parent` (nullptr:
  // a live root), at `world_position` when given. References that point inside the source subtree
  // are remapped to the copy; references to outside objects stay.
  GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr,
                          std::optional<Vec3> world_position = std::nullopt);

  // The mark survives scene changes: unload_scene() destroys every live root not so marked. A
  // marked child is first made a root (keeping its world position).
  void dont_destroy_on_load(GameObject& obj);
  void unload_scene();

  // Time and clocks, set by the frame loop (a scene without a loop reads a still frame and the
  // system clock).
  const Time& time() const { return *time_; }
  // Scales the time that scaled waits, delayed calls and delta_time follow (0 pauses them).
  void set_time_scale(float scale) { time_->time_scale = scale > 0 ? scale : 0; }
  const WallClock& clock() const { return *clock_; }
  void set_time_source(Time* time) { time_ = time ? time : &still_time_; }
  void set_clock(const WallClock* clock) { clock_ = clock ? clock : &system_clock_; }
  RoutineScheduler& routines() { return routines_; }

  // Frame stages, called by FrameLoop in order.
  void run_starts();        // start() of every component not yet started, in execution order
  void run_updates();
  void run_timers();        // routines and delayed calls
  void run_late_updates();
  void finish_frame();      // frees what was destroyed this frame

  // Grows whenever siblings are reordered or an object moves to another parent: hierarchy-order
  // keys made of sibling_stamp() values stay valid until it moves.
  uint64_t sibling_order_version() const { return sibling_order_version_; }

  // Counts, for tests and benchmarks.
  size_t active_component_count() const;
  size_t pending_destroy_count() const { return dead_objects_.size() + dead_components_.size(); }

 private:
  friend class GameObject;
  friend class Component;

  struct ActiveEntry {
    int order;
    uint64_t seq;
    Component* c;  // nullptr: removed, compacted later
  };

  using Place = GameObject::Place;
  // Hook plumbing.
  void refresh(Component& c);  // fires awake / on_enable / on_disable as the state asks
  // Recomputes place and activity of a subtree after a move or an activity change, then runs the
  // hooks of every component whose state changed.
  void relink(GameObject& obj) { relink(obj, obj.place_); }
  void relink(GameObject& obj, Place place);
  void relink_rec(GameObject& o, Place place, bool parent_active, std::vector<Component*>& out);
  void add_active(Component& c);
  void remove_active(Component& c);
  void merge_pending_active();
  void mark_destroyed(GameObject& obj, std::vector<Component*>& out);
  void run_destroy_hooks(Component& c);
  std::vector<std::unique_ptr<GameObject>>& list_for(GameObject* parent, Place place);
  std::vector<std::unique_ptr<GameObject>>& list_of(GameObject& obj) { return list_for(obj.parent_, obj.place_); }
  std::unique_ptr<GameObject> take(GameObject& obj);  // unlinks from its parent or root list
  // Adds an object at the end of a list, with its sibling index and a stamp after its siblings'.
  void append(std::vector<std::unique_ptr<GameObject>>& list, std::unique_ptr<GameObject> obj);
  // Renumbers the indices and stamps of a list whose order changed.
  void restamp(std::vector<std::unique_ptr<GameObject>>& list);
  std::unique_ptr<GameObject> copy_tree(const GameObject& src, GameObject* parent, Place place,
                                        std::unordered_map<const detail::Tracked*, detail::Tracked*>& map);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> template_roots_;
  std::map<std::string, GameObject*, std::less<>> template_keys_;
  std::vector<std::unique_ptr<GameObject>> detached_;
  std::vector<std::unique_ptr<GameObject>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;

  std::vector<ActiveEntry> active_;          // sorted by (order, seq)
  std::vector<ActiveEntry> active_pending_;  // added while iterating
  std::vector<Component*> start_pending_;
  std::vector<Component*> start_batch_;
  // Kept buffers of relink(), one per nesting depth (a hook it runs may relink again), so that
  // activating a pooled object allocates nothing once warm. A deque keeps them in place as it grows.
  std::deque<std::vector<Component*>> relink_buffers_;
  size_t relink_depth_ = 0;
  int iterating_ = 0;
  bool active_has_holes_ = false;
  uint64_t next_seq_ = 1;
  uint64_t next_stamp_ = 1;
  uint64_t sibling_order_version_ = 1;

  Time still_time_;
  Time* time_ = &still_time_;
  SystemClock system_clock_;
  const WallClock* clock_ = &system_clock_;
  RoutineScheduler routines_{&time_};
};

}  // namespace platform
