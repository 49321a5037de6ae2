/*
 * Drives a UI scene without a window: builds or loads objects, feeds input, advances frames and
 * reads back text, rectangles, hits and draw lists. Pointer and key helpers first change the input
 * state, then step the scene so that the event system can react before they return. Lookups by
 * path go through at(), and whatever can't be found or placed on screen ends in fail(), which
 * throws.
 */
#include "platform/ui/ui_harness.h"

#include <stdexcept>

#include "platform/ui/dropdown.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_rect.h"

namespace platform {

// Sets position and size only; the anchors and pivot keep UiRect's defaults.
UiRect centered_rect(Vec2 pos, Vec2 size) {
  UiRect r;
  r.anchored_position = pos;
  r.size = size;
  return r;
}

UiHarness::UiHarness(Vec2 screen) : assets_dir(NAVAL_UI_ASSETS_DIR) {
  // Comes first because load() and load_text() give this registry to their loaders.
  register_ui_components(registry_);
  GameObject& es = fixture_.scene.create_object("EventSystem");
  events_ = &es.add_component<EventSystem>();
  events_->set_screen_size(screen);
}

GameObject& UiHarness::canvas(std::string name, int sort_order) {
  GameObject& o = scene().create_object(std::move(name));
  o.add_component<Canvas>().set_sort_order(sort_order);
  return o;
}

GameObject& UiHarness::object(GameObject& parent, std::string name, Vec2 pos, Vec2 size) {
  GameObject& o = scene().create_object(std::move(name), &parent);
  o.rect() = centered_rect(pos, size);
  return o;
}

Image& UiHarness::image(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color) {
  Image& img = object(parent, std::move(name), pos, size).add_component<Image>();
  img.set_color(color);
  return img;
}

Label& UiHarness::label(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view text) {
  Label& l = object(parent, std::move(name), pos, size).add_component<Label>();
  l.set_text(text);
  return l;
}

Button& UiHarness::button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view text) {
  Image& img = image(parent, std::move(name), pos, size, {0.3f, 0.3f, 0.35f, 1});
  GameObject& o = img.game_object();
  Button& b = o.add_component<Button>();
  b.target_graphic = &img;
  // An empty text makes no child at all, which leaves a plain image button.
  if (!text.empty()) {
    GameObject& t = scene().create_object("Text", &o);
    t.rect() = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    Label& l = t.add_component<Label>();
    l.set_text(text);
    l.set_alignment(TextAnchor::MiddleCenter);
    // Keeps the text out of raycasts, so a hit on the button reports the button's own object.
    l.set_raycast_target(false);
  }
  return b;
}

InputField& UiHarness::input_field(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view placeholder) {
  Image& img = image(parent, std::move(name), pos, size, {0.95f, 0.95f, 0.95f, 1});
  GameObject& o = img.game_object();
  // Stretched over the field and smaller by 16 x 8, which leaves 8 at each side and 4 above and
  // below: a 300 x 40 field gets a 284 x 32 text area.
  const UiRect inset{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -8}};
  GameObject& ph = scene().create_object("Placeholder", &o);
  ph.rect() = inset;
  Label& phl = ph.add_component<Label>();
  phl.set_text(placeholder);
  phl.set_color({0.5f, 0.5f, 0.5f, 1});
  phl.set_raycast_target(false);
  GameObject& t = scene().create_object("Text", &o);
  t.rect() = inset;
  Label& tl = t.add_component<Label>();
  tl.set_color({0, 0, 0, 1});
  tl.set_raycast_target(false);
  InputField& f = o.add_component<InputField>();
  f.target_graphic = &img;
  f.placeholder = &phl;
  f.text_component = &tl;
  f.set_text_without_notify("");
  return f;
}

LoadResult UiHarness::load(std::string_view file) {
  // Made anew for each load, so a change to assets_dir counts from the next call.
  SceneLoader loader(scene(), registry_, assets_dir);
  return loader.load_scene(file);
}

LoadResult UiHarness::load_text(std::string_view json, std::string_view file) {
  SceneLoader loader(scene(), registry_, assets_dir);
  return loader.load_scene_text(file, json);
}

void UiHarness::step(int frames) { fixture_.step(frames, dt); }

void UiHarness::run_for(float seconds) { fixture_.run_for(seconds, dt); }

void UiHarness::move_to(Vec2 screen) {
  input().set_pointer_position(screen);
  step();
}

void UiHarness::press(Vec2 screen, PointerButton b) {
  input().set_pointer_position(screen);
  input().press(b);
  step();
}

void UiHarness::release(Vec2 screen, PointerButton b) {
  input().set_pointer_position(screen);
  input().release(b);
  step();
}

// Press and release each run their own step, so the UI sees the button held for a frame before it
// goes up.
void UiHarness::click(Vec2 screen, PointerButton b) {
  press(screen, b);
  release(screen, b);
}

void UiHarness::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  // At least one move happens while the button is held. From x = 0 to 100 in 4 steps the pointer
  // visits 25, 50, 75 and 100, then is released at 100.
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    move_to(from + (to - from) * t);
  }
  release(to);
}

void UiHarness::choose_option(std::string_view path, int index) {
  Dropdown& d = component<Dropdown>(path);
  // A list that is already open is left alone, since another click on the dropdown could close it.
  if (!d.is_expanded()) click(path);
  GameObject* list = d.list_object();
  // Options are found by child name, so index 2 looks for "Item 2".
  GameObject* item = list ? list->find_child("Item " + std::to_string(index)) : nullptr;
  if (!item) fail("no open option list (or no such option) for", path);
  click(*item);
}

void UiHarness::scroll(Vec2 at, Vec2 delta) {
  input().set_pointer_position(at);
  input().add_wheel(delta);
  step();
}

void UiHarness::type(std::string_view text) {
  input().add_text(text);
  step();
}

void UiHarness::type_into(std::string_view path, std::string_view text) {
  click(path);
  type(text);
}

void UiHarness::key(Key k) {
  input().press_key(k);
  step();
  input().release_key(k);
  step();
}

void UiHarness::backspace(int n) {
  // Queues all n press and release pairs before a single step, where key() spends two steps on one
  // key.
  for (int i = 0; i < n; ++i) {
    input().press_key(Key::Backspace);
    input().release_key(Key::Backspace);
  }
  step();
}

// Must never return: at() dereferences its pointer after the check, and text() has no return after
// its last call.
void UiHarness::fail(const char* what, std::string_view path) {
  throw std::runtime_error(std::string("UiHarness: ") + what + " \"" + std::string(path) + "\"");
}

GameObject& UiHarness::at(std::string_view path) const {
  GameObject* o = find(path);
  if (!o) fail("no object at", path);
  return *o;
}

std::string UiHarness::text(std::string_view path) const {
  const GameObject& o = at(path);
  if (const Label* l = o.get_component<Label>()) return l->text();
  // Asked before the children, because an input field's child labels include its placeholder,
  // whose text could be returned instead. A button has neither component and is read through its
  // "Text" child.
  if (const InputField* f = o.get_component<InputField>()) return f->text();
  if (const Label* l = o.get_component_in_children<Label>(true)) return l->text();
  fail("no label at", path);
}

Rect UiHarness::rect(std::string_view path) const {
  Rect r;
  // An object without a screen rectangle throws here, so a click aimed at its center fails loudly
  // instead of landing somewhere else.
  if (!screen_rect(at(path), r)) fail("no rect (not in an active canvas) for", path);
  return r;
}

Vec2 UiHarness::center(std::string_view path) const { return rect(path).center(); }

Vec2 UiHarness::center(const GameObject& obj) const {
  Rect r;
  if (!screen_rect(obj, r)) fail("no rect (not in an active canvas) for", obj.path());
  return r.center();
}

std::vector<std::string> UiHarness::hits(Vec2 screen) {
  std::vector<std::string> names;
  for (const RaycastResult& r : events_->raycast_all(screen)) names.push_back(r.object->name());
  return names;
}

// The returned list is a member that is refilled on each call, so a reference kept from an earlier
// call shows the newest drawing.
const DrawList& UiHarness::draw() {
  draw_list_.clear();
  draw_list_.set_screen_size(screen_size());
  events_->draw(draw_list_);
  return draw_list_;
}

}  // namespace platform
