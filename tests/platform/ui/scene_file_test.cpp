// UI from a scene file: fields, bound handlers, and the draw commands the canvases produce.
#include <gtest/gtest.h>

#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_harness.h"
#include "ui_test_support.h"

namespace platform {
namespace {

// Receives the calls bound in the scene text and keeps what arrived, so a test can tell both that
// a handler ran and with which value.
class Counter : public ComponentOf<Counter> {
 public:
  int hits = 0;
  std::vector<float> volumes;
  void Hit() { ++hits; }
  void SetVolume(float v) { volumes.push_back(v); }
  // The names given here are the ones the scene's "call" entries use, so a rename has to be made
  // in both places.
  void describe(Fields& f) override {
    f.handler("Hit", &Counter::Hit);
    f.handler("SetVolume", &Counter::SetVolume);
  }
};

// The slider's value 2 is past its maximum of 1 and fillAmount is 1.5; the tests expect both to
// settle at 1. The group's alpha of 0.5 applies to Panel and everything below it. OK passes no
// argument to Hit, while the "dynamic" entry passes the slider's new value to SetVolume.
constexpr const char* kPanel = R"({ "objects": [
  { "name": "Managers", "components": [ { "type": "Counter" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Panel", "tag": "UI", "rect": { "size": [400, 300] },
      "components": [ { "type": "Image", "color": "#1b2a3aff" }, { "type": "CanvasGroup", "alpha": 0.5 } ],
      "children": [
        { "name": "Title", "rect": { "pos": [0, 120], "size": [380, 40] },
          "components": [ { "type": "Label", "text": "<b>Hi</b> there", "richText": true, "fontSize": 20,
                            "alignment": "MiddleCenter", "raycastTarget": false } ] },
        { "name": "Bar", "rect": { "pos": [0, 40], "size": [300, 20] },
          "components": [ { "type": "Image", "sprite": "sprites/bar.png", "fillMethod": "Radial360",
                            "fillAmount": 1.5, "fillOrigin": 2 } ] },
        { "name": "Volume", "rect": { "pos": [0, -20], "size": [200, 20] },
          "components": [ { "type": "Image" },
                          { "type": "Slider", "maxValue": 1, "value": 2,
                            "onValueChanged": [ { "target": "/Managers", "call": "SetVolume", "dynamic": true } ] } ] },
        { "name": "OK", "rect": { "pos": [0, -100], "size": [160, 50] },
          "components": [ { "type": "Image" },
                          { "type": "Button", "targetGraphic": ".",
                            "onClick": [ { "target": "/Managers", "call": "Hit" } ] } ] } ] } ] } ] })";

struct PanelFixture {
  UiHarness ui;
  Counter* counter = nullptr;
  PanelFixture() {
    // The scene text names this type, so it must be registered before the text is loaded.
    ui.registry().add<Counter>("Counter");
    LoadResult r = ui.load_text(kPanel);
    EXPECT_TRUE(r.ok()) << r.error_text();
    // The scene owns the Counter; this pointer is valid for as long as the harness keeps the
    // object.
    counter = &ui.component<Counter>("Managers");
    ui.step();
  }
};

TEST(UiSceneFile, FieldsAndBoundHandlersWork) {
  PanelFixture f;
  EXPECT_EQ(f.ui.component<Slider>("Canvas/Panel/Volume").value(), 1) << "a scene value past the maximum settles at it";
  EXPECT_EQ(f.ui.component<Image>("Canvas/Panel/Bar").fill_amount(), 1);
  EXPECT_EQ(f.ui.component<Label>("Canvas/Panel/Title").alignment(), TextAnchor::MiddleCenter);

  f.ui.click("Canvas/Panel/OK");
  EXPECT_EQ(f.counter->hits, 1);
  const Rect v = f.ui.rect("Canvas/Panel/Volume");
  // The slider is 200 wide, so a quarter of the way is 50 units from its left edge, which gives 50
  // / 200 = 0.25 on a range of 0 to 1.
  f.ui.click(Vec2{v.x + v.w * 0.25f, v.center().y});
  // Exactly one entry: settling from 2 to 1 while loading did not call the handler, and the
  // release after the press did not report the same value again.
  EXPECT_EQ(f.counter->volumes, (std::vector<float>{0.25f}));
  // The pointer is over Volume, which has no tag of its own; the tag is found on its parent Panel.
  EXPECT_TRUE(f.ui.events().is_pointer_over_ui_tagged("UI")) << "the panel's tag is what the world checks";
}

TEST(UiSceneFile, AnUnknownEnumNameIsReportedAndIgnored) {
  UiHarness ui;
  // Must exist before the load, because that is when the message is written.
  ConsoleCapture capture;
  LoadResult r = ui.load_text(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
      "children": [ { "name": "L", "components": [ { "type": "Label", "alignment": "Sideways" } ] } ] } ] })");
  ASSERT_TRUE(r.ok()) << r.error_text();
  // The load as a whole succeeds and the label is left with its default alignment.
  EXPECT_EQ(ui.component<Label>("Canvas/L").alignment(), TextAnchor::UpperLeft);
  EXPECT_TRUE(capture.contains_part("Unknown value \"Sideways\" for alignment"));
}

// Objects are drawn depth first, a parent before its children and siblings in order. Title yields
// two commands, one for its bold run and one for the rest, which makes six commands for five
// visible objects.
TEST(UiSceneFile, DrawCommandsFollowTheHierarchyWithGroupAlphaFillsAndTextRuns) {
  PanelFixture f;
  const DrawList& list = f.ui.draw();
  std::vector<DrawKind> kinds;
  for (const DrawCommand& c : list.commands()) kinds.push_back(c.kind);
  // An assertion that ends the test, because the lines below index into the commands.
  ASSERT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Sprite, DrawKind::Text, DrawKind::Text, DrawKind::Sprite,
                                          DrawKind::Sprite, DrawKind::Sprite}));
  const DrawCommand& panel = list.commands()[0];
  // A 400 x 300 panel centred on (800, 450) starts at 800 - 200 = 600 and 450 - 150 = 300.
  EXPECT_EQ(panel.rect, (Rect{600, 300, 400, 300}));
  // The image's own alpha is 1 (ff), multiplied by the group's 0.5. The text below is dimmed in
  // the same way.
  EXPECT_FLOAT_EQ(panel.color.a, 0.5f);

  const DrawCommand& bold = list.commands()[1];
  const DrawCommand& plain = list.commands()[2];
  EXPECT_EQ(bold.text, "Hi");
  EXPECT_TRUE(bold.bold);
  EXPECT_EQ(plain.text, " there");
  EXPECT_FALSE(plain.bold);
  EXPECT_FLOAT_EQ(bold.font_size, 20);
  EXPECT_FLOAT_EQ(bold.color.a, 0.5f);
  const Rect title = f.ui.rect("Canvas/Panel/Title");
  // The two runs are centred together as one line, so the midpoint is taken from the left edge of
  // the first to the right edge of the second.
  EXPECT_NEAR(bold.rect.x + (plain.rect.right() - bold.rect.x) / 2, title.center().x, 0.01f) << "centred";
  // Screen y grows upwards: y is the bottom edge of the rect and top() the upper one, and the
  // baseline lies between them.
  EXPECT_GT(bold.baseline, title.y);
  EXPECT_LT(bold.baseline, title.top());

  const DrawCommand& bar = list.commands()[3];
  EXPECT_EQ(bar.texture, "sprites/bar.png");
  EXPECT_EQ(bar.fill_method, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(bar.fill_amount, 1);
  EXPECT_EQ(bar.fill_origin, 2);

  // A later canvas draws over an earlier one; an inactive panel draws nothing.
  GameObject& top = f.ui.canvas("Top", 5);
  f.ui.image(top, "Notice", {0, 0}, {50, 50}, {1, 0, 0, 1});
  // Panel holds everything the first canvas draws, so hiding it leaves Notice as the only command.
  f.ui.at("Canvas/Panel").set_active(false);
  const DrawList& after = f.ui.draw();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after.commands()[0].color, (Color{1, 0, 0, 1}));
}

// The markup splits the label into runs that are drawn separately: a coloured text, a plain text
// and a sprite. A sprite tag's name becomes a texture path, so coin is drawn from
// "sprites/coin.png".
TEST(UiSceneFile, RichLabelsDrawTagColoursAndInlineSprites) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  Label& l = ui.label(canvas, "Line", {0, 0}, {1200, 40}, "<color=red>[TR]</color> Ali <sprite name=coin>");
  l.set_rich_text(true);
  l.set_color({0, 0, 1, 1});
  const DrawList& list = ui.draw();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.commands()[0].text, "[TR]");
  // The tag's colour replaces the label's blue; the two are not multiplied.
  EXPECT_EQ(list.commands()[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(list.commands()[1].text, " Ali ");
  EXPECT_EQ(list.commands()[1].color, (Color{0, 0, 1, 1})) << "untagged text in the label's colour";
  EXPECT_EQ(list.commands()[2].kind, DrawKind::Sprite);
  EXPECT_EQ(list.commands()[2].texture, "sprites/coin.png");

  // With rich text off the tags are ordinary characters, and the whole string is drawn as a single
  // run.
  l.set_rich_text(false);
  const DrawList& plain = ui.draw();
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain.commands()[0].text, "<color=red>[TR]</color> Ali <sprite name=coin>") << "labels are plain by default";
}

TEST(UiSceneFile, LabelsAreLaidOutOnlyWhenTheyChange) {
  PanelFixture f;
  Label& title = f.ui.component<Label>("Canvas/Panel/Title");
  f.ui.draw();
  // Read after a draw, so that any layout still due from loading is already in the count.
  const int layouts = title.block().layout_count();
  // Neither passing frames nor another draw counts as a change to the label.
  f.ui.step(10);
  f.ui.draw();
  EXPECT_EQ(title.block().layout_count(), layouts);
  title.set_text("Changed");
  f.ui.draw();
  EXPECT_EQ(title.block().layout_count(), layouts + 1);
  // Writes a plain field, so no setter reports the change; the next draw has to notice the new
  // width by itself, even without a step.
  f.ui.at("Canvas/Panel/Title").rect().size.x = 200;
  f.ui.draw();
  EXPECT_EQ(title.block().layout_count(), layouts + 2);
}

}  // namespace
}  // namespace platform
