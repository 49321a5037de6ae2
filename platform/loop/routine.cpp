/*
 * Passes control between a routine, the routines it awaits and the scheduler. All of them share
 * one RoutineState, whose leaf is the frame to resume next: awaiting a child moves it down, and
 * the child's end moves it back up. A wait files its deadline and returns control to whoever
 * resumed the leaf.
 */
#include "platform/loop/routine.h"

#include <exception>
#include <string>

#include "platform/device/console.h"
#include "platform/loop/routine_scheduler.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type h) noexcept {
  promise_type& p = h.promise();
  detail::RoutineState* st = p.state;
  if (p.continuation) {
    // After a stop or an exception the caller must not continue, so control goes back to the
    // scheduler, which destroys the root.
    if (st && !st->stopped) {
      st->leaf = handle_type::from_address(p.continuation.address());
      return p.continuation;
    }
    return std::noop_coroutine();
  }
  if (st) st->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  console::error("routine stopped by an exception: " + what);
  // Stops the whole chain: an exception in a nested routine is not rethrown in its caller.
  if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(handle_type parent) noexcept {
  promise_type& cp = child.promise();
  cp.state = parent.promise().state;
  cp.continuation = parent;
  // Set before the child runs, so that a wait inside it resumes the child and not the parent.
  if (cp.state) cp.state->leaf = child;
  return child;
}

void WaitSeconds::await_suspend(Routine::handle_type h) noexcept {
  detail::RoutineState* st = h.promise().state;
  if (st)
    st->scheduler->set_wait(*st, realtime ? detail::RoutineState::Wait::Unscaled
                                          : detail::RoutineState::Wait::Scaled,
                            seconds);
}

void NextFrame::await_suspend(Routine::handle_type h) noexcept {
  detail::RoutineState* st = h.promise().state;
  if (st) st->scheduler->set_wait(*st, detail::RoutineState::Wait::Frame, 0);
}

}  // namespace platform
