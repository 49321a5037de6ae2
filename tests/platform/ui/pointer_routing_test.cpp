// Pointer routing: raycast order, press/click/drag/drop delivery, world input suppression.
#include <gtest/gtest.h>

#include "platform/ui/ui_harness.h"

namespace platform {
namespace {

TEST(PointerRouting, SmokeClick) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  Button& ok = ui.button(canvas, "OK", {0, 0}, {200, 60}, "OK");
  int clicks = 0;
  ok.on_click.add_listener([&] { ++clicks; });
  ui.step();
  EXPECT_EQ(ui.rect("Canvas/OK"), (Rect{700, 420, 200, 60}));
  ui.click("Canvas/OK");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
