/*
 * Moves a window by pointer drags and changes its look while it is pressed or hovered. awake()
 * must run first: it fetches the canvas and the group, and stores the scale and bounds that the
 * pointer handlers use.
 */
#include "ui/widgets/drag_window.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace {

// Below the minimum gives the minimum, above the maximum the maximum.
float clamp(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

void Drag::awake() {
  platform::GameObject& obj = game_object();
  canvas = obj.get_component_in_parent<platform::Canvas>(true);
  platform::CanvasGroup* group = obj.get_component<platform::CanvasGroup>();
  if (!group) group = &obj.add_component<platform::CanvasGroup>();
  canvasGroup = group;
  originalScale = obj.local_scale();
  // Bounds come from the rect's size at this moment; after a resize, CalculateBounds() has to be
  // called again.
  CalculateBounds();
}

void Drag::CalculateBounds() {
  const platform::Vec2 size = game_object().rect().size;
  // A 400 x 300 window gets x from -500 to 500 and y from -300 to 300.
  minX = size.x / 2 - kAreaHalfWidth;
  maxX = kAreaHalfWidth - size.x / 2;
  minY = size.y / 2 - kAreaHalfHeight;
  maxY = kAreaHalfHeight - size.y / 2;
}

void Drag::on_drag(platform::PointerEventData& e) {
  // Pointer movement is in screen pixels; the rect lives in canvas units.
  float scale = 1;
  if (canvas) {
    const platform::Canvas* root = platform::root_canvas_of(canvas->game_object());
    if (!root) root = canvas.get();
    platform::EventSystem* events = platform::EventSystem::find(scene());
    // At scale 2, a pointer movement of 10 pixels moves the window 5 units. Without a canvas the
    // scale stays 1.
    scale = events ? root->effective_scale(events->screen_size()) : root->scale_factor();
  }
  platform::Vec2& pos = game_object().rect().anchored_position;
  const platform::Vec2 moved{pos.x + e.delta.x / scale, pos.y + e.delta.y / scale};
  // Each axis is limited separately, so a window at one edge can still slide along it.
  pos.x = clamp(moved.x, minX, maxX);
  pos.y = clamp(moved.y, minY, maxY);
}

void Drag::on_pointer_down(platform::PointerEventData&) {
  if (!canvasGroup) return;
  canvasGroup->alpha = 0.6f;
  canvasGroup->blocks_raycasts = false;
}

void Drag::on_pointer_up(platform::PointerEventData&) {
  if (!canvasGroup) return;
  canvasGroup->alpha = 1;
  canvasGroup->blocks_raycasts = true;
}

void Drag::on_pointer_enter(platform::PointerEventData&) {
  // Scaled from originalScale, not the current scale, so repeated enters do not add up.
  game_object().set_local_scale(originalScale * 1.1f);
}

void Drag::on_pointer_exit(platform::PointerEventData&) { game_object().set_local_scale(originalScale); }
