#pragma once
// DondurmeAnimasyonu: turns the object towards targetRotation the shorter way, slowing as it nears
// it: each frame it covers the share rotationSpeed x frame time (at most all) of what is left.
// The scene's objects turn about one axis, the one their rotation holds.

#include "platform/scene/component.h"

class DondurmeAnimasyonu final : public platform::ComponentOf<DondurmeAnimasyonu> {
 public:
  float targetRotation = 0;  // degrees
  float rotationSpeed = 5;

  // Fields: "targetRotation", "rotationSpeed".
  void describe(platform::Fields& f) override;

 protected:
  void update() override;
};
