#pragma once
// Player-chosen text (names, fleet tags, chat, descriptions) made safe to join into rich text:
// every control character (CR, LF, tab, the other C0 codes, DEL and the C1 codes) becomes a
// space, so that no player can break a line or a layout, and then the mark-up characters are
// escaped (platform::escape_rich_text), so that no player text opens or closes a tag.
//
//   label.set_text("<color=#ffff00>[" + ui::rich_text_safe(tag) + "]</color>" + ui::rich_text_safe(name));
//
// Labels that are not rich text show such strings as they are and need none of this.

#include <string>
#include <string_view>

namespace ui {

// The control characters of the text, each replaced by one space; everything else kept.
std::string without_control_characters(std::string_view text);

// without_control_characters, then escaped for rich text.
std::string rich_text_safe(std::string_view text);

}  // namespace ui
