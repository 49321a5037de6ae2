#include "ui/language_selector.h"

#include <string>

#include "model/game_manager.h"
#include "model/game_services.h"
#include "model/start_order.h"
#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/dropdown.h"
#include "ui/languages_manager.h"

namespace {

std::string stored_language() {
  GameServices* s = model::services();
  if (!s || !s->prefs) return std::string(languages::kDefault);
  return s->prefs->get_string(languages::kSettingsKey, languages::kDefault);
}

}  // namespace

int Dildegistirme::execution_order() const { return start_order::kDefault; }

void Dildegistirme::start() {
  const int id = languages::id_of(stored_language());
  if (id >= 0 && dildegitirmeDropdown) dildegitirmeDropdown->set_value(id);

  // Read again: the dropdown's handler may have stored a choice.
  std::string name = stored_language();
  if (languages::id_of(name) < 0) {
    platform::console::warning("The stored language is not one of the game's; loading " +
                               std::string(languages::kDefault));
    name = languages::kDefault;
  }
  LanguagesManager* lang = LanguagesManager::Instance;
  if (!lang) {
    platform::console::error("No LanguagesManager in the scene: the texts stay as the scene set them");
    return;
  }
  // A stored language whose file cannot be loaded would leave bare keys on every label: English
  // stands in for this run, and the choice stays stored for the next start.
  if (!lang->LoadLanguage(name) && name != languages::kDefault) {
    platform::console::warning("Loading " + std::string(languages::kDefault) + " in place of " + name);
    lang->LoadLanguage(std::string(languages::kDefault));
  }
}

void Dildegistirme::describe(platform::Fields& f) { f.ref("dildegitirmeDropdown", dildegitirmeDropdown); }
