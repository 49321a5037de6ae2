#pragma once
// ColorPickerDialog: a small dialog of red, green, blue (and alpha) sliders with a title, a preview
// swatch and an OK button. open() shows it at a start colour; every slider change calls on_change
// with the new colour, OK calls on_finish and closes it.
//
// The dialog's parts are references (a scene may lay it out itself); create() builds a default one.

#include <functional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_fields.h"

namespace platform {

class ColorPickerDialog : public ComponentOf<ColorPickerDialog> {
 public:
  using Callback = std::function<void(const Color&)>;

  // Builds a default dialog (hidden) as a child of `parent`, inside a canvas.
  static ColorPickerDialog& create(GameObject& parent);

  void open(const Color& start, std::string_view title, bool use_alpha, Callback on_change, Callback on_finish);
  // OK: on_finish with the colour, then closes.
  void finish();
  // Closes without calling on_finish.
  void close();
  bool is_open() const;

  const Color& color() const { return color_; }
  // Sets the colour and the sliders, calling on_change.
  void set_color(const Color& c);

  Handle<Slider> red, green, blue, alpha;
  Handle<GameObject> alpha_row;  // hidden when alpha editing is off; default: alpha's object
  Handle<Label> title_label;
  Handle<Image> preview;
  Handle<Button> ok_button;

  // Fields: "red", "green", "blue", "alpha", "alphaRow", "titleLabel", "preview", "okButton".
  void describe(Fields& f) override;

 protected:
  void awake() override;

 private:
  void slider_moved();
  void show_color();
  Color color_;
  bool use_alpha_ = true;
  Callback on_change_, on_finish_;
  FreshOnCopy<bool> listening_;  // listeners from code are not copied with the parts
};

}  // namespace platform
