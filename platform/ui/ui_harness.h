#pragma once
// A headless UI harness for tests: a scene with a frame loop on a fixed clock, an event system on a
// fixed-width text measurer, and a screen of a chosen size. Build the UI in code or load a fixture
// scene, then press, drag, type and step frames, and read what the screen shows.
//
//   platform::UiHarness ui;                       // 1600 x 900, 60 frames per second
//   auto& canvas = ui.canvas();
//   auto& ok = ui.button(canvas, "OK", {0, 0}, {200, 60}, "OK");
//   int clicks = 0;
//   ok.on_click.add_listener([&] { ++clicks; });
//   ui.click("Canvas/OK");                          // press and release at its centre
//   EXPECT_EQ(ui.text("Canvas/OK"), "OK");
//
// Each pointer or keyboard call feeds the input and steps one frame, so the event system has
// delivered its events when the call returns. Reading calls throw std::runtime_error naming the
// path when there is no such object (GoogleTest reports it as a failure).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/scene_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace platform {

// A rect centred on its parent's centre, `pos` from it.
UiRect centered_rect(Vec2 pos, Vec2 size);

class UiHarness {
 public:
  explicit UiHarness(Vec2 screen = {1600, 900});

  Scene& scene() { return fixture_.scene; }
  FrameLoop& loop() { return fixture_.loop; }
  FixedClock& clock() { return fixture_.clock; }
  EventSystem& events() { return *events_; }
  Input& input() { return events_->input(); }
  // The UI components are registered; tests add their own types before loading.
  ComponentRegistry& registry() { return registry_; }

  void set_screen_size(Vec2 pixels) { events_->set_screen_size(pixels); }
  Vec2 screen_size() const { return events_->screen_size(); }
  float dt = 1.0f / 60;

  // Building in code. Objects are placed with centered_rect(pos, size) under their parent.
  GameObject& canvas(std::string name = "Canvas", int sort_order = 0);
  GameObject& object(GameObject& parent, std::string name, Vec2 pos = {0, 0}, Vec2 size = {100, 100});
  Image& image(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color = {1, 1, 1, 1});
  Label& label(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view text);
  // An image with a button and, when text is given, a child label "Text".
  Button& button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view text = {});
  // An image with an input field and the child labels "Placeholder" and "Text".
  InputField& input_field(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string_view placeholder = {});

  // Loading scene files (under assets_dir, by default the project's assets folder) or JSON text.
  std::filesystem::path assets_dir;
  LoadResult load(std::string_view file);
  LoadResult load_text(std::string_view json, std::string_view file = "fixture.json");

  // Frames.
  void step(int frames = 1);
  void run_for(float seconds);

  // Pointer, at a screen point or at the centre of an object (by reference or path).
  void move_to(Vec2 screen);
  void press(Vec2 screen, PointerButton b = PointerButton::Left);
  void release(Vec2 screen, PointerButton b = PointerButton::Left);
  void click(Vec2 screen, PointerButton b = PointerButton::Left);
  void drag(Vec2 from, Vec2 to, int steps = 5);
  void scroll(Vec2 at, Vec2 delta);
  void press(std::string_view path) { press(center(path)); }
  void release(std::string_view path) { release(center(path)); }
  void click(std::string_view path) { click(center(path)); }
  void click(const GameObject& obj) { click(center(obj)); }
  void drag(std::string_view from, std::string_view to, int steps = 5) { drag(center(from), center(to), steps); }
  void hover(std::string_view path) { move_to(center(path)); }
  // Opens the drop-down at `path` and clicks its option `index`, as a player would.
  void choose_option(std::string_view path, int index);

  // Keyboard: typed text, a key pressed and released, Backspace n times.
  void type(std::string_view text);
  // Clicks the input field at `path` (taking the focus) and types into it.
  void type_into(std::string_view path, std::string_view text);
  void key(Key k);
  void backspace(int n = 1);

  // Reading.
  GameObject* find(std::string_view path) const { return fixture_.scene.find(path); }
  GameObject& at(std::string_view path) const;
  template <class T>
  T& component(std::string_view path) const {
    T* c = at(path).get_component<T>();
    if (!c) fail("no such component on", path);
    return *c;
  }
  // The text shown by the object: its label, input field, or the first label below it.
  std::string text(std::string_view path) const;
  bool active(std::string_view path) const { return at(path).active_in_hierarchy(); }
  Rect rect(std::string_view path) const;
  Vec2 center(std::string_view path) const;
  Vec2 center(const GameObject& obj) const;
  // Names of the objects under a point, top-most first.
  std::vector<std::string> hits(Vec2 screen);
  // The draw commands of the UI as it stands.
  const DrawList& draw();

 private:
  [[noreturn]] static void fail(const char* what, std::string_view path);
  SceneFixture fixture_;
  ComponentRegistry registry_;
  EventSystem* events_ = nullptr;
  DrawList draw_list_;
};

}  // namespace platform
