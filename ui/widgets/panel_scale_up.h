#pragma once
// PanelAcilisAnimasyonu: each time its panel is shown, the panel grows from nothing to its full
// size over animationDuration seconds of game time.

#include "platform/loop/routine.h"
#include "platform/scene/component.h"

class PanelAcilisAnimasyonu final : public platform::ComponentOf<PanelAcilisAnimasyonu> {
 public:
  float animationDuration = 0.5f;  // seconds

  // The scale-up routine: scale 0, then elapsed / animationDuration each frame, then exactly 1.
  platform::Routine ScaleUp();

  // Fields: "animationDuration".
  void describe(platform::Fields& f) override;

 protected:
  void on_enable() override;
};
