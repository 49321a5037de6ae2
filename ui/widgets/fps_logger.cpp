/*
 * Counts frames and real time, and logs their ratio once the game clock has gained a second.
 */
#include "ui/widgets/fps_logger.h"

#include <string>

#include "platform/device/console.h"
#include "platform/scene/scene.h"
#include "platform/text/number_format.h"

void FpsDebuger::update() {
  const platform::Time& time = scene().time();
  ++frameCount;
  deltaTime += time.unscaled_delta_time;
  timer += time.delta_time;
  if (timer < 1) return;
  // 61 frames in 1.02 real seconds give 59.8, logged as 60.
  const double fps = deltaTime > 0 ? platform::round_half_even(frameCount / static_cast<double>(deltaTime)) : 0;
  platform::console::info("FPS: " + std::to_string(static_cast<int64_t>(fps)));
  timer = 0;
  frameCount = 0;
  deltaTime = 0;
}
