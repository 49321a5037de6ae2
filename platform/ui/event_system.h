#pragma once
// EventSystem: the scene's UI hub. It owns the input state, keeps the registry of canvases, runs
// the canvas passes (layout and rects), raycasts over the UI and delivers pointer events to the
// handler interfaces of pointer_events.h, tracks the selected object (keyboard focus of input
// fields), and writes the canvases' draw commands.
//
// It is a component on a root object and runs as the very first update of every frame
// (execution order kExecutionOrder): it refreshes the canvases, raycasts at the pointer and
// delivers the frame's events, then hands typed text to the focused input field. So every other
// update of the frame sees this frame's input and the UI's answer to it. A front end feeds input()
// at the frame loop's input stage and may call input().begin_frame() there; when nothing began the
// input frame by the time of this update, the event system does it. The front end calls draw() at
// the render stage.
//
// World input (tap-to-move, camera drag) asks world_button_down() and friends: a press that started
// on the UI never reaches the world, for as long as it is held and in the frame of its release.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text_layout.h"

namespace platform {

class Camera;
class Canvas;
class RenderSystem;
class InputField;
class Scene;

struct RaycastResult {
  GameObject* object = nullptr;  // valid during the frame it was returned in
  Handle<GameObject> handle;     // the same object, safe to keep (reads none once destroyed)
  Canvas* canvas = nullptr;      // valid during the frame it was returned in
  int node = -1;                 // index in the canvas's tree
  Rect screen_rect;
  const std::string& tag() const { return object->tag(); }
};

class EventSystem : public ComponentOf<EventSystem> {
 public:
  static constexpr int kExecutionOrder = -30000;
  // The first enabled event system on a root object of the scene, or nullptr.
  static EventSystem* find(Scene& scene);

  EventSystem();
  EventSystem(const EventSystem& o);
  ~EventSystem() override;

  int execution_order() const override { return kExecutionOrder; }

  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Vec2 screen_size() const { return screen_; }
  void set_screen_size(Vec2 pixels);
  // The measurer for text layout; nullptr restores the built-in fixed-width one.
  void set_measurer(const TextMeasurer* m) { measurer_ = m ? m : &fixed_measurer_; }
  const TextMeasurer& measurer() const { return *measurer_; }

  float drag_threshold = 10;      // pixels the pointer moves before a drag begins
  float double_click_time = 0.3f; // seconds between clicks that count as a double click

  // Every graphic under a screen point, top-most first (later canvases and later siblings on top).
  void raycast_all(Vec2 screen, std::vector<RaycastResult>& out);
  std::vector<RaycastResult> raycast_all(Vec2 screen);
  // What is under the pointer, as raycast at the start of this frame (use `handle` after the
  // frame's destroys).
  const std::vector<RaycastResult>& pointer_hits() const { return hits_; }
  bool is_pointer_over_ui() const { return !hits_.empty(); }
  // True when any element under the pointer carries the tag.
  bool is_pointer_over_ui_tagged(std::string_view tag) const;

  // The world's view of the pointer buttons: presses that started on the UI are hidden.
  bool press_started_on_ui(PointerButton b = PointerButton::Left) const { return press_on_ui_[idx(b)]; }
  bool world_button_down(PointerButton b = PointerButton::Left) const;
  bool world_button_held(PointerButton b = PointerButton::Left) const;
  bool world_button_up(PointerButton b = PointerButton::Left) const;
  // The pointer is over the UI or a press that started on the UI is still held.
  bool ui_has_pointer() const;

  // Hover and press state.
  GameObject* hovered() const { return data_[0].pointer_enter.get(); }
  bool is_dragging(PointerButton b = PointerButton::Left) const { return data_[idx(b)].dragging; }
  const PointerEventData& pointer_data(PointerButton b = PointerButton::Left) const { return data_[idx(b)]; }

  // Selection: the selected object's selectable gets on_select, the previous one on_deselect
  // (an input field takes or releases keyboard focus). A press elsewhere deselects.
  GameObject* selected() const { return selected_.get(); }
  void set_selected(GameObject* obj);
  InputField* focused_field() const;

  // Canvases in drawing order (world-space first, then screen-space; by sort order, then
  // hierarchy order).
  const std::vector<Canvas*>& canvases();
  // Runs layout and rects of every canvas now (the passes also run by themselves).
  void refresh_canvases();
  void refresh_canvas(Canvas& c) { refresh_canvas(c, nullptr); }
  // Refreshes, then adds every canvas's draw commands.
  void draw(DrawList& list);

  // Fields: "dragThreshold", "doubleClickTime".
  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  friend class Canvas;
  static size_t idx(PointerButton b) { return static_cast<size_t>(b) < 3 ? static_cast<size_t>(b) : 0; }
  void refresh_canvas(Canvas& c, Camera* main_camera);
  void register_canvas(Canvas& c);
  void unregister_canvas(Canvas& c);
  // Puts a registered canvas at its place in the drawing order (after a sort order change).
  void place_canvas(Canvas& c);
  static bool draws_before(const Canvas* a, const Canvas* b);
  void sort_canvases();
  void press(PointerButton b, GameObject* current);
  void drag(PointerButton b);
  void release(PointerButton b, GameObject* current);
  void hover(GameObject* current);

  Input input_;
  uint64_t input_serial_ = 0;  // Input::frame_serial() at the last update
  Vec2 screen_{1600, 900};
  FixedWidthMeasurer fixed_measurer_;
  const TextMeasurer* measurer_ = &fixed_measurer_;

  std::vector<Canvas*> canvases_;  // in drawing order
  uint64_t order_version_ = 0;     // the scene's sibling order the canvases were ordered by
  Handle<RenderSystem> render_;    // its sprite library numbers the images' textures

  std::vector<RaycastResult> hits_;
  std::vector<int> scratch_hits_;
  std::vector<int> mask_ends_;
  std::array<PointerEventData, 3> data_;
  std::array<bool, 3> press_on_ui_{};
  std::array<bool, 3> release_pending_{};
  std::array<double, 3> last_click_time_{};
  std::array<Handle<GameObject>, 3> last_press_;
  std::vector<Handle<GameObject>> hovered_chain_;
  Handle<GameObject> selected_;
};

}  // namespace platform
