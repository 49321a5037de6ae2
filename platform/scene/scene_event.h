#pragma once
// An event a widget raises (a button's click, a toggle's change): the persistent calls bound in the
// scene file, then the listeners added from code, each in the order they were added.
//
//   SceneEvent on_click;                          // a click passes no value
//   SceneEvent on_value_changed{HandlerArg::Kind::Bool};
//   on_click.add_listener([this] { ... });
//   on_value_changed.invoke(HandlerArg::of(true));
//
// Copying an event (component copies, instantiation) copies its persistent calls only; listeners
// from code belong to the object that added them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

namespace platform {

// One call bound in a scene file: a handler of a component, with a fixed argument or the value the
// event passes when raised.
struct PersistentCall {
  std::string target_path;  // as written in the file, for messages
  std::string handler;      // the handler's name
  ComponentHandle target;   // resolved component that declares the handler
  HandlerFn fn;             // the handler itself
  HandlerArg::Kind kind = HandlerArg::Kind::None;  // the handler's argument kind
  bool dynamic = false;     // pass the event's value instead of `fixed`
  HandlerArg fixed;
};

using ListenerId = uint32_t;

class SceneEvent {
 public:
  explicit SceneEvent(HandlerArg::Kind dynamic_kind = HandlerArg::Kind::None) : kind_(dynamic_kind) {}
  SceneEvent(const SceneEvent& o) : kind_(o.kind_), calls_(o.calls_) {}
  SceneEvent& operator=(const SceneEvent& o) {
    kind_ = o.kind_;
    calls_ = o.calls_;
    return *this;
  }

  // The kind of value this event passes to dynamically bound handlers.
  HandlerArg::Kind dynamic_kind() const { return kind_; }

  ListenerId add_listener(std::function<void()> fn);
  ListenerId add_listener(std::function<void(const HandlerArg&)> fn);
  void remove_listener(ListenerId id);
  void remove_all_listeners();
  size_t listener_count() const;

  // Persistent calls (the loader fills these; code may add some too).
  void add_call(PersistentCall call) { calls_.push_back(std::move(call)); }
  std::vector<PersistentCall>& calls() { return calls_; }
  const std::vector<PersistentCall>& calls() const { return calls_; }

  // Calls every persistent call and listener in order. Persistent calls whose component was
  // destroyed are skipped. Listeners added while invoking run from the next invoke on.
  void invoke(const HandlerArg& value = {});
  void invoke(int v) { invoke(HandlerArg::of(v)); }
  void invoke(float v) { invoke(HandlerArg::of(v)); }
  void invoke(bool v) { invoke(HandlerArg::of(v)); }
  void invoke(const std::string& v) { invoke(HandlerArg::of(v)); }
  void invoke(const char* v) { invoke(HandlerArg::of(v)); }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(const HandlerArg&)> fn;
  };
  HandlerArg::Kind kind_;
  std::vector<PersistentCall> calls_;
  std::vector<Listener> listeners_;
  ListenerId next_id_ = 1;
  int invoking_ = 0;
  bool removed_while_invoking_ = false;
};

}  // namespace platform
