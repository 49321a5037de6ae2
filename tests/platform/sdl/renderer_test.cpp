// The SDL renderer drawing a hand-made draw list into the headless target.

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/console.h"
#include "platform/sdl/sdl_front_end.h"
#include "tests/platform/sdl/pixels.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using testing::count_differing;
using testing::pixel_at;
using testing::Px;

const Px kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Color kWhiteC{1, 1, 1, 1};

// An assets folder with a few tiny test sprites and a manifest that gives one of them a border.
class TestAssets {
 public:
  TestAssets() {
    dir_ = folder_.path();
    std::filesystem::create_directories(dir_ / "sprites");
    // 8x4: left half red, right half blue.
    write("halves.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    // 12x12 with a 4 px border: corners red, edges green, centre blue.
    write("panel.png", 12, 12, [](int x, int y) {
      bool ex = x < 4 || x >= 8, ey = y < 4 || y >= 8;
      return ex && ey ? kRed : (ex || ey ? kGreen : kBlue);
    });
    write("white.png", 4, 4, [](int, int) { return Px{255, 255, 255, 255}; });
    std::ofstream(dir_ / "sprites" / "manifest.json")
        << R"({"sprites": {"panel.png": {"size": [12, 12], "ppu": 100, "border": 4}}})";
  }
  std::string dir() const { return dir_.string(); }

 private:
  template <class F>
  void write(const std::string& name, int w, int h, F colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Px p = colour(x, y);
        auto* d = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        d[0] = Uint8(p.r), d[1] = Uint8(p.g), d[2] = Uint8(p.b), d[3] = Uint8(p.a);
      }
    IMG_SavePNG(s, (dir_ / "sprites" / name).c_str());
    SDL_FreeSurface(s);
  }
  test_support::TempFolder folder_{"naval-sdl-assets"};
  std::filesystem::path dir_;
};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrontEndOptions o;
    o.headless = true;
    o.width = 200;
    o.height = 100;
    o.assets_dir = assets_.dir();
    std::string error;
    fe_ = SdlFrontEnd::open(o, &error);
    ASSERT_TRUE(fe_) << error;
    fe_->renderer().set_clear_color({0, 0, 0, 1});
    list_.set_screen_size({200, 100});
  }
  void render() { fe_->render(list_); }
  Px at(int x, int y) { return pixel_at(fe_->target(), x, y); }

  TestAssets assets_;
  std::unique_ptr<SdlFrontEnd> fe_;
  DrawList list_;
};

TEST_F(RendererTest, RectanglesUseBottomLeftOriginAndBlend) {
  list_.rect_fill({10, 10, 20, 20}, {1, 0, 0, 1});
  list_.rect_fill({100, 60, 20, 20}, {0, 0, 1, 0.5f});
  render();
  EXPECT_TRUE(at(15, 15).near(kRed));
  EXPECT_TRUE(at(15, 85).near(kBlack));  // the top of the screen stays clear
  EXPECT_TRUE(at(110, 70).near({0, 0, 128, 255}, 3)) << at(110, 70).b;
  EXPECT_TRUE(at(130, 70).near(kBlack));
}

TEST_F(RendererTest, SpritesAreTintedFlippedAndKeepTheirAspect) {
  list_.sprite("sprites/halves.png", {0, 0, 80, 40}, kWhiteC);
  list_.sprite("sprites/halves.png", {100, 0, 80, 40}, kWhiteC).flip_x = true;
  list_.sprite("sprites/white.png", {0, 60, 20, 20}, {0, 1, 0, 1});
  list_.sprite("sprites/halves", {120, 50, 40, 40}, kWhiteC).preserve_aspect = true;  // ".png" implied
  render();
  EXPECT_TRUE(at(10, 20).near(kRed));
  EXPECT_TRUE(at(70, 20).near(kBlue));
  EXPECT_TRUE(at(110, 20).near(kBlue));  // mirrored
  EXPECT_TRUE(at(170, 20).near(kRed));
  EXPECT_TRUE(at(10, 70).near(kGreen));
  // 8x4 fitted into 40x40: 40x20, centred vertically (y 60..80).
  EXPECT_TRUE(at(130, 55).near(kBlack));
  EXPECT_TRUE(at(130, 70).near(kRed));
  EXPECT_TRUE(at(130, 85).near(kBlack));
}

TEST_F(RendererTest, TurnedSpritesTurnCounterClockwiseAboutTheirCentre) {
  // halves.png: left red, right blue. A quarter turn counter-clockwise puts red below, blue above.
  struct Case {
    const char* what;
    float rotation;
    bool flip_x;
    Px below, above;
  };
  const Case cases[] = {
      {"a quarter turn", 90, false, kRed, kBlue},
      {"a quarter turn back", -90, false, kBlue, kRed},
      {"a mirrored sprite turns after mirroring", 90, true, kBlue, kRed},
  };
  for (const Case& c : cases) {
    list_.clear();
    DrawCommand& d = list_.sprite("sprites/halves.png", {60, 40, 80, 20}, kWhiteC);  // centre (100, 50)
    d.rotation = c.rotation;
    d.flip_x = c.flip_x;
    render();
    EXPECT_TRUE(at(100, 30).near(c.below)) << c.what;
    EXPECT_TRUE(at(100, 70).near(c.above)) << c.what;
    EXPECT_TRUE(at(70, 50).near(kBlack)) << c.what;  // the unturned sprite's left end
  }
}

TEST_F(RendererTest, TiledSpritesRepeatAtTheirSizeAndStopAtTheirRect) {
  // halves.png as 16 x 8 tiles over 40 x 16 from (10, 10): red and blue every 8 pixels, the last
  // tile cut at x = 50.
  list_.sprite("sprites/halves.png", {10, 10, 40, 16}, kWhiteC).tile = {16, 8};
  render();
  const struct {
    int x, y;
    Px expected;
  } probes[] = {{14, 12, kRed}, {22, 12, kBlue}, {30, 12, kRed}, {38, 20, kBlue}, {46, 20, kRed},
                {53, 12, kBlack}, {14, 28, kBlack}};
  for (const auto& p : probes) EXPECT_TRUE(at(p.x, p.y).near(p.expected)) << p.x << ", " << p.y;
}

TEST_F(RendererTest, FillAmountsShowOnlyTheirPart) {
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    // Quadrants of the 40x40 rect expected drawn: bottom-left, bottom-right, top-left, top-right.
    bool bl, br, tl, tr;
  };
  const Case cases[] = {
      {"left half", FillMethod::Horizontal, 0.5f, 0, true, true, false, true, false},
      {"right half", FillMethod::Horizontal, 0.5f, 1, true, false, true, false, true},
      {"bottom half", FillMethod::Vertical, 0.5f, 0, true, true, true, false, false},
      {"top half", FillMethod::Vertical, 0.5f, 1, true, false, false, true, true},
      {"quarter from top, clockwise", FillMethod::Radial360, 0.25f, 2, true, false, false, false, true},
      {"quarter from top, anticlockwise", FillMethod::Radial360, 0.25f, 2, false, false, false, true, false},
      {"three quarters from bottom", FillMethod::Radial360, 0.75f, 0, true, true, false, true, true},
      {"full circle", FillMethod::Radial360, 1.0f, 0, true, true, true, true, true},
      {"nothing", FillMethod::Horizontal, 0.0f, 0, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    list_.clear();
    DrawCommand& d = list_.sprite("sprites/white.png", {50, 20, 40, 40}, {1, 0, 0, 1});
    d.fill_method = c.method;
    d.fill_amount = c.amount;
    d.fill_origin = c.origin;
    d.fill_clockwise = c.clockwise;
    render();
    EXPECT_EQ(at(60, 30).near(kRed), c.bl) << c.name;
    EXPECT_EQ(at(80, 30).near(kRed), c.br) << c.name;
    EXPECT_EQ(at(60, 50).near(kRed), c.tl) << c.name;
    EXPECT_EQ(at(80, 50).near(kRed), c.tr) << c.name;
  }
}

TEST_F(RendererTest, ClipRectanglesNestAndAnEmptyClipHidesEverything) {
  list_.push_clip({0, 0, 100, 100});
  list_.rect_fill({0, 0, 200, 50}, {1, 0, 0, 1});
  list_.push_clip({150, 0, 50, 100});  // outside the enclosing clip: nothing may show
  list_.rect_fill({0, 50, 200, 50}, {0, 1, 0, 1});
  list_.pop_clip();
  list_.pop_clip();
  list_.rect_fill({150, 60, 10, 10}, {0, 0, 1, 1});
  list_.pop_clip();  // unmatched: ignored
  render();
  EXPECT_TRUE(at(50, 25).near(kRed));
  EXPECT_TRUE(at(150, 25).near(kBlack));
  EXPECT_EQ(count_differing(fe_->target(), 0, 50, 200, 10, kBlack), 0);
  EXPECT_TRUE(at(155, 65).near(kBlue));
}

TEST_F(RendererTest, BorderedSpritesStretchOnlyTheirMiddle) {
  list_.sprite("sprites/panel.png", {0, 0, 60, 60}, kWhiteC);
  render();
  EXPECT_TRUE(at(1, 1).near(kRed));
  EXPECT_TRUE(at(6, 6).near(kBlue));  // a plain stretch would still be in the red corner here
  EXPECT_TRUE(at(30, 1).near(kGreen));
  EXPECT_TRUE(at(30, 30).near(kBlue));
  EXPECT_TRUE(at(58, 58).near(kRed));
}

TEST_F(RendererTest, MissingSpritesDrawNothingAndAreReportedOnce) {
  ConsoleCapture capture;
  list_.sprite("sprites/none.png", {0, 0, 50, 50}, kWhiteC);
  list_.sprite("../outside.png", {0, 0, 50, 50}, kWhiteC);
  render();
  render();
  EXPECT_EQ(count_differing(fe_->target(), 0, 0, 60, 60, kBlack), 0);
  EXPECT_EQ(capture.count(LogLevel::Warning), 2u);
}

TEST_F(RendererTest, TextIsDrawnOnItsBaselineFromGlyphsRenderedOncePerSize) {
  ASSERT_TRUE(fe_->fonts().ok());
  list_.text("Version : 0.1v", {10, 30, 180, 40}, 40, 24, {1, 1, 1, 1});
  render();
  EXPECT_GT(count_differing(fe_->target(), 10, 36, 150, 26, kBlack), 100);
  EXPECT_EQ(count_differing(fe_->target(), 0, 70, 200, 30, kBlack), 0);  // nothing above the line
  EXPECT_EQ(count_differing(fe_->target(), 0, 0, 200, 30, kBlack), 0);   // nor far below the baseline
  const GlyphAtlas& glyphs = fe_->renderer().glyphs();
  const int first = glyphs.glyph_renders();
  EXPECT_EQ(first, 12);  // the distinct letters with ink: V e r s i o n : 0 . 1 v

  struct Case {
    const char* what;
    std::string_view text;
    float size;
    bool bold;
    Color color;
    int new_glyphs;
  };
  const Case cases[] = {
      {"unchanged", "Version : 0.1v", 24, false, {1, 1, 1, 1}, 0},
      {"new colour: tinted", "Version : 0.1v", 24, false, {1, 0, 0, 1}, 0},
      {"other text of the same letters", "0.1v : Version", 24, false, {1, 1, 1, 1}, 0},
      {"a size of the same class", "Version : 0.1v", 24.3f, false, {1, 1, 1, 1}, 0},
      {"one new letter", "Versions 0.1v!", 24, false, {1, 1, 1, 1}, 1},
      {"bold is another face", "Version", 24, true, {1, 1, 1, 1}, 7},
  };
  int before = first;
  for (const Case& c : cases) {
    list_.clear();
    list_.text(c.text, {10, 30, 180, 40}, 40, c.size, c.color, c.bold);
    render();
    EXPECT_GT(count_differing(fe_->target(), 10, 36, 150, 26, kBlack), 50) << c.what;
    EXPECT_EQ(glyphs.glyph_renders() - before, c.new_glyphs) << c.what;
    before = glyphs.glyph_renders();
  }
}

TEST_F(RendererTest, TextMatchesTheWholeRunRenderedByTheFont) {
  ASSERT_TRUE(fe_->fonts().ok());
  // The glyphs placed one by one cover the pixels of the run rendered in one piece.
  const char* text = "Kaptan Ağır";
  SizedFont* f = fe_->fonts().get(24, FontFace::Regular);
  ASSERT_TRUE(f);
  SDL_Surface* whole = TTF_RenderUTF8_Blended(f->font, text, SDL_Color{255, 255, 255, 255});
  ASSERT_TRUE(whole);
  list_.text(text, {10, 30, 180, 40}, 60, 24, {1, 1, 1, 1});
  render();
  int same = 0, inked = 0;
  for (int y = 0; y < whole->h; ++y)
    for (int x = 0; x < whole->w && 10 + x < 200; ++x) {
      const Uint8 a = static_cast<const Uint8*>(whole->pixels)[y * whole->pitch + x * 4 + 3];
      if (a < 128) continue;
      ++inked;
      // The run's top row is the ascent above the baseline (y up: 60 + ascent - y).
      if (at(10 + x, 60 + f->ascent - 1 - y).r > 100) ++same;
    }
  SDL_FreeSurface(whole);
  ASSERT_GT(inked, 100);
  EXPECT_GT(same, inked * 3 / 4);  // the font places glyphs at fractions of a pixel
}

TEST_F(RendererTest, HugeTextRunsAreCutNotFatal) {
  std::string run;
  for (int i = 0; i < 60000; ++i) run += "ğ";  // 120,000 bytes on one line
  list_.text(run, {0, 30, 200, 40}, 40, 24, {1, 1, 1, 1});
  render();
  EXPECT_GT(count_differing(fe_->target(), 0, 36, 200, 26, kBlack), 100);
  EXPECT_EQ(fe_->renderer().glyphs().glyph_renders(), 1);
}

}  // namespace
}  // namespace platform
