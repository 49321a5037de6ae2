#pragma once
// Graphic: the base of UI components that draw and that pointer raycasts hit (Image, Label).

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/ui/ui_node.h"

namespace platform {

class SpriteLibrary;
class TextMeasurer;

struct UiDrawContext {
  DrawList& list;
  const TextMeasurer& measurer;
  CanvasToScreen map;
  float alpha = 1;  // canvas-group alpha above the graphic
  const SpriteLibrary* sprites = nullptr;  // numbers the textures of images, when known
};

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void set_color(const Color& c) { color_ = c; }
  // Whether pointer raycasts hit this graphic.
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }
  // A multiplier on the colour when drawn (a widget's state tint); not saved in scene files.
  const Color& tint() const { return tint_; }
  void set_tint(const Color& c) { tint_ = c; }
  // The colour as drawn: colour x tint, alpha also x the canvas-group alpha.
  Color draw_color(float group_alpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * group_alpha};
  }

  // Adds the graphic's draw commands for its node.
  virtual void draw(const UiDrawContext& ctx, const UiNode& node) = 0;

  // Size the content asks for in layouts (labels: their text); the node's own size otherwise.
  virtual bool has_preferred_size() const { return false; }
  virtual float preferred_width(const TextMeasurer& m) {
    (void)m;
    return 0;
  }
  virtual float preferred_height(const TextMeasurer& m, float width) {
    (void)m, (void)width;
    return 0;
  }

  // Fields: "color", "raycastTarget".
  void describe(Fields& f) override;

 protected:
  Color color_;
  Color tint_;
  bool raycast_target_ = true;
};

// Colour with its alpha multiplied.
inline Color with_alpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

}  // namespace platform
