// The order of a frame's stages, time keeping and the wall clock.

#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/scene_fixture.h"

namespace platform {
namespace {

struct Stepper : ComponentOf<Stepper> {
  std::vector<std::string>* log = nullptr;
  void start() override { log->push_back("start"); }
  void update() override { log->push_back("update"); }
  void late_update() override { log->push_back("late"); }
  Routine tick() {
    for (;;) {
      co_await next_frame();
      log->push_back("routine");
    }
  }
};

TEST(FrameLoopTest, StagesRunInFrameOrderAndHooksInRegistrationOrder) {
  SceneFixture f;
  std::vector<std::string> log;
  const std::pair<Stage, const char*> stages[] = {
      {Stage::Render, "render"},         {Stage::NetworkSend, "send"}, {Stage::LateUpdate, "late-hook"},
      {Stage::Routines, "routine-hook"}, {Stage::Update, "update-hook"}, {Stage::Physics, "physics"},
      {Stage::NetworkReceive, "receive"}, {Stage::Input, "input"},     {Stage::Input, "input2"},
  };
  for (auto& [stage, name] : stages) f.loop.add_stage(stage, [&log, n = name] { log.push_back(n); });
  auto& s = f.scene.create_object("S").add_component<Stepper>();
  s.log = &log;
  s.start_routine(s.tick());
  f.step();
  EXPECT_EQ(log, (std::vector<std::string>{"input", "input2", "receive", "physics", "start", "update",
                                           "update-hook", "routine", "routine-hook", "late", "late-hook",
                                           "send", "render"}));
}

TEST(FrameLoopTest, RemovedHookStopsAndAHookMayRemoveItself) {
  SceneFixture f;
  int a = 0, b = 0;
  StageHookId ida = 0;
  ida = f.loop.add_stage(Stage::Input, [&] {
    ++a;
    f.loop.remove_stage(ida);
  });
  StageHookId idb = f.loop.add_stage(Stage::Render, [&] { ++b; });
  f.step(3);
  f.loop.remove_stage(idb);
  f.step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

// What a hook owns may remove a hook when the loop destroys it: a runner owned by a world that
// one hook keeps alive, removing its own hook (the demo world's scenario runner does so).
TEST(FrameLoopTest, WhatAHookOwnsMayRemoveAHookWhenTheLoopGoes) {
  struct Runner {
    FrameLoop* loop = nullptr;
    StageHookId hook = 0;
    ~Runner() { loop->remove_stage(hook); }
  };
  auto f = std::make_unique<SceneFixture>();
  auto runner = std::make_shared<Runner>();
  runner->loop = &f->loop;
  runner->hook = f->loop.add_stage(Stage::Update, [] {});
  f->loop.add_stage(Stage::Input, [owned = std::move(runner)] {});
  f->step();
  f.reset();  // under the sanitisers a use of the half-destroyed lists shows here
}

TEST(FrameLoopTest, TimeAccumulatesScaledAndUnscaled) {
  SceneFixture f;
  f.step(10, 0.1f);
  f.loop.set_time_scale(2);
  f.step(5, 0.1f);
  f.step(1, -1);  // a negative step counts as zero
  const Time& t = f.time();
  EXPECT_EQ(t.frame_count, 16u);
  EXPECT_NEAR(t.unscaled_time, 1.5, 1e-6);
  EXPECT_NEAR(t.time, 2.0, 1e-6);
  EXPECT_EQ(t.delta_time, 0);
  EXPECT_EQ(&f.scene.time(), &t);
}

TEST(FrameLoopTest, RealTimeStepIsBoundedAndRunStopsOnQuit) {
  SceneFixture f;
  EXPECT_EQ(f.loop.step_realtime(), 0);  // the first frame has no previous one
  EXPECT_LE(f.loop.step_realtime(), f.loop.max_delta_time);
  int frames = 0;
  f.loop.add_stage(Stage::Update, [&] {
    if (++frames == 3) f.loop.request_quit();
  });
  f.loop.run(1000);
  EXPECT_EQ(frames, 3);
}

TEST(WallClockTest, FixedClockGivesUtcAndLocalCivilTime) {
  SceneFixture f;
  f.clock.set_utc(CivilTime{2024, 2, 28, 22, 30, 15, 250});
  f.clock.set_local_offset(std::chrono::hours(3));
  const CivilTime utc = f.scene.clock().utc_civil();
  EXPECT_EQ(utc.year, 2024);
  EXPECT_EQ(utc.hour, 22);
  EXPECT_EQ(utc.millisecond, 250);
  EXPECT_EQ(utc.day_of_week, 3);  // a Wednesday
  const CivilTime local = f.scene.clock().local_civil();
  EXPECT_EQ(local.month, 2);
  EXPECT_EQ(local.day, 29);  // leap day
  EXPECT_EQ(local.hour, 1);
  EXPECT_EQ(local.minute, 30);
  f.step(10, 6.0f);  // the fixture moves the clock with the frames
  EXPECT_EQ(f.scene.clock().local_civil().minute, 31);
}

TEST(WallClockTest, CivilConversionRoundTrips) {
  const CivilTime cases[] = {{1970, 1, 1, 0, 0, 0, 0}, {1999, 12, 31, 23, 59, 59, 999}, {2100, 3, 1, 12, 0, 0, 1}};
  for (const CivilTime& c : cases) {
    CivilTime back = to_civil(from_civil(c));
    back.day_of_week = c.day_of_week;
    EXPECT_EQ(back, c) << c.year;
  }
  SystemClock system;
  const auto offset = system.local_offset();
  EXPECT_LE(std::chrono::abs(offset), std::chrono::hours(15));
}

}  // namespace
}  // namespace platform
