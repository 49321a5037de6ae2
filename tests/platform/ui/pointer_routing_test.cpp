// Pointer routing: what a raycast hits and in which order, which object each event reaches, and
// which presses the world gets to see.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_harness.h"
#include "platform/ui/ui_rect.h"
#include "ui_test_support.h"

namespace platform {
namespace {

using testing::EventLog;
using testing::Recorder;

// Two canvases over the screen centre (800, 450):
//   Canvas (sort 0): Back (full screen), Left (-50, 0, 200 wide), Right (+50, 0) with child Badge.
//   Popup canvas (sort 1): Dialog at the centre, 120 x 120.
// The point (840, 450) is on all of them.
struct Stack {
  UiHarness ui;
  GameObject* canvas;
  GameObject* popup;
  // On screen Left covers x 650 to 850, Right 750 to 950, Badge 830 to 870 and Dialog 740 to 860,
  // so x 840 lies inside all four while x 660 is only on Left and Back. The tests' expected hit
  // lists depend on these numbers.
  Stack() {
    canvas = &ui.canvas("Canvas", 0);
    ui.image(*canvas, "Back", {0, 0}, {1600, 900}).game_object().set_tag("UI");
    ui.image(*canvas, "Left", {-50, 0}, {200, 200});
    Image& right = ui.image(*canvas, "Right", {50, 0}, {200, 200});
    ui.image(right.game_object(), "Badge", {0, 0}, {40, 40});
    popup = &ui.canvas("Popup", 1);
    ui.image(*popup, "Dialog", {0, 0}, {120, 120});
    // A frame has to run after building, so that the canvases have rects before a test asks for
    // hits.
    ui.step();
  }
};

// Each case applies one change to a fresh Stack and compares the complete hit list, so both a
// missing object and a wrong order fail. The order is the reverse of drawing: higher canvas first,
// then children before their parent, then later siblings before earlier ones.
TEST(PointerRouting, RaycastReturnsEveryHitTopMostFirst) {
  struct Case {
    const char* name;
    // A plain function pointer, so a case's lambda cannot capture; whatever it changes must be
    // reached through the Stack argument.
    void (*change)(Stack&);
    Vec2 at;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {"later canvas, child, later sibling", [](Stack&) {}, {840, 450}, {"Dialog", "Badge", "Right", "Left", "Back"}},
      {"outside the overlap", [](Stack&) {}, {660, 450}, {"Left", "Back"}},
      {"lower sort order comes under",
       [](Stack& s) { s.popup->get_component<Canvas>()->set_sort_order(-1); },
       {840, 450},
       {"Badge", "Right", "Left", "Back", "Dialog"}},
      {"raycast target off", [](Stack& s) { s.ui.component<Image>("Canvas/Right").set_raycast_target(false); },
       {840, 450}, {"Dialog", "Badge", "Left", "Back"}},
      {"inactive object and its children", [](Stack& s) { s.ui.at("Canvas/Right").set_active(false); },
       {840, 450}, {"Dialog", "Left", "Back"}},
      {"disabled graphic", [](Stack& s) { s.ui.component<Image>("Popup/Dialog").set_enabled(false); },
       {840, 450}, {"Badge", "Right", "Left", "Back"}},
      {"canvas group that does not block",
       [](Stack& s) { s.ui.at("Canvas/Right").add_component<CanvasGroup>().blocks_raycasts = false; },
       {840, 450},
       {"Dialog", "Left", "Back"}},
      {"canvas without raycasts", [](Stack& s) { s.popup->get_component<Canvas>()->set_raycast(false); },
       {840, 450}, {"Badge", "Right", "Left", "Back"}},
      {"masked child outside its mask",
       [](Stack& s) {
         // Right ends at x 950 and the moved Badge spans 920 to 960. The test point at x 955 is
         // therefore on Badge but outside the mask on its parent, and only Back is left to hit.
         s.ui.at("Canvas/Right").add_component<RectMask>();
         s.ui.at("Canvas/Right/Badge").rect().anchored_position = {90, 0};  // half outside Right
       },
       {955, 450},
       {"Back"}},
      {"nothing at all outside the screen", [](Stack&) {}, {-5, -5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for every case, because the changes are not undone and would otherwise add up.
    Stack s;
    c.change(s);
    // Carries the change into the canvases before the ray is cast.
    s.ui.step();
    EXPECT_EQ(s.ui.hits(c.at), c.hits);
  }
}

TEST(PointerRouting, TopMostElementGetsThePressAndItsParentsDoNot) {
  Stack s;
  EventLog log;
  // All four recorders write to one log, so the comparisons below check the order across objects
  // as well as the events of each one.
  for (const char* path : {"Canvas/Back", "Canvas/Right", "Canvas/Right/Badge", "Popup/Dialog"})
    s.ui.at(path).add_component<Recorder>().log = &log;
  s.ui.move_to({840, 450});
  // Back was already hovered during the step in Stack's constructor, before it had a Recorder.
  // That is why its exit is logged without an earlier enter.
  EXPECT_EQ(log, (EventLog{"Back:exit", "Dialog:enter"})) << "the pointer started at (0, 0), on Back";
  log.clear();
  s.ui.press({840, 450});
  s.ui.release({840, 450});
  // The comparison is exact: click follows up, and nothing beneath Dialog hears of the press.
  EXPECT_EQ(log, (EventLog{"Dialog:down", "Dialog:up", "Dialog:click"}));

  // Without a handler on the hit object the event bubbles to the nearest parent that has one.
  log.clear();
  // With Dialog gone, Badge is the top hit. Only its Recorder is disabled, not its Image, so the
  // ray still stops at Badge and the event must climb to Right to find an enabled handler.
  s.ui.at("Popup/Dialog").set_active(false);
  s.ui.at("Canvas/Right/Badge").get_component<Recorder>()->set_enabled(false);
  s.ui.click(Vec2{840, 450});
  // Searched for rather than compared exactly, since the changed hover may add enter and exit
  // entries to the log too.
  EXPECT_TRUE(std::find(log.begin(), log.end(), "Right:click") != log.end());
  // Back is also under the pointer but is a sibling of Right, not a parent of Badge. Events climb
  // the hierarchy; they do not fall through to the next hit.
  EXPECT_TRUE(std::find(log.begin(), log.end(), "Back:click") == log.end());
}

// One pair of counters runs through four situations in turn, so each expected value includes the
// clicks counted before it.
TEST(PointerRouting, ClickNeedsDownAndUpOnTheSameObjectWithoutADrag) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  int a = 0, b = 0;
  ui.button(canvas, "A", {-200, 0}, {150, 80}).on_click.add_listener([&] { ++a; });
  ui.button(canvas, "B", {200, 0}, {150, 80}).on_click.add_listener([&] { ++b; });
  ui.step();

  ui.press("Canvas/A");
  ui.release("Canvas/B");
  EXPECT_EQ(a + b, 0) << "down on A, up on B";

  const Vec2 c = ui.center("Canvas/A");
  ui.press(c);
  // The offset (4, 3) is 5 units long and stays well inside A, which is 150 x 80.
  ui.move_to(c + Vec2{4, 3});  // below the drag threshold
  ui.release(c + Vec2{4, 3});
  EXPECT_EQ(a, 1) << "a small wobble is still a click";

  // The scroll view sits on the canvas, an ancestor of A, so a drag that begins on the button can
  // climb to it. It is added only now so that the earlier presses run without a drag handler above
  // them.
  ui.at("Canvas").add_component<ScrollView>().content = &ui.at("Canvas/A");  // something that drags
  ui.press(c);
  ui.move_to(c + Vec2{30, 0});
  // Down and up are both at c, and the 30 units in between are less than A's half width of 75. The
  // drag is thus the one thing that can cancel the click.
  ui.release(c + Vec2{0, 0});
  EXPECT_EQ(a, 1) << "a drag in between cancels the click";

  ui.component<Button>("Canvas/A").set_interactable(false);
  // Clicks by path instead of at c, so the press goes to wherever A is after the drag.
  ui.click("Canvas/A");
  EXPECT_EQ(a, 1) << "not interactable";
}

// Compares the raw button state in input() with the world_ queries on the event system. Who owns a
// press is settled where it goes down and holds until the release, wherever the pointer moves
// meanwhile.
TEST(PointerRouting, PressThatStartsOnTheUiNeverReachesTheWorld) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  ui.button(canvas, "Fire", {0, 0}, {200, 100});
  ui.step();
  EventSystem& es = ui.events();
  const Vec2 on_ui = ui.center("Canvas/Fire");
  // Fire covers x 700 to 900 and y 400 to 500, so this point is clear of the UI.
  const Vec2 sea{100, 100};

  ui.press(on_ui);
  // The down state lasts for the frame of the press, so it has to be checked before the next
  // pointer call runs another frame.
  EXPECT_TRUE(es.input().button_down());
  EXPECT_FALSE(es.world_button_down());
  EXPECT_TRUE(es.is_pointer_over_ui());
  ui.move_to(sea);  // dragged off the UI onto the sea, still held
  EXPECT_FALSE(es.is_pointer_over_ui());
  EXPECT_TRUE(es.input().button_held());
  EXPECT_FALSE(es.world_button_held());
  // Still true although is_pointer_over_ui() is false: the first asks who owns the held press, the
  // second what is under the pointer now.
  EXPECT_TRUE(es.ui_has_pointer());
  ui.release(sea);
  EXPECT_TRUE(es.input().button_up());
  EXPECT_FALSE(es.world_button_up());

  // The release above ended the UI's hold, so this press is judged afresh by its own position.
  ui.press(sea);
  EXPECT_TRUE(es.world_button_down());
  EXPECT_FALSE(es.ui_has_pointer());
  ui.move_to(on_ui);  // a press from the sea stays the world's even over the UI
  EXPECT_TRUE(es.world_button_held());
  ui.release(on_ui);
  EXPECT_TRUE(es.world_button_up());
}

// An inventory item that can be dragged onto slots: while dragged it stops taking rays, so the drop
// reaches the slot under the pointer.
class Item : public ComponentOf<Item>, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  // The handlers write through this pointer without a null check, so it must be set before a drag
  // starts and the log must outlive the drag.
  testing::EventLog* log = nullptr;
  void on_begin_drag(PointerEventData&) override {
    game_object().get_component<Image>()->set_raycast_target(false);
    log->push_back("begin_drag");
  }
  // Moves the item on every drag event, which keeps it under the pointer and would make it the top
  // hit if it still took rays.
  void on_drag(PointerEventData& e) override { set_screen_position(game_object(), e.position); }
  void on_end_drag(PointerEventData&) override {
    // Without this the item could not be picked up a second time.
    game_object().get_component<Image>()->set_raycast_target(true);
    log->push_back("end_drag");
  }
};

// Item logs bare words while a Recorder puts its object's name in front, so "begin_drag" counts
// only the item's own event and "SlotB:drop" only the slot's.
TEST(PointerRouting, DragAndDropBetweenTwoSlotsDeliversTheDraggedObject) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  EventLog log;
  Image& slot_a = ui.image(canvas, "SlotA", {-300, 0}, {120, 120});
  Image& slot_b = ui.image(canvas, "SlotB", {300, 0}, {120, 120});
  Recorder& a = slot_a.game_object().add_component<Recorder>();
  Recorder& b = slot_b.game_object().add_component<Recorder>();
  a.log = b.log = &log;
  Image& item = ui.image(slot_a.game_object(), "Item", {0, 0}, {100, 100});
  item.game_object().add_component<Item>().log = &log;
  ui.step();

  ui.drag("Canvas/SlotA/Item", "Canvas/SlotB", 6);

  // Compares addresses: the slot must receive the very object that was dragged.
  EXPECT_EQ(b.last_dropped.get(), &item.game_object());
  EXPECT_FALSE(a.last_dropped);
  EXPECT_EQ(std::count(log.begin(), log.end(), "begin_drag"), 1);
  // Stops the test on a short log, where size() - 2 would wrap around to a huge index.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "SlotB:drop") << "drop comes before the end of the drag";
  EXPECT_EQ(log.back(), "end_drag");
  // The path still runs through SlotA: the drop moves the item on screen but nothing here gives it
  // a new parent.
  EXPECT_NEAR(ui.center("Canvas/SlotA/Item").x, ui.center("Canvas/SlotB").x, 0.5f) << "the item followed the pointer";
  EXPECT_TRUE(item.raycast_target());
}

// An enter or exit goes to each object on the path from the hit up through its parents, child
// first, but only where that path changed.
TEST(PointerRouting, EnterAndExitFollowThePointerAcrossNestedObjects) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  EventLog log;
  Image& panel = ui.image(canvas, "Panel", {0, 0}, {400, 400});
  Image& inner = ui.image(panel.game_object(), "Inner", {0, 0}, {100, 100});
  panel.game_object().add_component<Recorder>().log = &log;
  inner.game_object().add_component<Recorder>().log = &log;
  ui.step();

  ui.move_to({840, 450});  // on Inner (inside Panel)
  EXPECT_EQ(log, (EventLog{"Inner:enter", "Panel:enter"}));
  log.clear();
  ui.move_to({700, 450});  // still on Panel
  // Panel stays on the path, so moving from its child onto Panel itself gives it neither an exit
  // nor a second enter.
  EXPECT_EQ(log, (EventLog{"Inner:exit"}));
  log.clear();
  ui.move_to({100, 100});  // off everything
  EXPECT_EQ(log, (EventLog{"Panel:exit"}));
  log.clear();
  ui.move_to({840, 450});
  ui.at("Canvas/Panel/Inner").set_active(false);
  // The pointer now rests on Panel, which was entered along with Inner, so this frame adds nothing
  // to the log.
  ui.step();
  EXPECT_EQ(log, (EventLog{"Inner:enter", "Panel:enter"})) << "a hidden object gets no exit from the pointer";
}

TEST(PointerRouting, WheelGoesToTheScrollHandlerAboveTheHit) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  EventLog log;
  Image& list = ui.image(canvas, "List", {0, 0}, {300, 300});
  list.game_object().add_component<Recorder>().log = &log;
  ui.image(list.game_object(), "Row", {0, 0}, {300, 40});
  ui.step();
  // Row covers y 430 to 470, so the ray hits Row, which has no scroll handler, and the event
  // climbs to List.
  ui.scroll({840, 450}, {0, 1});
  EXPECT_TRUE(std::find(log.begin(), log.end(), "List:scroll") != log.end());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// button_down() describes a single input frame. If the stage callback and the event system both
// began one in the same step, the press would already be past when the second one started.
TEST(EventSystemSetup, TheInputFrameBeginsOncePerFrameWhoeverBeginsIt) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  int clicks = 0;
  ui.button(canvas, "OK", {0, 0}, {100, 100}).on_click.add_listener([&] { ++clicks; });
  // A front end that begins the input frame itself at the input stage, after feeding it.
  Input& in = ui.input();
  ui.loop().add_stage(Stage::Input, [&] { in.begin_frame(); });
  // Feeds the input directly and not through the harness's press and release, so only the added
  // stage and the event system handle the input frame.
  in.set_pointer_position({800, 450});
  in.press(PointerButton::Left);
  ui.step();
  EXPECT_TRUE(in.button_down()) << "the event system did not begin a second, empty input frame";
  in.release(PointerButton::Left);
  ui.step();
  // The release in the next frame completes the click, so the event system worked from the same
  // input state as the front end.
  EXPECT_EQ(clicks, 1);
}

// One canvas is created before the event system and one after it, and both must end up in its
// list.
TEST(EventSystemSetup, CanvasesRegisterWhicheverComesFirstAndLeaveWhenHidden) {
  SceneFixture f;
  GameObject& canvas = f.scene.create_object("Canvas");
  canvas.add_component<Canvas>();
  GameObject& es_obj = f.scene.create_object("EventSystem");
  EventSystem& es = es_obj.add_component<EventSystem>();
  GameObject& late = f.scene.create_object("Late");
  late.add_component<Canvas>();
  f.step();
  EXPECT_EQ(es.canvases().size(), 2u);
  EXPECT_EQ(EventSystem::find(f.scene), &es);
  late.set_active(false);
  // There is no step between hiding and checking: the canvas leaves the list at once, and so does
  // the destroyed one below.
  EXPECT_EQ(es.canvases().size(), 1u);
  f.scene.destroy(canvas);
  EXPECT_TRUE(es.canvases().empty());
}

}  // namespace
}  // namespace platform
