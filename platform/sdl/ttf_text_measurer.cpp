#include "platform/sdl/ttf_text_measurer.h"

#include <string>

namespace platform {
namespace {

// Fallback metrics when no font file is available, matching FixedWidthMeasurer.
constexpr float kAdvance = 0.6f, kLineHeight = 1.2f, kDescent = 0.25f;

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

}  // namespace

float TtfTextMeasurer::line_height(float size) const {
  SizedFont* f = font(size, false, false);
  return f ? static_cast<float>(f->line_skip) : kLineHeight * size;
}

float TtfTextMeasurer::descent(float size) const {
  SizedFont* f = font(size, false, false);
  return f ? static_cast<float>(f->descent) : kDescent * size;
}

float TtfTextMeasurer::advance(std::string_view utf8, const FontSpec& spec) const {
  if (utf8.empty()) return 0;
  SizedFont* f = font(spec.size, spec.bold, spec.italic);
  if (!f) return kAdvance * spec.size * static_cast<float>(utf8.size());
  // Pure ASCII without kerning pairs is the common case: sum the cached advances.
  bool ascii = true;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 128) {
      ascii = false;
      break;
    }
  }
  if (ascii && utf8.size() == 1) return glyph_advance(*f, static_cast<char32_t>(utf8[0]));
  int w = 0, h = 0;
  // TTF_SizeUTF8 needs a terminated string; short texts use a stack buffer.
  char buf[256];
  if (utf8.size() < sizeof buf) {
    utf8.copy(buf, utf8.size());
    buf[utf8.size()] = '\0';
    if (TTF_SizeUTF8(f->font, buf, &w, &h) != 0) return 0;
  } else {
    std::string s(utf8);
    if (TTF_SizeUTF8(f->font, s.c_str(), &w, &h) != 0) return 0;
  }
  return static_cast<float>(w);
}

float TtfTextMeasurer::advance(char32_t code_point, const FontSpec& spec) const {
  SizedFont* f = font(spec.size, spec.bold, spec.italic);
  if (!f) return kAdvance * spec.size;
  return glyph_advance(*f, code_point);
}

bool TtfTextMeasurer::has_glyph(char32_t code_point) const {
  SizedFont* f = font(24, false, false);
  return f && TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(code_point)) != 0;
}

}  // namespace platform
