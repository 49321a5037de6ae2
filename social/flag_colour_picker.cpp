/*
 * Lets the player choose a colour in the platform's dialog and puts it on graphics in the scene.
 * start() has to fill r first, because a click reads the starting colour from it. The dialog then
 * reports back through two callbacks: SetColor touches this object's graphic alone, while
 * ColorFinished goes on to the images held by GameManager.
 */
#include "social/flag_colour_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/game_manager.h"
#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/color_picker_dialog.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

void ColorPickerExampleScript::start() { r = game_object().get_component<platform::Graphic>(); }

void ColorPickerExampleScript::ChooseColorButtonClick() {
  // The created dialog stays in the handle, so later clicks reuse it instead of making another.
  if (!dialog) dialog = &platform::ColorPickerDialog::create(game_object().root());
  const platform::Graphic* graphic = r.get();
  // The dialog calls back only while this control lives.
  dialog->open(graphic ? graphic->color() : platform::Color{}, "Choose the cube's color!", true,
               [self = platform::Handle<ColorPickerExampleScript>(this)](const platform::Color& c) {
                 if (self) self->SetColor(c);
               },
               [self = platform::Handle<ColorPickerExampleScript>(this)](const platform::Color& c) {
                 if (self) self->ColorFinished(c);
               });
}

void ColorPickerExampleScript::SetColor(const platform::Color& c) {
  if (platform::Graphic* graphic = r.get()) graphic->set_color(c);
}

void ColorPickerExampleScript::ColorFinished(const platform::Color& c) {
  platform::console::info("You chose the color " + hex_rgba(c));
  if (GameManager* gm = GameManager::gm) {
    // Each image is tested on its own, so a missing one does not keep the colour from the other.
    if (platform::Image* flag = gm->BayrakIconProfilBackround.get()) flag->set_color(c);
    if (platform::Image* flag = gm->BayrakRBTbacround.get()) flag->set_color(c);
  }
}

std::string ColorPickerExampleScript::hex_rgba(const platform::Color& c) {
  // Clamping first keeps each channel to two digits. For example 0.5 becomes 127.5, which lround
  // takes to 128, printed as 80.
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  // Eight digits and the terminating zero.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

void ColorPickerExampleScript::describe(platform::Fields& f) {
  f.ref("dialog", dialog, platform::Optional);
  f.handler("ChooseColorButtonClick", &ColorPickerExampleScript::ChooseColorButtonClick);
}
