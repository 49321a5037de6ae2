#pragma once
// Dildegistirme: the language selector. When it starts it shows the stored language in the
// language dropdown (whose change handler, LanguagesManager::DilDegistir, then runs if the value
// changed) and loads the stored language: the first load of a run. A stored name that is not one
// of the game's languages is never loaded, and a language whose file cannot be loaded is
// replaced by "English" for the run (the stored choice is kept): either way English is loaded.
//
// It starts after MenuManager (the load writes MenuManager's black-market names), so the scene
// keeps it on an object that is active from the start.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Dropdown;
}

class Dildegistirme final : public platform::ComponentOf<Dildegistirme> {
 public:
  platform::Handle<platform::Dropdown> dildegitirmeDropdown;  // option index = language id

  int execution_order() const override;

  // Fields: "dildegitirmeDropdown".
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
};
