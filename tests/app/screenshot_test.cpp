// The headless front end draws a small scene (a world sprite, an image and labels on a canvas)
// into a PNG file, and what it wrote shows the labels where the scene puts them. Rich-text mark-up
// never shows as text, while escaped mark-up shows literally; links are underlined; world-space
// labels, whose font sizes are fractions of a world unit, are laid out and drawn at their size.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/temp_folder.h"
#include "tests/platform/sdl/pixels.h"

namespace platform {
namespace {

using testing::count_differing;
using testing::pixel_at;
using testing::Px;

constexpr int kW = 640, kH = 360;
const Color kBackground{0.1f, 0.2f, 0.35f, 1};
const Px kBackgroundPx{26, 51, 89, 255};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrontEndOptions o;
    o.headless = true;
    o.width = kW;
    o.height = kH;
    o.assets_dir = NAVAL_ASSETS_DIR;
    std::string error;
    fe_ = SdlFrontEnd::open(o, &error);
    ASSERT_TRUE(fe_) << error;
    ASSERT_TRUE(fe_->fonts().ok());
    fe_->renderer().set_clear_color(kBackground);
    scene_ = std::make_unique<Scene>();
    loop_ = std::make_unique<FrameLoop>(*scene_, clock_);

    scene_->create_object("EventSystem").add_component<EventSystem>();
    GameObject& cam = scene_->create_object("Main Camera");
    cam.set_tag(Camera::kMainCameraTag);
    cam.set_position({0, 0, -10});
    cam.add_component<Camera>().set_orthographic_size(5);
    // A ship in the lower right quarter of the view.
    ship_ = &scene_->create_object("Ship");
    ship_->set_position({4, -2.5f, 0});
    ship_->add_component<SpriteRenderer>().set_sprite("sprites/ships/ship_03_up.png");

    GameObject& canvas = scene_->create_object("Canvas");
    canvas.add_component<Canvas>();
    canvas.rect().anchor_min = {0, 0};
    canvas.rect().anchor_max = {1, 1};
    image_ = &ui(canvas, "Image", {560, 300}, {80, 40});
    image_->add_component<Image>().set_sprite("sprites/ui/button_red.png");
    version_ = &ui(canvas, "VersionText", {120, 40}, {220, 40});
    auto& v = version_->add_component<Label>();
    v.set_text("Version : 0.1v");
    v.set_font_size(24);
    v.set_alignment(TextAnchor::MiddleLeft);
    probe_ = &ui(canvas, "Probe", {200, 200}, {360, 60});
    probe_label_ = &probe_->add_component<Label>();
    probe_label_->set_font_size(28);
    probe_label_->set_alignment(TextAnchor::MiddleLeft);

    runner_ = std::make_unique<SdlSceneRunner>(*fe_, *scene_, *loop_);
  }
  void TearDown() override {
    runner_.reset();
    loop_.reset();
    scene_.reset();
    fe_.reset();
  }

  GameObject& ui(GameObject& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject& o = scene_->create_object(name, &parent);
    o.rect().anchor_min = o.rect().anchor_max = {0, 0};
    o.rect().anchored_position = centre;
    o.rect().size = size;
    return o;
  }
  // The probe label's pixels after one frame with the given text.
  std::vector<Px> probe(std::string_view text, bool rich, bool bold = false) {
    probe_label_->set_rich_text(rich);
    probe_label_->set_text(text);
    probe_label_->set_bold(bold);
    runner_->step();
    Rect r;
    EXPECT_TRUE(screen_rect(*probe_, r));
    std::vector<Px> px;
    for (int y = int(r.y); y < int(r.top()); ++y)
      for (int x = int(r.x); x < int(r.right()); ++x) px.push_back(pixel_at(fe_->target(), x, y));
    return px;
  }
  static int differing(const std::vector<Px>& a, const std::vector<Px>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i].near(b[i], 2) ? 0 : 1;
    return n + int(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
  }
  // Every text run drawn in the last frame, joined.
  std::string drawn_text() const {
    std::string all;
    for (const DrawCommand& c : runner_->last_frame().commands())
      if (c.kind == DrawKind::Text) all.append(c.text), all += '|';
    return all;
  }

  FixedClock clock_{from_civil(CivilTime{2024, 1, 1, 0, 0, 0, 0, 1})};
  std::unique_ptr<SdlFrontEnd> fe_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<SdlSceneRunner> runner_;
  GameObject *ship_ = nullptr, *image_ = nullptr, *version_ = nullptr, *probe_ = nullptr;
  Label* probe_label_ = nullptr;
};

TEST_F(ScreenshotTest, PngShowsTheSceneWhereItPutsThings) {
  runner_->run(3);
  test_support::TempFolder shot_folder("naval-shot");
  const std::string path = (shot_folder / "shot.png").string();
  ASSERT_TRUE(fe_->save_screenshot(path));
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  std::filesystem::remove(path);
  ASSERT_EQ(shot->w, kW);
  ASSERT_EQ(shot->h, kH);

  // Not blank: a good share of the frame is not the background.
  int drawn = count_differing(shot, 0, 0, kW, kH, kBackgroundPx, 12);
  EXPECT_GT(drawn, 2000);
  EXPECT_LT(drawn, kW * kH / 2);

  // The version label: ink inside its rect, none in the same-sized strip just above it.
  Rect v;
  ASSERT_TRUE(screen_rect(*version_, v));
  EXPECT_GT(count_differing(shot, int(v.x), int(v.y), int(v.w), int(v.h), kBackgroundPx), 150);
  EXPECT_EQ(count_differing(shot, int(v.x), int(v.top()) + 4, int(v.w), int(v.h), kBackgroundPx), 0);

  // The image: the red button's middle at the image's centre.
  Rect im;
  ASSERT_TRUE(screen_rect(*image_, im));
  Px mid = pixel_at(shot, int(im.center().x), int(im.center().y));
  EXPECT_GT(mid.r, 150);
  EXPECT_LT(mid.g, 120);

  // The ship, through the main camera.
  Vec3 s = Camera::main(*scene_)->world_to_screen(ship_->position());
  EXPECT_NEAR(s.x, 464, 1);
  EXPECT_NEAR(s.y, 90, 1);
  EXPECT_GT(count_differing(shot, int(s.x) - 20, int(s.y) - 20, 40, 40, kBackgroundPx), 200);
  SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, TurkishLettersRender) {
  auto empty = probe("", false);
  auto turkish = probe("ğüşıöçİĞÜŞÖÇ", false);
  EXPECT_GT(differing(empty, turkish), 300);
  for (char32_t cp : std::u32string(U"ğüşıöçİĞÜŞÖÇ")) EXPECT_TRUE(fe_->measurer().has_glyph(cp));
  // Each letter is its own glyph, not one shared fallback box.
  EXPECT_GT(differing(probe("ğ", false), probe("g", false)), 10);
  EXPECT_GT(differing(probe("İ", false), probe("I", false)), 10);
}

TEST_F(ScreenshotTest, RichTextTagsNeverShowAsText) {
  auto rich = probe("<b>Kaptan</b> <color=#ff4040>Ali</color>", true);
  EXPECT_EQ(drawn_text().find('<'), std::string::npos) << drawn_text();
  auto markup_shown = probe("<b>Kaptan</b> <color=#ff4040>Ali</color>", false);
  EXPECT_GT(differing(rich, markup_shown), 300);  // the raw form looks different
  auto bold_only = probe("<b>Kaptan</b>", true);
  auto plain_bold = probe("Kaptan", false, /*bold=*/true);
  EXPECT_EQ(differing(bold_only, plain_bold), 0);

  // Unknown tags are text, known ones never are.
  probe("<u>x</u> <i>y</i> <size=20>z</size>", true);
  EXPECT_NE(drawn_text().find("<u>x</u>"), std::string::npos) << drawn_text();
  EXPECT_EQ(drawn_text().find("<i>"), std::string::npos) << drawn_text();
  EXPECT_EQ(drawn_text().find("<size"), std::string::npos) << drawn_text();
}

TEST_F(ScreenshotTest, EscapedMarkupShowsLiterally) {
  auto escaped_rich = probe("&lt;b&gt;Ali&lt;/b&gt;", true);
  EXPECT_NE(drawn_text().find("&lt;b&gt;Ali&lt;/b&gt;"), std::string::npos) << drawn_text();
  auto literal = probe("&lt;b&gt;Ali&lt;/b&gt;", false);
  EXPECT_EQ(differing(escaped_rich, literal), 0);
  auto bold = probe("<b>Ali</b>", true);
  EXPECT_GT(differing(escaped_rich, bold), 300);
}

TEST_F(ScreenshotTest, LinksAreUnderlined) {
  probe("Kaptan", true);
  const std::vector<Px> plain = probe("Kaptan", true);
  const std::vector<Px> link = probe("<link=profil>Kaptan</link>", true);
  // The same glyphs, plus a line below the baseline the width of the word.
  bool underlined = false;
  for (const DrawCommand& c : runner_->last_frame().commands()) underlined |= c.kind == DrawKind::Text && c.underline;
  EXPECT_TRUE(underlined);
  EXPECT_GT(differing(plain, link), 40);
  EXPECT_LT(differing(plain, link), 400);
  const std::vector<Px> plain_again = probe("Kaptan", true);
  EXPECT_EQ(differing(plain, plain_again), 0);
}

TEST_F(ScreenshotTest, WorldSpaceLabelsHaveFractionalSizes) {
  // A name above a ship, in world units: 0.5 units high, which the camera shows 18 pixels high.
  GameObject& canvas = scene_->create_object("ShipCanvas");
  canvas.set_position({-3, 2, 0});
  canvas.rect().size = {4, 1};
  canvas.add_component<Canvas>().set_render_mode(Canvas::RenderMode::WorldSpace);
  GameObject& name = scene_->create_object("OyuncuAdi", &canvas);
  name.rect().anchor_min = {0, 0};
  name.rect().anchor_max = {1, 1};
  name.rect().size = {0, 0};
  Label& label = name.add_component<Label>();
  label.set_font_size(0.5f);
  label.set_alignment(TextAnchor::MiddleCenter);
  label.set_text("Kaptan Ali");
  runner_->step();

  // Laid out as one line of about the width the real font gives at 18 pixels.
  const float world_width = label.preferred_width();
  const float pixels_per_unit = kH / 10.0f;
  const float width_at_18 = fe_->measurer().advance("Kaptan Ali", FontSpec{18, false, false});
  EXPECT_NEAR(world_width * pixels_per_unit, width_at_18, width_at_18 * 0.1f);
  EXPECT_NEAR(fe_->measurer().line_height(0.5f) * pixels_per_unit, fe_->measurer().line_height(18), 2);

  // Drawn at 18 pixels, centred in the canvas's rect.
  const DrawCommand* run = nullptr;
  for (const DrawCommand& c : runner_->last_frame().commands())
    if (c.kind == DrawKind::Text && c.text == "Kaptan Ali") run = &c;
  ASSERT_NE(run, nullptr);
  EXPECT_NEAR(run->font_size, 18, 0.5f);
  Rect r;
  ASSERT_TRUE(screen_rect(name, r));
  EXPECT_NEAR(run->rect.center().x, r.center().x, 3);
  EXPECT_NEAR(run->rect.w, width_at_18, width_at_18 * 0.1f);
}

}  // namespace
}  // namespace platform
