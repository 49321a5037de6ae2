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
  if (LanguagesManager* lang = LanguagesManager::Instance)
    lang->LoadLanguage(name);
  else
    platform::console::error("No LanguagesManager in the scene: the texts stay as the scene set them");
}

void Dildegistirme::describe(platform::Fields& f) { f.ref("dildegitirmeDropdown", dildegitirmeDropdown); }
