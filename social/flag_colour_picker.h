#pragma once
// ColorPickerExampleScript: the fleet flag's colour control, on the object whose graphic shows
// the flag's colour. Its button opens the colour dialog at the graphic's colour; every change
// previews on that graphic, and the final choice also tints the two flag backgrounds of the
// overview. The colour is local to this client: neither sent nor stored.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class ColorPickerDialog;
class Fields;
class Graphic;
}  // namespace platform

class ColorPickerExampleScript final : public platform::ComponentOf<ColorPickerExampleScript> {
 public:
  platform::Handle<platform::Graphic> r;  // the graphic of this object; taken when it starts
  // The dialog; none makes a default one at the first use, over everything on this canvas.
  platform::Handle<platform::ColorPickerDialog> dialog;

  void ChooseColorButtonClick();
  void SetColor(const platform::Color& c);
  void ColorFinished(const platform::Color& c);

  // "RRGGBBAA" in upper-case hexadecimal, each channel rounded to 0..255.
  static std::string hex_rgba(const platform::Color& c);

  // Fields: "dialog"; handler "ChooseColorButtonClick".
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
};
