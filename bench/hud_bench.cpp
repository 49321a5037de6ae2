// The shipped client after a scripted sign-in, resting in the HUD, headless at 1600x900: the
// median frame (step and draw through the software renderer) over 300 frames, the allocations a
// frame and the resident memory afterwards, as one line:
//   hud: frame_ms_median=X allocs_per_frame=Y rss_mb=Z

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/support/allocation_counter.h"
#include "tests/support/signed_in_client.h"

namespace {

double resident_mb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace

int main() {
  platform::testing::count_sdl_allocations();
  test_support::SignedInClient c;
  if (!c.ok()) {
    std::fprintf(stderr, "hud: %s\n", c.error.c_str());
    return 1;
  }
  platform::SdlSceneRunner& runner = c.client->runner();
  for (int i = 0; i < 60; ++i) runner.step();
  constexpr int kFrames = 300;
  std::vector<double> ms;
  ms.reserve(kFrames);
  const long before = platform::testing::allocation_count();
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    runner.step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const long allocations = platform::testing::allocation_count() - before;
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  std::printf("hud: frame_ms_median=%.2f allocs_per_frame=%g rss_mb=%.0f\n", ms[ms.size() / 2],
              static_cast<double>(allocations) / kFrames, resident_mb());
  return 0;
}
