// The eight small interface widgets, driven through the headless UI harness.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/device/console.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_harness.h"
#include "platform/ui/ui_rect.h"
#include "ui/widgets/drag_window.h"
#include "ui/widgets/fps_logger.h"
#include "ui/widgets/hover_menu.h"
#include "ui/widgets/panel_scale_up.h"
#include "ui/widgets/pointer_follower.h"
#include "ui/widgets/self_clearing_label.h"
#include "ui/widgets/sub_menu_bar.h"
#include "ui/widgets/turn_animation.h"

using platform::GameObject;
using platform::UiHarness;
using platform::Vec2;

namespace {

// ---- Drag ----------------------------------------------------------------------------------

struct DragCase {
  // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  const char* name;
  float canvas_scale;
  Vec2 move;      // screen pixels
  Vec2 expected;  // anchored position afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DragCase; otherwise a failure prints the struct's raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTest, MovesByPointerOverCanvasScaleInsideTheArea) {
  const DragCase& c = GetParam();
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  // Set before Drag is added and before the first frame, so the widget meets the case's scale from
  // the start.
  canvas.get_component<platform::Canvas>()->set_scale_factor(c.canvas_scale);
  GameObject& window = ui.image(canvas, "Window", {0, 0}, {200, 100}).game_object();
  Drag& drag = window.add_component<Drag>();
  ui.step();
  // The limits are the same at every canvas scale, because they are in anchored units and not in
  // screen pixels.
  EXPECT_EQ(drag.minX, -600);
  EXPECT_EQ(drag.maxX, 600);
  EXPECT_EQ(drag.minY, -400);
  EXPECT_EQ(drag.maxY, 400);

  // The press has to land on the window, so the drag starts from its centre as it is on screen at
  // this scale.
  const Vec2 from = ui.center("Canvas/Window");
  ui.drag(from, from + c.move, 10);
  EXPECT_FLOAT_EQ(window.rect().anchored_position.x, c.expected.x);
  EXPECT_FLOAT_EQ(window.rect().anchored_position.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Widgets, DragTest,
                         ::testing::Values(DragCase{"inside", 1, {300, -200}, {300, -200}},
                                           DragCase{"scaled_canvas", 2, {300, -200}, {150, -100}},
                                           DragCase{"far_right_and_up", 1, {760, 440}, {600, 400}},
                                           DragCase{"far_left_and_down", 0.5f, {-700, -420}, {-600, -400}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Widgets, DragFadesAndLetsHitsThroughWhilePressedAndGrowsUnderThePointer) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  ui.image(canvas, "Below", {400, 0}, {300, 300});
  GameObject& window = ui.image(canvas, "Window", {0, 0}, {200, 100}).game_object();
  Drag& drag = window.add_component<Drag>();
  // No frame has been stepped yet, so both references must be in place as soon as the component is
  // added.
  ASSERT_TRUE(drag.canvasGroup);
  EXPECT_EQ(drag.canvas.get(), canvas.get_component<platform::Canvas>());

  ui.hover("Canvas/Window");
  EXPECT_FLOAT_EQ(window.local_scale().x, 1.1f);
  ui.press("Canvas/Window");
  EXPECT_FLOAT_EQ(drag.canvasGroup->alpha, 0.6f);
  // With raycasts off, a hit passes through the held window to whatever lies under it; the release
  // must turn them on again.
  EXPECT_FALSE(drag.canvasGroup->blocks_raycasts);
  ui.release("Canvas/Window");
  EXPECT_FLOAT_EQ(drag.canvasGroup->alpha, 1);
  EXPECT_TRUE(drag.canvasGroup->blocks_raycasts);
  // Below spans x from 250 to 550 and the grown window reaches only 110, so this move surely
  // leaves the window and must restore its size.
  ui.move_to(ui.center("Canvas/Below"));
  EXPECT_FLOAT_EQ(window.local_scale().x, 1);
}

// ---- AltMenuAcmaKapama -----------------------------------------------------------------------

TEST(Widgets, SubMenuBarKeepsAtMostOneOpen) {
  platform::SceneFixture f;
  GameObject& bar = f.scene.create_object("Bar");
  auto& menus = bar.add_component<AltMenuAcmaKapama>();
  GameObject* objs[4];
  const char* names[4] = {"Etkinlik", "Liman", "Menu", "Siralama"};
  for (int i = 0; i < 4; ++i) {
    objs[i] = &f.scene.create_object(names[i]);
    // The bar must start with every sub-menu closed, or the first expected string would already be
    // wrong.
    objs[i]->set_active(false);
  }
  menus.Etkinlik = objs[0];
  menus.Liman = objs[1];
  menus.Menu = objs[2];
  menus.Siralama = objs[3];
  // Joins the names of all open sub-menus, so two open at once give a string like "EtkinlikLiman"
  // that matches no step.
  auto shown = [&] {
    std::string s;
    for (int i = 0; i < 4; ++i)
      if (objs[i]->active_self()) s += names[i];
    return s;
  };

  // Which opener is pressed, then which sub-menus are open.
  struct Step {
    char press;  // E, L, M, S: the openers; X: TumAltMenuleriKapat
    const char* open_after;
  };
  // The order matters, since each step starts from the state the last one left. Pressing E twice
  // opens and then closes, L then S switches directly, and M after X shows that closing everything
  // leaves the openers working.
  const Step steps[] = {{'E', "Etkinlik"}, {'E', ""},     {'L', "Liman"}, {'S', "Siralama"},
                        {'M', "Menu"},     {'X', ""},     {'M', "Menu"},  {'M', ""}};
  auto press = [&](char which) {
    switch (which) {
      case 'E': menus.EtkinlikAc(); break;
      case 'L': menus.LimanAc(); break;
      case 'M': menus.MenuAc(); break;
      case 'S': menus.SiralamaAc(); break;
      default: menus.TumAltMenuleriKapat();
    }
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    press(steps[i].press);
    EXPECT_EQ(shown(), steps[i].open_after) << "step " << i;
  }
  // A sub-menu that another opener left visible is closed by the switch.
  objs[1]->set_active(true);
  // Liman was shown behind the bar's back, so the switch must close the other sub-menus themselves
  // and not just the one it opened last.
  menus.EtkinlikAc();
  EXPECT_EQ(shown(), "Etkinlik");
}

// ---- MenuKaydirici, MenuleriListele ------------------------------------------------------------

TEST(Widgets, PointerFollowerSitsUnderThePointerWhileDragged) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  GameObject& item = ui.image(canvas, "Item", {-300, 100}, {80, 80}).game_object();
  item.add_component<MenuKaydirici>();
  const Vec2 from = ui.center("Canvas/Item");
  const Vec2 to{1200, 300};
  // The item is grabbed at its centre, so its centre must end at the pointer's last position.
  ui.drag(from, to, 6);
  const Vec2 c = ui.center("Canvas/Item");
  EXPECT_NEAR(c.x, to.x, 0.01f);
  EXPECT_NEAR(c.y, to.y, 0.01f);
}

TEST(Widgets, HoverMenuShowsItsMenuOnlyWhileThePointerIsOver) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  GameObject& button = ui.image(canvas, "Button", {0, 0}, {100, 50}).game_object();
  GameObject& menu = ui.object(canvas, "Menu", {0, 200}, {100, 100});
  menu.set_active(false);
  button.add_component<MenuleriListele>().AcilacakMenu = &menu;
  GameObject& lone = ui.image(canvas, "Lone", {400, 0}, {100, 50}).game_object();
  lone.add_component<MenuleriListele>();  // no menu: hovering does nothing

  ui.hover("Canvas/Button");
  EXPECT_TRUE(menu.active_self());
  // Going straight from one button to the other must close the first one's menu, even though the
  // second has none to open.
  ui.hover("Canvas/Lone");
  EXPECT_FALSE(menu.active_self());
  ui.move_to({10, 10});
  EXPECT_FALSE(menu.active_self());
}

// ---- DondurmeAnimasyonu ----------------------------------------------------------------------

struct TurnCase {
  const char* name;
  float from, target;
  // This is from + (shorter signed turn) x 0.5, so it may leave the 0 to 360 range, as -45 does.
  float first_step;  // the rotation after one frame of 0.1 s at speed 5 (t = 0.5)
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnTest, TurnsTheShorterWayAndSettles) {
  const TurnCase& c = GetParam();
  platform::SceneFixture f;
  GameObject& obj = f.scene.create_object("Wheel");
  obj.set_rotation(c.from);
  auto& turn = obj.add_component<DondurmeAnimasyonu>();
  turn.targetRotation = c.target;
  // One frame only, since the size and direction of the first step show which way round the wheel
  // goes.
  f.step(1, 0.1f);
  EXPECT_NEAR(obj.rotation(), c.first_step, 1e-3f);
  f.step(60, 0.1f);
  float rest = obj.rotation() - c.target;
  // Wraps the difference into -180 to 180, since the angle may settle a full turn away: -10
  // against a target of 350 gives -360, which becomes 0.
  rest -= 360 * std::floor(rest / 360 + 0.5f);
  // The margin is just over a tenth of a degree because the widget may rest that close to its
  // target without reaching it.
  EXPECT_NEAR(rest, 0, 0.11f);
}

// From 10 to 350 the shorter turn is -20, so half of it lands on 0. From 0 to 270 it is -90,
// giving -45. In within_a_tenth the gap is 0.05, and the angle must not move at all.
INSTANTIATE_TEST_SUITE_P(Widgets, TurnTest,
                         ::testing::Values(TurnCase{"forward", 0, 90, 45}, TurnCase{"backward", 90, 0, 45},
                                           TurnCase{"across_zero", 10, 350, 0},
                                           TurnCase{"long_way_round_refused", 0, 270, -45},
                                           TurnCase{"within_a_tenth", 30, 30.05f, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Widgets, TurnStepNeverOvershoots) {
  platform::SceneFixture f;
  GameObject& obj = f.scene.create_object("Wheel");
  auto& turn = obj.add_component<DondurmeAnimasyonu>();
  turn.targetRotation = 40;
  // 50 x 0.1 gives a factor of 5, which without a cap at 1 would throw the wheel to 200.
  turn.rotationSpeed = 50;  // speed x frame time far above 1: reaches the target in one frame
  f.step(1, 0.1f);
  EXPECT_NEAR(obj.rotation(), 40, 1e-4f);
}

// ---- FpsDebuger ------------------------------------------------------------------------------

size_t fps_lines(const platform::ConsoleCapture& log) {
  // rfind with position 0 can match only at the start of the line, so this is a prefix test and
  // other log lines are not counted.
  return static_cast<size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                           [](const platform::LogLine& l) { return l.text.rfind("FPS: ", 0) == 0; }));
}

TEST(Widgets, FpsLoggerWritesAboutOneLinePerSecondOfGameTime) {
  platform::ConsoleCapture log;
  platform::SceneFixture f;
  f.scene.create_object("Fps").add_component<FpsDebuger>();
  f.step(600, 1.0f / 60);
  // 600 frames of 1/60 s make 10 s of game time. The range allows 9 lines as well, because the
  // last one may fall just past the end.
  EXPECT_GE(fps_lines(log), 9u);
  EXPECT_LE(fps_lines(log), 10u);
  EXPECT_TRUE(log.contains("FPS: 60"));

  // Game time at half speed: a line every two real seconds, still counting real frames per second.
  log.clear();
  // The old lines are cleared first, so the counts below cover only the slowed run: 10 real
  // seconds are 5 s of game time, hence 4 or 5 lines.
  f.loop.set_time_scale(0.5f);
  f.step(600, 1.0f / 60);
  EXPECT_GE(fps_lines(log), 4u);
  EXPECT_LE(fps_lines(log), 5u);
  // The figure must stay 60; a rate worked out from scaled time would be off by a factor of two.
  EXPECT_TRUE(log.contains("FPS: 60"));
}

TEST(Widgets, FpsLoggerIsSilentWhileTheGameIsPaused) {
  platform::ConsoleCapture log;
  platform::SceneFixture f;
  // Set before the component exists, so no game time passes for it at all and no line ever falls
  // due.
  f.loop.set_time_scale(0);
  f.scene.create_object("Fps").add_component<FpsDebuger>();
  f.step(600, 1.0f / 60);
  EXPECT_EQ(fps_lines(log), 0u);
}

// ---- PanelAcilisAnimasyonu -------------------------------------------------------------------

TEST(Widgets, PanelScaleUpReplaysEachTimeThePanelIsShown) {
  platform::SceneFixture f;
  GameObject& panel = f.scene.create_object("Panel");
  panel.add_component<PanelAcilisAnimasyonu>();
  // The first round covers a panel shown on creation, the second one that is hidden and shown
  // again; both must play the same animation.
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show);
    if (show) {
      panel.set_active(false);
      f.step(3, 0.1f);
      panel.set_active(true);
    }
    // The first step happens when shown, with the frame time of that frame.
    EXPECT_LT(panel.local_scale().x, 0.25f);
    f.step(2, 0.1f);
    // The wide margin leaves room for the step already taken in the frame when the panel was
    // shown.
    EXPECT_NEAR(panel.local_scale().x, 0.5f, 0.15f);
    EXPECT_LT(panel.local_scale().x, 1);
    f.step(4, 0.1f);
    // Compared exactly, so the animation must finish by setting full size and not merely come
    // close to it.
    EXPECT_EQ(panel.local_scale(), (platform::Vec3{1, 1, 1}));
  }
}

TEST(Widgets, PanelHiddenMidwayStartsAgainFromNothing) {
  platform::SceneFixture f;
  GameObject& panel = f.scene.create_object("Panel");
  auto& anim = panel.add_component<PanelAcilisAnimasyonu>();
  // With a length of 1 s, five frames of 0.1 s leave the panel about half grown when it is hidden.
  anim.animationDuration = 1;
  f.step(5, 0.1f);
  panel.set_active(false);
  panel.set_active(true);
  // An animation that resumed would still be near half size here, so the low bound proves that it
  // restarted.
  EXPECT_LT(panel.local_scale().x, 0.15f);
  f.step(12, 0.1f);
  EXPECT_EQ(panel.local_scale(), (platform::Vec3{1, 1, 1}));
}

// ---- TextIciBosalt ---------------------------------------------------------------------------

TEST(Widgets, SelfClearingLabelChangedEveryFiveSecondsNeverFadesFarOrEmpties) {
  platform::SceneFixture f;
  GameObject& obj = f.scene.create_object("Text");
  auto& label = obj.add_component<platform::Label>();
  label.set_color({1, 0.5f, 0, 1});
  obj.add_component<TextIciBosalt>();
  f.step(1, 0.1f);
  float lowest = 1;
  for (int change = 0; change < 8; ++change) {
    label.set_text("line " + std::to_string(change));
    // 50 frames of 0.1 s put 5 s between changes, well short of the 12 s after which the label
    // would be emptied.
    for (int i = 0; i < 50; ++i) {
      f.step(1, 0.1f);
      lowest = std::min(lowest, label.color().a);
      ASSERT_FALSE(label.text().empty()) << "after change " << change;
    }
  }
  // A fade over 12 s has lost 5/12 of its alpha after 5 s, which leaves about 0.583. A lower value
  // would mean that a change did not restart the fade.
  EXPECT_GT(lowest, 0.57f);
  EXPECT_LT(lowest, 0.6f);
  EXPECT_FLOAT_EQ(label.color().r, 1);
  EXPECT_FLOAT_EQ(label.color().g, 0.5f);
}

TEST(Widgets, SelfClearingLabelEmptiesAfterTwelveSecondsAndShowsTheNextTextAtFullColour) {
  platform::SceneFixture f;
  GameObject& holder = f.scene.create_object("Holder");
  GameObject& text = f.scene.create_object("Text");
  auto& label = text.add_component<platform::Label>();
  label.set_text("start");
  // Starting at 0.8 shows that the fade scales the label's own alpha and later returns to it, not
  // to 1.
  label.set_color({0, 1, 0, 0.8f});
  // The label sits on another object here, so it is assigned by hand; in the test above the widget
  // works with the label on its own object.
  holder.add_component<TextIciBosalt>().metinYazisiText = &label;
  f.step(1, 0.1f);

  label.set_text("Gold +100");
  f.step(60, 0.1f);  // 6 s
  // Six of twelve seconds have passed, so half of 0.8 is left, and the text itself must still be
  // whole.
  EXPECT_NEAR(label.color().a, 0.8f * 0.5f, 0.02f);
  EXPECT_EQ(label.text(), "Gold +100");
  // Brings the total to 12.5 s, a little past the end, so rounding in the summed frame times
  // cannot leave the text standing.
  f.step(65, 0.1f);  // past 12 s
  EXPECT_EQ(label.text(), "");
  // The emptied text counted as a change: the colour is back and another fade runs.
  EXPECT_NEAR(label.color().a, 0.8f, 0.03f);

  // This arrives while the fade started by the emptying is still running, so the new text must
  // begin again at the full 0.8.
  label.set_text("Gold +5");
  f.step(1, 0.1f);
  EXPECT_NEAR(label.color().a, 0.8f, 0.02f);
  EXPECT_EQ(label.text(), "Gold +5");
}

}  // namespace
