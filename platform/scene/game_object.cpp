/*
 * Keeps an object's cached world transform, UI change marks and place among its siblings
 * consistent when its own values or its parent change. Transform setters store local values and
 * mark the subtree stale; the next world read recomputes what it needs from the ancestors down.
 * Changes of activity or parent end in Scene::relink, which works out effective activity and can
 * run component hooks, so game code may run before these calls return. Ownership sits in the lists
 * of the parent or the scene, and moving an object transfers it from one list to another.
 */
#include "platform/scene/game_object.h"

#include <cmath>
#include <numbers>

#include "platform/device/console.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

Vec3 rotate_z(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// Used to undo scales, which may be 0: an axis flattened to nothing maps back to 0 instead of
// infinity or NaN.
float safe_div(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  ui_changed();
  if (parent_) parent_->ui_changed();  // the parent's shown children changed
  if (!destroyed_) scene_->relink(*this);
}

void GameObject::update_world() const {
  float cs = 1, sn = 0;
  if (local_rotation_ != 0) {
    const float r = local_rotation_ * std::numbers::pi_v<float> / 180.0f;
    cs = std::cos(r), sn = std::sin(r);
  }
  // The local map: rotate(scale(p)) + local position.
  const Vec3 s = local_scale_, t = local_position_;
  // Rotation times scale. At 90 degrees with scale (2, 3), la and ld are about 0, lb is -3 and lc
  // is 2, so local (1, 0) lands at (0, 2) before the offset.
  const float la = cs * s.x, lb = -sn * s.y, lc = sn * s.x, ld = cs * s.y;
  if (!parent_) {
    world_ = {la, lb, lc, ld, t.x, t.y, s.z, t.z, local_rotation_, s};
  } else {
    // world() refreshes a stale parent first, so this recursion climbs as far as the ancestors are
    // stale.
    const World& p = parent_->world();
    world_.a = p.a * la + p.b * lc;
    world_.b = p.a * lb + p.b * ld;
    world_.c = p.c * la + p.d * lc;
    world_.d = p.c * lb + p.d * ld;
    world_.tx = p.a * t.x + p.b * t.y + p.tx;
    world_.ty = p.c * t.x + p.d * t.y + p.ty;
    world_.sz = p.sz * s.z;
    world_.tz = p.sz * t.z + p.tz;
    world_.rotation = p.rotation + local_rotation_;
    world_.scale = {p.scale.x * s.x, p.scale.y * s.y, p.scale.z * s.z};
  }
  world_dirty_ = false;
}

void GameObject::transform_changed() {
  // update_world cleans the parent before the object itself, so nothing clean can lie below a
  // stale object.
  if (world_dirty_) return;
  world_dirty_ = true;
  for (auto& ch : children_) ch->transform_changed();
}

void GameObject::ui_changed() {
  ui_marks_ |= kUiSelf;
  for (GameObject* p = parent_; p && !(p->ui_marks_ & kUiBelow); p = p->parent_) p->ui_marks_ |= kUiBelow;
}

// Undoes the chain from the root inward, and at each level offset, rotation and scale in the
// reverse of the order they apply. For a root at (10, 0, 0), turned 90 degrees with scale 2, world
// (10, 4, 0) becomes (0, 4, 0), then (4, 0, 0), then (2, 0, 0).
Vec3 GameObject::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  p = rotate_z(p - local_position_, -local_rotation_);
  return {safe_div(p.x, local_scale_.x), safe_div(p.y, local_scale_.y), safe_div(p.z, local_scale_.z)};
}

void GameObject::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
  transform_changed();
}

void GameObject::set_rotation(float world_degrees) {
  // Rotations add up along the chain: world 90 under a parent at 30 stores 60.
  local_rotation_ = parent_ ? world_degrees - parent_->rotation() : world_degrees;
  transform_changed();
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_ || destroyed_) return;
  // is_child_of counts the object itself, so this also refuses an object as its own parent. Either
  // case would make a cycle of owners.
  if (parent && (parent->scene_ != scene_ || parent->is_child_of(*this))) {
    console::error("set_parent refused: \"" + (parent ? parent->name_ : std::string()) +
                   "\" cannot hold \"" + name_ + "\"");
    return;
  }
  if (parent && parent->destroyed_) return;
  // Read now, because after the move these would be composed from the new parent.
  const Vec3 wp = position();
  const float wr = rotation();
  const Vec3 ws = lossy_scale();
  const Place place = parent ? parent->place_ : place_;
  // take marks the old parent as changed and append the new one, so parent_ has to switch between
  // the two calls.
  std::unique_ptr<GameObject> self = scene_->take(*this);
  parent_ = parent;
  scene_->append(scene_->list_for(parent, place), std::move(self));
  ++scene_->sibling_order_version_;  // the hierarchy keys below this object changed
  transform_changed();
  ui_changed();
  if (keep_world_position) {
    set_position(wp);
    set_rotation(wr);
    if (parent) {
      const Vec3 ps = parent->lossy_scale();
      // World scale 6 under a parent of scale 2 stores 3.
      local_scale_ = {safe_div(ws.x, ps.x), safe_div(ws.y, ps.y), safe_div(ws.z, ps.z)};
    } else {
      local_scale_ = ws;
    }
    transform_changed();
  }
  // Comes last so that hooks see the final parent and transform.
  scene_->relink(*this, place);
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// An empty path gives this object, and ".." above a root gives nullptr. "A/../B" steps to A, back
// here, then to B.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part == ".") continue;
    if (part == "..") at = at->parent_;
    else if (part.empty()) return nullptr;
    else at = at->find_child(part);
    if (slash != std::string_view::npos && path.empty()) return nullptr;  // trailing '/'
  }
  return const_cast<GameObject*>(at);
}

void GameObject::set_sibling_index(size_t i) {
  auto& list = scene_->list_of(*this);
  const size_t from = sibling_index_;
  if (list.empty() || from >= list.size() || list[from].get() != this) return;
  // The clamp is what lets set_as_last_sibling pass the greatest size_t.
  if (i >= list.size()) i = list.size() - 1;
  if (i == from) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(self));
  scene_->restamp(list);
  if (parent_) parent_->ui_changed();
  else ui_changed();
}

void GameObject::set_as_last_sibling() { set_sibling_index(static_cast<size_t>(-1)); }

bool GameObject::is_child_of(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

std::string GameObject::path() const {
  if (!parent_) return "/" + name_;
  return parent_->path() + "/" + name_;
}

Component& GameObject::attach_component(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.seq_ = scene_->next_seq_++;
  // Cached because the scene's active list is sorted and searched by order_ and seq_, which must
  // not change while the component is listed.
  ref.order_ = ref.execution_order();
  components_.push_back(std::move(c));
  ui_changed();
  // Hooks may run here, so the owner and keys are set beforehand. If one destroys the component,
  // the returned reference still holds until Scene::finish_frame.
  if (live_ && !destroyed_) scene_->refresh(ref);
  return ref;
}

}  // namespace platform
