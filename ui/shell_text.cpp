/*
 * Asks LanguagesManager::Instance for the text, else returns the key.
 */
#include "ui/shell_text.h"

#include "ui/languages_manager.h"

std::string shell_text(std::string_view key) {
  if (LanguagesManager* lm = LanguagesManager::Instance) return lm->GetText(key);
  return std::string(key);
}
