/*
 * Zeroes a string's whole buffer by first growing it to capacity, which does not reallocate.
 */
#include "platform/text/secret.h"

#include <string.h>

namespace platform {

void wipe_secret(std::string& secret) {
  secret.resize(secret.capacity());
  explicit_bzero(secret.data(), secret.size());
  secret.clear();
}

}  // namespace platform
