#pragma once
// Steps a test's processes in real time until a condition holds.

#include <chrono>
#include <functional>
#include <thread>

namespace e2e {

// Calls step() until done() or the time-out (real time, with a short sleep between frames).
inline bool run_until(const std::function<void()>& step, const std::function<bool()>& done,
                      double timeout_seconds = 5.0) {
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<int>(timeout_seconds * 1000));
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace e2e
