#pragma once
// A scene object: name, tag, activity, transform, UI rect, ordered children and components.
// Objects are made and destroyed through their Scene; the parent owns its children.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {

class Scene;

// Placement of a UI element inside its parent's rect. The UI layer computes layout from it.
struct UiRect {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size{100, 100};
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

class GameObject final : public detail::Tracked {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  Scene& scene() const { return *scene_; }
  Handle<GameObject> handle() { return Handle<GameObject>(this); }
  bool destroyed() const { return destroyed_; }
  // In the live scene (not a template, not a detached subtree being built).
  bool in_scene() const { return live_; }

  // Activity: the own flag, and the effective one (false while any ancestor is inactive).
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_; }
  void set_active(bool on);

  // Transform. Rotation is about z, in degrees. World values compose the parents' transforms.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  Vec3 position() const;
  void set_position(Vec3 world);
  float local_rotation() const { return local_rotation_; }
  void set_local_rotation(float degrees) { local_rotation_ = degrees; }
  float rotation() const;
  void set_rotation(float world_degrees);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }
  Vec3 lossy_scale() const;
  // Maps a point from this object's local space to world space and back.
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;

  UiRect& rect() { return rect_; }
  const UiRect& rect() const { return rect_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of the same place). Keeps the world
  // position, rotation and scale unless told otherwise. Refuses a parent inside this subtree or in
  // another scene.
  void set_parent(GameObject* parent, bool keep_world_position = true);
  size_t child_count() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  GameObject* find_child(std::string_view name) const;
  // A relative path of child names, "A/B/C"; "." is this object, ".." its parent.
  GameObject* find(std::string_view path) const;
  size_t sibling_index() const;
  void set_sibling_index(size_t i);
  void set_as_last_sibling();
  void set_as_first_sibling() { set_sibling_index(0); }
  bool is_child_of(const GameObject& ancestor) const;  // true also for the object itself
  GameObject& root();
  // "/A/B/C" from the root of its place, for messages.
  std::string path() const;

  // Components.
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach_component(std::move(c));
    return ref;
  }
  // Adds an already made component (the loader's factories, clones).
  Component& add_component(std::unique_ptr<Component> c) { return attach_component(std::move(c)); }

  size_t component_count() const { return components_.size(); }
  Component* component(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then the children depth-first in hierarchy order. Inactive objects are
  // skipped unless include_inactive.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_) return nullptr;
    if (auto* t = get_component<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_in_children<T>(out, include_inactive);
    return out;
  }
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    out.clear();
    collect_in_children<T>(out, include_inactive);
  }
  // This object first, then its ancestors.
  template <class T>
  T* get_component_in_parent(bool include_inactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!include_inactive && !o->active_) continue;
      if (auto* t = o->get_component<T>()) return t;
    }
    return nullptr;
  }

 private:
  friend class Scene;
  friend class Component;
  GameObject(Scene& scene, std::string name);

  Component& attach_component(std::unique_ptr<Component> c);
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->collect_in_children<T>(out, include_inactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_{};
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
  UiRect rect_;
  enum class Place : uint8_t { Live, Template, Detached };
  Place place_ = Place::Detached;
  bool live_ = false;         // place_ == Live, cached for hooks
  bool active_self_ = true;
  bool active_ = true;        // effective activity
  bool destroyed_ = false;
  bool keep_on_unload_ = false;
};

}  // namespace platform
