/*
 * Turns a language name into a table of texts and swaps it in for the running game. The dropdown
 * handler stores the choice and calls LoadLanguage, which checks the name, has the file parsed
 * into a separate table, and only then moves that table over texts and refreshes the interface. A
 * refused file therefore never touches the table in use. Instance is claimed in awake and given up
 * when its holder goes.
 */
#include "ui/languages_manager.h"

#include <memory>
#include <utility>

#include "model/game_manager.h"
#include "model/game_services.h"
#include "platform/device/console.h"
#include "platform/res/resources.h"
#include "platform/res/xml.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/dropdown.h"

LanguagesManager* LanguagesManager::Instance = nullptr;

namespace {

using model::services;

}  // namespace

// ---- languages -------------------------------------------------------------------------------

int languages::id_of(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::optional<languages::TextTable> languages::read_language_file(const platform::Resources& resources,
                                                                  std::string_view language) {
  const std::string file = "Languages/" + std::string(language);
  std::unique_ptr<pugi::xml_document> doc = platform::load_xml(resources, file);
  if (!doc) {
    platform::console::error(file + ": the language could not be loaded; the current texts stay");
    return std::nullopt;
  }
  TextTable table;
  const pugi::xml_node root = doc->document_element();
  if (std::string_view(root.name()) != "root") return table;
  for (pugi::xml_node node = root.child("text"); node; node = node.next_sibling("text")) {
    // An attribute that is present but empty passes the test below; its text is stored under the
    // empty key.
    const pugi::xml_attribute key = node.attribute("key");
    if (!key) {
      // A half table would leave some texts in the old language and others as bare keys.
      platform::console::error(file + ": a text element without a key (at byte " +
                               std::to_string(node.offset_debug()) +
                               "); the file is refused and the current texts stay");
      return std::nullopt;
    }
    table.insert_or_assign(std::string(key.value()), platform::xml_text_content(node));
  }
  return table;
}

// ---- LanguagesManager ------------------------------------------------------------------------

LanguagesManager::~LanguagesManager() {
  // The comparison keeps a duplicate, on its way out, from clearing the first manager's
  // registration.
  if (Instance == this) Instance = nullptr;
}

void LanguagesManager::awake() {
  if (Instance && Instance != this) {
    scene().destroy(game_object());
    return;
  }
  Instance = this;
  scene().dont_destroy_on_load(game_object());
}

void LanguagesManager::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

std::string LanguagesManager::GetText(std::string_view key) const {
  auto it = texts.find(key);
  return it != texts.end() ? it->second : std::string(key);
}

bool LanguagesManager::LoadLanguage(const std::string& language) {
  // The name becomes part of a resource path, so only an exact match with kNames, case included,
  // gets further.
  if (languages::id_of(language) < 0) {
    platform::console::error("\"" + language + "\" is not a language of the game; the current texts stay");
    return false;
  }
  GameServices* s = services();
  if (!s || !s->resources) {
    platform::console::error("No resources to load the language \"" + language + "\" from");
    return false;
  }
  std::optional<languages::TextTable> table = languages::read_language_file(*s->resources, language);
  if (!table) return false;
  // The swap comes before the refresh, because the refresh reads its texts from this table.
  texts = std::move(*table);
  refresh_interface_texts();
  return true;
}

void LanguagesManager::DilDegistir(int dilId) {
  if (dilId < 0 || dilId >= static_cast<int>(languages::kNames.size())) return;
  const std::string name(languages::kNames[static_cast<size_t>(dilId)]);
  // Stored before the load and whatever its outcome: id 2 stores "Almanca" even if that file is
  // then refused, and Dildegistirme tries it again at the next start.
  if (GameServices* s = services(); s && s->prefs) s->prefs->set_string(languages::kSettingsKey, name);
  LoadLanguage(name);
}


void LanguagesManager::describe(platform::Fields& f) {
  f.ref("SiralamaDropDown", SiralamaDropDown, platform::Optional);
  f.ref("SinifGemileriDropDown", SinifGemileriDropDown, platform::Optional);
  labels.describe(f);
  f.handler("DilDegistir", &LanguagesManager::DilDegistir);
}
