// Scroll views, tooltips, the joystick and the colour picker, driven through the pointer.
#include <gtest/gtest.h>

#include "platform/ui/color_picker_dialog.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tooltip_holder.h"
#include "platform/ui/ui_harness.h"
#include "platform/ui/ui_rect.h"
#include "ui_test_support.h"

namespace platform {
namespace {

// A 300 x 400 viewport (y 250..650) over a 300 x 1000 content of 25 rows.
struct ScrollFixture {
  UiHarness ui;
  ScrollView* view;
  GameObject* content;
  // The rows and the content rect are in place before the ScrollView is added, and the closing
  // step lays them out so that the tests can read positions straight away.
  ScrollFixture() {
    GameObject& canvas = ui.canvas();
    Image& viewport = ui.image(canvas, "Chat", {0, 0}, {300, 400}, {0, 0, 0, 0.5f});
    viewport.game_object().add_component<RectMask>();
    content = &ui.object(viewport.game_object(), "Content", {0, 0}, {300, 1000});
    // Replaces the rect given above: the anchors span the viewport's top edge, so a width of 0
    // means the full 300 pixels, and the pivot on that edge makes the 1000 pixels hang down from
    // it.
    content->rect() = UiRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}};
    content->add_component<VerticalLayout>();
    // 25 rows of 40 pixels fill the 1000 pixels of content exactly, as the layout is given no
    // spacing.
    for (int i = 0; i < 25; ++i) ui.image(*content, "Row" + std::to_string(i), {0, 0}, {300, 40});
    view = &viewport.game_object().add_component<ScrollView>();
    view->content = content;
    view->horizontal = false;
    ui.step();
  }
  float content_top() { return ui.rect("Canvas/Chat/Content").top(); }
};

// The content is 600 pixels taller than the viewport, and the position is the share of that travel
// still hidden below. At 1 the content's top is at y 650, at 0 it is at 1250.
TEST(ScrollView, NormalisedPositionWheelAndDragMoveTheContentWithinItsBounds) {
  ScrollFixture f;
  EXPECT_FLOAT_EQ(f.view->vertical_normalized_position(), 1) << "starts at the top";
  f.view->set_vertical_normalized_position(0);
  EXPECT_FLOAT_EQ(f.ui.rect("Canvas/Chat/Content").y, 250) << "bottom on the viewport's bottom";
  EXPECT_FLOAT_EQ(f.view->vertical_normalized_position(), 0);

  // One wheel unit moves the content by 30 pixels, which is 0.05 of the 600 pixels of travel.
  f.ui.scroll({800, 450}, {0, 1});  // wheel up: shows what is above
  EXPECT_NEAR(f.view->vertical_normalized_position(), 30.0f / 600, 1e-5f);
  f.ui.scroll({800, 450}, {0, -5});  // down past the bottom stops there
  EXPECT_FLOAT_EQ(f.view->vertical_normalized_position(), 0);

  // Halfway, the content's top is at 950, so there are 300 pixels left to go. The first drag uses
  // 100 of them and the second asks for 900, of which only the remaining 200 count.
  f.view->set_vertical_normalized_position(0.5f);
  const float top = f.content_top();
  f.ui.drag(Vec2{800, 300}, Vec2{800, 400}, 4);  // drag up by 100 pixels
  EXPECT_FLOAT_EQ(f.content_top(), top + 100);
  f.ui.drag(Vec2{800, 300}, Vec2{800, 1200}, 4);
  EXPECT_FLOAT_EQ(f.view->vertical_normalized_position(), 0);

  // Rows outside the viewport are clipped from drawing and from the pointer.
  EXPECT_TRUE(f.ui.hits({800, 240}).empty());
  const DrawList& list = f.ui.draw();
  // Has to stop the test here, since the lines below index into the list.
  ASSERT_GT(list.size(), 2u);
  EXPECT_EQ(list.commands()[1].kind, DrawKind::PushClip);
  EXPECT_EQ(list.commands()[1].rect, (Rect{650, 250, 300, 400}));
  EXPECT_EQ(list.commands().back().kind, DrawKind::PopClip);
}

TEST(TooltipHolder, ShowsItsTextAfterTheDelayAndHidesOnExit) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  Image& stat = ui.image(canvas, "Stat", {-400, 0}, {80, 80});
  GameObject& tip = ui.object(canvas, "Tooltip", {0, 200}, {300, 60});
  // The label starts empty, so the text seen later can only have come from the holder.
  Label& tip_text = ui.label(tip, "Text", {0, 0}, {300, 60}, "");
  TooltipHolder& holder = stat.game_object().add_component<TooltipHolder>();
  holder.tooltip = &tip;
  holder.tooltip_label = &tip_text;
  holder.text = "+5% damage";
  holder.delay = 0.5f;
  ui.step();
  EXPECT_FALSE(ui.active("Canvas/Tooltip"));

  ui.hover("Canvas/Stat");
  // The first 0.3 s stay below the delay of 0.5 s, and the second bring the hover to 0.6 s.
  ui.run_for(0.3f);
  EXPECT_FALSE(ui.active("Canvas/Tooltip"));
  ui.run_for(0.3f);
  EXPECT_TRUE(ui.active("Canvas/Tooltip"));
  EXPECT_EQ(ui.text("Canvas/Tooltip/Text"), "+5% damage");
  ui.move_to({1500, 800});
  EXPECT_FALSE(ui.active("Canvas/Tooltip"));
}

// An axis is the pointer's distance from the pad's centre divided by the radius, so pressing 50
// pixels to the right gives 0.5. The dead zone is in the same unit: 0.1 stands for 10 pixels, and
// an offset of 5 reads as zero.
TEST(Joystick, AxesFollowTheDragWithinItsRadiusAndResetOnRelease) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  Image& pad = ui.image(canvas, "Joystick", {-600, -250}, {200, 200});  // centre (200, 200), radius 100
  Image& knob = ui.image(pad.game_object(), "Handle", {0, 0}, {60, 60});
  Joystick& stick = pad.game_object().add_component<Joystick>();
  stick.handle = &knob.game_object();
  stick.dead_zone = 0.1f;
  ui.step();

  ui.press({250, 200});
  EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick.vertical(), 0);
  ui.move_to({200, 500});  // far above: held to the unit circle
  EXPECT_FLOAT_EQ(stick.vertical(), 1);
  // The handle is held to the circle as well: it stops 100 pixels out although the pointer is 300
  // away.
  EXPECT_EQ(knob.game_object().rect().anchored_position, (Vec2{0, 100}));
  ui.move_to({205, 200});  // inside the dead zone
  EXPECT_EQ(stick.direction(), (Vec2{0, 0}));
  stick.snap_x = true;
  ui.move_to({140, 200});
  EXPECT_FLOAT_EQ(stick.horizontal(), -1) << "-0.6 snaps to -1";
  ui.release({140, 200});
  EXPECT_EQ(stick.direction(), (Vec2{0, 0}));
  EXPECT_EQ(knob.game_object().rect().anchored_position, (Vec2{0, 0}));
}

// The change callback runs while a slider is being used, the finishing one only once OK is
// clicked. Both lambdas write to local vectors by reference, so the vectors must outlive the open
// dialog.
TEST(ColorPickerDialog, ReportsChangesAndTheFinalChoice) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  ColorPickerDialog& dialog = ColorPickerDialog::create(canvas);
  ui.step();
  EXPECT_FALSE(dialog.is_open());

  std::vector<Color> changes, finished;
  dialog.open({1, 0, 0, 1}, "Choose the cube's color!", true, [&](const Color& c) { changes.push_back(c); },
              [&](const Color& c) { finished.push_back(c); });
  ui.step();
  EXPECT_EQ(ui.text("Canvas/ColorPickerDialog/Title"), "Choose the cube's color!");
  EXPECT_TRUE(ui.active("Canvas/ColorPickerDialog/A"));
  const Rect green = ui.rect("Canvas/ColorPickerDialog/G/Slider");
  // The middle of the slider stands for 0.5. Red keeps the 1 it was opened with, which shows that
  // one channel is edited without touching the others.
  ui.click(Vec2{green.x + green.w * 0.5f, green.center().y});
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().r, 1);
  EXPECT_NEAR(changes.back().g, 0.5f, 1e-5f);
  EXPECT_TRUE(finished.empty());

  ui.click("Canvas/ColorPickerDialog/OK");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_NEAR(finished[0].g, 0.5f, 1e-5f);
  EXPECT_FALSE(dialog.is_open());

  // Both callbacks may be null. The alpha of 0.3 passed in is replaced by 1, because the user has
  // no slider to change it.
  dialog.open({0, 0, 1, 0.3f}, "No alpha", false, nullptr, nullptr);
  ui.step();
  EXPECT_FALSE(ui.active("Canvas/ColorPickerDialog/A"));
  EXPECT_EQ(dialog.color().a, 1) << "without alpha editing the colour is opaque";
}

}  // namespace
}  // namespace platform
