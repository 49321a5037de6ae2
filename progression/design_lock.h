#pragma once
// TasarimVarsaKilitle: on a card that offers a design, shows the card's owned marker (its child
// "Kilit") each time the card is enabled while my ship owns that design. Only the Sultan and
// Columbus designs are known by name; the marker is never hidden again.

#include <string>

#include "platform/scene/component.h"

class TasarimVarsaKilitle final : public platform::ComponentOf<TasarimVarsaKilitle> {
 public:
  std::string TasarimAdi;

  // Fields: "TasarimAdi".
  void describe(platform::Fields& f) override;

 protected:
  void on_enable() override;
};
