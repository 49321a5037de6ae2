#pragma once
// Frame time, owned by the frame loop and read through Scene::time().

#include <cstdint>

namespace platform {

struct Time {
  float delta_time = 0;           // this frame's step, scaled
  float unscaled_delta_time = 0;  // this frame's step
  double time = 0;                // sum of scaled steps since the loop began
  double unscaled_time = 0;       // sum of steps since the loop began
  float time_scale = 1;           // factor for scaled time; 0 pauses it
  uint64_t frame_count = 0;       // frames stepped so far, this one included
};

}  // namespace platform
