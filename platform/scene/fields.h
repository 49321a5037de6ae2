#pragma once
// Describing a component's serialised fields and bindable handlers.
//
// Every component type overrides Component::describe(Fields&) and names each field once. The same
// description serves the scene-file loader (which writes values into the fields), instantiation
// (which remaps references that point inside the copied subtree), the reference checker and tools
// that list fields. Each of those is a Fields visitor; the default of every visit does nothing.
//
//   void MenuManager::describe(platform::Fields& f) {
//     f.ref("GirisYapVersionText", GirisYapVersionText);          // required
//     f.ref("MagazaPanel", MagazaPanel, platform::Optional);
//     f.number("KameraKaydirmaHizi", KameraKaydirmaHizi);
//     f.template_ref("seyirDefteriTextObject", seyirDefteriTextObject);
//     f.handler("PanelAc", &MenuManager::PanelAc);               // bindable from buttons
//   }

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {

class Component;
class GameObject;
class SceneEvent;

enum Requirement { Required, Optional };

// The argument a bound handler receives: none, or one fixed value given in the scene file, or the
// value the widget passes (a toggle's bool, a slider's float, a drop-down's int, an input's text).
struct HandlerArg {
  enum class Kind { None, Int, Float, String, Bool, Object };
  Kind kind = Kind::None;
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
  Handle<GameObject> object;

  static HandlerArg none() { return {}; }
  static HandlerArg of(int v) { HandlerArg a; a.kind = Kind::Int; a.i = v; return a; }
  static HandlerArg of(float v) { HandlerArg a; a.kind = Kind::Float; a.f = v; return a; }
  static HandlerArg of(bool v) { HandlerArg a; a.kind = Kind::Bool; a.b = v; return a; }
  static HandlerArg of(std::string v) { HandlerArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
  static HandlerArg of(const char* v) { return of(std::string(v)); }
  static HandlerArg of(GameObject* v);
};

const char* kind_name(HandlerArg::Kind kind);

using HandlerFn = std::function<void(Component&, const HandlerArg&)>;

// What a component reference field accepts: a component of one C++ type.
struct ComponentType {
  std::type_index type;
  bool (*matches)(const Component&);
  void* (*cast)(Component&);  // the component's address as a T*, for HandleBase::set_tracked
};

namespace detail {
template <class T>
bool component_matches(const Component& c) {
  if constexpr (std::is_same_v<T, Component>) return true;
  else return dynamic_cast<const T*>(&c) != nullptr;
}
template <class T>
void* component_cast(Component& c) {
  if constexpr (std::is_same_v<T, Component>) return &c;
  else return dynamic_cast<T*>(&c);
}
}  // namespace detail

template <class T>
const ComponentType& component_type_of() {
  static const ComponentType t{typeid(T), &detail::component_matches<T>, &detail::component_cast<T>};
  return t;
}

// Type-erased access to a std::vector<Handle<T>> of component references.
struct ComponentRefList {
  void* vec;
  size_t (*size)(void* vec);
  void (*resize)(void* vec, size_t n);
  HandleBase& (*at)(void* vec, size_t i);
};

class Fields {
 public:
  virtual ~Fields() = default;

  // Plain values. Missing in the file means the C++ default stays.
  virtual void integer(std::string_view name, int& value) { (void)name, (void)value; }
  virtual void number(std::string_view name, float& value) { (void)name, (void)value; }
  virtual void boolean(std::string_view name, bool& value) { (void)name, (void)value; }
  virtual void string(std::string_view name, std::string& value) { (void)name, (void)value; }
  virtual void color(std::string_view name, Color& value) { (void)name, (void)value; }
  virtual void vec2(std::string_view name, Vec2& value) { (void)name, (void)value; }
  virtual void vec3(std::string_view name, Vec3& value) { (void)name, (void)value; }
  virtual void integers(std::string_view name, std::vector<int>& values) { (void)name, (void)values; }
  virtual void numbers(std::string_view name, std::vector<float>& values) { (void)name, (void)values; }
  virtual void strings(std::string_view name, std::vector<std::string>& values) { (void)name, (void)values; }
  // An asset named by its path under assets/ (a sprite, a sound, a text resource).
  virtual void asset(std::string_view name, std::string& path, Requirement req = Optional) {
    (void)name, (void)path, (void)req;
  }

  // References to objects (by scene path) and to components (path plus the field's type).
  virtual void object_ref(std::string_view name, Handle<GameObject>& ref, Requirement req) {
    (void)name, (void)ref, (void)req;
  }
  virtual void object_refs(std::string_view name, std::vector<Handle<GameObject>>& refs) {
    (void)name, (void)refs;
  }
  // `ref` holds a Handle<T> with T matching `type`; write it only with a component that matches.
  virtual void component_ref(std::string_view name, HandleBase& ref, const ComponentType& type,
                             Requirement req) {
    (void)name, (void)ref, (void)type, (void)req;
  }
  virtual void component_refs(std::string_view name, const ComponentRefList& refs,
                              const ComponentType& type) {
    (void)name, (void)refs, (void)type;
  }
  // A template: a subtree held in the scene's template store, named in a file by its asset path
  // ("templates/log_line.json") or, for a subtree kept inside the scene, by its object path.
  virtual void template_ref(std::string_view name, Handle<GameObject>& ref, Requirement req = Required) {
    (void)name, (void)ref, (void)req;
  }

  // A list of persistent calls (a button's onClick, a toggle's onValueChanged).
  virtual void event(std::string_view name, SceneEvent& event) { (void)name, (void)event; }

  // A handler that scene events may call on this component.
  virtual void handler_fn(std::string_view name, HandlerArg::Kind arg, HandlerFn fn) {
    (void)name, (void)arg, (void)fn;
  }

  // Typed conveniences.
  void ref(std::string_view name, Handle<GameObject>& r, Requirement req = Required) {
    object_ref(name, r, req);
  }
  void refs(std::string_view name, std::vector<Handle<GameObject>>& r) { object_refs(name, r); }
  template <class T>
  void ref(std::string_view name, Handle<T>& r, Requirement req = Required) {
    component_ref(name, r, component_type_of<T>(), req);
  }
  template <class T>
  void refs(std::string_view name, std::vector<Handle<T>>& r) {
    using V = std::vector<Handle<T>>;
    ComponentRefList list{&r, [](void* v) { return static_cast<V*>(v)->size(); },
                          [](void* v, size_t n) { static_cast<V*>(v)->resize(n); },
                          [](void* v, size_t i) -> HandleBase& { return (*static_cast<V*>(v))[i]; }};
    component_refs(name, list, component_type_of<T>());
  }

  template <class C>
  void handler(std::string_view name, void (C::*fn)()) {
    handler_fn(name, HandlerArg::Kind::None,
               [fn](Component& c, const HandlerArg&) { (static_cast<C&>(c).*fn)(); });
  }
  template <class C>
  void handler(std::string_view name, void (C::*fn)(int)) {
    handler_fn(name, HandlerArg::Kind::Int,
               [fn](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*fn)(a.i); });
  }
  template <class C>
  void handler(std::string_view name, void (C::*fn)(float)) {
    handler_fn(name, HandlerArg::Kind::Float,
               [fn](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*fn)(a.f); });
  }
  template <class C>
  void handler(std::string_view name, void (C::*fn)(bool)) {
    handler_fn(name, HandlerArg::Kind::Bool,
               [fn](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*fn)(a.b); });
  }
  template <class C>
  void handler(std::string_view name, void (C::*fn)(const std::string&)) {
    handler_fn(name, HandlerArg::Kind::String,
               [fn](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*fn)(a.s); });
  }
  template <class C>
  void handler(std::string_view name, void (C::*fn)(std::string)) {
    handler_fn(name, HandlerArg::Kind::String,
               [fn](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*fn)(a.s); });
  }
  template <class C>
  void handler(std::string_view name, void (C::*fn)(GameObject*)) {
    handler_fn(name, HandlerArg::Kind::Object,
               [fn](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*fn)(a.object.get()); });
  }

  // Handlers that live outside the component's class: free functions taking the component first,
  // so that a part of the program can add a bindable handler to a component it does not own.
  template <class C>
  void handler(std::string_view name, void (*fn)(C&)) {
    handler_fn(name, HandlerArg::Kind::None, [fn](Component& c, const HandlerArg&) { fn(static_cast<C&>(c)); });
  }
  template <class C>
  void handler(std::string_view name, void (*fn)(C&, int)) {
    handler_fn(name, HandlerArg::Kind::Int, [fn](Component& c, const HandlerArg& a) { fn(static_cast<C&>(c), a.i); });
  }
  template <class C>
  void handler(std::string_view name, void (*fn)(C&, float)) {
    handler_fn(name, HandlerArg::Kind::Float, [fn](Component& c, const HandlerArg& a) { fn(static_cast<C&>(c), a.f); });
  }
  template <class C>
  void handler(std::string_view name, void (*fn)(C&, bool)) {
    handler_fn(name, HandlerArg::Kind::Bool, [fn](Component& c, const HandlerArg& a) { fn(static_cast<C&>(c), a.b); });
  }
  template <class C>
  void handler(std::string_view name, void (*fn)(C&, const std::string&)) {
    handler_fn(name, HandlerArg::Kind::String,
               [fn](Component& c, const HandlerArg& a) { fn(static_cast<C&>(c), a.s); });
  }
  template <class C>
  void handler(std::string_view name, void (*fn)(C&, GameObject*)) {
    handler_fn(name, HandlerArg::Kind::Object,
               [fn](Component& c, const HandlerArg& a) { fn(static_cast<C&>(c), a.object.get()); });
  }
};

}  // namespace platform
