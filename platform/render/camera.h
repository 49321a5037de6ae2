#pragma once
// The orthographic 2D camera. It looks along +z from its object's position; orthographic_size is
// half the view's height in world units and the aspect comes from the screen size in pixels.
//
// Screen points are pixels from the bottom-left corner, y upwards; their z is a depth: the distance
// in front of the camera along +z. So screen_to_world({w, h, -cam.z}) is the world point of the
// top-right corner on the plane z = 0 when the camera stands at a negative z.
//
// Camera::main(scene) is the enabled camera tagged "MainCamera" (the first in enabling order), kept
// by the scene's RenderSystem and looked up again only when it goes away.

#include "platform/render/rect.h"
#include "platform/render/registry_slot.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class RenderSystem;

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 point_at(float distance) const { return origin + direction * distance; }
};

class Camera : public ComponentOf<Camera> {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  static Camera* main(Scene& scene);

  float orthographic_size() const { return orthographic_size_; }
  void set_orthographic_size(float size) { orthographic_size_ = size > 0 ? size : orthographic_size_; }
  Color background() const { return background_; }
  void set_background(const Color& c) { background_ = c; }
  float near_clip() const { return near_clip_; }

  // Screen size in pixels; the RenderSystem keeps it in step with the window. A camera with a
  // target size (scene field "targetSize", pixels) sees a picture of its own, such as a minimap's,
  // and keeps that size instead.
  void set_screen_size(Vec2 pixels);
  Vec2 target_size() const { return target_size_; }
  int pixel_width() const { return static_cast<int>(screen_.x); }
  int pixel_height() const { return static_cast<int>(screen_.y); }
  float aspect() const { return screen_.x / screen_.y; }
  // Pixels per world unit at the current size.
  float pixels_per_unit() const { return screen_.y / (2 * orthographic_size_); }
  // What the camera sees on the plane of its own z, in world units.
  Rect view_rect() const;

  Vec3 screen_to_world(Vec3 screen) const;
  Vec3 world_to_screen(Vec3 world) const;
  Ray screen_point_to_ray(Vec2 screen) const;

  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class RenderSystem;
  float orthographic_size_ = 5;
  float near_clip_ = 0.3f;
  Color background_{0.1f, 0.2f, 0.35f, 1};
  Vec2 screen_{1600, 900};
  Vec2 target_size_{};
  Handle<RenderSystem> system_;
  RegistrySlot slot_;
};

}  // namespace platform
