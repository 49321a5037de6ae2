/*
 * Converts between world units and screen pixels for a view centred on the object's position, and
 * keeps the camera registered with the scene's RenderSystem while enabled. Both directions use the
 * same half extents, so they undo each other.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/render_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

Camera* Camera::main(Scene& scene) { return RenderSystem::of(scene).main_camera(); }

void Camera::set_screen_size(Vec2 pixels) {
  // Both sides must be positive to override the given size. The floor of 1 below keeps aspect()
  // from dividing by zero.
  if (target_size_.x > 0 && target_size_.y > 0) pixels = target_size_;
  screen_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
}

Rect Camera::view_rect() const {
  Vec3 p = game_object().position();
  float half_h = orthographic_size_, half_w = orthographic_size_ * aspect();
  return {p.x - half_w, p.y - half_h, 2 * half_w, 2 * half_h};
}

Vec3 Camera::screen_to_world(Vec3 s) const {
  Vec3 p = game_object().position();
  float half_h = orthographic_size_, half_w = orthographic_size_ * aspect();
  // Pixels become -1..1, then scale by half the view: at 1600x900 and size 5, x = 1200 gives 0.5,
  // about 4.44 units right of the camera.
  return {p.x + (s.x / screen_.x * 2 - 1) * half_w, p.y + (s.y / screen_.y * 2 - 1) * half_h,
          p.z + s.z};
}

Vec3 Camera::world_to_screen(Vec3 w) const {
  Vec3 p = game_object().position();
  float half_h = orthographic_size_, half_w = orthographic_size_ * aspect();
  return {((w.x - p.x) / half_w + 1) * 0.5f * screen_.x, ((w.y - p.y) / half_h + 1) * 0.5f * screen_.y,
          w.z - p.z};
}

Ray Camera::screen_point_to_ray(Vec2 s) const {
  return Ray{screen_to_world({s.x, s.y, near_clip_}), {0, 0, 1}};
}

void Camera::describe(Fields& f) {
  f.number("orthographicSize", orthographic_size_);
  f.number("nearClip", near_clip_);
  f.color("background", background_);
  f.vec2("targetSize", target_size_);
}

void Camera::on_enable() {
  // A zero size would divide by zero in world_to_screen() and pixels_per_unit().
  if (orthographic_size_ <= 0) orthographic_size_ = 5;
  if (!system_) {
    slot_.index = -1;  // a place in a system that is gone
    system_ = &RenderSystem::of(scene());
  }
  system_->add(*this);
}

void Camera::on_disable() {
  if (system_) system_->remove(*this);
}

}  // namespace platform
