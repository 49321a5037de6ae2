#pragma once
// Reading and placing UI objects on the screen. Each call first brings the object's canvas up to
// date (layout and rects), so it sees what code changed since the last pass. An object that is not
// in an active canvas has no rect.

#include "platform/render/rect.h"
#include "platform/scene/math.h"

namespace platform {

class GameObject;
class Canvas;
struct UiNode;

// The canvas node of an object, freshly computed (nullptr when it is not in an active canvas).
const UiNode* ui_node(const GameObject& obj, Canvas** canvas = nullptr);

// The object's rect in screen pixels; false when it has none.
bool screen_rect(const GameObject& obj, Rect& out);
// Its centre on the screen, or (0, 0).
Vec2 screen_center(const GameObject& obj);

// A screen point in the object's own rect space (origin at its pivot, unscaled units, y up), as
// pointer handlers need it (a minimap picture). False when the object has no rect.
bool screen_to_local(const GameObject& obj, Vec2 screen, Vec2& local);
// The object's own rect in its local space: (-pivot * size, size).
bool local_rect(const GameObject& obj, Rect& out);

// Moves the object so that its pivot lands on a screen point (a dragged item following the
// pointer): its anchored position changes, its anchors stay.
bool set_screen_position(GameObject& obj, Vec2 screen);

}  // namespace platform
