/*
 * Turns a followed position or an elapsed time into a point on a chain of cubic curves, and moves
 * a marker object to the spot of a double click. The rail's frame step advances the clock that
 * rail_point reads in time mode and rebuilds the drawn track through the same curve function. The
 * marker's step is independent of the rail and keeps its click state between frames.
 */
#include "world/camera_rail.h"

#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

using platform::Vec3;

Vec3 KavrelWaypoint::point_at(float t) const {
  const Vec3 p0 = position, p1 = position + tanOne, p2 = endPosition + tanTwo, p3 = endPosition;
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void KavrelDolly::describe(platform::Fields& f) {
  f.integer("mode", mode);
  f.boolean("lockOnTrack", lockOnTrack);
  f.number("delayStart", delayStart);
  f.boolean("renderDollyTrack", renderDollyTrack);
  f.integer("accuracy", accuracy);
}

Vec3 KavrelDolly::rail_point(Vec3 p) const {
  const size_t n = allWaypoints.size();
  if (n == 0) return p;
  if (mode == TrackTime) {
    const float tau = onTrackTime - delayStart;
    if (tau <= 0) return allWaypoints.front().position;
    float before = 0;
    for (const KavrelWaypoint& w : allWaypoints) {
      // Here before never exceeds tau, so passing this test means the segment's duration is above
      // zero and the division is defined. With durations 2 and 3 and tau 3, the first segment is
      // skipped and the second gives t = (3 - 2) / 3, about 0.33.
      if (before + w.timeToNextWaypoint > tau) {
        const float t = (tau - before + 0.000000001f) / w.timeToNextWaypoint;
        return w.point_at(t);
      }
      before += w.timeToNextWaypoint;
    }
    return allWaypoints.back().position;
  }
  const Vec3* matched = nullptr;
  Vec3 point{};
  for (size_t i = 0; i + 1 < n; ++i) {
    const KavrelWaypoint& w = allWaypoints[i];
    if (w.position.x < p.x && p.x < allWaypoints[i + 1].position.x) {
      const float span = w.endPosition.x - w.position.x;
      // The share of the segment's x span already covered: from x 10 to 20 with p.x 14, t = 1 - 6
      // / 10 = 0.4. A vertical segment has no span and uses its start.
      const float t = span != 0 ? 1 - (w.endPosition.x - p.x) / span : 0;
      point = w.point_at(t);
      matched = &point;
    }
  }
  if (lockOnTrack) {
    if (p.x < allWaypoints.front().position.x) return allWaypoints.front().position;
    if (p.x > allWaypoints.back().position.x) return allWaypoints.back().position;
  }
  // Without a matching segment, as when p.x equals a waypoint's x exactly, the followed position
  // passes through unchanged.
  return matched ? *matched : p;
}

void KavrelDolly::update() {
  // Advances before the early return, so time mode keeps running while the track is not drawn.
  onTrackTime += scene().time().delta_time;
  track_.clear();
  if (!renderDollyTrack || accuracy < 1) return;
  for (const KavrelWaypoint& w : allWaypoints)
    for (int j = 1; j <= accuracy; ++j) track_.push_back(w.point_at(static_cast<float>(j) / accuracy));
}

void KavrelZoomTarget::describe(platform::Fields& f) {
  f.number("doubleClickMaxDelay", doubleClickMaxDelay);
  f.integer("doubleClickTrigger", doubleClickTrigger);
}

void KavrelZoomTarget::update() {
  const float dt = scene().time().delta_time;
  lastClickTime += dt;
  if (doubleClickValid && lastClickTime > doubleClickMaxDelay) doubleClickValid = false;
  if (!events_) events_ = platform::EventSystem::find(scene());
  platform::EventSystem* es = events_.get();
  if (!es) return;
  const platform::Input& input = es->input();
  const platform::PointerButton button = doubleClickTrigger == 1   ? platform::PointerButton::Right
                                         : doubleClickTrigger == 3 ? platform::PointerButton::Middle
                                                                   : platform::PointerButton::Left;
  if (input.button_down(button)) {
    // The second press counts only after a release has set doubleClickValid, and within the delay
    // since the previous press.
    if (doubleClickValid && lastClickTime <= doubleClickMaxDelay) {
      if (platform::Camera* main = platform::Camera::main(scene())) {
        const platform::Vec2 s = input.pointer_position();
        const Vec3 w = main->screen_to_world({s.x, s.y, 0});
        game_object().set_position({w.x, w.y, w.z + 9});
      }
      zoomToMe = true;
      zoomComplete = false;
      invoke(0.5f, [this] {
        zoomComplete = true;
        zoomToMe = false;
      });
    }
    lastClickTime = 0;
  }
  if (input.button_up(button)) doubleClickValid = true;
  lastMouseState = input.button_held(button);
}
