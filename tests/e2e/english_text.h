#pragma once
// The English text of a language key, as the shipped English file has it (the key itself when the
// file lacks it): what the end-to-end tests expect a client in English to show.

#include <optional>
#include <string>
#include <string_view>

#include "platform/res/resources.h"
#include "ui/languages_manager.h"

namespace e2e_client {

inline std::string english(std::string_view key) {
  static const std::optional<languages::TextTable> table =
      languages::read_language_file(platform::Resources(NAVAL_ASSETS_DIR), "English");
  if (table)
    if (auto it = table->find(key); it != table->end()) return it->second;
  return std::string(key);
}

}  // namespace e2e_client
