#pragma once
// Escaping of player-chosen text before it is joined into rich text: "<" becomes "&lt;" and ">"
// becomes "&gt;". Nothing else changes ('&' included), so the result is stable when escaped text
// is shown as plain text too.

#include <string>
#include <string_view>

namespace platform {

std::string escape_rich_text(std::string_view text);

}  // namespace platform
