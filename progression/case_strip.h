#pragma once
// ScrollScript: the silver case's strip ("maskPanel/ScrollPanel" of the case object), whose
// children are the reel's 60 tiles, left to right. Each frame it eases the strip leftwards until
// the winning tile stands at the landing point (the case object's x plus the drawn offset): with d
// the case object's x minus the winning tile's x plus the offset, the speed is d / 2 while d is
// below -7, and 0 once the tile is there. A step never passes the landing point, so a long frame
// lands on the winning tile too.
//
// The strip and its tiles are UI objects whose transforms are kept equal to their rects' anchored
// positions (move_case_x), so that the colliders of the tiles and of the centre line, which follow
// the transforms, meet where the tiles are drawn. The case object stands far from the sea (its
// transform in the scene), so none of them ever meets a collider of the sea.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
}  // namespace platform

class CaseScript;

class ScrollScript final : public platform::ComponentOf<ScrollScript> {
 public:
  static constexpr float kNewStripSpeed = -200;  // a new strip's speed: not standing
  static constexpr float kStopDistance = 7;

  float hiz = kNewStripSpeed;  // the strip's current speed; 0 while it stands

  // Fields: "hiz".
  void describe(platform::Fields& f) override;

 protected:
  void update() override;

 private:
  CaseScript* owner();
  platform::Handle<CaseScript> case_;
};

namespace progression {

// Puts a UI object of the case at x (and y) in its parent: its rect and its transform alike.
void place_case_object(platform::GameObject& obj, float x, float y);
// Moves it along x by dx, both alike.
void move_case_x(platform::GameObject& obj, float dx);

}  // namespace progression
