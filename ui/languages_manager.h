#pragma once
// LanguagesManager: the texts of the current language, looked up by localisation key through
// LanguagesManager::Instance->GetText(key).
//
// A language lives in the resource "Languages/<name>": an XML document whose element <root> holds
// <text key="...">text</text> entries (the whole text content, untrimmed; a key met twice keeps
// the later text). A load replaces the table at once and then rewrites the static interface
// texts (ui/interface_labels.cpp). A file that cannot be read or parsed, or that holds a text
// element without a key, is refused whole: the previous table and every label stay as they were.
//
// The object is a root of the scene that survives scene changes; a second LanguagesManager made
// later destroys its own object, so Instance always names the first one.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "ui/interface_labels.h"

namespace platform {
class Dropdown;
class Resources;
}  // namespace platform

class Player;

namespace languages {

// The selectable languages: the id is the language dropdown's option index, the name the one
// the language file is stored and remembered under.
inline constexpr std::array<std::string_view, 10> kNames = {
    "English", "Turkish",   "Almanca",    "BrezilyaPortekizcesi", "Fransizca",
    "Ispanyolca", "Italyanca", "Lehce", "Portekizce",           "Endonezyaca"};
inline constexpr std::string_view kDefault = "English";
// Settings key of the chosen language's name.
inline constexpr std::string_view kSettingsKey = "language";

// The id of a language name, or -1 when it is not one of kNames.
int id_of(std::string_view name);

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// Key to text, looked up by string_view without a copy.
using TextTable = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

// Reads and checks the file of a language; none (with a console error) when it cannot be read or
// parsed or holds a text element without a key. A document element other than <root> gives an
// empty table.
std::optional<TextTable> read_language_file(const platform::Resources& resources, std::string_view language);

}  // namespace languages

class LanguagesManager final : public platform::ComponentOf<LanguagesManager> {
 public:
  LanguagesManager() = default;
  LanguagesManager(const LanguagesManager&) = default;
  ~LanguagesManager() override;

  // The one live instance, set when it is created.
  static LanguagesManager* Instance;

  languages::TextTable texts;  // empty until the first load

  // Relabelled after each load (option texts only, never the selected index).
  platform::Handle<platform::Dropdown> SiralamaDropDown;
  platform::Handle<platform::Dropdown> SinifGemileriDropDown;
  // The static interface labels, one reference per row of ui/interface_labels_table.h.
  InterfaceLabels labels;

  // The text of `key` in the current language, or the key itself when there is none.
  std::string GetText(std::string_view key) const;

  // Loads "Languages/<language>", replaces the table and refreshes the interface texts. Only the
  // ten language names are loaded. False when the load was refused; nothing changed then.
  bool LoadLanguage(const std::string& language);

  // The language dropdown's change handler: for 0 to 9 stores the name under "language" and loads
  // it; any other value does nothing.
  void DilDegistir(int dilId);

  // Sets the shop's price labels to their premium texts (ui/interface_labels.cpp).
  void VIPLoadLanguage();
  // Sets the price labels that VIPLoadLanguage changes back to their ordinary texts.
  void ordinary_prices();
  // Keeps the premium price texts in step with my ship's premium state (after every load, and
  // whenever my ship's OyuncuPremiumDurumu changes).
  void follow_premium_state();

  // Fields: the two dropdowns and every interface label (all optional); handler "DilDegistir".
  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  // The refresh after a load: labels, keyed texts (ui/keyed_text.h), dropdown options,
  // black-market names, premium prices.
  void refresh_interface_texts();

  bool premium_prices_shown_ = false;
};
