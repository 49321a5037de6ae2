#pragma once
// Rich-text mark-up: parsing into styled runs.
//
// Known tags: <color=name|#rrggbb|#rrggbbaa> (value may be quoted), <b>, <i>, <size=n>, <link=id>
// (also <link="id">, an empty id is a link too), <sprite name=x> (also name="x"; an inline element)
// and the closers </color>, </b>, </i>, </size>, </link>. Each attribute has its own stack, so a
// closer ends the innermost open tag of its kind; a closer with nothing open is literal text, and
// tags left open run to the end. Anything else stays literal: unknown tags, a tag with a bad value,
// a lone "<", and entities ("&lt;" is shown as the four characters, never decoded). Tag names are
// case-insensitive.
//
// Parse when the text changes and keep the result (labels cache it); the parser is a single pass
// with no regular expressions.
//
//   RichText rt = parse_rich_text("<color=red>[TAG]</color> Ali", base_style);
//   rt.runs[0].text == "[TAG]", rt.runs[0].style.color == red

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace platform {

struct TextStyle {
  Color color;
  float size = 24;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  enum class Kind : uint8_t { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;    // UTF-8; may hold '\n'. Empty for a sprite.
  std::string sprite;  // the sprite's name, for Kind::Sprite
  TextStyle style;
  int link = -1;       // index into RichText::links, -1 outside any link

  bool is_sprite() const { return kind == Kind::Sprite; }
};

struct RichText {
  std::vector<TextRun> runs;       // adjacent text of equal style and link is merged
  std::vector<std::string> links;  // link ids in order of their opening tags

  // The link id of a run's link index, or nullptr for -1 / out of range.
  const std::string* link_id(int link) const {
    return link >= 0 && static_cast<size_t>(link) < links.size() ? &links[static_cast<size_t>(link)]
                                                                  : nullptr;
  }
};

RichText parse_rich_text(std::string_view markup, const TextStyle& base);

// The whole text as one run in the base style, for labels that do not interpret mark-up.
RichText literal_text(std::string_view text, const TextStyle& base);

// The same two, writing into `out` in place: the storage of the earlier result (runs, their text,
// link ids) and the parser's tag stacks are reused, so a label whose text changes every frame
// parses without allocating once its buffers have grown.
class RichTextParser {
 public:
  void parse(std::string_view markup, const TextStyle& base, RichText& out);
  void literal(std::string_view text, const TextStyle& base, RichText& out);

 private:
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<int> links_;
};

// What a reader sees: the text of all runs, tags removed; sprites are left out.
std::string plain_text(const RichText& text);
std::string plain_text(std::string_view markup);

// A colour by name (case-insensitive: red, green, blue, yellow, white, black, orange, purple, cyan,
// magenta, grey/gray, lime, brown, pink, navy, teal, olive, maroon, silver, clear...).
std::optional<Color> named_color(std::string_view name);

// A colour as written in a <color> tag: a name, "#rrggbb" or "#rrggbbaa" (hex digits of any case).
std::optional<Color> parse_color(std::string_view text);

}  // namespace platform
