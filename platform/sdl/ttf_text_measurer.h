#pragma once
// Text metrics from the front end's TrueType fonts, so that layout matches what is drawn. Any
// size is measured, fractional ones too, by scaling the metrics of a font of whole pixels.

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
  // A font of whole pixels and the factor from its metrics to `size`. Sizes from kMinExactSize up
  // are measured at the nearest whole size; smaller ones (world-space labels are fractions of a
  // world unit) at kReferenceSize, and scaled linearly.
  struct Scaled {
    SizedFont* font = nullptr;
    float scale = 0;
  };
  static constexpr float kMinExactSize = 8, kReferenceSize = 32;
  Scaled font(float size, bool bold, bool italic) const;
  FontSet& fonts_;
};

}  // namespace platform
