#pragma once
// UTF-8 <-> UTF-16 conversion and lengths. Text inside the program is UTF-8; a few rules count or
// hash UTF-16 code units (name lengths, call ids), which these helpers provide.
//
// Malformed input never fails: each ill-formed UTF-8 sequence (maximal subpart) and each unpaired
// UTF-16 surrogate becomes U+FFFD, so the same bytes always give the same text.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Number of UTF-16 code units of the UTF-8 text (a character above U+FFFF counts 2).
size_t utf16_length(std::string_view utf8);

std::u16string utf8_to_utf16(std::string_view utf8);
std::string utf16_to_utf8(std::u16string_view utf16);

// ASCII-only case mapping; bytes outside A-Z / a-z are kept as they are.
std::string ascii_upper(std::string_view text);
std::string ascii_lower(std::string_view text);

// The text as a log line or a record shows a long text: the first max_bytes bytes or fewer (never
// half a character), then "... (N bytes)" with the whole size. A text that fits is kept as it is.
std::string shortened(std::string_view text, size_t max_bytes);

}  // namespace platform
