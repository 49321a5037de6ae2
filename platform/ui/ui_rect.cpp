/*
 * Converts between screen pixels, canvas units and an object's local units, using the node that
 * the canvas's tree holds for the object. The other functions get that node from ui_node, directly
 * or through screen_rect, and give up when it is null. Node pointers lead into the tree's own
 * vector, so they hold only until that tree is rebuilt.
 */
#include "platform/ui/ui_rect.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace platform {

const UiNode* ui_node(const GameObject& obj, Canvas** canvas) {
  Canvas* c = root_canvas_of(obj);
  if (!c || !c->is_active_and_enabled()) return nullptr;
  // Code may have moved or re-parented things since the last pass: bring this canvas up to date.
  LayoutRebuilder::force_rebuild(obj);
  const int i = c->tree().find(obj);
  if (i < 0) return nullptr;
  if (canvas) *canvas = c;
  return &c->tree().nodes()[static_cast<size_t>(i)];
}

bool screen_rect(const GameObject& obj, Rect& out) {
  const UiNode* n = ui_node(obj);
  if (!n) return false;
  out = n->screen;
  return true;
}

Vec2 screen_center(const GameObject& obj) {
  Rect r;
  return screen_rect(obj, r) ? r.center() : Vec2{};
}

bool local_rect(const GameObject& obj, Rect& out) {
  const UiNode* n = ui_node(obj);
  if (!n) return false;
  const Vec2 pivot = obj.rect().pivot;
  out = {-pivot.x * n->size.x, -pivot.y * n->size.y, n->size.x, n->size.y};
  return true;
}

bool screen_to_local(const GameObject& obj, Vec2 screen, Vec2& local) {
  Canvas* c = nullptr;
  const UiNode* n = ui_node(obj, &c);
  if (!n || n->scale.x == 0 || n->scale.y == 0) return false;
  const Vec2 p = c->tree().frame().map.unmap(screen);
  local = {(p.x - n->pivot_pos.x) / n->scale.x, (p.y - n->pivot_pos.y) / n->scale.y};
  return true;
}

bool set_screen_position(GameObject& obj, Vec2 screen) {
  Canvas* c = nullptr;
  const UiNode* n = ui_node(obj, &c);
  if (!n || n->parent < 0) return false;
  const UiNode& parent = c->tree().nodes()[static_cast<size_t>(n->parent)];
  if (parent.scale.x == 0 || parent.scale.y == 0) return false;
  const Vec2 target = c->tree().frame().map.unmap(screen);
  // The anchored position is in the parent's units, so the canvas distance is divided by the
  // parent's accumulated scale: 30 canvas units under a parent scale of 2 add 15. The node keeps
  // its old pivot_pos until the next pass.
  UiRect& r = obj.rect();
  r.anchored_position.x += (target.x - n->pivot_pos.x) / parent.scale.x;
  r.anchored_position.y += (target.y - n->pivot_pos.y) / parent.scale.y;
  return true;
}

}  // namespace platform
