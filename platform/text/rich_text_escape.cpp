#include "platform/text/rich_text_escape.h"

namespace platform {

// One pass gives the same result as replacing "<" and then ">", since neither replacement
// introduces the other character.
std::string escape_rich_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace platform
