#pragma once
// Optional helpers of the drag camera: the rail KavrelDolly, which gives the camera's x and y for
// the followed object's position (or for the time spent on the track), and the double-click
// marker KavrelZoomTarget.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class EventSystem;
class Fields;
}  // namespace platform

// One segment of the rail: the cubic Bezier curve through position, position + tanOne,
// endPosition + tanTwo and endPosition.
struct KavrelWaypoint {
  platform::Vec3 position{};
  platform::Vec3 tanOne{};
  platform::Vec3 tanTwo{};
  platform::Vec3 endPosition{};
  float timeToNextWaypoint = 1;

  platform::Vec3 point_at(float t) const;
};

class KavrelDolly final : public platform::ComponentOf<KavrelDolly> {
 public:
  enum Mode : int { TrackObject = 0, TrackTime = 1 };

  int mode = TrackObject;
  bool lockOnTrack = false;
  std::vector<KavrelWaypoint> allWaypoints;
  float delayStart = 0;
  float onTrackTime = 0;  // grows with the frame time
  bool renderDollyTrack = false;
  int accuracy = 20;  // points per segment of the drawn track

  // The rail's point for a followed position p (TrackObject) or for onTrackTime (TrackTime).
  platform::Vec3 rail_point(platform::Vec3 p) const;

  // The drawn track: for each segment the points at j / accuracy, j = 1..accuracy; empty while
  // renderDollyTrack is off. Recomputed each frame.
  const std::vector<platform::Vec3>& track_points() const { return track_; }
  // How the track is drawn (sorting layer "Top", red, 0.05 wide).
  static constexpr const char* kTrackLayer = "Top";
  static constexpr float kTrackWidth = 0.05f;

  // Fields: "mode", "lockOnTrack", "delayStart", "renderDollyTrack", "accuracy". The waypoints
  // are set from code.
  void describe(platform::Fields& f) override;

 protected:
  void update() override;

 private:
  std::vector<platform::Vec3> track_;
};

class KavrelZoomTarget final : public platform::ComponentOf<KavrelZoomTarget> {
 public:
  float doubleClickMaxDelay = 0.3f;
  int doubleClickTrigger = 0;  // 0 left, 1 right, 3 middle
  float lastClickTime = 0;
  bool doubleClickValid = false;
  bool lastMouseState = false;
  bool zoomToMe = false;
  bool zoomComplete = true;

  void describe(platform::Fields& f) override;

 protected:
  void update() override;

 private:
  platform::Handle<platform::EventSystem> events_;
};
