#include "platform/scene/scene_event.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace platform {

ListenerId SceneEvent::add_listener(std::function<void()> fn) {
  if (!fn) return 0;
  return add_listener(std::function<void(const HandlerArg&)>([f = std::move(fn)](const HandlerArg&) { f(); }));
}

ListenerId SceneEvent::add_listener(std::function<void(const HandlerArg&)> fn) {
  if (!fn) return 0;
  ListenerId id = next_id_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

void SceneEvent::remove_listener(ListenerId id) {
  for (auto& l : listeners_)
    if (l.id == id) {
      if (invoking_) {
        l.id = 0;  // skipped now, erased after the invoke
        removed_while_invoking_ = true;
      } else {
        listeners_.erase(listeners_.begin() + (&l - listeners_.data()));
      }
      return;
    }
}

void SceneEvent::remove_all_listeners() {
  if (invoking_) {
    for (auto& l : listeners_) l.id = 0;
    removed_while_invoking_ = true;
  } else {
    listeners_.clear();
  }
}

size_t SceneEvent::listener_count() const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                           [](const Listener& l) { return l.id != 0; }));
}

void SceneEvent::invoke(const HandlerArg& value) {
  ++invoking_;
  // Index loops: handlers may add calls or listeners; those present now are the ones called.
  const size_t ncalls = calls_.size();
  for (size_t i = 0; i < ncalls && i < calls_.size(); ++i) {
    // A copy: the handler may change this event's calls.
    Component* target = calls_[i].target.get();
    if (!target || target->destroyed() || !calls_[i].fn) continue;
    HandlerFn fn = calls_[i].fn;
    if (calls_[i].dynamic) {
      fn(*target, value);
    } else {
      HandlerArg fixed = calls_[i].fixed;
      fn(*target, fixed);
    }
  }
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
    if (listeners_[i].id == 0) continue;
    // A copy: the listener may remove itself or add others.
    auto fn = listeners_[i].fn;
    fn(value);
  }
  if (--invoking_ == 0 && removed_while_invoking_) {
    removed_while_invoking_ = false;
    std::erase_if(listeners_, [](const Listener& l) { return l.id == 0; });
  }
}

}  // namespace platform
