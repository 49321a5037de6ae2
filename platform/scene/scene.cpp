/*
 * Owns the scene's objects, moves them between places and calls their components' hooks in a fixed
 * order. relink carries a change of place or activity down a subtree, then refresh compares each
 * collected component's wanted state with effective_ and fires awake, on_enable or on_disable. The
 * sorted active_ list drives the update stages; while it is walked, additions wait in a second
 * list and removals leave holes. Destroying marks a subtree and runs its hooks at once, but the
 * memory stays until finish_frame, which lets raw pointers survive hooks that destroy things.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_event.h"

namespace platform {

namespace {

// Sequence numbers come from a growing counter, so components of equal execution order run in the
// order they were attached: (0, 7) precedes (0, 9), and both precede (1, 2).
bool key_less(int ao, uint64_t as, int bo, uint64_t bs) { return ao != bo ? ao < bo : as < bs; }

using CopyMap = std::unordered_map<const detail::Tracked*, detail::Tracked*>;

// Points references into the source subtree at the matching copies.
class RemapFields final : public Fields {
 public:
  explicit RemapFields(const CopyMap& map) : map_(map) {}

  void object_ref(std::string_view, Handle<GameObject>& ref, Requirement) override { remap(ref); }
  void object_refs(std::string_view, std::vector<Handle<GameObject>>& refs) override {
    for (auto& r : refs) remap(r);
  }
  void component_ref(std::string_view, HandleBase& ref, const ComponentType& type, Requirement) override {
    remap(ref, type);
  }
  void component_refs(std::string_view, const ComponentRefList& refs, const ComponentType& type) override {
    const size_t n = refs.size(refs.vec);
    for (size_t i = 0; i < n; ++i) remap(refs.at(refs.vec, i), type);
  }
  void template_ref(std::string_view, Handle<GameObject>& ref, Requirement) override { remap(ref); }
  void event(std::string_view, SceneEvent& e) override {
    for (auto& call : e.calls()) {
      remap(call.target, component_type_of<Component>());
      remap(call.fixed.object);
    }
  }

 private:
  // nullptr stands both for a handle that reads none and for a target outside the copied subtree.
  // remap then leaves the handle alone, so a copy goes on sharing outside objects with its source.
  detail::Tracked* mapped(const HandleBase& h) const {
    detail::Tracked* t = h.tracked();
    if (!t) return nullptr;
    auto it = map_.find(t);
    return it == map_.end() ? nullptr : it->second;
  }
  void remap(Handle<GameObject>& h) {
    if (detail::Tracked* to = mapped(h)) h = static_cast<GameObject*>(to);
  }
  void remap(HandleBase& h, const ComponentType& type) {
    if (detail::Tracked* to = mapped(h)) {
      Component& c = *static_cast<Component*>(to);
      // The handle keeps a void pointer that is later cast straight to its own type. With multiple
      // inheritance that address can differ from the Component address, hence the cast through the
      // type.
      h.set_tracked(&c, type.cast(c));
    }
  }
  const CopyMap& map_;
};

}  // namespace

Scene::Scene() = default;

Scene::~Scene() = default;

// ---- creation and places ---------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>& Scene::list_for(GameObject* parent, Place place) {
  // A parent settles the list by itself; the place matters for roots alone.
  if (parent) return parent->children_;
  switch (place) {
    case Place::Live: return roots_;
    case Place::Template: return template_roots_;
    case Place::Detached: break;
  }
  return detached_;
}

// Hands ownership to the caller, who must store the result or the object is freed. parent_ is left
// as it was.
std::unique_ptr<GameObject> Scene::take(GameObject& obj) {
  auto& list = list_of(obj);
  const size_t i = obj.sibling_index_;
  if (i >= list.size() || list[i].get() != &obj) return nullptr;  // not reached: indices are kept
  std::unique_ptr<GameObject> owned = std::move(list[i]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  // Later siblings move up one place; their stamps keep their order.
  for (size_t k = i; k < list.size(); ++k) list[k]->sibling_index_ = k;
  if (obj.parent_) obj.parent_->ui_changed();
  return owned;
}

// The caller sets parent_ beforehand so that the right parent is marked. A stamp from the growing
// counter sorts after those of the present siblings, so they need no new ones.
void Scene::append(std::vector<std::unique_ptr<GameObject>>& list, std::unique_ptr<GameObject> obj) {
  obj->sibling_index_ = list.size();
  obj->sibling_stamp_ = next_stamp_++;
  if (obj->parent_) obj->parent_->ui_changed();
  list.push_back(std::move(obj));
}

// Makes the stamps rise along the list again after a move. If stamps 4, 5, 6 became 5, 6, 4 and
// the counter stands at 7, they turn into 7, 8, 9; the raised version tells holders of cached keys
// to rebuild them.
void Scene::restamp(std::vector<std::unique_ptr<GameObject>>& list) {
  for (size_t k = 0; k < list.size(); ++k) {
    list[k]->sibling_index_ = k;
    list[k]->sibling_stamp_ = next_stamp_++;
  }
  ++sibling_order_version_;
}

GameObject& Scene::create_object(std::string name, GameObject* parent) {
  // A parent from another scene is ignored, and the object becomes a live root here.
  if (parent && parent->scene_ != this) parent = nullptr;
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *obj;
  const Place place = parent ? parent->place_ : Place::Live;
  ref.parent_ = parent;
  ref.place_ = place;
  ref.live_ = place == Place::Live;
  // Set directly, without relink, because a new object has no components whose hooks would need to
  // run.
  ref.active_ = parent ? parent->active_ : true;
  // Made under an object that is being destroyed: it goes with its parent and never runs.
  ref.destroyed_ = parent && parent->destroyed_;
  if (ref.destroyed_) ref.end_life();
  append(list_for(parent, place), std::move(obj));
  return ref;
}

GameObject& Scene::create_template(std::string name, std::string key) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, name));
  GameObject& ref = *obj;
  ref.place_ = Place::Template;
  append(template_roots_, std::move(obj));
  // The object took a copy of the name above, so the name can be moved from here.
  if (key.empty()) key = std::move(name);
  // emplace keeps the first holder of a key. The newcomer stays owned by template_roots_ all the
  // same.
  if (!template_keys_.emplace(std::move(key), &ref).second)
    console::warning("template key taken; \"" + ref.name() + "\" is reachable only by handle");
  return ref;
}

GameObject& Scene::create_detached(std::string name) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *obj;
  ref.place_ = Place::Detached;
  append(detached_, std::move(obj));
  return ref;
}

void Scene::attach(GameObject& root, GameObject* parent) {
  if (root.place_ != Place::Detached || root.parent_ || root.destroyed_) return;
  if (parent && (parent->scene_ != this || parent->destroyed_)) return;
  std::unique_ptr<GameObject> owned = take(root);
  const Place place = parent ? parent->place_ : Place::Live;
  root.parent_ = parent;
  append(list_for(parent, place), std::move(owned));
  root.transform_changed();
  root.ui_changed();
  // place_ still says Detached at this point, and it must: relink_rec compares it with the new
  // place to see that the subtree changed.
  relink(root, place);
}

bool Scene::store_template(GameObject& root, std::string key) {
  if (root.place_ != Place::Detached || root.parent_ || root.destroyed_) return false;
  // Checked before take, so a refused object stays among the detached roots.
  if (template_keys_.count(key)) return false;
  std::unique_ptr<GameObject> owned = take(root);
  append(template_roots_, std::move(owned));
  relink(root, Place::Template);
  template_keys_.emplace(std::move(key), &root);
  return true;
}

GameObject* Scene::find_template(std::string_view key) const {
  auto it = template_keys_.find(key);
  return it == template_keys_.end() ? nullptr : it->second;
}

// ---- hooks -------------------------------------------------------------------------------------

void Scene::refresh(Component& c) {
  GameObject& o = *c.owner_;
  // enabled_ is left out on purpose of this test: awake runs for a disabled component too, while
  // on_enable waits for want below.
  const bool live_active = o.live_ && o.active_ && !o.destroyed_ && !c.destroyed_;
  if (live_active && !c.awoken_) {
    // Set before the call so that a refresh reached from inside awake cannot awaken the component
    // twice.
    c.awoken_ = true;
    c.awake();
    refresh(c);  // awake may have changed the state; look again
    return;
  }
  const bool want = o.live_ && o.active_ && !o.destroyed_ && !c.destroyed_ && c.enabled_;
  if (want != c.effective_) o.ui_changed();  // what the UI shows of the object may change
  if (want && !c.effective_) {
    // The flag and the list are settled before on_enable runs, so a hook that disables the
    // component again re-enters refresh and finds a consistent state.
    c.effective_ = true;
    add_active(c);
    // start_pending_ keeps a component that is switched off and on again before its start from
    // being queued twice.
    if (!c.started_ && !c.start_pending_) {
      c.start_pending_ = true;
      start_pending_.push_back(&c);
    }
    c.on_enable();
  } else if (!want && c.effective_) {
    c.effective_ = false;
    remove_active(c);
    c.on_disable();
  }
}

// Updates the flags of the whole subtree and collects its components instead of refreshing them on
// the way, since a hook could change the child lists being walked.
void Scene::relink_rec(GameObject& o, Place place, bool parent_active, std::vector<Component*>& out) {
  const bool was_running = o.live_ && o.active_;
  const bool now_active = parent_active && o.active_self_;
  const bool now_live = place == Place::Live;
  // Children depend on their parent through these two values alone. A child switched off by its
  // own flag therefore ends the walk when an ancestor's activity changes.
  if (o.place_ == place && o.active_ == now_active) return;  // this subtree keeps its state
  o.place_ = place;
  o.live_ = now_live;
  o.active_ = now_active;
  const bool stops = was_running && !(now_live && now_active);
  for (auto& c : o.components_) {
    if (stops) routines_.stop_all(*c);  // routines end with their object's activity
    out.push_back(c.get());
  }
  for (auto& ch : o.children_) relink_rec(*ch, place, now_active, out);
}

void Scene::relink(GameObject& obj, Place place) {
  if (obj.destroyed_) return;
  if (relink_depth_ == relink_buffers_.size()) relink_buffers_.emplace_back();
  // One buffer per nesting level: a hook may call relink again, and with a shared buffer that call
  // would clear the list this one is walking.
  std::vector<Component*>& changed = relink_buffers_[relink_depth_];
  changed.clear();
  relink_rec(obj, place, obj.parent_ ? obj.parent_->active_ : true, changed);
  if (changed.empty()) return;
  // Hierarchy order within one execution order. Subtrees are mostly in order already; a small one
  // is sorted in place (stable_sort would take a buffer from the heap every time).
  const auto by_order = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  if (changed.size() <= 64) {
    // Swaps only on a strictly smaller order, so equal components keep their hierarchy order just
    // as stable_sort would leave them.
    for (size_t i = 1; i < changed.size(); ++i)
      for (size_t j = i; j > 0 && by_order(changed[j], changed[j - 1]); --j) std::swap(changed[j], changed[j - 1]);
  } else {
    std::stable_sort(changed.begin(), changed.end(), by_order);
  }
  ++relink_depth_;
  // Restores the depth even when a hook throws.
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{relink_depth_};
  // An earlier hook may have destroyed a later component. Its memory is still there, so the flag
  // can be read, and refresh looks at the current state, not at the one found during the walk.
  for (Component* c : changed)
    if (!c->destroyed_) refresh(*c);
}

void Scene::add_active(Component& c) {
  if (c.in_active_list_) return;
  c.in_active_list_ = true;
  const ActiveEntry e{c.order_, c.seq_, &c};
  // Inserting now could shift entries under a stage's running index and make it visit a component
  // twice. The entry waits until the walk is over.
  if (iterating_ > 0) {
    active_pending_.push_back(e);
    return;
  }
  auto it = std::upper_bound(active_.begin(), active_.end(), e, [](const ActiveEntry& a, const ActiveEntry& b) {
    return key_less(a.order, a.seq, b.order, b.seq);
  });
  active_.insert(it, e);
}

void Scene::remove_active(Component& c) {
  if (!c.in_active_list_) return;
  c.in_active_list_ = false;
  for (size_t i = 0; i < active_pending_.size(); ++i)
    if (active_pending_[i].c == &c) {
      active_pending_.erase(active_pending_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  const ActiveEntry e{c.order_, c.seq_, &c};
  auto it = std::lower_bound(active_.begin(), active_.end(), e, [](const ActiveEntry& a, const ActiveEntry& b) {
    return key_less(a.order, a.seq, b.order, b.seq);
  });
  if (it != active_.end() && it->c == &c) {
    // Erasing would shift the entries beneath a running stage. The stages skip a null pointer, and
    // the order and seq left in the hole keep the list sorted.
    it->c = nullptr;
    active_has_holes_ = true;
  }
}

void Scene::merge_pending_active() {
  // Inside a nested stage the outer walk still holds an index into active_, so merging is left to
  // the outermost one.
  if (iterating_ > 0) return;
  if (active_has_holes_) {
    std::erase_if(active_, [](const ActiveEntry& e) { return e.c == nullptr; });
    active_has_holes_ = false;
  }
  if (active_pending_.empty()) return;
  for (const ActiveEntry& e : active_pending_) {
    auto it = std::upper_bound(active_.begin(), active_.end(), e, [](const ActiveEntry& a, const ActiveEntry& b) {
      return key_less(a.order, a.seq, b.order, b.seq);
    });
    active_.insert(it, e);
  }
  active_pending_.clear();
}

size_t Scene::active_component_count() const {
  // Entries waiting to be merged count as active, holes do not.
  size_t n = active_pending_.size();
  for (const ActiveEntry& e : active_)
    if (e.c) ++n;
  return n;
}

// ---- frame stages ------------------------------------------------------------------------------

void Scene::run_starts() {
  while (!start_pending_.empty()) {
    // Swapping the batch out lets a start() that enables other components queue them in
    // start_pending_. The outer loop then starts those in the same call.
    start_batch_.swap(start_pending_);
    std::stable_sort(start_batch_.begin(), start_batch_.end(), [](const Component* a, const Component* b) {
      return key_less(a->order_, a->seq_, b->order_, b->seq_);
    });
    for (Component* c : start_batch_) {
      // Cleared before the test below, so that a skipped component can be queued again later.
      c->start_pending_ = false;
      // Disabled again before its start: it starts when next enabled.
      if (c->destroyed_ || c->started_ || !c->effective_) continue;
      // Set before the call, so that being disabled and enabled again inside start() does not
      // queue a second start.
      c->started_ = true;
      c->start();
    }
    start_batch_.clear();
  }
}

void Scene::run_updates() {
  merge_pending_active();
  ++iterating_;
  for (size_t i = 0; i < active_.size(); ++i) {
    Component* c = active_[i].c;
    // A component disabled by an earlier update has left a hole here. One enabled since run_starts
    // is already listed but has not started, so it is passed over.
    if (c && c->started_) c->update();
  }
  --iterating_;
  merge_pending_active();
}

void Scene::run_timers() { routines_.run(); }

void Scene::run_late_updates() {
  // Hooks run between the stages, from timers for instance, may have left holes; they are dropped
  // before the walk.
  merge_pending_active();
  ++iterating_;
  for (size_t i = 0; i < active_.size(); ++i) {
    Component* c = active_[i].c;
    if (c && c->started_) c->late_update();
  }
  --iterating_;
  merge_pending_active();
}

void Scene::finish_frame() {
  if (dead_objects_.empty() && dead_components_.empty()) return;
  // These are raw pointers, so they must go before the components they point at are freed.
  std::erase_if(start_pending_, [](const Component* c) { return c->destroyed_; });
  merge_pending_active();
  // Freeing may run destructors that destroy more; loop until nothing is left.
  while (!dead_objects_.empty() || !dead_components_.empty()) {
    // Moved into locals so that a destructor calling destroy() adds to the member lists, not to
    // the vectors being cleared.
    auto objects = std::move(dead_objects_);
    auto components = std::move(dead_components_);
    dead_objects_.clear();
    dead_components_.clear();
    // Components go before objects, so the owner of a separately destroyed component is still in
    // memory while that component's destructor runs.
    components.clear();
    objects.clear();
  }
}

// ---- destroy -----------------------------------------------------------------------------------

void Scene::mark_destroyed(GameObject& obj, std::vector<Component*>& out) {
  obj.destroyed_ = true;
  obj.end_life();
  for (auto& c : obj.components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    c->end_life();
    out.push_back(c.get());
  }
  for (auto& ch : obj.children_)
    if (!ch->destroyed_) mark_destroyed(*ch, out);
}

void Scene::run_destroy_hooks(Component& c) {
  routines_.forget(c);
  if (c.effective_) {
    c.effective_ = false;
    remove_active(c);
    c.on_disable();
  }
  // A component that never awoke, such as one in a template, gets no on_destroy.
  if (c.awoken_) c.on_destroy();
}

void Scene::destroy(GameObject& obj) {
  if (obj.destroyed_ || obj.scene_ != this) return;
  std::vector<Component*> hooks;
  mark_destroyed(obj, hooks);
  // Frees the key for another template and keeps find_template from returning a dying object.
  if (!obj.parent_ && obj.place_ == Place::Template)
    std::erase_if(template_keys_, [&](const auto& kv) { return kv.second == &obj; });
  // Out of its list before the hooks run, so they no longer meet it among roots or children.
  // dead_objects_ keeps it in memory, and parent_ stays set for hooks that look upward.
  dead_objects_.push_back(take(obj));
  for (Component* c : hooks) run_destroy_hooks(*c);
}

void Scene::destroy(Component& c) {
  if (c.destroyed_ || !c.owner_ || c.owner_->scene_ != this) return;
  c.destroyed_ = true;
  c.end_life();
  auto& list = c.owner_->components_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) {
      // Ownership moves instead of ending here, because c is still used below and by its hooks.
      dead_components_.push_back(std::move(list[i]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      c.owner_->ui_changed();
      break;
    }
  run_destroy_hooks(c);
}

void Scene::dont_destroy_on_load(GameObject& obj) {
  if (!obj.live_ || obj.destroyed_) return;
  // unload_scene checks the mark on roots alone, so the object has to become a root for it to
  // count.
  if (obj.parent_) obj.set_parent(nullptr, true);
  obj.keep_on_unload_ = true;
}

void Scene::unload_scene() {
  // Gathered first because destroy() takes entries out of roots_. If a hook destroys another root
  // of this list, the later call finds it marked and returns.
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->keep_on_unload_) doomed.push_back(r.get());
  for (GameObject* r : doomed) destroy(*r);
}

// ---- lookup ------------------------------------------------------------------------------------

GameObject* Scene::find(std::string_view path) const {
  // The leading slash is optional: "/A/B" and "A/B" name the same object. Inactive objects are
  // found too.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Roots may share a name (scene files of different areas); the first that has the path wins.
  for (auto& r : roots_) {
    if (r->name_ != first) continue;
    if (slash == std::string_view::npos) return r.get();
    const std::string_view rest = path.substr(slash + 1);
    if (rest.empty()) return nullptr;
    if (GameObject* found = r->find(rest)) return found;
  }
  return nullptr;
}

namespace {
void collect_tag(GameObject& o, std::string_view tag, bool include_inactive, std::vector<GameObject*>& out) {
  // An inactive object ends the walk for its whole subtree, since nothing below it can be
  // effectively active.
  if (!include_inactive && !o.active_in_hierarchy()) return;
  if (o.tag() == tag) out.push_back(&o);
  for (size_t i = 0; i < o.child_count(); ++i) collect_tag(*o.child(i), tag, include_inactive, out);
}
GameObject* first_tag(GameObject& o, std::string_view tag, bool include_inactive) {
  if (!include_inactive && !o.active_in_hierarchy()) return nullptr;
  if (o.tag() == tag) return &o;
  for (size_t i = 0; i < o.child_count(); ++i)
    if (GameObject* f = first_tag(*o.child(i), tag, include_inactive)) return f;
  return nullptr;
}
}  // namespace

void Scene::find_with_tag(std::string_view tag, std::vector<GameObject*>& out, bool include_inactive) const {
  // Old contents are dropped but the capacity stays, so a caller can reuse one vector across
  // calls.
  out.clear();
  for (auto& r : roots_) collect_tag(*r, tag, include_inactive, out);
}

std::vector<GameObject*> Scene::find_with_tag(std::string_view tag, bool include_inactive) const {
  std::vector<GameObject*> out;
  find_with_tag(tag, out, include_inactive);
  return out;
}

GameObject* Scene::find_first_with_tag(std::string_view tag, bool include_inactive) const {
  for (auto& r : roots_)
    if (GameObject* f = first_tag(*r, tag, include_inactive)) return f;
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// ---- instantiate -------------------------------------------------------------------------------

std::unique_ptr<GameObject> Scene::copy_tree(const GameObject& src, GameObject* parent, Place place, CopyMap& map) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, src.name_));
  GameObject& o = *obj;
  // Source and copy are paired for objects and components alike, which lets instantiate redirect
  // references once all the targets exist.
  map.emplace(&src, &o);
  o.tag_ = src.tag_;
  o.parent_ = parent;
  o.place_ = place;
  o.live_ = false;  // hooks run once the whole copy is linked
  o.active_self_ = src.active_self_;
  // Starts inactive so that relink sees a change for each active object and collects its
  // components.
  o.active_ = false;
  o.local_position_ = src.local_position_;
  o.local_rotation_ = src.local_rotation_;
  o.local_scale_ = src.local_scale_;
  o.rect_ = src.rect_;
  for (auto& c : src.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> copy = c->clone();
    // A component that yields no clone is left out of the copy and of the map, so references to it
    // keep pointing at the source's component.
    if (!copy) continue;
    map.emplace(c.get(), copy.get());
    Component& cc = *copy;
    cc.owner_ = &o;
    cc.seq_ = next_seq_++;
    cc.order_ = cc.execution_order();
    o.components_.push_back(std::move(copy));
  }
  for (auto& ch : src.children_) {
    if (ch->destroyed_) continue;
    append(o.children_, copy_tree(*ch, &o, place, map));
  }
  return obj;
}

GameObject& Scene::instantiate(const GameObject& source, GameObject* parent, std::optional<Vec3> world_position) {
  if (parent && parent->scene_ != this) parent = nullptr;
  const Place place = parent ? parent->place_ : Place::Live;
  CopyMap map;
  // Built as Detached whatever the target, so no hook runs until the copy is linked, filled and
  // placed.
  std::unique_ptr<GameObject> copy = copy_tree(source, parent, Place::Detached, map);
  if (parent && parent->destroyed_) {
    // Under an object that is being destroyed: the copy goes with it and never runs.
    GameObject& ref = *copy;
    // The collected list is dropped: these components never awoke or took effect, so they have no
    // hooks to run.
    std::vector<Component*> none;
    mark_destroyed(ref, none);
    append(parent->children_, std::move(copy));
    return ref;
  }
  RemapFields remap(map);
  // Cloned handles may still point into the source. This needs the finished map, since a reference
  // may lead to an object copied later, and must precede relink so that hooks see the copy's own
  // objects.
  for (auto& [from, to] : map)
    if (auto* c = dynamic_cast<Component*>(to)) c->describe(remap);
  GameObject& ref = *copy;
  // The copy is complete before it joins a list, so a source can be copied under itself without
  // the copy containing itself.
  append(list_for(parent, place), std::move(copy));
  // Placed before relink so that awake and on_enable already see the final position.
  if (world_position) ref.set_position(*world_position);
  relink(ref, place);
  return ref;
}

}  // namespace platform
