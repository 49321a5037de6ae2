// Rects from anchors, pivots and canvases; layout containers; forced rebuilds.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/camera.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_harness.h"
#include "platform/ui/ui_rect.h"
#include "ui_test_support.h"

namespace platform {
namespace {

// Expected rects are the lower-left corner, width and height in screen pixels, with y pointing up,
// on a 1600 x 900 screen. For the top-right corner, anchor (1600, 900) moved by -10 puts the pivot
// at (1590, 890), and taking off the size of 100 x 50 leaves (1490, 840).
TEST(RectLayout, ScreenRectsFromAnchorsPivotsScalesAndCanvasScale) {
  struct Case {
    const char* name;
    UiRect rect;
    std::function<void(UiHarness&, GameObject& canvas, GameObject& obj)> setup;
    Rect expected;
  };
  const auto none = [](UiHarness&, GameObject&, GameObject&) {};
  // Between spread anchors the size is added to the span, so -20 makes 1600 into 1580. A reference
  // resolution of 800 x 450 on this screen means a scale of 2: the offset of 10 becomes 20, the
  // centre lands at 820, and half of the 200 pixel width gives x 720.
  const Case cases[] = {
      {"centred", centered_rect({0, 0}, {100, 100}), none, {750, 400, 100, 100}},
      {"bottom-left corner", UiRect{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, none, {10, 20, 50, 60}},
      {"top-right corner", UiRect{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, none, {1490, 840, 100, 50}},
      {"stretched with an inset", UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, none, {10, 20, 1580, 860}},
      {"scale factor 2", centered_rect({0, 0}, {100, 100}),
       [](UiHarness&, GameObject& c, GameObject&) { c.get_component<Canvas>()->set_scale_factor(2); },
       {700, 350, 200, 200}},
      {"reference resolution 800 x 450", centered_rect({10, 0}, {100, 100}),
       [](UiHarness&, GameObject& c, GameObject&) { c.get_component<Canvas>()->set_reference_resolution({800, 450}); },
       {720, 350, 200, 200}},
      {"own scale about the pivot", centered_rect({0, 0}, {100, 100}),
       [](UiHarness&, GameObject&, GameObject& o) { o.set_local_scale({0.5f, 0.5f, 1}); }, {775, 425, 50, 50}},
      {"inside a parent's corner", UiRect{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}},
       [](UiHarness& ui, GameObject& c, GameObject& o) {
         GameObject& p = ui.object(c, "Parent");
         p.rect() = UiRect{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}};
         // Passing false leaves the object's rect values as they are, and they now count from the
         // parent's top right corner at (300, 300): 300 - 50 = 250.
         o.set_parent(&p, false);
       },
       {250, 250, 50, 50}},
      {"a parent's scale reaches its children", centered_rect({100, 0}, {100, 100}),
       [](UiHarness& ui, GameObject& c, GameObject& o) {
         // The scale of 2 applies to the child's offset as well as its size: the centre moves 200
         // pixels to x 1000, and the width of 200 starts at 900.
         GameObject& p = ui.object(c, "Parent", {0, 0}, {400, 400});
         p.set_local_scale({2, 2, 1});
         o.set_parent(&p, false);
       },
       {900, 350, 200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiHarness ui;
    GameObject& canvas = ui.canvas();
    GameObject& obj = ui.object(canvas, "Obj");
    obj.rect() = c.rect;
    // Runs after the rect is assigned and before the step, so a case can change the canvas or the
    // parent and still have it laid out.
    c.setup(ui, canvas, obj);
    ui.step();
    Rect r;
    ASSERT_TRUE(screen_rect(obj, r));
    EXPECT_EQ(r, c.expected);
  }
}

// At scale factor 2 the map covers 400 x 200 screen pixels with its pivot at (1000, 550). Its
// centre is 200 and 100 pixels from there, which is (100, 50) in the map's own units.
TEST(RectLayout, ScreenPositionAndLocalPointsRoundTrip) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  canvas.get_component<Canvas>()->set_scale_factor(2);
  GameObject& minimap = ui.object(canvas, "MiniMap", {100, 50}, {200, 100});
  minimap.rect().pivot = {0, 0};
  ui.step();
  Vec2 local;
  ASSERT_TRUE(screen_to_local(minimap, ui.rect("Canvas/MiniMap").center(), local));
  EXPECT_EQ(local, (Vec2{100, 50})) << "the centre of a 200 x 100 rect pivoted at its corner";

  // What gets placed is the pivot. Here that is the lower-left corner, so the rect's x and y equal
  // the point.
  ASSERT_TRUE(set_screen_position(minimap, {300, 200}));
  EXPECT_EQ(ui.rect("Canvas/MiniMap").x, 300);
  EXPECT_EQ(ui.rect("Canvas/MiniMap").y, 200);
}

TEST(RectLayout, WorldSpaceCanvasIsSeenThroughTheMainCamera) {
  UiHarness ui;
  GameObject& cam = ui.scene().create_object("Camera");
  cam.set_tag(Camera::kMainCameraTag);
  cam.set_position({0, 0, -10});
  cam.add_component<Camera>();  // size 5 on 1600 x 900: 90 pixels per unit
  GameObject& plate = ui.scene().create_object("Plate");
  plate.add_component<Canvas>().set_render_mode(Canvas::RenderMode::WorldSpace);
  plate.set_position({2, 1, 0});
  // Canvas units are world units here, so the plate is 2 x 1 units and not pixels.
  plate.rect().size = {2, 1};
  Image& bar = ui.image(plate, "Bar", {0, 0}, {0, 0});
  // Stretched over the whole plate, so the bar's screen rect is also the plate's.
  bar.game_object().rect() = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  ui.step();
  // The plate's centre (2, 1) is 180 and 90 pixels from the screen centre, at (980, 540). The size
  // is 180 x 90 pixels, which puts the lower-left corner at (890, 495).
  const Rect r = ui.rect("Plate/Bar");
  EXPECT_NEAR(r.x, 890, 0.01f);
  EXPECT_NEAR(r.y, 495, 0.01f);
  EXPECT_NEAR(r.w, 180, 0.01f);
  EXPECT_NEAR(r.h, 90, 0.01f);
  EXPECT_EQ(ui.hits({980, 540}), (std::vector<std::string>{"Bar"}));

  // With the camera straight in front of the plate, its centre falls on the middle of the screen.
  cam.set_position({2, 1, -10});  // the plate follows the view
  ui.step();
  EXPECT_NEAR(ui.rect("Plate/Bar").center().x, 800, 0.01f);
}

// A 300 x 400 container at the screen centre (its rect is 650..950 x 250..650) with padding
// left 10, right 10, top 20, bottom 20, spacing 5 and three children of 100x50, 200x30, 50x40.
struct ListFixture {
  UiHarness ui;
  GameObject* list;
  LayoutGroup* group;
  ListFixture(bool vertical) {
    GameObject& canvas = ui.canvas();
    list = &ui.object(canvas, "List", {0, 0}, {300, 400});
    // The casts are needed because the two branches give pointers to different classes, which the
    // conditional operator cannot join without a common type.
    group = vertical ? static_cast<LayoutGroup*>(&list->add_component<VerticalLayout>())
                     : static_cast<LayoutGroup*>(&list->add_component<HorizontalLayout>());
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    const Vec2 sizes[] = {{100, 50}, {200, 30}, {50, 40}};
    for (int i = 0; i < 3; ++i) ui.object(*list, "C" + std::to_string(i), {0, 0}, sizes[i]);
  }
  // Steps first, so changes a test made to the group or its children are laid out before the rects
  // are read.
  std::vector<Rect> rects() {
    ui.step();
    return {ui.rect("Canvas/List/C0"), ui.rect("Canvas/List/C1"), ui.rect("Canvas/List/C2")};
  }
};

TEST(LayoutGroups, PlaceChildrenInOrder) {
  struct Case {
    const char* name;
    bool vertical;
    std::function<void(ListFixture&)> setup;
    std::vector<Rect> rects;
  };
  // The padding leaves an inner area of x 660..940 and y 270..630. In a vertical list the first
  // child hangs from 630, so its y is 580; the next starts 5 lower at 575 and, being 30 high, has
  // y 545. Lower alignment moves the whole stack of 130 pixels down until it rests on 270.
  const Case cases[] = {
      {"vertical, upper left", true, [](ListFixture&) {},
       {{660, 580, 100, 50}, {660, 545, 200, 30}, {660, 500, 50, 40}}},
      {"vertical, upper centre", true, [](ListFixture& f) { f.group->child_alignment = TextAnchor::UpperCenter; },
       {{750, 580, 100, 50}, {700, 545, 200, 30}, {775, 500, 50, 40}}},
      {"vertical, lower left", true, [](ListFixture& f) { f.group->child_alignment = TextAnchor::LowerLeft; },
       {{660, 350, 100, 50}, {660, 315, 200, 30}, {660, 270, 50, 40}}},
      {"vertical, children fill the width", true,
       [](ListFixture& f) {
         // Control and expand together give each child the full inner width, 300 - 20 = 280.
         f.group->control_child_width = true;
         f.group->expand_child_width = true;
       },
       {{660, 580, 280, 50}, {660, 545, 280, 30}, {660, 500, 280, 40}}},
      {"vertical, children share the free height", true,
       [](ListFixture& f) {
         // The children need 120 of the 360 inner pixels. The other 240 are split evenly, 80 each,
         // on top of their own heights, which gives 130, 110 and 120.
         f.group->control_child_height = true;
         f.group->expand_child_height = true;
         f.group->spacing = 0;
       },
       {{660, 500, 100, 130}, {660, 390, 200, 110}, {660, 270, 50, 120}}},
      {"an ignored child keeps its place", true,
       [](ListFixture& f) { f.ui.at("Canvas/List/C1").add_component<LayoutElement>().ignore_layout = true; },
       {{660, 580, 100, 50}, {700, 435, 200, 30}, {660, 535, 50, 40}}},
      {"horizontal, upper left", false, [](ListFixture&) {},
       {{660, 580, 100, 50}, {765, 600, 200, 30}, {970, 590, 50, 40}}},
      {"horizontal, middle right", false, [](ListFixture& f) { f.group->child_alignment = TextAnchor::MiddleRight; },
       {{580, 425, 100, 50}, {685, 435, 200, 30}, {890, 430, 50, 40}}},  // wider than the inner 280
      {"horizontal, preferred sizes from layout elements", false,
       [](ListFixture& f) {
         // The first child takes 30 from its layout element, so the second starts at 660 + 30 + 5
         // = 695. Children without such an element keep their own width.
         f.group->control_child_width = true;
         f.ui.at("Canvas/List/C0").add_component<LayoutElement>().preferred_width = 30;
       },
       {{660, 580, 30, 50}, {695, 600, 200, 30}, {900, 590, 50, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, as setup changes the group and its children.
    ListFixture f(c.vertical);
    c.setup(f);
    EXPECT_EQ(f.rects(), c.rects);
  }
}

TEST(LayoutGroups, FitContentGrowsWithRowsAndLabelText) {
  ListFixture f(true);
  ContentSizeFitter& fit = f.list->add_component<ContentSizeFitter>();
  fit.fit_height = true;
  f.ui.step();
  // Top padding, the three rows with two gaps between them, and bottom padding: 170 in place of
  // the 400 it was created with.
  EXPECT_EQ(f.ui.rect("Canvas/List").h, 20 + 50 + 5 + 30 + 5 + 40 + 20);

  // A label row whose height follows its text: 3 lines of 24 at font size 20.
  f.group->control_child_height = true;
  // At a width of 120 each ten-letter word takes a line of its own. The height of 10 given here is
  // overridden, since the group now controls its children's heights.
  Label& l = f.ui.label(*f.list, "Text", {0, 0}, {120, 10}, "aaaaaaaaaa bbbbbbbbbb cccccccccc");
  l.set_font_size(20);
  f.ui.step();
  EXPECT_FLOAT_EQ(f.ui.rect("Canvas/List/Text").h, 3 * 24);
  // The fitter has to follow in the same step: the new row adds its 72 pixels and one more gap of
  // 5 to the earlier 170.
  EXPECT_FLOAT_EQ(f.ui.rect("Canvas/List").h, 20 + 50 + 5 + 30 + 5 + 40 + 5 + 72 + 20);
}

TEST(LayoutGroups, ForcedRebuildShowsNewRowsInTheSameFrame) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  GameObject& content = ui.object(canvas, "Content", {0, 0}, {300, 0});
  // With the pivot on the top edge, the list grows downwards as rows are added and its top stays
  // put.
  content.rect().pivot = {0.5f, 1};
  content.add_component<VerticalLayout>().spacing = 2;
  content.add_component<ContentSizeFitter>().fit_height = true;
  GameObject& row = ui.scene().create_template("Row");
  row.rect() = centered_rect({0, 0}, {300, 40});
  row.add_component<Image>();
  for (int i = 0; i < 5; ++i) ui.scene().instantiate(row, &content);
  ui.step();
  ASSERT_EQ(ui.rect("Canvas/Content").h, 5 * 40 + 4 * 2);

  // Rebuild the list with two rows in one go, as list views do, and read it at once.
  while (content.child_count() > 0) ui.scene().destroy(*content.child(0));
  // The loop above ends only because destroy takes the row out of its parent at once. The old rows
  // are therefore gone from the child list before the new ones are added.
  GameObject& a = ui.scene().instantiate(row, &content);
  GameObject& b = ui.scene().instantiate(row, &content);
  // Stands in for the step: without it the layout would not yet have placed the two new rows when
  // their rects are read below.
  LayoutRebuilder::force_rebuild(content);
  Rect ra, rb, rc;
  ASSERT_TRUE(screen_rect(a, ra));
  ASSERT_TRUE(screen_rect(b, rb));
  ASSERT_TRUE(screen_rect(content, rc));
  // Two rows of 40 and one gap of 2. A height still at 208 would mean that the five old rows were
  // counted.
  EXPECT_EQ(rc.h, 82);
  EXPECT_EQ(ra.top(), rc.top());
  EXPECT_EQ(rb.top(), ra.y - 2);
}

}  // namespace
}  // namespace platform
