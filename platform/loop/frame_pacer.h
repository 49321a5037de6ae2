#pragma once
// Holds a frame rate by measuring rather than by trusting what a display backend claims: after
// each frame, the time left until the frame's deadline is slept. A backend whose presenting waits
// for the display leaves nothing to sleep; one that claims to wait but returns at once (a virtual
// display, a compositor that drops the wait) is held at the rate all the same.
//
// Deadlines follow each other one interval apart, so a late frame is made up by the next ones
// within one interval; a loop that fell further behind starts again from now instead of rushing.
//
//   FramePacer pacer(60);
//   for (;;) { step_and_present(); pacer.wait(); }

#include <chrono>

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double frames_per_second = 60);

  // What to sleep after a frame that ended at `now` (zero when it is late).
  Clock::duration delay(Clock::time_point now);
  // Sleeps that long.
  void wait();

  Clock::duration interval() const { return interval_; }

 private:
  Clock::duration interval_;
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace platform
