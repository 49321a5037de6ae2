#pragma once
// Runs the timed routines and delayed calls of one scene. Components reach it through
// Component::start_routine / invoke; the frame loop calls run() once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/routine.h"
#include "platform/loop/time.h"

namespace platform {

class Component;
class RoutineScheduler;
using InvokeId = uint64_t;

namespace detail {

struct RoutineState {
  enum class Wait : uint8_t { None, Frame, Scaled, Unscaled };
  RoutineId id = 0;
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  Routine::handle_type root;
  Routine::handle_type leaf;  // innermost running nested routine
  Wait wait = Wait::None;
  double until = 0;          // for timed waits, on the wait's time line
  uint64_t after_frame = 0;  // resumes only in a later frame than this
  bool running = false;
  bool stopped = false;
  bool done = false;
};

}  // namespace detail

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Time* const* time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId start(Component& owner, Routine routine);
  void stop(Component& owner, RoutineId id);
  void stop_all(Component& owner);
  bool running(RoutineId id) const;
  size_t routine_count() const;

  InvokeId invoke(Component& owner, float delay, float interval, std::function<void()> fn);
  void cancel(Component& owner, InvokeId id);
  void cancel_all(Component& owner);
  bool pending(InvokeId id) const;

  // Everything owned by a component that is being destroyed.
  void forget(Component& owner);
  // Resumes routines that are due, then runs due delayed calls.
  void run();

  const Time& time() const { return **time_; }
  void set_wait(detail::RoutineState& st, detail::RoutineState::Wait w, float seconds);

 private:
  struct DelayedCall {
    InvokeId id;
    Component* owner;
    double due;
    float interval;  // < 0: once
    uint64_t after_frame;
    std::function<void()> fn;
    bool cancelled = false;
  };
  bool due(const detail::RoutineState& st) const;
  void finish(detail::RoutineState& st);
  void compact();

  Time* const* time_;
  std::vector<std::unique_ptr<detail::RoutineState>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
  RoutineId next_routine_ = 1;
  InvokeId next_call_ = 1;
  int running_pass_ = 0;
  bool dirty_ = false;
};

}  // namespace platform
