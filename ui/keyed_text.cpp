/*
 * Puts the texts of localisation keys on the label and the dropdown that share an object with the
 * component. No text is cached here: each refresh looks its keys up again, so repeating it after a
 * language change is enough.
 */
#include "ui/keyed_text.h"

#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "ui/languages_manager.h"

void KeyedText::refresh(const LanguagesManager& lang) const {
  if (lang.texts.empty()) return;  // nothing loaded: the scene's text beats the bare key
  if (platform::Label* label = game_object().get_component<platform::Label>(); label && !key.empty())
    label->set_text(lang.GetText(key));
  if (platform::Dropdown* d = game_object().get_component<platform::Dropdown>(); d && !options.empty()) {
    // Option i takes the text of options[i]; a key without a text shows as the key itself.
    for (size_t i = 0; i < options.size(); ++i) d->set_option_text(static_cast<int>(i), lang.GetText(options[i]));
    d->refresh_shown_value();
  }
}

void KeyedText::refresh_all(platform::Scene& scene, const LanguagesManager& lang) {
  std::vector<KeyedText*> found;
  for (size_t i = 0; i < scene.root_count(); ++i) {
    scene.root(i)->get_components_in_children(found, true);
    for (const KeyedText* k : found) k->refresh(lang);
  }
}

void KeyedText::describe(platform::Fields& f) {
  f.string("key", key);
  f.strings("options", options);
}

void KeyedText::start() {
  // Without a manager, the scene's text stays until a later refresh_all.
  if (const LanguagesManager* lang = LanguagesManager::Instance) refresh(*lang);
}
