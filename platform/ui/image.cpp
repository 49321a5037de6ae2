/*
 * Draws a sprite as one command whose fill settings travel with it. The texture number is cached
 * against the library and its version, so drawing asks the library again only after one of them
 * changes or the cache is dropped. Fill amounts set by code are clamped to 0..1.
 */
#include "platform/ui/image.h"

#include <array>
#include <cmath>

#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "platform/ui/ui_fields.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, 4> kFillMethods = {"None", "Horizontal", "Vertical", "Radial360"};
}

void Image::set_fill_amount(float amount) {
  if (!(amount >= 0)) amount = 0;  // NaN too
  fill_amount_ = amount > 1 ? 1 : amount;
}

uint32_t Image::texture_id(const SpriteLibrary* library) {
  if (!library || sprite_.empty()) return 0;
  // Setting a sprite or enabling the component nulls the cached library pointer, which forces a
  // lookup here even when the version is unchanged.
  if (library != texture_library_ || library->version() != texture_version_) {
    texture_id_ = library->info(sprite_).texture_id;
    texture_library_ = library;
    texture_version_ = library->version();
  }
  return texture_id_;
}

void Image::draw(const UiDrawContext& ctx, const UiNode& node) {
  // With no fill method the amount is ignored here, so a plain image at 0 still draws.
  if (fill_method_ != FillMethod::None && fill_amount_ <= 0) return;
  DrawCommand& cmd = ctx.list.sprite(sprite_, node.screen, draw_color(ctx.alpha));
  cmd.texture_id = texture_id(ctx.sprites);
  cmd.fill_method = fill_method_;
  cmd.fill_amount = fill_amount_;
  cmd.fill_origin = fill_origin;
  cmd.fill_clockwise = fill_clockwise;
  cmd.preserve_aspect = preserve_aspect;
}

void Image::describe(Fields& f) {
  Graphic::describe(f);
  f.asset("sprite", sprite_);
  enum_field(f, "fillMethod", fill_method_, kFillMethods);
  // This binds the member directly and bypasses the clamp; awake() applies it afterwards.
  f.number("fillAmount", fill_amount_);
  f.integer("fillOrigin", fill_origin);
  f.boolean("fillClockwise", fill_clockwise);
  f.boolean("preserveAspect", preserve_aspect);
}

}  // namespace platform
