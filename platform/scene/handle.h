#pragma once
// Weak handles to scene objects and components.
//
// A handle reads as none as soon as destroy() was called on its target or on one of the target's
// ancestors, even though the memory lives on until the end of the frame. Game code keeps handles,
// never raw pointers, across frames.
//
//   platform::Handle<Label> label = &obj.add_component<Label>();
//   if (label) label->set_text("...");
//
// One thread only: the reference count is not atomic.

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace platform {

class Component;
class GameObject;

namespace detail {

// Shared between a tracked object and every handle to it; freed with the last of them.
struct LifeToken {
  class Tracked* target = nullptr;
  uint32_t refs = 0;
};

inline void retain(LifeToken* t) {
  if (t) ++t->refs;
}
inline void release(LifeToken* t) {
  if (t && --t->refs == 0) delete t;
}

// Base of GameObject and Component: owns the lazily made token handles point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}  // a copy is a new object with its own token
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { end_life(); }

  // nullptr once the object's life ended: handles made then read none from the start.
  LifeToken* life_token() {
    if (!token_ && !ended_) token_ = new LifeToken{this, 1};
    return token_;
  }
  // Every handle to this object reads none from now on.
  void end_life() {
    ended_ = true;
    if (token_) {
      token_->target = nullptr;
      release(token_);
      token_ = nullptr;
    }
  }

 private:
  LifeToken* token_ = nullptr;
  bool ended_ = false;
};

}  // namespace detail

// The untyped part of every handle: the shared token and the target's address as the handle's own
// type, so reading a handle needs no complete type. Fields use it to write references of any type.
class HandleBase {
 public:
  HandleBase() = default;
  HandleBase(const HandleBase& o) : token_(o.token_), ptr_(o.ptr_) { detail::retain(token_); }
  HandleBase(HandleBase&& o) noexcept : token_(o.token_), ptr_(o.ptr_) {
    o.token_ = nullptr;
    o.ptr_ = nullptr;
  }
  HandleBase& operator=(const HandleBase& o) {
    detail::retain(o.token_);
    detail::release(token_);
    token_ = o.token_;
    ptr_ = o.ptr_;
    return *this;
  }
  HandleBase& operator=(HandleBase&& o) noexcept {
    if (this != &o) {
      detail::release(token_);
      token_ = o.token_;
      ptr_ = o.ptr_;
      o.token_ = nullptr;
      o.ptr_ = nullptr;
    }
    return *this;
  }
  ~HandleBase() { detail::release(token_); }

  // The tracked target, or nullptr once it was destroyed.
  detail::Tracked* tracked() const { return token_ ? token_->target : nullptr; }
  void reset() {
    detail::release(token_);
    token_ = nullptr;
    ptr_ = nullptr;
  }
  // Internal: points the handle at `t`, whose address as the handle's type is `typed`. Fields
  // visitors call it only with a target of the right type.
  void set_tracked(detail::Tracked* t, void* typed) { assign(t, typed); }

 protected:
  HandleBase(detail::Tracked* t, void* typed) : token_(t ? t->life_token() : nullptr), ptr_(t ? typed : nullptr) {
    detail::retain(token_);
  }
  void assign(detail::Tracked* t, void* typed) {
    detail::LifeToken* n = t ? t->life_token() : nullptr;
    detail::retain(n);
    detail::release(token_);
    token_ = n;
    ptr_ = t ? typed : nullptr;
  }
  void* raw() const { return tracked() ? ptr_ : nullptr; }

 private:
  detail::LifeToken* token_ = nullptr;
  void* ptr_ = nullptr;
};

// A weak handle to a GameObject or to a component of type T (any class derived from Component).
// Making one from a pointer needs T complete; reading one does not.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : HandleBase(as_tracked(p), p) {}
  Handle(T& p) : HandleBase(as_tracked(&p), &p) {}
  template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
  Handle(const Handle<U>& o) : Handle(o.get()) {}

  Handle& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  Handle& operator=(T* p) {
    assign(as_tracked(p), p);
    return *this;
  }

  T* get() const { return static_cast<T*>(raw()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return tracked() != nullptr; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static detail::Tracked* as_tracked(T* p) { return p; }
};

// A handle to a component of any type.
using ComponentHandle = Handle<Component>;

// Checked conversion between handle types: none when the target is not a T.
template <class T, class U>
Handle<T> handle_cast(const Handle<U>& h) {
  return Handle<T>(dynamic_cast<T*>(h.get()));
}

}  // namespace platform
