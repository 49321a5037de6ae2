/*
 * Eases the object's rotation towards a target angle, a share of the remaining turn per frame.
 */
#include "ui/widgets/turn_animation.h"

#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

void DondurmeAnimasyonu::update() {
  platform::GameObject& obj = game_object();
  const float a = obj.rotation();
  float d = targetRotation - a;
  if (std::fabs(d) <= 0.1f) return;
  // From 350 to 10, d is -340, which becomes 20; from 10 to 350, 340 becomes -20.
  d -= 360 * std::floor(d / 360);  // 0..360
  if (d > 180) d -= 360;           // the shorter way
  float t = rotationSpeed * scene().time().delta_time;
  // The cap at 1 keeps a long frame from overshooting the target.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  obj.set_rotation(a + d * t);
}

void DondurmeAnimasyonu::describe(platform::Fields& f) {
  f.number("targetRotation", targetRotation);
  f.number("rotationSpeed", rotationSpeed);
}
