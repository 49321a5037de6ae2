// Timed routines and delayed calls under a fixed time step.

#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "platform/loop/scene_fixture.h"

namespace platform {
namespace {

// Records the frame on which each step of its routines ran.
struct Runner : ComponentOf<Runner> {
  std::vector<std::string> log;
  const Time* time = nullptr;

  void mark(const std::string& what) { log.push_back(what + "@" + std::to_string(time->frame_count)); }

  // `name` is taken by value because the coroutine reads it again after the wait. A reference
  // would point at the temporary string built from the caller's literal, which is gone by then.
  Routine wait_then_mark(float seconds, std::string name) {
    mark(name + ".begin");
    co_await wait_seconds(seconds);
    mark(name + ".end");
  }
  Routine realtime_wait(float seconds) {
    co_await wait_seconds_realtime(seconds);
    mark("real");
  }
  Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await next_frame();
      mark("frame");
    }
  }
  Routine inner() {
    mark("inner.begin");
    co_await wait_seconds(0.2f);
    mark("inner.end");
  }
  Routine outer() {
    mark("outer.begin");
    co_await inner();
    mark("outer.mid");
    co_await inner();
    mark("outer.end");
  }
  Routine forever() {
    for (;;) {
      co_await next_frame();
      mark("tick");
    }
  }
  // `out` outlives the component, which is freed at the end of the frame.
  Routine destroy_self(std::vector<std::string>& out) {
    co_await next_frame();
    out.push_back("destroying");
    scene().destroy(game_object());
    out.push_back(game_object().name());  // still readable in this resumption
    co_await next_frame();
    out.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Declared in the order they depend on: members are initialised from top to bottom, so the scene
  // must come before the object and the object before its component.
  SceneFixture f;
  GameObject& obj = f.scene.create_object("Obj");
  Runner& r = obj.add_component<Runner>();
  void SetUp() override {
    r.time = &f.loop.time();
    f.step();  // frame 1: started
  }
};

// A wait ends on the first frame whose summed time steps reach it. With dt 0.3 and wait 1.0, three
// steps give 0.9 and the fourth 1.2, so a routine begun in frame 1 ends in frame 5. A zero wait
// still ends one frame later, in frame 2.
TEST_F(RoutineTest, WaitResumesOnTheFrameTheTimeIsReached) {
  struct Case {
    float dt, wait;
    uint64_t end_frame;  // started during frame 1
  };
  const Case cases[] = {
      {0.1f, 2.0f, 21}, {0.1f, 0.0f, 2}, {0.1f, 0.05f, 2}, {0.1f, 0.1f, 2},
      {0.7f, 7.0f, 11}, {0.25f, 1.0f, 5}, {0.3f, 1.0f, 5},
  };
  for (const Case& c : cases) {
    SceneFixture g;
    Runner& run = g.scene.create_object("R").add_component<Runner>();
    run.time = &g.loop.time();
    g.step(1, c.dt);
    run.start_routine(run.wait_then_mark(c.wait, "w"));
    g.step(30, c.dt);
    EXPECT_EQ(run.log, (std::vector<std::string>{"w.begin@1", "w.end@" + std::to_string(c.end_frame)}))
        << "dt " << c.dt << " wait " << c.wait;
  }
}

// At scale 0.5 a step of 0.1 adds 0.05 to scaled time, so the one-second wait takes 20 steps and
// ends in frame 21. The real-time wait counts the full 0.1 and ends after 10 steps, in frame 11.
TEST_F(RoutineTest, TimeScaleSlowsScaledWaitsOnly) {
  f.loop.set_time_scale(0.5f);
  r.start_routine(r.wait_then_mark(1.0f, "scaled"));
  r.start_routine(r.realtime_wait(1.0f));
  f.step(25);
  EXPECT_EQ(r.log, (std::vector<std::string>{"scaled.begin@1", "real@11", "scaled.end@21"}));
  EXPECT_FLOAT_EQ(f.time().delta_time, 0.05f);
  EXPECT_FLOAT_EQ(f.time().unscaled_delta_time, 0.1f);

  r.log.clear();
  f.loop.set_time_scale(0);  // paused: scaled waits never end, frames still pass
  r.start_routine(r.wait_then_mark(0.1f, "paused"));
  r.start_routine(r.frames(1));
  f.step(5);
  EXPECT_EQ(r.log, (std::vector<std::string>{"paused.begin@26", "frame@27"}));
}

TEST_F(RoutineTest, SeveralRoutinesRunAndStopIndependently) {
  RoutineId a = r.start_routine(r.forever());
  RoutineId b = r.start_routine(r.wait_then_mark(0.3f, "b"));
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // Two steps lead to frame 3, so a is stopped after tick@3. b is unaffected and ends in frame 4,
  // three steps of 0.1 after its start.
  f.step(2);
  r.stop_routine(a);
  EXPECT_FALSE(f.scene.routines().running(a));
  f.step(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"b.begin@1", "tick@2", "tick@3", "b.end@4"}));
  EXPECT_EQ(f.scene.routines().routine_count(), 0u);

  r.log.clear();
  r.start_routine(r.forever());
  r.start_routine(r.forever());
  f.step();
  r.stop_all_routines();
  f.step(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"tick@7", "tick@7"}));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirCaller) {
  r.start_routine(r.outer());
  f.step(6);
  EXPECT_EQ(r.log, (std::vector<std::string>{"outer.begin@1", "inner.begin@1", "inner.end@3", "outer.mid@3",
                                             "inner.begin@3", "inner.end@5", "outer.end@5"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerAndNeverResume) {
  struct Case {
    const char* what;
    void (*act)(SceneFixture&, GameObject&, Runner&);
  };
  const Case cases[] = {
      {"deactivate object", [](SceneFixture&, GameObject& o, Runner&) { o.set_active(false); }},
      {"deactivate parent", [](SceneFixture& f, GameObject& o, Runner&) {
         GameObject& p = f.scene.create_object("P");
         o.set_parent(&p);
         p.set_active(false);
       }},
      {"destroy object", [](SceneFixture& f, GameObject& o, Runner&) { f.scene.destroy(o); }},
      {"destroy component", [](SceneFixture& f, GameObject&, Runner& r) { f.scene.destroy(r); }},
  };
  for (const Case& c : cases) {
    SceneFixture g;
    GameObject& o = g.scene.create_object("O");
    Runner& run = o.add_component<Runner>();
    run.time = &g.loop.time();
    g.step();
    run.start_routine(run.forever());
    run.start_routine(run.outer());
    g.step();
    const size_t seen = run.log.size();
    c.act(g, o, run);
    EXPECT_EQ(g.scene.routines().routine_count(), 0u) << c.what;
    // The log lives inside the component, so it is read after further steps just in the rows that
    // destroyed nothing. Object and parent are both switched on again, which would let a routine
    // that had survived the deactivation add to the log.
    if (!o.destroyed() && !run.destroyed()) {
      o.set_active(true);
      if (o.parent()) o.parent()->set_active(true);
      g.step(5);
      EXPECT_EQ(run.log.size(), seen) << c.what;
    }
  }
}

// Unlike deactivating the object, disabling the component leaves the routine running, so it logs
// in frames 2 and 3.
TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  r.start_routine(r.frames(2));
  r.set_enabled(false);
  f.step(2);
  EXPECT_EQ(r.log, (std::vector<std::string>{"frame@2", "frame@3"}));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  ConsoleCapture capture;
  obj.set_active(false);
  EXPECT_EQ(r.start_routine(r.frames(1)), 0u);
  EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
  obj.set_active(true);
  f.step(2);
  EXPECT_TRUE(r.log.empty());
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  Handle<GameObject> h = &obj;
  std::vector<std::string> out;
  r.start_routine(r.destroy_self(out));
  f.step(3);
  EXPECT_FALSE(h);
  EXPECT_EQ(out, (std::vector<std::string>{"destroying", "Obj"}));
  EXPECT_EQ(f.scene.routines().routine_count(), 0u);
}

TEST_F(RoutineTest, RoutineThatEndsAtOnceLeavesNothingScheduled) {
  struct Quick : ComponentOf<Quick> {
    int runs = 0;
    Routine once() {
      ++runs;
      co_return;
    }
  };
  auto& q = obj.add_component<Quick>();
  q.start_routine(q.once());
  EXPECT_EQ(q.runs, 1);  // ran at once, up to its end
  EXPECT_EQ(f.scene.routines().routine_count(), 0u);
}

struct Caller : ComponentOf<Caller> {};

class InvokeTest : public ::testing::Test {
 protected:
  SceneFixture f;
  GameObject& obj = f.scene.create_object("Obj");
  Caller& c = obj.add_component<Caller>();
  std::vector<uint64_t> frames;  // outside the component, which may be destroyed
  // Captures the fixture, not the component, so a call that wrongly ran after the owner's
  // destruction would be recorded instead of touching freed memory.
  std::function<void()> note = [this] { frames.push_back(f.time().frame_count); };
  void SetUp() override { f.step(); }
};

TEST_F(InvokeTest, DelayedCallRunsOnceAtItsTime) {
  InvokeId id = c.invoke(0.5f, note);
  c.invoke(0, note);  // the next frame, not this one
  EXPECT_TRUE(c.is_invoking(id));
  f.step(10);
  EXPECT_EQ(frames, (std::vector<uint64_t>{2, 6}));
  EXPECT_FALSE(c.is_invoking(id));
}

// The first call comes after 0.2, in frame 3, and the next ones 0.3 apart, in frames 6 and 9. The
// cancel happens in frame 11, ahead of the call due in frame 12.
TEST_F(InvokeTest, RepeatingCallRunsUntilCancelled) {
  InvokeId id = c.invoke_repeating(0.2f, 0.3f, note);
  f.step(10);
  c.cancel_invoke(id);
  f.step(10);
  EXPECT_EQ(frames, (std::vector<uint64_t>{3, 6, 9}));
}

// The remaining call fires in frame 4 although its owner is inactive, which is where delayed calls
// differ from routines. The two calls set afterwards are dropped by the destroy before they come
// due.
TEST_F(InvokeTest, CancelAndOwnerDestroyStopCallsButDeactivationDoesNot) {
  InvokeId a = c.invoke(0.1f, note);
  c.invoke(0.3f, note);
  c.cancel_invoke(a);
  obj.set_active(false);
  f.step(4);
  EXPECT_EQ(frames, (std::vector<uint64_t>{4}));
  c.invoke(0.1f, note);
  c.invoke_repeating(0.1f, 0.1f, note);
  f.scene.destroy(obj);
  f.step(3);
  EXPECT_EQ(frames, (std::vector<uint64_t>{4}));
}

TEST_F(InvokeTest, CallMayCancelItselfAndDestroyItsOwner) {
  Handle<GameObject> h = &obj;
  // Declared ahead of the call so that the lambda can capture it by reference. The id is assigned
  // when invoke_repeating returns, and the lambda first runs a frame later, when the variable
  // holds it.
  InvokeId self = 0;
  self = c.invoke_repeating(0.1f, 0.1f, [&] {
    note();
    c.cancel_invoke(self);
    // Set in frame 2, so the destroy runs in frame 3, one step before the last call would be due
    // in frame 4.
    c.invoke(0.1f, [&] { f.scene.destroy(obj); });
    c.invoke(0.2f, note);  // cancelled by the destroy
  });
  f.step(5);
  EXPECT_EQ(frames, (std::vector<uint64_t>{2}));
  EXPECT_FALSE(h);
}

}  // namespace
}  // namespace platform
