#pragma once
// The text of a localisation key in the current language, or the key itself when there is no
// language manager or no such entry.

#include <string>
#include <string_view>

std::string shell_text(std::string_view key);
