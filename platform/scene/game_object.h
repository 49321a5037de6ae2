#pragma once
// A scene object: name, tag, activity, transform, UI rect, ordered children and components.
// Objects are made and destroyed through their Scene; the parent owns its children.

#include <cstdint>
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

  // Transform. Rotation is about z, in degrees. World values compose the parents' transforms; they
  // are kept and recomputed only after a transform above or on this object changed.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    transform_changed();
  }
  Vec3 position() const { return world().position(); }
  void set_position(Vec3 world);
  float local_rotation() const { return local_rotation_; }
  void set_local_rotation(float degrees) {
    local_rotation_ = degrees;
    transform_changed();
  }
  float rotation() const { return world().rotation; }
  void set_rotation(float world_degrees);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    transform_changed();
    ui_changed();  // UI rects scale with it
  }
  Vec3 lossy_scale() const { return world().scale; }
  // Maps a point from this object's local space to world space and back.
  Vec3 transform_point(Vec3 local) const { return world().apply(local); }
  Vec3 inverse_transform_point(Vec3 world) const;

  // The UI rect. Writing through the non-const accessor marks the rect changed for the next UI
  // pass (read through a const object to leave it unmarked); the UI's own layout writes through
  // layout_rect(), which does not.
  UiRect& rect() {
    ui_changed();
    return rect_;
  }
  const UiRect& rect() const { return rect_; }
  UiRect& layout_rect() { return rect_; }

  // Change marks for the UI pass: kUiSelf when the object's rect, scale, children or components
  // changed, kUiBelow on every ancestor of such an object. The pass that shows the object clears
  // them; an ancestor already marked below stops the walk up.
  static constexpr uint8_t kUiSelf = 1, kUiBelow = 2;
  uint8_t ui_marks() const { return ui_marks_; }
  void clear_ui_marks() { ui_marks_ = 0; }
  void ui_changed();
  // The index of this object's node in the tree of the canvas that shows it (a hint, checked by
  // the reader).
  int ui_node_hint() const { return ui_node_hint_; }
  void set_ui_node_hint(int i) { ui_node_hint_ = i; }
  // Orders siblings: greater for later siblings, unchanged while the order holds. Together with
  // Scene::sibling_order_version() this gives hierarchy-order keys that need no recomputing.
  uint64_t sibling_stamp() const { return sibling_stamp_; }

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
  size_t sibling_index() const { return sibling_index_; }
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

  // The world transform: a 2D affine map (with z scaled and offset on its own), the summed
  // rotation and the product of the scales.
  struct World {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + b y + tx, y' = c x + d y + ty
    float sz = 1, tz = 0;                               // z' = sz z + tz
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    Vec3 position() const { return {tx, ty, tz}; }
    Vec3 apply(Vec3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz}; }
  };
  const World& world() const {
    if (world_dirty_) update_world();
    return world_;
  }
  void update_world() const;
  // Marks this object's world transform and those below it stale. A stale object's subtree is
  // stale already, so the walk stops there.
  void transform_changed();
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
  mutable World world_;
  mutable bool world_dirty_ = true;
  uint8_t ui_marks_ = kUiSelf;
  int ui_node_hint_ = -1;
  size_t sibling_index_ = 0;   // place in the parent's (or the place's root) list
  uint64_t sibling_stamp_ = 0;
  enum class Place : uint8_t { Live, Template, Detached };
  Place place_ = Place::Detached;
  bool live_ = false;         // place_ == Live, cached for hooks
  bool active_self_ = true;
  bool active_ = true;        // effective activity
  bool destroyed_ = false;
  bool keep_on_unload_ = false;
};

}  // namespace platform
