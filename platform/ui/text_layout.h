#pragma once
// Text measurement and the layout of styled runs into lines.
//
// A TextMeasurer gives font metrics; the windowed front end implements it from its fonts, headless
// runs use FixedWidthMeasurer so that tests are deterministic. layout_text() breaks runs into lines
// inside a box (word wrap at spaces, explicit "\n", a word wider than the box is broken between
// characters; without wrap, lines only end at "\n" and may overflow the box), aligns them and gives
// a box for every piece, which is what drawing, link hit tests and sprite placement use.
//
// Coordinates are the layout box's own: origin at its bottom-left corner, y upwards, like UI rects.
//
//   TextBlock label_text;                       // a label's cache: parses and lays out on change
//   label_text.set_text("<link=Ali>Ali</link>: hi", /*rich=*/true);
//   label_text.set_options({.width = 300, .height = 40});
//   const TextLayout& l = label_text.layout(measurer);
//   std::optional<std::string> id = link_at(l, point_in_box);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/rect.h"
#include "platform/scene/math.h"
#include "platform/ui/rich_text.h"

namespace platform {

// Decodes the UTF-8 code point at s[i] (i < s.size()) and its length in bytes; an ill-formed
// sequence yields U+FFFD for its first byte.
char32_t decode_utf8(std::string_view s, size_t i, size_t& length);

struct FontSpec {
  float size = 24;
  bool bold = false;
  bool italic = false;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Height of one line (baseline to baseline) at a font size.
  virtual float line_height(float size) const = 0;
  // From the bottom of a line box up to its baseline.
  virtual float descent(float size) const = 0;
  // Horizontal advance of UTF-8 text (without line breaks) and of a single code point.
  virtual float advance(std::string_view utf8, const FontSpec& font) const = 0;
  virtual float advance(char32_t code_point, const FontSpec& font) const = 0;
  // Width of an inline sprite at a font size; square by default.
  virtual float sprite_advance(std::string_view name, float size) const {
    (void)name;
    return size;
  }
};

// Every code point 0.6 * size wide (bold and italic alike), lines 1.2 * size high, baseline
// 0.25 * size above the bottom of the line; sprites size wide.
class FixedWidthMeasurer final : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.6f, kLineHeight = 1.2f, kDescent = 0.25f;
  float line_height(float size) const override { return kLineHeight * size; }
  float descent(float size) const override { return kDescent * size; }
  float advance(std::string_view utf8, const FontSpec& font) const override;
  float advance(char32_t, const FontSpec& font) const override { return kAdvance * font.size; }
};

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct LayoutOptions {
  float width = 0;   // box width; lines wrap at it when wrap is on and it is above 0
  float height = 0;  // box height, used for vertical alignment
  bool wrap = true;
  HAlign h_align = HAlign::Left;
  VAlign v_align = VAlign::Top;
  float line_spacing = 1;  // factor on each line's height
  friend bool operator==(const LayoutOptions&, const LayoutOptions&) = default;
};

// A stretch of one run on one line (or one sprite).
struct LayoutPiece {
  std::string text;    // UTF-8; empty for a sprite
  std::string sprite;  // sprite name, when is_sprite
  bool is_sprite = false;
  TextStyle style;
  int link = -1;       // index into TextLayout::links, -1 outside links
  int line = 0;
  int run = 0;         // index of the source run
  Rect box;            // text: advance x line height of its size; sprite: its advance x size
  float baseline = 0;  // y of the line's baseline
};

struct LayoutLine {
  Rect box;  // from the left of its first piece to the end of its last non-space piece
  float baseline = 0;
  int first_piece = 0, piece_count = 0;
};

struct TextLayout {
  std::vector<LayoutPiece> pieces;  // in reading order
  std::vector<LayoutLine> lines;
  std::vector<std::string> links;   // copied from the source, so the layout stands alone
  float width = 0;   // widest line, trailing spaces left out
  float height = 0;  // sum of the line heights
  bool overflow = false;  // wider or higher than the box

  const std::string* link_id(int link) const {
    return link >= 0 && static_cast<size_t>(link) < links.size() ? &links[static_cast<size_t>(link)]
                                                                  : nullptr;
  }
};

TextLayout layout_text(const RichText& text, const TextMeasurer& measurer,
                       const LayoutOptions& options);

// Working lists of the line breaker, kept by a caller that lays out often.
struct LayoutScratch {
  struct Frag {  // a piece of a run placed on a line, before the lines get their final positions
    int run = 0;
    uint32_t begin = 0, end = 0;  // bytes of the run's text
    float x = 0, width = 0;
    bool space = false;
  };
  struct Line {
    int first_frag = 0, frag_count = 0;
    float width = 0;    // up to the end of the last non-space fragment
    float end_x = 0;    // where the next fragment goes
    int size_run = -1;  // run that sets an empty line's height
  };
  struct Metrics {
    float height, descent;
  };
  std::vector<Line> lines;
  std::vector<Frag> frags, word, spaces;
  std::vector<Metrics> metrics;
};

// The same layout written into `out` in place, reusing its storage and the scratch lists: no
// allocation once they have grown to the text's size.
void layout_text(const RichText& text, const TextMeasurer& measurer, const LayoutOptions& options,
                 TextLayout& out, LayoutScratch& scratch);

// The id of the link whose piece contains the point (box coordinates), or none. A link with an
// empty id answers an empty string, which is not none.
std::optional<std::string> link_at(const TextLayout& layout, Vec2 point);

// Height the text needs at a width, wrapping at it; and the width of its widest line unwrapped.
float preferred_height(const RichText& text, const TextMeasurer& measurer, float width,
                       float line_spacing = 1);
float preferred_width(const RichText& text, const TextMeasurer& measurer);
// The same, laying out into buffers the caller keeps.
float preferred_height(const RichText& text, const TextMeasurer& measurer, float width, float line_spacing,
                       TextLayout& buffer, LayoutScratch& scratch);
float preferred_width(const RichText& text, const TextMeasurer& measurer, TextLayout& buffer,
                      LayoutScratch& scratch);

// A label's text with its parsed runs and layout, each recomputed only after something it depends
// on changed. The measurer must outlive the block or be passed again after a change.
class TextBlock {
 public:
  void set_text(std::string_view text, bool rich);
  void set_text(std::string_view text) { set_text(text, rich_); }
  void set_rich(bool rich) { set_text(text_, rich); }
  void set_style(const TextStyle& style);
  void set_options(const LayoutOptions& options);

  const std::string& text() const { return text_; }
  bool rich() const { return rich_; }
  const TextStyle& style() const { return style_; }
  const LayoutOptions& options() const { return options_; }

  const RichText& runs();
  const TextLayout& layout(const TextMeasurer& measurer);
  float preferred_height(const TextMeasurer& measurer, float width);
  float preferred_width(const TextMeasurer& measurer);
  // Times the text was parsed and laid out (lets tests check that nothing is redone per frame).
  int parse_count() const { return parse_count_; }
  int layout_count() const { return layout_count_; }

 private:
  std::string text_;
  bool rich_ = false;
  TextStyle style_;
  LayoutOptions options_;
  RichText runs_;
  TextLayout layout_;
  // Reused storage: the parser's stacks, the line breaker's lists and the layout that measuring
  // makes (kept apart from layout_, which drawing reads).
  RichTextParser parser_;
  LayoutScratch scratch_;
  TextLayout measure_;
  bool runs_dirty_ = true, layout_dirty_ = true;
  const TextMeasurer* measurer_ = nullptr;
  float preferred_for_width_ = -1, preferred_height_ = 0, preferred_width_ = -1;
  int parse_count_ = 0, layout_count_ = 0;
};

}  // namespace platform
