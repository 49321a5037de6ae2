#pragma once
// Image: a sprite (or a plain quad in its colour when it has none), optionally partly filled.

#include <string>
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/ui/graphic.h"

namespace platform {

class Image : public ComponentOf<Image, Graphic> {
 public:
  // Asset path under assets/; empty for none.
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string path) {
    sprite_ = std::move(path);
    texture_library_ = nullptr;
  }

  // Horizontal, vertical or radial-360 fill shows `fill_amount` (0..1) of the image.
  FillMethod fill_method() const { return fill_method_; }
  void set_fill_method(FillMethod m) { fill_method_ = m; }
  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float amount);
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;

  void draw(const UiDrawContext& ctx, const UiNode& node) override;

  // Fields: Graphic's, "sprite", "fillMethod" (None | Horizontal | Vertical | Radial360),
  // "fillAmount", "fillOrigin", "fillClockwise", "preserveAspect".
  void describe(Fields& f) override;

 protected:
  void awake() override { set_fill_amount(fill_amount_); }
  void on_enable() override { texture_library_ = nullptr; }  // the loader may have set the path

 private:
  // The texture number of the sprite, asked of the library once (again when it changes).
  uint32_t texture_id(const SpriteLibrary* library);
  std::string sprite_;
  const SpriteLibrary* texture_library_ = nullptr;
  uint32_t texture_version_ = 0;
  uint32_t texture_id_ = 0;
  FillMethod fill_method_ = FillMethod::None;
  float fill_amount_ = 1;
};

}  // namespace platform
