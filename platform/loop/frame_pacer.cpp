#include "platform/loop/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace platform {

FramePacer::FramePacer(double frames_per_second)
    : interval_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(frames_per_second, 1.0)))) {}

FramePacer::Clock::duration FramePacer::delay(Clock::time_point now) {
  if (!started_) {  // the first frame's start is not known: the count begins at its end
    started_ = true;
    next_ = now;
    return Clock::duration::zero();
  }
  next_ += interval_;
  if (now < next_) return next_ - now;
  if (now - next_ > interval_) next_ = now;  // more than a frame behind: no rush to catch up
  return Clock::duration::zero();
}

void FramePacer::wait() {
  const Clock::duration d = delay(Clock::now());
  if (d > Clock::duration::zero()) std::this_thread::sleep_for(d);
}

}  // namespace platform
