/*
 * Hashes UTF-8 signature text by converting it for the UTF-16 overload.
 */
#include "platform/net/call_id.h"

#include "platform/text/utf.h"

namespace platform::net {

uint32_t signature_hash(std::string_view utf8_text) {
  return signature_hash(std::u16string_view(platform::utf8_to_utf16(utf8_text)));
}

}  // namespace platform::net
