/*
 * Edits one colour through sliders and reports it through callbacks. color_ holds the current
 * colour: a moved slider is read into it, while open() and set_color() write it to the sliders
 * without notifying, so the two directions do not feed each other. create() builds the parts,
 * fills in the handles and hooks the listeners; open() shows the dialog, and finish() or close()
 * hides it and drops the callbacks.
 */
#include "platform/ui/color_picker_dialog.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

Label& add_label(Scene& s, GameObject& parent, const char* name, const char* text, const UiRect& rect, float size) {
  GameObject& o = s.create_object(name, &parent);
  o.rect() = rect;
  Label& l = o.add_component<Label>();
  l.set_text(text);
  l.set_font_size(size);
  l.set_alignment(TextAnchor::MiddleLeft);
  // Keeps the text out of hit testing, so that a click on the OK label lands on the button's image
  // behind it.
  l.set_raycast_target(false);
  return l;
}

// A labelled 0..1 slider row at a height from the dialog's top.
Slider& add_row(Scene& s, GameObject& dialog, const char* name, float top, Color fill_color) {
  GameObject& row = s.create_object(name, &dialog);
  row.rect() = UiRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-40, 40}};
  add_label(s, row, "Name", name, UiRect{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {90, 0}}, 20);

  GameObject& track = s.create_object("Slider", &row);
  track.rect() = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {45, 0}, {-90, -12}};
  track.add_component<Image>().set_color({0.25f, 0.25f, 0.28f, 1});
  Slider& slider = track.add_component<Slider>();

  GameObject& fill = s.create_object("Fill", &track);
  fill.rect() = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  Image& fill_image = fill.add_component<Image>();
  fill_image.set_color(fill_color);
  fill_image.set_raycast_target(false);
  slider.fill_rect = &fill;
  slider.set_value_without_notify(1);
  return slider;
}

}  // namespace

ColorPickerDialog& ColorPickerDialog::create(GameObject& parent) {
  Scene& s = parent.scene();
  GameObject& dialog = s.create_object("ColorPickerDialog", &parent);
  dialog.rect() = UiRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 330}};
  dialog.add_component<Image>().set_color({0.1f, 0.1f, 0.12f, 0.97f});

  Label& title = add_label(s, dialog, "Title", "", UiRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 36}}, 24);
  Slider& r = add_row(s, dialog, "R", 60, {0.9f, 0.2f, 0.2f, 1});
  Slider& g = add_row(s, dialog, "G", 110, {0.2f, 0.8f, 0.2f, 1});
  Slider& b = add_row(s, dialog, "B", 160, {0.2f, 0.4f, 0.9f, 1});
  Slider& a = add_row(s, dialog, "A", 210, {0.8f, 0.8f, 0.8f, 1});

  GameObject& swatch = s.create_object("Preview", &dialog);
  swatch.rect() = UiRect{{0, 0}, {0, 0}, {0, 0}, {20, 20}, {80, 50}};
  Image& preview = swatch.add_component<Image>();

  GameObject& ok = s.create_object("OK", &dialog);
  ok.rect() = UiRect{{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {120, 50}};
  Image& ok_image = ok.add_component<Image>();
  ok_image.set_color({0.25f, 0.45f, 0.3f, 1});
  Button& ok_button = ok.add_component<Button>();
  ok_button.target_graphic = &ok_image;
  add_label(s, ok, "Text", "OK", UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, 22)
      .set_alignment(TextAnchor::MiddleCenter);

  ColorPickerDialog& d = dialog.add_component<ColorPickerDialog>();
  d.red = &r;
  d.green = &g;
  d.blue = &b;
  d.alpha = &a;
  // The alpha slider sits on the track, so its parent is the whole row; hiding that takes the name
  // label along.
  d.alpha_row = a.game_object().parent();
  d.title_label = &title;
  d.preview = &preview;
  d.ok_button = &ok_button;
  d.awake();  // hooks the parts, which were set after the component was added
  dialog.set_active(false);
  return d;
}

// Can run several times: create() and open() call it too, perhaps after a first run that found the
// handles empty. listening_ turns true only once at least one part was there, so an empty run does
// not block a later one and no listener is added twice. Parts assigned after that are not hooked.
void ColorPickerDialog::awake() {
  if (listening_.value) return;
  // The listeners capture a handle instead of this, so a part that outlives the dialog calls
  // nothing.
  const Handle<ColorPickerDialog> self(this);
  Slider* sliders[] = {red.get(), green.get(), blue.get(), alpha.get()};
  for (Slider* s : sliders)
    if (s) s->on_value_changed.add_listener([self] { if (self) self->slider_moved(); });
  if (Button* ok = ok_button.get()) ok->on_click.add_listener([self] { if (self) self->finish(); });
  listening_.value = red || green || blue || alpha || ok_button;
}

void ColorPickerDialog::open(const Color& start, std::string_view title, bool use_alpha, Callback on_change,
                             Callback on_finish) {
  awake();
  color_ = start;
  use_alpha_ = use_alpha;
  // With alpha editing off the colour is opaque whatever start says; set_color does the same and
  // slider_moved leaves alpha alone.
  if (!use_alpha_) color_.a = 1;
  on_change_ = std::move(on_change);
  on_finish_ = std::move(on_finish);
  if (Label* t = title_label.get()) t->set_text(title);
  GameObject* row = alpha_row ? alpha_row.get() : (alpha ? &alpha->game_object() : nullptr);
  if (row) row->set_active(use_alpha_);
  game_object().set_active(true);
  // Updates the parts silently, so opening does not call on_change with the start colour.
  show_color();
}

void ColorPickerDialog::set_color(const Color& c) {
  color_ = c;
  if (!use_alpha_) color_.a = 1;
  show_color();
  if (on_change_) on_change_(color_);
}

// Must not notify: the first write would come back through slider_moved, which would read the
// sliders not written yet and put their old values into color_.
void ColorPickerDialog::show_color() {
  if (Slider* s = red.get()) s->set_value_without_notify(color_.r);
  if (Slider* s = green.get()) s->set_value_without_notify(color_.g);
  if (Slider* s = blue.get()) s->set_value_without_notify(color_.b);
  if (Slider* s = alpha.get()) s->set_value_without_notify(color_.a);
  if (Image* p = preview.get()) p->set_color(color_);
}

void ColorPickerDialog::slider_moved() {
  // Starts from the current colour, so a channel without a slider keeps its value.
  Color c = color_;
  if (Slider* s = red.get()) c.r = s->value();
  if (Slider* s = green.get()) c.g = s->value();
  if (Slider* s = blue.get()) c.b = s->value();
  if (Slider* s = alpha.get(); s && use_alpha_) c.a = s->value();
  color_ = c;
  if (Image* p = preview.get()) p->set_color(color_);
  if (on_change_) on_change_(color_);
}

void ColorPickerDialog::finish() {
  // Colour and callback are copied first because close() clears on_finish_. Calling it after
  // closing lets the callback open the dialog again without that being undone.
  const Color c = color_;
  Callback done = on_finish_;
  close();
  if (done) done(c);
}

void ColorPickerDialog::close() {
  game_object().set_active(false);
  on_change_ = nullptr;
  on_finish_ = nullptr;
}

// Reads the object's own flag, so a dialog under an inactive parent still counts as open.
bool ColorPickerDialog::is_open() const { return game_object().active_self(); }

void ColorPickerDialog::describe(Fields& f) {
  f.ref("red", red, Optional);
  f.ref("green", green, Optional);
  f.ref("blue", blue, Optional);
  f.ref("alpha", alpha, Optional);
  f.ref("alphaRow", alpha_row, Optional);
  f.ref("titleLabel", title_label, Optional);
  f.ref("preview", preview, Optional);
  f.ref("okButton", ok_button, Optional);
}

}  // namespace platform
