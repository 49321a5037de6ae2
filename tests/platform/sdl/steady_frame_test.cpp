// A steady frame of a sea with name plates, 9-slice bars, a HUD of panels, buttons in a layout and
// changing labels, drawn through the headless software renderer, allocates nothing once warm:
// neither the platform's code nor SDL.

#include <gtest/gtest.h>

#include "platform/loop/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/ui/event_system.h"
#include "tests/platform/support/allocation_counter.h"
#include "tests/platform/support/sea_scene.h"

namespace platform {
namespace {

TEST(SteadyFrameTest, ASeaWithPlatesAndAHudAllocatesNothingOnceWarm) {
  if (!testing::counting_available()) GTEST_SKIP() << "allocation counting is off under the address sanitiser";
  testing::count_sdl_allocations();
  FrontEndOptions o;
  o.headless = true;
  o.assets_dir = NAVAL_ASSETS_DIR;
  std::string error;
  std::unique_ptr<SdlFrontEnd> fe = SdlFrontEnd::open(o, &error);
  ASSERT_TRUE(fe) << error;
  ASSERT_TRUE(fe->fonts().ok());

  FixedClock clock{from_civil(CivilTime{2024, 1, 1, 0, 0, 0, 0, 1})};
  Scene scene;
  FrameLoop loop{scene, clock};
  scene.create_object("EventSystem").add_component<EventSystem>();
  SeaScene sea(scene, {24, 12, 60, 10});
  SdlSceneRunner runner(*fe, scene, loop, nullptr, /*audio=*/false);
  int frame = 0;
  loop.add_stage(Stage::Update, [&] { sea.advance(frame++); });

  runner.run(120);  // more than one turn of the ships' motion: every place they take was drawn
  const long before = testing::allocation_count();
  runner.run(100);
  EXPECT_EQ(testing::allocation_count() - before, 0);

  int sprites = 0, texts = 0;
  for (const DrawCommand& c : runner.last_frame().commands()) {
    sprites += c.kind == DrawKind::Sprite;
    texts += c.kind == DrawKind::Text;
  }
  EXPECT_GT(sprites, 24 + 12 + 60);  // the world, the bars and the HUD
  EXPECT_GT(texts, 2 * 24);          // two plates a ship, and the HUD's labels
}

}  // namespace
}  // namespace platform
