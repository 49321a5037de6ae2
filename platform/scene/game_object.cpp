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

float safe_div(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  if (!destroyed_) scene_->relink(*this);
}

Vec3 GameObject::transform_point(Vec3 local) const {
  Vec3 p{local.x * local_scale_.x, local.y * local_scale_.y, local.z * local_scale_.z};
  p = rotate_z(p, local_rotation_) + local_position_;
  return parent_ ? parent_->transform_point(p) : p;
}

Vec3 GameObject::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  p = rotate_z(p - local_position_, -local_rotation_);
  return {safe_div(p.x, local_scale_.x), safe_div(p.y, local_scale_.y), safe_div(p.z, local_scale_.z)};
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void GameObject::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
}

float GameObject::rotation() const {
  return parent_ ? parent_->rotation() + local_rotation_ : local_rotation_;
}

void GameObject::set_rotation(float world_degrees) {
  local_rotation_ = parent_ ? world_degrees - parent_->rotation() : world_degrees;
}

Vec3 GameObject::lossy_scale() const {
  if (!parent_) return local_scale_;
  Vec3 p = parent_->lossy_scale();
  return {p.x * local_scale_.x, p.y * local_scale_.y, p.z * local_scale_.z};
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_ || destroyed_) return;
  if (parent && (parent->scene_ != scene_ || parent->is_child_of(*this))) {
    console::error("set_parent refused: \"" + (parent ? parent->name_ : std::string()) +
                   "\" cannot hold \"" + name_ + "\"");
    return;
  }
  if (parent && parent->destroyed_) return;
  const Vec3 wp = position();
  const float wr = rotation();
  const Vec3 ws = lossy_scale();
  const Place place = parent ? parent->place_ : place_;
  std::unique_ptr<GameObject> self = scene_->take(*this);
  parent_ = parent;
  scene_->list_for(parent, place).push_back(std::move(self));
  if (keep_world_position) {
    set_position(wp);
    set_rotation(wr);
    if (parent) {
      const Vec3 ps = parent->lossy_scale();
      local_scale_ = {safe_div(ws.x, ps.x), safe_div(ws.y, ps.y), safe_div(ws.z, ps.z)};
    } else {
      local_scale_ = ws;
    }
  }
  scene_->relink(*this, place);
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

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

size_t GameObject::sibling_index() const {
  const auto& list = scene_->list_of(const_cast<GameObject&>(*this));
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::set_sibling_index(size_t i) {
  auto& list = scene_->list_of(*this);
  const size_t from = sibling_index();
  if (list.empty() || list[from].get() != this) return;
  if (i >= list.size()) i = list.size() - 1;
  if (i == from) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(self));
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
  ref.order_ = ref.execution_order();
  components_.push_back(std::move(c));
  if (live_ && !destroyed_) scene_->refresh(ref);
  return ref;
}

}  // namespace platform
