/*
 * Drives coroutines and delayed calls from the frame clock on behalf of the components that own
 * them. A routine runs as soon as it is started; when it waits, its awaiter calls set_wait, and a
 * later run() resumes its leaf once due() agrees. Ended entries are only marked, and the outermost
 * run() erases them at its end, so indexes and references hold during a pass. An entry counts in
 * its owner's scheduled_ until it is retired, which lets stop and cancel return early at zero.
 */
#include "platform/loop/routine_scheduler.h"

#include <algorithm>

#include "platform/device/console.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {
// Float frame steps do not add up exactly (0.7f * 10 < 7); a wait ends when its target is reached
// within this margin, so it is never pushed one frame late.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  // Frees the remaining frames without touching their owners or their counts.
  for (auto& st : routines_)
    if (st->root) st->root.destroy();
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
  if (owner.destroyed() || !owner.game_object().in_scene() || !owner.game_object().active_in_hierarchy()) {
    console::warning("routine not started: object \"" + owner.game_object().name() + "\" is inactive");
    return 0;
  }
  // From here the scheduler owns the frame; on the early return above, the Routine argument still
  // destroys it.
  Routine::handle_type h = routine.release();
  if (!h) return 0;
  auto owned = std::make_unique<detail::RoutineState>();
  detail::RoutineState& st = *owned;
  st.id = next_routine_++;
  st.owner = &owner;
  st.scheduler = this;
  st.root = h;
  st.leaf = h;
  // Must be set before the first resume, because the awaiters find the scheduler through it.
  h.promise().state = &st;
  ++owner.scheduled_;
  routines_.push_back(std::move(owned));

  st.running = true;
  st.leaf.resume();
  st.running = false;
  // A routine that never waits ends here, so the returned id may already belong to a finished
  // routine. The entry itself stays until compact(), which keeps st.id readable.
  if (st.done || st.stopped) finish(st);
  return st.id;
}

void RoutineScheduler::set_wait(detail::RoutineState& st, detail::RoutineState::Wait w, float seconds) {
  const Time& t = time();
  st.wait = w;
  // Even a wait of zero or negative seconds lasts until a later frame. At time 2.0 in frame 20, a
  // wait of 0.5 sets until to 2.5 and cannot end before frame 21.
  st.after_frame = t.frame_count;
  if (w == detail::RoutineState::Wait::Scaled) st.until = t.time + seconds;
  else if (w == detail::RoutineState::Wait::Unscaled) st.until = t.unscaled_time + seconds;
}

bool RoutineScheduler::due(const detail::RoutineState& st) const {
  const Time& t = time();
  if (t.frame_count <= st.after_frame) return false;
  switch (st.wait) {
    case detail::RoutineState::Wait::Scaled: return t.time + kTimeEpsilon >= st.until;
    case detail::RoutineState::Wait::Unscaled: return t.unscaled_time + kTimeEpsilon >= st.until;
    default: return true;
  }
}

void RoutineScheduler::finish(detail::RoutineState& st) {
  if (st.root) {
    // The root is cleared before the frame is destroyed, so a destructor in it that calls stop()
    // cannot destroy it twice. Clearing owner likewise keeps the count from dropping twice.
    Routine::handle_type root = std::exchange(st.root, {});
    root.destroy();
  }
  st.leaf = {};
  st.stopped = true;
  if (st.owner) {
    --st.owner->scheduled_;
    st.owner = nullptr;
  }
  dirty_ = true;
}

void RoutineScheduler::stop(Component& owner, RoutineId id) {
  if (id == 0 || owner.scheduled_ == 0) return;
  for (auto& st : routines_) {
    if (st->id != id || st->owner != &owner) continue;
    // A coroutine that is executing must not be destroyed, so a routine that stops itself runs on
    // to its next suspension.
    if (st->running) st->stopped = true;  // finished when its resume returns
    else finish(*st);
    return;
  }
}

void RoutineScheduler::stop_all(Component& owner) {
  if (owner.scheduled_ == 0) return;
  for (auto& st : routines_) {
    if (st->owner != &owner || !st->root) continue;
    if (st->running) st->stopped = true;
    else finish(*st);
  }
}

bool RoutineScheduler::running(RoutineId id) const {
  // Finished entries can linger until the next compact(), so finding the id is not enough.
  for (auto& st : routines_)
    if (st->id == id) return st->root && !st->stopped;
  return false;
}

size_t RoutineScheduler::routine_count() const {
  size_t n = 0;
  for (auto& st : routines_)
    if (st->root && !st->stopped) ++n;
  return n;
}

InvokeId RoutineScheduler::invoke(Component& owner, float delay, float interval, std::function<void()> fn) {
  if (owner.destroyed() || !fn) return 0;
  const Time& t = time();
  auto call = std::make_unique<DelayedCall>();
  call->id = next_call_++;
  call->owner = &owner;
  // A negative delay counts as zero, and after_frame still holds the call back until a later
  // frame.
  call->due = t.time + std::max(delay, 0.0f);
  call->interval = interval;
  call->after_frame = t.frame_count;
  call->fn = std::move(fn);
  ++owner.scheduled_;
  calls_.push_back(std::move(call));
  return calls_.back()->id;
}

void RoutineScheduler::cancel(Component& owner, InvokeId id) {
  if (id == 0 || owner.scheduled_ == 0) return;
  for (auto& c : calls_) {
    if (c->id != id || c->owner != &owner || c->cancelled) continue;
    c->cancelled = true;
    // The entry may outlive its owner until compact(), so it must not keep the pointer.
    c->owner = nullptr;
    --owner.scheduled_;
    dirty_ = true;
    return;
  }
}

void RoutineScheduler::cancel_all(Component& owner) {
  if (owner.scheduled_ == 0) return;
  for (auto& c : calls_) {
    if (c->owner != &owner || c->cancelled) continue;
    c->cancelled = true;
    c->owner = nullptr;
    --owner.scheduled_;
    dirty_ = true;
  }
}

bool RoutineScheduler::pending(InvokeId id) const {
  for (auto& c : calls_)
    if (c->id == id) return !c->cancelled;
  return false;
}

void RoutineScheduler::forget(Component& owner) {
  stop_all(owner);
  cancel_all(owner);
}

void RoutineScheduler::run() {
  ++running_pass_;
  const Time& t = time();
  // Routines started during the pass wait at least until the next frame, so only the ones present
  // now can be due.
  const size_t routine_n = routines_.size();
  // Resumed code may start routines and grow the vector, which would invalidate iterators; the
  // states are held by pointer and do not move.
  for (size_t i = 0; i < routine_n; ++i) {
    detail::RoutineState& st = *routines_[i];
    if (!st.root || st.stopped || !due(st)) continue;
    // Cleared before the resume, since the routine may set its next wait during it.
    st.wait = detail::RoutineState::Wait::None;
    st.running = true;
    st.leaf.resume();
    st.running = false;
    if (st.done || st.stopped) finish(st);
  }
  const size_t call_n = calls_.size();
  for (size_t i = 0; i < call_n; ++i) {
    DelayedCall& c = *calls_[i];
    if (c.cancelled || t.frame_count <= c.after_frame || t.time + kTimeEpsilon < c.due) continue;
    if (c.interval < 0) {
      // Once: retire it before the call, which may cancel or add others.
      std::function<void()> fn = std::move(c.fn);
      // Inside its own call, a single call is therefore no longer pending, and cancelling it does
      // nothing.
      c.cancelled = true;
      if (c.owner) --c.owner->scheduled_;
      c.owner = nullptr;
      dirty_ = true;
      fn();
    } else {
      // Counted from the planned time, not from now, so lateness does not add up: due at 1.0 with
      // interval 0.5 but run at 1.2, it is next due at 1.5. It runs at most once per pass, and an
      // interval of 0 repeats every frame.
      c.due += c.interval;
      c.after_frame = t.frame_count;
      c.fn();  // the call stays alive: cancelling only marks it
    }
  }
  --running_pass_;
  // A nested run() leaves the erasing to the outermost one, whose loops still index these lists.
  if (running_pass_ == 0 && dirty_) compact();
}

void RoutineScheduler::compact() {
  dirty_ = false;
  std::erase_if(routines_, [](const std::unique_ptr<detail::RoutineState>& st) { return !st->root; });
  std::erase_if(calls_, [](const std::unique_ptr<DelayedCall>& c) { return c->cancelled; });
}

}  // namespace platform
