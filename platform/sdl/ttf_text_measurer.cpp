/*
 * Measures text by choosing a font of whole pixels, taking its integer metrics and multiplying
 * them by the wanted size over the font's size. The measuring methods all start at font(); when it
 * yields no font they fall back to fixed fractions of the size, counting bytes for a string.
 */
#include "platform/sdl/ttf_text_measurer.h"

#include <cmath>
#include <string>

namespace platform {
namespace {

// Fallback metrics when no font file is available, matching FixedWidthMeasurer.
constexpr float kAdvance = 0.6f, kLineHeight = 1.2f, kDescent = 0.25f;

// A negative cache slot means not measured yet. A failed query is stored as 0, so an ASCII
// character is asked of the font only once; other code points are queried on each call.
float glyph_advance(SizedFont& f, char32_t cp) {
  if (cp < 128 && f.ascii_advance[cp] >= 0) return f.ascii_advance[cp];
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  float a = 0;
  if (TTF_GlyphMetrics32(f.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) {
    a = static_cast<float>(adv);
  }
  if (cp < 128) f.ascii_advance[cp] = a;
  return a;
}

// Negative, zero and not-a-number sizes measure as nothing.
float usable(float size) { return size > 0 ? size : 0; }

}  // namespace

TtfTextMeasurer::Scaled TtfTextMeasurer::font(float size, bool bold, bool italic) const {
  size = usable(size);
  if (size <= 0) return {};
  const float px = size >= kMinExactSize ? std::round(size) : kReferenceSize;
  SizedFont* f = fonts_.get(px, font_face(bold, italic));
  if (!f || f->size <= 0) return {};
  // Divides by the size the font reports, not by px. If it matches the request, size 17.4 uses the
  // 17 pixel font with a scale of about 1.024, and size 0.5 uses the 32 pixel font with 0.5 / 32 =
  // 0.015625.
  return {f, size / static_cast<float>(f->size)};
}

float TtfTextMeasurer::line_height(float size) const {
  Scaled f = font(size, false, false);
  return f.font ? static_cast<float>(f.font->line_skip) * f.scale : kLineHeight * usable(size);
}

float TtfTextMeasurer::descent(float size) const {
  Scaled f = font(size, false, false);
  return f.font ? static_cast<float>(f.font->descent) * f.scale : kDescent * usable(size);
}

float TtfTextMeasurer::advance(std::string_view utf8, const FontSpec& spec) const {
  if (utf8.empty()) return 0;
  Scaled f = font(spec.size, spec.bold, spec.italic);
  if (!f.font) return kAdvance * usable(spec.size) * static_cast<float>(utf8.size());
  // Pure ASCII without kerning pairs is the common case: sum the cached advances.
  bool ascii = true;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 128) {
      ascii = false;
      break;
    }
  }
  // A lone character has no neighbour to kern with, so its cached advance is enough; longer
  // strings are measured as a whole below.
  if (ascii && utf8.size() == 1) return glyph_advance(*f.font, static_cast<char32_t>(utf8[0])) * f.scale;
  int w = 0, h = 0;
  // TTF_SizeUTF8 needs a terminated string; short texts use a stack buffer.
  char buf[256];
  // Strictly less, to leave room for the terminator: 255 bytes is the longest text that fits the
  // buffer.
  if (utf8.size() < sizeof buf) {
    utf8.copy(buf, utf8.size());
    buf[utf8.size()] = '\0';
    if (TTF_SizeUTF8(f.font->font, buf, &w, &h) != 0) return 0;
  } else {
    std::string s(utf8);
    if (TTF_SizeUTF8(f.font->font, s.c_str(), &w, &h) != 0) return 0;
  }
  return static_cast<float>(w) * f.scale;
}

float TtfTextMeasurer::advance(char32_t code_point, const FontSpec& spec) const {
  Scaled f = font(spec.size, spec.bold, spec.italic);
  if (!f.font) return kAdvance * usable(spec.size);
  return glyph_advance(*f.font, code_point) * f.scale;
}

bool TtfTextMeasurer::has_glyph(char32_t code_point) const {
  // The size only selects a font to ask; the scale is not used here.
  Scaled f = font(24, false, false);
  return f.font && TTF_GlyphIsProvided32(f.font->font, static_cast<Uint32>(code_point)) != 0;
}

}  // namespace platform
