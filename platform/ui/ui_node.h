#pragma once
// One UI object as the canvas pass sees it: the components the UI cares about, found once when the
// canvas's structure changes, and the rects computed on every pass.

#include <cstdint>

#include "platform/render/rect.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {

class GameObject;
class Graphic;
class CanvasGroup;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class RectMask;

// From canvas units to screen pixels: screen = canvas * scale + offset.
struct CanvasToScreen {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  friend bool operator==(const CanvasToScreen&, const CanvasToScreen&) = default;
  Vec2 map(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
  Vec2 unmap(Vec2 s) const {
    return {scale.x != 0 ? (s.x - offset.x) / scale.x : 0, scale.y != 0 ? (s.y - offset.y) / scale.y : 0};
  }
  Rect map(const Rect& r) const {
    Vec2 a = map(Vec2{r.x, r.y}), b = map(Vec2{r.x + r.w, r.y + r.h});
    return normalized(a, b);
  }
  static Rect normalized(Vec2 a, Vec2 b) {
    float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

struct UiNode {
  GameObject* object = nullptr;  // valid while `alive` reads it back
  Handle<GameObject> alive;      // reads none once the object is destroyed
  int parent = -1;  // index of the parent node; -1 for the canvas root
  int end = 0;      // one past the last node of this subtree (pre-order)
  uint32_t comp_first = 0, comp_count = 0;  // snapshot of the object's components

  Graphic* graphic = nullptr;  // the first Graphic (Image, Label) of the object
  CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  RectMask* mask = nullptr;
  bool in_layout = false;  // a layout group, a fitter or a child of a layout group

  // Computed on every pass.
  Vec2 size;         // the rect's own width and height, before scaling
  Vec2 pivot_pos;    // the pivot in canvas space
  Vec2 scale{1, 1};  // accumulated local scale
  Rect rect;         // canvas space, scaled
  Rect screen;       // screen pixels
  float alpha = 1;   // product of the canvas groups above and on it
  bool raycast = true;       // no canvas group above or on it blocks raycasts
  bool interactable = true;  // no canvas group above or on it is non-interactable
  bool has_clip = false;     // clipped by a mask above
  Rect clip;                 // screen pixels
  Vec2 preferred;            // layout: preferred width and height
};

}  // namespace platform
