// Component hooks: which run, in which order, and when.

#include <gtest/gtest.h>

#include "platform/loop/scene_fixture.h"
#include "tests/platform/scene/recorder.h"

namespace platform {
namespace {

using test::Log;
using test::Recorder;

class LifecycleTest : public ::testing::Test {
 protected:
  SceneFixture f;
  Log log;
  // Returns the entries so far and empties the log, so each expectation covers just the hooks
  // since the previous take.
  Log take() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, OneComponentRunsCreatedEnabledStartedUpdateLate) {
  GameObject& obj = f.scene.create_object("A");
  obj.add_component<Recorder>(&log, "a");
  // awake and enable run inside add_component, while start waits for the next frame.
  EXPECT_EQ(take(), (Log{"a.awake", "a.enable"}));
  f.step();
  EXPECT_EQ(take(), (Log{"a.start", "a.update", "a.late"}));
  f.step();
  EXPECT_EQ(take(), (Log{"a.update", "a.late"}));
}

TEST_F(LifecycleTest, LowerExecutionOrderStartsFirstEvenWhenCreatedLater) {
  // The game manager is created first; the menu manager must start before it.
  GameObject& managers = f.scene.create_object("Managers");
  managers.add_component<Recorder>(&log, "game", 0);
  managers.add_component<Recorder>(&log, "account", 0);
  f.scene.create_object("Menu").add_component<Recorder>(&log, "menu", -100);
  // Awake and enable follow creation order here because each object is live as soon as its
  // component is added. Execution order cannot sort what has already run.
  EXPECT_EQ(take(), (Log{"game.awake", "game.enable", "account.awake", "account.enable", "menu.awake",
                         "menu.enable"}));
  f.step();
  // Within a frame each phase finishes for the three components before the next begins. Order -100
  // goes first, and the two with order 0 keep the order in which they were added.
  EXPECT_EQ(take(), (Log{"menu.start", "game.start", "account.start", "menu.update", "game.update",
                         "account.update", "menu.late", "game.late", "account.late"}));
}

TEST_F(LifecycleTest, SubtreeActivationRunsHooksInExecutionThenHierarchyOrder) {
  // Building detached collects the subtree before any hook runs, so that attach can sort its
  // components.
  GameObject& root = f.scene.create_detached("Root");
  GameObject& child = f.scene.create_object("Child", &root);
  child.add_component<Recorder>(&log, "child", 0);
  root.add_component<Recorder>(&log, "late_root", 5);
  child.add_component<Recorder>(&log, "early_child", -5);
  EXPECT_TRUE(log.empty());  // detached: no hooks yet
  f.scene.attach(root);
  // Sorted by order -5, 0, 5, not by when they were added or by parent before child. Each
  // component gets awake and enable as a pair before the next one wakes.
  EXPECT_EQ(take(), (Log{"early_child.awake", "early_child.enable", "child.awake", "child.enable",
                         "late_root.awake", "late_root.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActive) {
  GameObject& panel = f.scene.create_object("Panel");
  panel.set_active(false);
  panel.add_component<Recorder>(&log, "p");
  f.step(2);
  EXPECT_TRUE(take().empty());
  panel.set_active(true);
  EXPECT_EQ(take(), (Log{"p.awake", "p.enable"}));
  f.step();
  EXPECT_EQ(take(), (Log{"p.start", "p.update", "p.late"}));
  panel.set_active(false);
  panel.set_active(true);
  f.step();
  // The switch off and on logs disable and enable straight away. The following frame adds update
  // and late but no start, because that already ran.
  EXPECT_EQ(take(), (Log{"p.disable", "p.enable", "p.update", "p.late"}));  // no second awake or start
}

TEST_F(LifecycleTest, DisabledComponentsGetNoFrameStepsAndStartWhenFirstEnabled) {
  GameObject& obj = f.scene.create_object("A");
  auto& r = obj.add_component<Recorder>(&log, "a");
  // Disabled after enable has run but before the first frame, so start is still owed and comes
  // only after the component is enabled again.
  r.set_enabled(false);
  f.step();
  EXPECT_EQ(take(), (Log{"a.awake", "a.enable", "a.disable"}));
  EXPECT_FALSE(r.is_active_and_enabled());
  r.set_enabled(true);
  f.step();
  EXPECT_EQ(take(), (Log{"a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyForTheWholeSubtree) {
  GameObject& parent = f.scene.create_object("P");
  GameObject& child = f.scene.create_object("C", &parent);
  parent.add_component<Recorder>(&log, "p");
  auto& c = child.add_component<Recorder>(&log, "c");
  c.set_enabled(false);
  f.step();
  // Drops the entries of the setup and the first frame, including c's own disable.
  take();
  f.scene.destroy(parent);
  EXPECT_EQ(take(), (Log{"p.disable", "p.destroy", "c.destroy"}));  // c was already disabled
  f.step();
  // The hooks ran inside destroy, so freeing the memory at the end of the frame logs nothing.
  EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, ComponentsThatNeverWokeGetNoDestroyHook) {
  GameObject& panel = f.scene.create_object("Panel");
  panel.set_active(false);
  panel.add_component<Recorder>(&log, "p");
  // Disable and destroy hooks are owed only to a component that was awake, and this one never was.
  f.scene.destroy(panel);
  f.step();
  EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, ObjectsMadeUnderADestroyedParentNeverRun) {
  GameObject& parent = f.scene.create_object("P");
  GameObject& row_template = f.scene.create_template("Row");
  row_template.add_component<Recorder>(&log, "copy");
  f.scene.destroy(parent);
  // Creating under a destroyed parent still returns a usable reference, but the new object is
  // already marked destroyed. The flags are read before the step below, which frees the objects
  // and leaves the references dangling.
  GameObject& late = f.scene.create_object("Late", &parent);
  late.add_component<Recorder>(&log, "late");
  GameObject& copy = f.scene.instantiate(row_template, &parent);
  EXPECT_TRUE(late.destroyed());
  EXPECT_TRUE(copy.destroyed());
  EXPECT_FALSE(copy.handle());
  f.step(2);  // freed with the parent
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(f.scene.active_component_count(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : ComponentOf<Spawner> {
    Log* log = nullptr;
    bool done = false;
    void update() override {
      // Without this flag each frame would spawn another object and the second step would log more
      // than one new component.
      if (done) return;
      done = true;
      // awake and enable run within this call, in the middle of the update phase. The new
      // component is not added to the phases of the frame already under way.
      game_object().scene().create_object("New").add_component<Recorder>(log, "new");
    }
  };
  auto& s = f.scene.create_object("S").add_component<Spawner>();
  s.log = &log;
  f.step();
  EXPECT_EQ(take(), (Log{"new.awake", "new.enable"}));  // neither update nor late this frame
  f.step();
  EXPECT_EQ(take(), (Log{"new.start", "new.update", "new.late"}));
}

TEST_F(LifecycleTest, DestroyingAComponentInUpdateStopsItsLaterSteps) {
  struct Killer : ComponentOf<Killer> {
    Component* victim = nullptr;
    // Runs before the victim's default order of 0, so the victim is gone before its own update in
    // the same frame.
    int execution_order() const override { return -1; }
    void update() override {
      if (victim) game_object().scene().destroy(*victim);
      // Cleared because the victim is freed after the frame, and a later update must not follow
      // the old pointer.
      victim = nullptr;
    }
  };
  GameObject& obj = f.scene.create_object("A");
  auto& killer = obj.add_component<Killer>();
  auto& victim = obj.add_component<Recorder>(&log, "v");
  f.step();
  take();
  killer.victim = &victim;
  Handle<Recorder> h = &victim;
  f.step();
  EXPECT_EQ(take(), (Log{"v.disable", "v.destroy"}));
  EXPECT_FALSE(h);
  EXPECT_EQ(obj.get_component<Recorder>(), nullptr);
  f.step();
  EXPECT_TRUE(take().empty());
  // Only the killer itself is left.
  EXPECT_EQ(f.scene.active_component_count(), 1u);
}

}  // namespace
}  // namespace platform
