#pragma once
// Timed routines as C++20 coroutines, owned and resumed by their component's scene.
//
//   platform::Routine Ticker::show_lines() {
//     while (!queue.empty()) {
//       label->set_text(queue.front());
//       queue.pop_front();
//       co_await platform::wait_seconds(10);   // scaled time
//       label->set_text("");
//     }
//   }
//   start_routine(show_lines());
//
// Awaitables: wait_seconds(s) on scaled time, wait_seconds_realtime(s) on unscaled time,
// next_frame(), and another Routine (runs at once and resumes the caller when it ends). Every wait
// resumes in the timed-routine stage of a later frame, never in the frame it was entered. A wait of
// s seconds ends on the first frame whose time has reached the time of the wait plus s.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

using RoutineId = uint64_t;

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle_type h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;  // of the top-level routine this one runs in
    std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  handle_type release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it inside the caller's routine.
  struct NestedAwaiter {
    handle_type child;
    bool await_ready() noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(handle_type parent) noexcept;
    void await_resume() noexcept {}
  };
  NestedAwaiter operator co_await() & noexcept { return {h_}; }
  NestedAwaiter operator co_await() && noexcept { return {h_}; }

 private:
  explicit Routine(handle_type h) : h_(h) {}
  handle_type h_;
};

struct WaitSeconds {
  float seconds;
  bool realtime;
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept;
  void await_resume() noexcept {}
};

struct NextFrame {
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept;
  void await_resume() noexcept {}
};

inline WaitSeconds wait_seconds(float s) { return {s, false}; }
inline WaitSeconds wait_seconds_realtime(float s) { return {s, true}; }
inline NextFrame next_frame() { return {}; }

}  // namespace platform
