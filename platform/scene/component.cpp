/*
 * Passes a component's requests on to its scene: changes of the enabled flag to refresh(),
 * routines and delayed calls to the scheduler. Without an owner there is no scene to reach, so
 * these calls test owner_ first, and those that return an id give 0. scene() makes no such test
 * and may be called only once there is an owner.
 */
#include "platform/scene/component.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

Scene& Component::scene() const { return owner_->scene(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) owner_->scene().refresh(*this);
}

void Component::describe(Fields&) {}

RoutineId Component::start_routine(Routine routine) {
  if (!owner_) return 0;
  return scene().routines().start(*this, std::move(routine));
}

void Component::stop_routine(RoutineId id) {
  if (owner_) scene().routines().stop(*this, id);
}

void Component::stop_all_routines() {
  if (owner_) scene().routines().stop_all(*this);
}

InvokeId Component::invoke(float seconds, std::function<void()> fn) {
  if (!owner_) return 0;
  return scene().routines().invoke(*this, seconds, -1, std::move(fn));
}

InvokeId Component::invoke_repeating(float seconds, float interval, std::function<void()> fn) {
  if (!owner_) return 0;
  // invoke() passes -1 for a call that does not repeat, so a negative interval such as -2 is
  // raised to 0 to stay distinct from it.
  return scene().routines().invoke(*this, seconds, interval < 0 ? 0 : interval, std::move(fn));
}

void Component::cancel_invoke(InvokeId id) {
  if (owner_) scene().routines().cancel(*this, id);
}

void Component::cancel_all_invokes() {
  if (owner_) scene().routines().cancel_all(*this);
}

bool Component::is_invoking(InvokeId id) const {
  return owner_ && id != 0 && owner_->scene().routines().pending(id);
}

}  // namespace platform
