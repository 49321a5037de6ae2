// Fonts and text metrics of the front end, Turkish letters included.

#include <gtest/gtest.h>

#include "platform/sdl/sdl_front_end.h"
#include "platform/ui/text_layout.h"
#include "tests/platform/sdl/pixels.h"

namespace platform {
namespace {

// Each test opens its own headless front end with a 320 by 80 target and a black clear colour, so
// that drawn_width can compare what the measurer reports with the pixels the renderer leaves
// behind.
class TextMeasureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrontEndOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 80;
    o.assets_dir = NAVAL_ASSETS_DIR;
    std::string error;
    fe_ = SdlFrontEnd::open(o, &error);
    ASSERT_TRUE(fe_) << error;
    ASSERT_TRUE(fe_->fonts().ok()) << "DejaVu fonts are missing";
    fe_->renderer().set_clear_color({0, 0, 0, 1});
  }
  // Renders one line and returns the drawn pixels' horizontal extent.
  int drawn_width(std::string_view text) {
    DrawList list;
    list.set_screen_size({320, 80});
    list.text(text, {0, 0, 320, 80}, 30, 32, {1, 1, 1, 1});
    fe_->render(list);
    // The bounds start inverted, so a frame without ink leaves max_x below min_x and gives 0. Ink
    // in a single column, say 5, gives 5 - 5 + 1 = 1.
    int min_x = 320, max_x = -1;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 320; ++x)
        if (!testing::pixel_at(fe_->target(), x, y).near({0, 0, 0, 255}, 40)) {
          min_x = std::min(min_x, x);
          max_x = std::max(max_x, x);
        }
    return max_x < min_x ? 0 : max_x - min_x + 1;
  }
  std::unique_ptr<SdlFrontEnd> fe_;
};

TEST_F(TextMeasureTest, TurkishLettersHaveRealGlyphs) {
  const std::u32string letters = U"ğüşıöçİĞÜŞÖÇ";
  const TtfTextMeasurer& m = fe_->measurer();
  for (char32_t cp : letters) {
    EXPECT_TRUE(m.has_glyph(cp)) << "U+" << std::hex << uint32_t(cp);
    EXPECT_GT(m.advance(cp, {24, false, false}), 0) << "U+" << std::hex << uint32_t(cp);
    EXPECT_GT(m.advance(cp, {24, true, false}), 0) << "U+" << std::hex << uint32_t(cp);
  }
  EXPECT_FALSE(m.has_glyph(U'\U000E0000'));  // a code point the font lacks, for contrast
  EXPECT_GT(drawn_width("ğ"), 0);
  EXPECT_GT(drawn_width("Gemi Şövalyesi İğne"), drawn_width("Gemi"));
}

TEST_F(TextMeasureTest, MetricsAgreeWithWhatIsDrawn) {
  const TtfTextMeasurer& m = fe_->measurer();
  const FontSpec regular{32, false, false}, bold{32, true, false};
  float word = m.advance(std::string_view("Kaptan"), regular);
  // Adding the letters one by one leaves out whatever the measurer does between neighbours, such
  // as kerning, hence a tolerance of 3 pixels and not equality.
  float sum = 0;
  for (char c : std::string("Kaptan")) sum += m.advance(char32_t(c), regular);
  EXPECT_NEAR(word, sum, 3);
  EXPECT_GT(m.advance(std::string_view("Kaptan"), bold), word);
  // Half the font size should give about half the width; the tolerance absorbs rounding at the
  // smaller size.
  EXPECT_NEAR(m.advance(std::string_view("Kaptan"), FontSpec{16, false, false}), word / 2, 3);
  // Ink is narrower than the advance by the side bearings of the first and last letters.
  EXPECT_NEAR(static_cast<float>(drawn_width("Kaptan")), word, 8);

  EXPECT_GE(m.line_height(24), 24);
  // 36 is one and a half times the font size: a looser line would point to a wrong metric.
  EXPECT_LE(m.line_height(24), 36);
  EXPECT_GT(m.descent(24), 0);
  EXPECT_LT(m.descent(24), m.line_height(24) / 2);
  EXPECT_EQ(m.advance(std::string_view(""), regular), 0);
}

TEST_F(TextMeasureTest, LayoutWrapsWithRealMetrics) {
  RichText text = parse_rich_text("Denizde <b>kalın</b> bir rüzgar esiyor", TextStyle{{1, 1, 1, 1}, 24, false, false});
  LayoutOptions options;
  options.width = 150;
  TextLayout layout = layout_text(text, fe_->measurer(), options);
  EXPECT_GE(layout.lines.size(), 2u);
  // The half pixel above the width of 150 allows for rounding in the sums of advances.
  for (const LayoutLine& line : layout.lines) EXPECT_LE(line.box.w, 150.5f);
}

}  // namespace
}  // namespace platform
