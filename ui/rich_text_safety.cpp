/*
 * Prepares text for rich-text labels in two passes: control codes become spaces, then the result
 * is escaped.
 */
#include "ui/rich_text_safety.h"

#include "platform/text/rich_text_escape.h"

namespace ui {

std::string without_control_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      out.push_back(' ');
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // U+0080 to U+009F, the C1 control codes, are these two bytes in UTF-8.
      out.push_back(' ');
      // Skips the second byte, so the pair yields one space.
      ++i;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string rich_text_safe(std::string_view text) {
  return platform::escape_rich_text(without_control_characters(text));
}

}  // namespace ui
