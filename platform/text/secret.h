#pragma once
// Secrets in memory: a text that held a password is zeroed before it is dropped, so that no copy
// of it stays behind in the buffer (or, once freed, on the heap).

#include <string>

namespace platform {

// Overwrites every character of the string's buffer (also those that earlier, longer contents
// left beyond its size), then empties it. The zeroing is not optimised away.
void wipe_secret(std::string& secret);

}  // namespace platform
