/*
 * Fills a registry with the UI component types, pairing each C++ type with the string that stands
 * for it in scene files. It has to run before a scene that uses these names is loaded, as
 * UiHarness does in its constructor.
 */
#include "platform/ui/ui_components.h"

#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color_picker_dialog.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tooltip_holder.h"
#include "platform/ui/value_bar.h"

namespace platform {

// The strings are independent of the class names: a class can be renamed freely, but changing its
// string breaks the files that use it. A new component needs its header included above and a line
// here.
void register_ui_components(ComponentRegistry& r) {
  r.add<EventSystem>("EventSystem");
  r.add<Canvas>("Canvas");
  r.add<CanvasGroup>("CanvasGroup");
  r.add<RectMask>("RectMask");
  r.add<Image>("Image");
  r.add<Label>("Label");
  r.add<Button>("Button");
  r.add<Toggle>("Toggle");
  r.add<ToggleGroup>("ToggleGroup");
  r.add<Slider>("Slider");
  r.add<Dropdown>("Dropdown");
  r.add<InputField>("InputField");
  r.add<ScrollView>("ScrollView");
  r.add<ValueBar>("ValueBar");
  r.add<ValueBarText>("ValueBarText");
  r.add<TooltipHolder>("TooltipHolder");
  r.add<ColorPickerDialog>("ColorPickerDialog");
  r.add<Joystick>("Joystick");
  r.add<VerticalLayout>("VerticalLayout");
  r.add<HorizontalLayout>("HorizontalLayout");
  r.add<ContentSizeFitter>("ContentSizeFitter");
  r.add<LayoutElement>("LayoutElement");
}

}  // namespace platform
