#pragma once
// CenterLine: the silver case's centre line, a trigger collider in the middle of the case object.
// When a tile's collider (tag "Kasa") starts to overlap it, that tile becomes the case's
// OdulAlinacakNesne: the tile the result panel shows once the strip stands. The overlap comes
// from the collision layer's physics stage, at the tiles' transforms (see ScrollScript).

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
}  // namespace platform

class CenterLine final : public platform::ComponentOf<CenterLine> {
 public:
  platform::Handle<platform::GameObject> openCasePan;  // the case object, with its CaseScript

  // A tile entered the line: recorded on the case when it is tagged "Kasa".
  void tile_entered(platform::GameObject& tile);

  // Fields: "openCasePan".
  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
};
