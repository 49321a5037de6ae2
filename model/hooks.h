#pragma once
// Hooks: how the features of the program plug their behaviour into the model.
//
// The model raises typed events: one per broadcast and owner call (model/call_events.h, named
// after the call and carrying its decoded arguments), one per change handler of a replicated
// field, one per change of a field (on::<Class>::changed::<field>), and a few local ones (a
// manager's start, a hook that one feature calls and another one owns). An event type is any
// struct; features react to it in one of two ways:
//
//   body       the one behaviour of a call, a change handler or a local hook. A second body for
//              the same event is refused and recorded as an error naming both features; the
//              program does not start with errors (model::Installer).
//   subscriber any number per event, called in install order: for features that only need to
//              know that something happened (a stored value changed, a manager started).
//
//   void TargetKuleDik(const on::Player::TargetKuleDik& e) { ... e.self ... e.donenDurum ... }
//   void on_level(const on::Player::changed::seviye& e) { ... e.oldvalue ... e.newvalue ... }
//   void install(model::Installer& in) { in.body(TargetKuleDik); in.subscribe(on_level); }
//
// What is installed is code: the program installs every feature once into one Hooks, and
// activates it for the process while it runs (model::Hooks::Active). Receivers and the model's
// setters raise into the active Hooks; with none active they only store, which is what the local
// server and the model's own tests see.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Fields;
}

namespace model {

namespace detail {
// A new, process-wide small number for an event type.
size_t next_event_slot();
}  // namespace detail

// The slot of an event type: a small number, the same for the whole process.
template <class E>
size_t event_slot() {
  static const size_t slot = detail::next_event_slot();
  return slot;
}

class Hooks {
 public:
  Hooks() = default;
  Hooks(const Hooks&) = delete;
  Hooks& operator=(const Hooks&) = delete;
  ~Hooks();

  // The Hooks active in this process, or nullptr.
  static const Hooks* active();

  // Makes a Hooks the active one for its lifetime; the previous one is active again after it.
  class Active {
   public:
    explicit Active(const Hooks& hooks);
    Active(const Active&) = delete;
    Active& operator=(const Active&) = delete;
    ~Active();

   private:
    const Hooks* previous_;
    const Hooks* mine_;
  };

  // Installs the body of E for the named feature. The same function again changes nothing; a
  // different one is refused and recorded in errors(), naming both features.
  template <class E>
  void body(void (*fn)(const E&), std::string_view feature, std::string_view what) {
    add_body(event_slot<E>(), reinterpret_cast<Fn>(fn), feature, what);
  }
  // Adds a subscriber of E (the same function twice counts once).
  template <class E>
  void subscribe(void (*fn)(const E&), std::string_view feature) {
    add_subscriber(event_slot<E>(), reinterpret_cast<Fn>(fn), feature);
  }

  // Runs the body of e's type; false when none is installed.
  template <class E>
  bool run(const E& e) const {
    const Entry* b = body_at(event_slot<E>());
    if (!b) return false;
    reinterpret_cast<void (*)(const E&)>(b->fn)(e);
    return true;
  }
  // Calls every subscriber of e's type in install order.
  template <class E>
  void raise(const E& e) const {
    const size_t slot = event_slot<E>();
    if (slot >= subscribers_.size()) return;
    for (const Entry& s : subscribers_[slot]) reinterpret_cast<void (*)(const E&)>(s.fn)(e);
  }

  bool has_body(size_t slot) const { return body_at(slot) != nullptr; }
  template <class E>
  bool has_body() const {
    return has_body(event_slot<E>());
  }
  // The feature that installed the body in this slot, or "".
  std::string_view body_owner(size_t slot) const;

  // Requests a feature sends (by call id), for the list of what is built.
  void add_sent_request(uint16_t id) { sent_requests_.push_back(id); }
  bool sends_request(uint16_t id) const;

  // Start-up errors: two bodies for one event.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  using Fn = void (*)();
  struct Entry {
    Fn fn = nullptr;
    std::string feature;
  };

  void add_body(size_t slot, Fn fn, std::string_view feature, std::string_view what);
  void add_subscriber(size_t slot, Fn fn, std::string_view feature);
  const Entry* body_at(size_t slot) const {
    return slot < bodies_.size() && bodies_[slot].fn ? &bodies_[slot] : nullptr;
  }

  std::vector<Entry> bodies_;                    // by slot
  std::vector<std::vector<Entry>> subscribers_;  // by slot
  std::vector<uint16_t> sent_requests_;
  std::vector<std::string> errors_;
};

// Runs the body of e's type in the active Hooks; false when none is active or installed.
template <class E>
bool run(const E& e) {
  const Hooks* h = Hooks::active();
  return h && h->run(e);
}

// Calls the subscribers of e's type in the active Hooks.
template <class E>
void raise(const E& e) {
  if (const Hooks* h = Hooks::active()) h->raise(e);
}

// A component's description, raised by the managers after their own fields so that features can
// add the handlers (and fields) they bind in scene files: subscribe a function taking
// const model::Describe<GameManager>&.
template <class C>
struct Describe {
  C& self;
  platform::Fields& f;
};

}  // namespace model
