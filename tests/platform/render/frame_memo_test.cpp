// The kept frame of a window: a frame that draws the same is recognised, any visible difference is
// not, and the copy does not depend on the list's own text storage.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/frame_memo.h"

namespace platform {
namespace {

// A small frame: a sprite, a text made up on the spot (kept by the list) and a clip.
void build(DrawList& l, const std::string& text, Color tint = {1, 1, 1, 1}) {
  l.clear();
  l.set_screen_size({1600, 900});
  l.push_clip({0, 0, 800, 450});
  l.sprite("sprites/ui/panel.png", {10, 20, 300, 200}, tint);
  l.text(l.keep(text), {10, 20, 300, 40}, 30, 22, {0, 0, 0, 1});
  l.pop_clip();
}

TEST(FrameMemo, TheSameFrameIsRecognisedAndEveryVisibleChangeIsNot) {
  DrawList shown, next;
  FrameMemo memo;
  build(shown, "Version : 0.1v");
  EXPECT_FALSE(memo.same_as(shown)) << "nothing is kept yet";
  memo.keep(shown);
  build(shown, "overwritten");  // the list's storage is reused: the memo holds its own copy
  build(next, "Version : 0.1v");
  EXPECT_TRUE(memo.same_as(next));

  const struct {
    const char* name;
    std::function<void(DrawList&)> change;
  } cases[] = {
      {"text", [](DrawList& l) { build(l, "Version : 0.2v"); }},
      {"tint", [](DrawList& l) { build(l, "Version : 0.1v", {1, 1, 1, 0.5f}); }},
      {"one more command", [](DrawList& l) { l.rect_fill({0, 0, 1, 1}, {1, 0, 0, 1}); }},
      {"screen size", [](DrawList& l) { l.set_screen_size({1280, 800}); }},
      {"clear colour", [](DrawList& l) { l.set_clear_color({0, 0, 1, 1}); }},
      {"fill amount", [](DrawList& l) { const_cast<DrawCommand&>(l.commands()[1]).fill_amount = 0.5f; }},
  };
  for (const auto& c : cases) {
    build(next, "Version : 0.1v");
    c.change(next);
    EXPECT_FALSE(memo.same_as(next)) << c.name;
  }

  memo.forget();
  build(next, "Version : 0.1v");
  EXPECT_FALSE(memo.same_as(next)) << "a forgotten frame is drawn again";
}

}  // namespace
}  // namespace platform
