// A steady frame allocates nothing: updates, late updates, waiting routines and repeating calls.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/loop/scene_fixture.h"

// The sanitisers bring their own operator new; counting is left to the plain builds there.
#if defined(__SANITIZE_ADDRESS__)
#define NAVAL_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NAVAL_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef NAVAL_COUNT_ALLOCATIONS
#define NAVAL_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> g_allocations{0};
}

#if NAVAL_COUNT_ALLOCATIONS
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace platform {
namespace {

struct Mover : ComponentOf<Mover> {
  float x = 0;
  int ticks = 0;
  void update() override { x += scene().time().delta_time; }
  void late_update() override { game_object().set_local_position({x, 0, 0}); }
  Routine pulse() {
    for (;;) {
      co_await wait_seconds(0.3f);
      ++ticks;
      co_await next_frame();
    }
  }
};

TEST(FrameAllocationTest, SteadyFramesAllocateNothing) {
  if (!NAVAL_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocation counting is off under the address sanitiser";
  SceneFixture f;
  int repeats = 0;
  for (int i = 0; i < 200; ++i) {
    GameObject& o = f.scene.create_object("Ship" + std::to_string(i));
    auto& m = o.add_component<Mover>();
    m.start_routine(m.pulse());
    if (i % 10 == 0) m.invoke_repeating(0.1f, 0.2f, [&repeats] { ++repeats; });
  }
  f.loop.add_stage(Stage::Render, [] {});
  f.step(5);  // starts done, lists settled
  const long before = g_allocations.load();
  f.step(50);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_GT(repeats, 0);
  EXPECT_GT(f.scene.find("Ship0")->get_component<Mover>()->ticks, 5);
}

}  // namespace
}  // namespace platform
