/*
 * Checks line breaking, sizes, alignment, link lookup and caching for laid-out rich text. Markup
 * is parsed first and then laid out with a fixed-width measurer, so the expected coordinates are
 * plain arithmetic on character counts. Results are read either as the text of each line or as
 * boxes, with y growing upwards from the bottom of the area. The last test drives a text block
 * that keeps its results, and counts parses and layouts to show when work is repeated.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include "platform/text/rich_text_escape.h"

namespace platform {
namespace {

// Size 10: every character 6 wide, lines 12 high, baseline 2.5 above the line's bottom.
const TextStyle kStyle{Color{}, 10, false, false};
const FixedWidthMeasurer kMeasurer;

TextLayout lay(std::string_view markup, LayoutOptions o) {
  return layout_text(parse_rich_text(markup, kStyle), kMeasurer, o);
}

// The text of each line, pieces joined, sprites as '@'.
std::vector<std::string> lines_of(const TextLayout& l) {
  // Sized from the lines, not the pieces, so a line without pieces still appears as an empty
  // string. Each piece's line index must be within this range, since it is used unchecked.
  std::vector<std::string> out(l.lines.size());
  for (const LayoutPiece& p : l.pieces) out[static_cast<size_t>(p.line)] += p.is_sprite ? "@" : p.text;
  return out;
}

using Lines = std::vector<std::string>;

// Seven characters take 42, so "aaa bbb" fits at 42 but not at 41. A width of 30 holds five
// characters, which is where the over-long word splits. A sprite is 10 wide at this size, so
// "@Ali" takes 10 + 18 = 28 and still fits in 30.
TEST(TextLayout, BreaksLines) {
  struct {
    const char* markup;
    float width;
    bool wrap;
    Lines lines;
  } cases[] = {
      {"aaa bbb ccc", 45, true, {"aaa bbb", "ccc"}},
      {"aaa bbb", 42, true, {"aaa bbb"}},          // exactly fits
      {"aaa bbb", 41, true, {"aaa", "bbb"}},       // the space at the break is dropped
      {"aaa   bbb", 30, true, {"aaa", "bbb"}},
      {"a\nb", 100, true, {"a", "b"}},
      {"a\n", 100, true, {"a", ""}},
      {"a\n\nb", 100, true, {"a", "", "b"}},
      {"", 100, true, {}},
      {"abcdefghij", 30, true, {"abcde", "fghij"}},  // a word wider than the line
      {"ab abcdefghij", 30, true, {"ab", "abcde", "fghij"}},
      {"aa<b>bb</b> cc", 24, true, {"aabb", "cc"}},  // one word across runs stays whole
      {"aaa bbb ccc", 20, false, {"aaa bbb ccc"}},   // no wrap: overflow
      {"aaa bbb\nc", 20, false, {"aaa bbb", "c"}},
      {"aaa bbb", 0, true, {"aaa bbb"}},             // no width: nothing to wrap at
      {"  indented", 100, true, {"  indented"}},
      {"<sprite name=R>Ali Veli", 30, true, {"@Ali", "Veli"}},
  };
  for (const auto& c : cases) {
    LayoutOptions o;
    o.width = c.width;
    o.wrap = c.wrap;
    EXPECT_EQ(lines_of(lay(c.markup, o)), c.lines) << c.markup << " @" << c.width;
  }
}

TEST(TextLayout, SizesAndOverflow) {
  // Eleven characters make 66, wider than 20. With wrapping off the line stays whole, and the
  // excess is reported through the overflow flag.
  LayoutOptions o{.width = 20, .height = 12, .wrap = false};
  TextLayout l = lay("aaa bbb ccc", o);
  EXPECT_FLOAT_EQ(l.width, 66);
  EXPECT_FLOAT_EQ(l.height, 12);
  EXPECT_TRUE(l.overflow);

  // Assigning fresh options puts wrap back to its default, so the text breaks into two lines of
  // 12. A total of 24 in a height of 24 still fits; at 20 it overflows.
  o = {.width = 45, .height = 24};
  l = lay("aaa bbb ccc", o);
  EXPECT_FLOAT_EQ(l.width, 42);
  EXPECT_FLOAT_EQ(l.height, 24);
  EXPECT_FALSE(l.overflow);
  o.height = 20;
  EXPECT_TRUE(lay("aaa bbb ccc", o).overflow);

  // Trailing spaces do not count towards a line's width.
  EXPECT_FLOAT_EQ(lay("ab   ", {.width = 100}).width, 12);
}

TEST(TextLayout, LineHeightFollowsTheLargestSize) {
  // The pieces come in text order: a, B, c, d. "a" takes 0 to 6 and "B" 6 to 18, so "c" starts at
  // 18. The baseline offset also follows the largest size: 5 at size 20, not 2.5.
  TextLayout l = lay("a<size=20>B</size>c\nd", {.width = 200, .height = 100});
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_FLOAT_EQ(l.lines[0].box.h, 24);
  EXPECT_FLOAT_EQ(l.lines[1].box.h, 12);
  EXPECT_FLOAT_EQ(l.height, 36);
  // One baseline per line; each piece's box sits on it.
  EXPECT_FLOAT_EQ(l.lines[0].baseline, 100 - 24 + 5);
  for (const LayoutPiece& p : l.pieces) {
    if (p.line != 0) continue;
    EXPECT_FLOAT_EQ(p.baseline, l.lines[0].baseline);
  }
  EXPECT_FLOAT_EQ(l.pieces[1].box.w, 12);  // "B" at size 20
  EXPECT_FLOAT_EQ(l.pieces[2].box.x, 18);
}

// "ab" measures 12 by 12, which leaves 88 free each way in a 100 square. Centring takes half of
// that, 44, and top alignment gives the larger y.
TEST(TextLayout, Alignment) {
  struct {
    HAlign h;
    VAlign v;
    float x, bottom;
  } cases[] = {
      {HAlign::Left, VAlign::Top, 0, 88},       {HAlign::Center, VAlign::Middle, 44, 44},
      {HAlign::Right, VAlign::Bottom, 88, 0},   {HAlign::Center, VAlign::Top, 44, 88},
  };
  for (const auto& c : cases) {
    TextLayout l = lay("ab", {.width = 100, .height = 100, .h_align = c.h, .v_align = c.v});
    ASSERT_EQ(l.pieces.size(), 1u);
    EXPECT_FLOAT_EQ(l.pieces[0].box.x, c.x);
    EXPECT_FLOAT_EQ(l.lines[0].box.y, c.bottom);
  }
  // Each line is aligned on its own.
  TextLayout l = lay("abcd\nab", {.width = 100, .height = 24, .h_align = HAlign::Right});
  // Four characters take 24 and start at 76; two take 12 and start at 88.
  EXPECT_FLOAT_EQ(l.lines[0].box.x, 76);
  EXPECT_FLOAT_EQ(l.lines[1].box.x, 88);
}

TEST(TextLayout, PreferredHeight) {
  RichText chat = parse_rich_text(
      "<link=Ali>Ali: selam</link>\n<link=Veli>Veli: merhaba millet</link>\n<link=>duyuru</link>",
      kStyle);
  EXPECT_FLOAT_EQ(preferred_height(chat, kMeasurer, 1000), 36);
  // "Veli: merhaba millet" is 20 characters (120) and wraps once at 100.
  EXPECT_FLOAT_EQ(preferred_height(chat, kMeasurer, 100), 48);
  // Empty text needs no height, not the height of one blank line.
  EXPECT_FLOAT_EQ(preferred_height(parse_rich_text("", kStyle), kMeasurer, 100), 0);
  // The factor applies to every line, the last included: 3 × 12 × 1.5 = 54. Stretching only the
  // steps between lines would give 48.
  EXPECT_FLOAT_EQ(preferred_height(chat, kMeasurer, 1000, 1.5f), 54);
  EXPECT_FLOAT_EQ(preferred_width(chat, kMeasurer), 120);
}

// A box's right and top edges lie outside it: x 17.9 still hits "Ali" but 18 does not, and y 12
// misses a line that spans 0 to 12.
TEST(TextLayout, LinkAtPoint) {
  // One line from y 0 to 12: "Ali" x 0..18, ": hi " x 18..48, "Veli" x 48..72.
  TextLayout l = lay("<link=Ali>Ali</link>: hi <link=\"Veli\">Veli</link>", {.width = 300, .height = 12});
  struct {
    Vec2 p;
    std::optional<std::string> link;
  } cases[] = {
      {{1, 6}, "Ali"},   {{17.9f, 11}, "Ali"},     {{18, 6}, std::nullopt}, {{30, 6}, std::nullopt},
      {{50, 1}, "Veli"}, {{72, 6}, std::nullopt}, {{5, 12}, std::nullopt}, {{5, -1}, std::nullopt},
      {{-1, 6}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(link_at(l, c.p), c.link) << c.p.x << "," << c.p.y;
}

TEST(TextLayout, LinkAtFindsEmptyIdsEscapedIdsAndWrappedLinks) {
  std::string name = escape_rich_text("<b>Ali</b>");
  TextLayout l = lay("<link=" + name + ">" + name + "</link>", {.width = 600, .height = 12});
  EXPECT_EQ(link_at(l, {3, 3}), name);

  // An empty id has to come back as a present but empty string, so callers must test the optional
  // itself to learn whether a link was hit.
  l = lay("<link=>System</link>", {.width = 600, .height = 12});
  EXPECT_EQ(link_at(l, {3, 3}), std::optional<std::string>(""));

  // A link broken over two lines answers on both.
  l = lay("<link=k>aaa bbb</link>", {.width = 30, .height = 24});
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(link_at(l, {3, 18}), "k");
  EXPECT_EQ(link_at(l, {3, 6}), "k");
  EXPECT_EQ(link_at(l, {25, 6}), std::nullopt);
}

// A sprite takes a square with the side of the font size, here 10, standing at the line's bottom
// and not on the baseline. "[TR]" then adds 24, which puts "Ali" at 34.
TEST(TextLayout, SpritePlaceholders) {
  TextLayout l = lay("<sprite name=Rutbe2><color=#ffff00>[TR]</color>Ali", {.width = 300, .height = 12});
  ASSERT_EQ(l.pieces.size(), 3u);
  const LayoutPiece& s = l.pieces[0];
  EXPECT_TRUE(s.is_sprite);
  EXPECT_EQ(s.sprite, "Rutbe2");
  EXPECT_EQ(s.box, (Rect{0, 0, 10, 10}));
  EXPECT_FLOAT_EQ(l.pieces[1].box.x, 10);
  EXPECT_EQ(l.pieces[1].text, "[TR]");
  EXPECT_EQ(l.pieces[2].text, "Ali");
  EXPECT_FLOAT_EQ(l.pieces[2].box.x, 34);
}

TEST(TextLayout, MeasuresCodePointsNotBytes) {
  FontSpec f{10, false, false};
  // Seven letters of two bytes each give 42; counting bytes would give 84.
  EXPECT_FLOAT_EQ(kMeasurer.advance("ğüşıöçİ", f), 42);
  // Broken UTF-8 is measured, not trusted: each bad byte is one replacement character.
  EXPECT_FLOAT_EQ(kMeasurer.advance("\xff\xfe" "a\xe2\x82", f), 30);
  // Width 10 holds one character of 6 but not two, so each bad byte gets its own line. The pieces
  // keep the raw bytes, and the space at a break is dropped.
  TextLayout l = lay("\xf0\x9f\x98 \xc3", {.width = 10});
  EXPECT_EQ(lines_of(l), (Lines{"\xf0", "\x9f", "\x98", "\xc3"}));
}

// Setting equal text or options must not discard the stored results, so three frames cost one
// parse and one layout. New options repeat only the layout; switching rich text off repeats the
// parse as well.
TEST(TextBlock, ParsesAndLaysOutOnlyAfterAChange) {
  TextBlock b;
  b.set_style(kStyle);
  b.set_options({.width = 45, .height = 24});
  b.set_text("<b>aaa</b> bbb ccc", true);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(b.layout(kMeasurer).lines.size(), 2u);
    b.set_text("<b>aaa</b> bbb ccc", true);  // same text again
    b.set_options({.width = 45, .height = 24});
  }
  EXPECT_EQ(b.parse_count(), 1);
  EXPECT_EQ(b.layout_count(), 1);

  b.set_options({.width = 100, .height = 24});
  EXPECT_EQ(b.layout(kMeasurer).lines.size(), 1u);
  EXPECT_EQ(b.parse_count(), 1);
  EXPECT_EQ(b.layout_count(), 2);

  b.set_rich(false);
  // With the tags shown as text the first line has 14 characters, 84 wide. Adding " ccc" would
  // make 108, over the limit of 100.
  EXPECT_EQ(lines_of(b.layout(kMeasurer)), (Lines{"<b>aaa</b> bbb", "ccc"}));
  EXPECT_EQ(b.parse_count(), 2);

  EXPECT_FLOAT_EQ(b.preferred_height(kMeasurer, 60), 24);
  // Asks again at the same width of 60, so a height remembered by width alone would still answer
  // 24.
  b.set_text("x");
  EXPECT_FLOAT_EQ(b.preferred_height(kMeasurer, 60), 12);
}

}  // namespace
}  // namespace platform
