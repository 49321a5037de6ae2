/*
 * Decides which interface panel is in front, both when one is opened and when the topmost must be
 * found. Opening changes sibling positions and canvas sort orders; the search keeps no list of its
 * own but reads the same ordering back from the scene and the event system.
 */
#include "ui/panel_stack.h"

#include <algorithm>
#include <cstdint>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace ui {

namespace {

// The canvas on the root of `obj`'s tree, or nullptr.
platform::Canvas* root_canvas(platform::GameObject& obj) {
  platform::GameObject& root = obj.root();
  return root.get_component<platform::Canvas>();
}

// An active root with no active direct child counts as empty, so its canvas does not push the
// order up.
bool shows_something(const platform::GameObject& root) {
  if (!root.active_self()) return false;
  for (size_t i = 0; i < root.child_count(); ++i)
    if (root.child(i)->active_self()) return true;
  return false;
}

// Sibling indices from the root down: hierarchy order.
std::vector<size_t> hierarchy_key(const platform::GameObject& obj) {
  std::vector<size_t> key;
  for (const platform::GameObject* o = &obj; o; o = o->parent()) key.push_back(o->sibling_index());
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

void bring_to_front(platform::GameObject& panel) {
  panel.set_as_last_sibling();
  platform::Canvas* canvas = root_canvas(panel);
  // Without a root canvas, or on an overlay canvas, only the sibling move above applies.
  if (!canvas || canvas->sort_order() >= kOverlaySortOrder) return;
  platform::Scene& scene = panel.scene();
  // Starting from its own order means the canvas is never lowered: at 3, with others showing at 7
  // and 50, it becomes 7.
  int highest = canvas->sort_order();
  for (size_t i = 0; i < scene.root_count(); ++i) {
    const platform::GameObject* root = scene.root(i);
    const platform::Canvas* other = root->get_component<platform::Canvas>();
    if (!other || other == canvas || other->render_mode() != platform::Canvas::RenderMode::ScreenSpaceOverlay) continue;
    if (other->sort_order() < kOverlaySortOrder && shows_something(*root)) highest = std::max(highest, other->sort_order());
  }
  canvas->set_sort_order(highest);
  canvas->game_object().set_as_last_sibling();  // drawn after the canvases of the same order
}

platform::GameObject* top_panel(const std::vector<platform::GameObject*>& panels, platform::EventSystem& events) {
  const std::vector<platform::Canvas*>& order = events.canvases();  // drawing order
  platform::GameObject* top = nullptr;
  size_t top_canvas = 0;
  std::vector<size_t> top_key;
  for (platform::GameObject* panel : panels) {
    if (!panel || !panel->active_in_hierarchy()) continue;
    platform::Canvas* canvas = root_canvas(*panel);
    const auto at = std::find(order.begin(), order.end(), canvas);
    // A panel whose root canvas is not in the drawing order cannot be ranked, so it is skipped.
    if (at == order.end()) continue;
    const size_t index = static_cast<size_t>(at - order.begin());
    std::vector<size_t> key = hierarchy_key(*panel);
    // Within one canvas the keys compare lexicographically: {2,5} beats {2,3,9}, and a child
    // {2,3,1} beats its parent {2,3}.
    if (!top || index > top_canvas || (index == top_canvas && key > top_key)) {
      top = panel;
      top_canvas = index;
      top_key = std::move(key);
    }
  }
  return top;
}

}  // namespace ui
