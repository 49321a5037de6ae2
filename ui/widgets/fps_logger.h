#pragma once
// FpsDebuger: writes "FPS: <n>" to the console once per second of game time, n being the frames of
// that stretch over the real time they took. With the game paused (time scale 0) it writes nothing.

#include <cstdint>

#include "platform/scene/component.h"

class FpsDebuger final : public platform::ComponentOf<FpsDebuger> {
 public:
  float timer = 0;      // game time since the last line
  int32_t frameCount = 0;
  float deltaTime = 0;  // real time since the last line

 protected:
  void update() override;
};
