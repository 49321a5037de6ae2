#pragma once
// KeyedText: shows the text of a localisation key on the label of its object, for interface
// labels that have no member in the interface-label table (titles, button captions, input-field
// placeholders). The label shows the key's text when the component starts and again after every
// language load; until a language is loaded it keeps the scene's text.
//
//   {"type": "Label", "text": "Cancel", ...}, {"type": "KeyedText", "key": "Iptal"}
//
// On a drop-down, "options" names the keys of its options' texts, in option order.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Fields;
class Scene;
}  // namespace platform

class LanguagesManager;

class KeyedText final : public platform::ComponentOf<KeyedText> {
 public:
  std::string key;
  std::vector<std::string> options;  // a drop-down's option keys

  // The label on this object gets the key's text in `lang`'s current language (nothing while
  // no language is loaded).
  void refresh(const LanguagesManager& lang) const;
  // The same for every KeyedText of the scene, shown or not (after each language load).
  static void refresh_all(platform::Scene& scene, const LanguagesManager& lang);

  // Fields "key", "options".
  void describe(platform::Fields& f) override;

 protected:
  // A label made after the last load (a row from a template, say) gets its text here.
  void start() override;
};
