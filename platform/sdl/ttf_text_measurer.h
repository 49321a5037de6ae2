#pragma once
// Text metrics from the front end's TrueType fonts, so that layout matches what is drawn.

#include "platform/sdl/font_set.h"
#include "platform/ui/text_layout.h"

namespace platform {

class TtfTextMeasurer final : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(FontSet& fonts) : fonts_(fonts) {}

  float line_height(float size) const override;
  float descent(float size) const override;
  float advance(std::string_view utf8, const FontSpec& font) const override;
  float advance(char32_t code_point, const FontSpec& font) const override;

  // Whether the regular face has a glyph for the code point (false: it would show as a box).
  bool has_glyph(char32_t code_point) const;

 private:
  SizedFont* font(float size, bool bold, bool italic) const {
    return fonts_.get(size, font_face(bold, italic));
  }
  FontSet& fonts_;
};

}  // namespace platform
