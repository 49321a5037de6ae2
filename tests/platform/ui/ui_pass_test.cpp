// The canvas pass does only what changed: nothing in a steady frame, the marked subtree after a
// change, and every change the screen must show still reaches the rects. Canvases keep their
// drawing order as they come, go and move.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/ui/layout.h"
#include "platform/ui/ui_harness.h"
#include "platform/ui/ui_rect.h"
#include "ui_test_support.h"

namespace platform {
namespace {

// Canvas
//   Panel (400 x 300)
//     Title (label)
//   List (vertical layout of three rows, each a label)
bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// The members initialise one another in declaration order: the harness gives the canvas, the
// canvas the panel and list, and those the title and layout. Reordering them would use a reference
// before it is bound.
struct PassFixture {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  GameObject& panel = ui.object(canvas, "Panel", {-300, 0}, {400, 300});
  Label& title = ui.label(panel, "Title", {0, 100}, {300, 40}, "Denizler");
  GameObject& list = ui.object(canvas, "List", {300, 0}, {300, 400});
  VerticalLayout& layout = list.add_component<VerticalLayout>();
  Label* rows[3];
  PassFixture() {
    // Lets the layout set each row's height, which the case with the longer text depends on.
    layout.control_child_height = true;
    layout.spacing = 4;
    for (int i = 0; i < 3; ++i) rows[i] = &ui.label(list, "Row" + std::to_string(i), {0, 0}, {300, 30}, "satir");
    // The new objects settle here, so the counters a test reads first belong to a steady state.
    ui.step(2);
  }
  const UiTree& tree() { return canvas.get_component<Canvas>()->tree(); }
  // An object without a screen rect fails the test by name, and the caller then gets a default
  // Rect.
  Rect rect(const GameObject& o) {
    Rect r;
    EXPECT_TRUE(screen_rect(o, r)) << o.name();
    return r;
  }
};

// The tree's counters only grow, so the test compares each one with its earlier reading. Equal
// counts after ten frames mean that no work was done, which a look at the rects alone could not
// show.
TEST(UiPassTest, SteadyFramesRecomputeNothingAndAChangeOnlyItsSubtree) {
  PassFixture f;
  const long rects = f.tree().rects_computed();
  const int layouts = f.tree().layout_count(), rebuilds = f.tree().rebuild_count();
  f.ui.step(10);
  EXPECT_EQ(f.tree().rects_computed(), rects);
  EXPECT_EQ(f.tree().layout_count(), layouts);
  EXPECT_EQ(f.tree().rebuild_count(), rebuilds);

  f.panel.rect().anchored_position.x = -320;  // outside the layout: the panel and its title
  f.ui.step();
  // Exactly two rects: Panel and the Title that hangs from it. The list and its three rows are in
  // another branch and must not be counted.
  EXPECT_EQ(f.tree().rects_computed() - rects, 2);
  EXPECT_EQ(f.tree().layout_count(), layouts);
  // Moving a rect adds, removes and reorders nothing, so the tree is not rebuilt.
  EXPECT_EQ(f.tree().rebuild_count(), rebuilds);
}

// The counterpart of the steady-frame test: skipping work must not lose a change, including one
// made by writing a public field that no setter sees.
TEST(UiPassTest, EveryKindOfChangeReachesTheRects) {
  struct Case {
    const char* what;
    std::function<void(PassFixture&)> change;
    std::function<bool(PassFixture&)> shown;
  };
  // The expected numbers follow from the fixture: Title's centre is the screen centre 450 plus
  // Panel's new 50 plus its own 100, and its width of 300 doubles under a scale of 2. Rows run
  // downwards, so the gap between two rows is the upper one's y minus the lower one's top(). The
  // alpha and shown-again cases run a frame in the middle of their change, so that the last write
  // alone has to be noticed.
  const Case cases[] = {
      {"a rect moves its children", [](PassFixture& f) { f.panel.rect().anchored_position.y = 50; },
       [](PassFixture& f) { return near(f.rect(f.title.game_object()).center().y, 450 + 50 + 100); }},
      {"a scale reaches the children", [](PassFixture& f) { f.panel.set_local_scale({2, 2, 1}); },
       [](PassFixture& f) { return near(f.rect(f.title.game_object()).w, 600); }},
      {"a longer text grows its row and moves the next",
       [](PassFixture& f) {
         // With wrapping on, the long text breaks at the row's width of 300 and needs more height.
         f.rows[0]->set_wrap(true);
         f.rows[0]->set_text("satir satir satir satir satir satir satir satir satir satir satir satir");
       },
       [](PassFixture& f) { return f.rect(f.rows[0]->game_object()).h > 30 && f.rect(f.rows[1]->game_object()).top() < f.rect(f.rows[0]->game_object()).y; }},
      {"a layout's spacing, a public field", [](PassFixture& f) { f.layout.spacing = 40; },
       [](PassFixture& f) { return near(f.rect(f.rows[0]->game_object()).y - f.rect(f.rows[1]->game_object()).top(), 40); }},
      {"a canvas group's alpha, a public field",
       [](PassFixture& f) { f.panel.add_component<CanvasGroup>(); f.ui.step(); f.panel.get_component<CanvasGroup>()->alpha = 0.25f; },
       [](PassFixture& f) { return ui_node(f.title.game_object())->alpha == 0.25f; }},
      {"an object shown again", [](PassFixture& f) { f.title.game_object().set_active(false); f.ui.step(); f.title.game_object().set_active(true); },
       [](PassFixture& f) { return ui_node(f.title.game_object()) != nullptr; }},
      {"a row destroyed leaves the layout", [](PassFixture& f) { f.ui.scene().destroy(f.rows[0]->game_object()); },
       [](PassFixture& f) { return near(f.rect(f.rows[1]->game_object()).top(), f.rect(f.list).top()); }},
      {"a new child appears", [](PassFixture& f) { f.ui.label(f.panel, "Added", {0, -100}, {100, 30}, "yeni"); },
       [](PassFixture& f) { return ui_node(*f.ui.find("Canvas/Panel/Added")) != nullptr; }},
      {"siblings reordered", [](PassFixture& f) { f.rows[2]->game_object().set_as_first_sibling(); },
       [](PassFixture& f) { return near(f.rect(f.rows[2]->game_object()).top(), f.rect(f.list).top()); }},
  };
  for (const Case& c : cases) {
    PassFixture f;
    c.change(f);
    // A single frame must be enough for the change to reach the rects.
    f.ui.step();
    EXPECT_TRUE(c.shown(f)) << c.what;
  }
}

// The list puts world-space canvases first, then goes by sort order, and by sibling order where
// sort orders are equal. Most checks follow the change with no step between, so the list has to be
// right immediately.
TEST(UiPassTest, CanvasesKeepTheirDrawingOrderAsTheyComeAndMove) {
  UiHarness ui;
  GameObject& a = ui.canvas("A");
  GameObject& b = ui.canvas("B");
  GameObject& top = ui.canvas("Top", 5);
  GameObject& world = ui.canvas("World");
  // World is created last, yet its render mode moves it to the front.
  world.get_component<Canvas>()->set_render_mode(Canvas::RenderMode::WorldSpace);
  auto order = [&] {
    std::string names;
    for (Canvas* c : ui.events().canvases()) names += c->game_object().name() + " ";
    return names;
  };
  EXPECT_EQ(order(), "World A B Top ");
  ui.canvas("C");  // inserted in place: before the canvas of a higher sort order
  EXPECT_EQ(order(), "World A B C Top ");
  // A and B share a sort order, so their places among their siblings decide; A moves behind B
  // while C and Top keep their positions.
  a.set_sibling_index(b.sibling_index());
  EXPECT_EQ(order(), "World B A C Top ");
  top.get_component<Canvas>()->set_sort_order(-1);
  // A sort order of -1 puts Top before B, A and C but still after World, so render mode counts
  // before sort order.
  EXPECT_EQ(order(), "World Top B A C ");
  ui.scene().destroy(b);
  ui.step();
  // Inserting after a removal shows that the destroyed canvas left no entry behind and that D
  // still finds its place at the end of the equal sort orders.
  ui.canvas("D");
  EXPECT_EQ(order(), "World Top A C D ");
}

}  // namespace
}  // namespace platform
