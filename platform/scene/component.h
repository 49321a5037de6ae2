#pragma once
// Components: the behaviour attached to a GameObject.
//
// Hooks, in the order they run for one component:
//   awake()       once, when the object is first active in the live scene (at once when a
//                 component is added to such an object)
//   on_enable()   each time the component becomes enabled on an object active in the scene
//   start()       once, before the component's first frame step
//   update()      each frame; late_update() after every update and the timed routines
//   on_disable()  each time it stops being enabled-and-active (also before on_destroy)
//   on_destroy()  once, when destroyed (only if awake ran)
// Between components the order is execution_order() (lower first), then creation order for the
// frame steps and start(), and hierarchy order for the hooks that one activation or load runs.
//
// Components are copied for instantiation through clone(); derive from ComponentOf<T> to get it:
//   class Label : public platform::ComponentOf<Label> { ... };
//   class Player : public platform::ComponentOf<Player, NetworkBehaviour> { ... };
// The copy copies the enabled flag and the derived class's own fields, never the owner or the
// scheduled routines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/loop/routine.h"
#include "platform/scene/handle.h"

namespace platform {

class Fields;
class GameObject;
class Scene;

using InvokeId = uint64_t;

class Component : public detail::Tracked {
 public:
  Component() = default;
  Component(const Component& o) : detail::Tracked(), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& game_object() const { return *owner_; }
  bool has_owner() const { return owner_ != nullptr; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled, on an object active in the live scene, and not destroyed.
  bool is_active_and_enabled() const { return effective_; }
  bool destroyed() const { return destroyed_; }

  // Lower runs first (hooks and frame steps); equal orders run in creation order. Read once when
  // the component is added.
  virtual int execution_order() const { return 0; }
  // Serialised fields, references and bindable handlers. Default: none.
  virtual void describe(Fields& f);
  // A copy of this component for instantiation (ComponentOf implements it).
  virtual std::unique_ptr<Component> clone() const = 0;

  // Routines: started at once and run up to their first wait. They stop when the component is
  // destroyed or its object becomes inactive, and never resume after that; disabling only the
  // component keeps them. Starting one on an inactive object does nothing and returns 0.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();

  // Delayed calls, on scaled time. They keep running while the component is disabled or its object
  // inactive, and are cancelled when it is destroyed. Every call runs at the earliest in the next
  // frame.
  InvokeId invoke(float seconds, std::function<void()> fn);
  InvokeId invoke_repeating(float seconds, float interval, std::function<void()> fn);
  void cancel_invoke(InvokeId id);
  void cancel_invoke() { cancel_all_invokes(); }
  void cancel_all_invokes();
  bool is_invoking(InvokeId id) const;

 protected:
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

 private:
  friend class Scene;
  friend class GameObject;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;
  uint64_t seq_ = 0;    // creation order within the scene
  int order_ = 0;       // execution_order() when added
  uint32_t scheduled_ = 0;  // routines and delayed calls owned (skip scans when 0)
  bool enabled_ = true;
  bool effective_ = false;  // last reported enabled-and-active state
  bool awoken_ = false;
  bool started_ = false;
  bool start_pending_ = false;
  bool destroyed_ = false;
  bool in_active_list_ = false;
};

// CRTP helper that implements clone() by copy construction.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace platform
