#pragma once
// Draws a sprite at its object's position in the world: a sprite or none, a tint colour (alpha
// included), horizontal and vertical flip, and a place in the drawing order (sorting layer, then
// order within the layer; ties go to the farther object, then to the one enabled first).
// A tiled sprite repeats at its own size over the area its object's scale gives it (a sea of
// tiles) instead of being stretched over it; only the tiles on the screen are drawn.

#include <string>
#include <string_view>

#include "platform/render/registry_slot.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class RenderSystem;

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  // The sprite's asset path under assets/; empty means none (nothing is drawn).
  const std::string& sprite() const { return sprite_; }
  bool has_sprite() const { return !sprite_.empty(); }
  void set_sprite(std::string_view path);
  void clear_sprite() { set_sprite({}); }

  const Color& color() const { return color_; }
  void set_color(const Color& c) { color_ = c; }
  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool on) { flip_x_ = on; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool on) { flip_y_ = on; }
  bool tiled() const { return tiled_; }
  void set_tiled(bool on) { tiled_ = on; }

  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string_view name);
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  // The sprite's size from the scene's sprite library (cached until the library changes).
  const SpriteInfo& sprite_info();
  // The drawn area in world units (sprite size times the object's scale), for point tests.
  Vec2 world_size();

  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class RenderSystem;
  std::string sprite_;
  Color color_;
  bool flip_x_ = false, flip_y_ = false;
  bool tiled_ = false;
  std::string sorting_layer_ = "Default";
  int sorting_order_ = 0;

  Handle<RenderSystem> system_;
  RegistrySlot slot_;
  RegistrySlot sort_slot_;  // place in the system's drawing order
  uint64_t enable_seq_ = 0;
  int layer_index_ = -1;             // resolved sorting layer, -1 until known
  uint32_t layer_version_ = 0;
  const SpriteInfo* info_ = nullptr;  // cached library answer
  const SpriteLibrary* info_library_ = nullptr;
  uint32_t info_version_ = 0;
};

}  // namespace platform
