/*
 * Steers the main camera from the minimap and controls the minimap's zoom. A press or drag goes
 * from a screen point to a fraction of the minimap rectangle, then to a ray of the minimap camera,
 * whose origin becomes the main camera's position. The zoom part turns the slider value into the
 * camera's orthographic size, stores it, and keeps its own object scaled to that size.
 */
#include "world/minimap_controls.h"

#include <algorithm>

#include "model/game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "world/drag_camera.h"

namespace world {

namespace {

// The camera lock of the main camera's Kavrel is released.
void release_camera_lock() {
  GameManager* gm = GameManager::gm;
  platform::GameObject* camera = gm ? gm->Kamera.get() : nullptr;
  if (Kavrel* k = camera ? camera->get_component<Kavrel>() : nullptr) k->followTarget = nullptr;
}

}  // namespace

// ---- MiniMapController1 ----

void MiniMapController1::CastMiniMapRayToWorld(platform::Vec2 localCursor) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  platform::GameObject* minimap = gm->MiniMapCamera.get();
  platform::GameObject* main = gm->MainCamera.get();
  const platform::Camera* camera = minimap ? minimap->get_component<platform::Camera>() : nullptr;
  if (!camera || !main) return;
  // The cursor comes as a fraction of the view, so 0.5 on a camera 256 pixels wide is pixel 128.
  const platform::Ray ray = camera->screen_point_to_ray(
      {localCursor.x * static_cast<float>(camera->pixel_width()), localCursor.y * static_cast<float>(camera->pixel_height())});
  // With an orthographic camera the ray's origin already has the x and y of the point under the
  // cursor. The fixed z keeps the main camera at its depth in front of the plane.
  main->set_position({ray.origin.x, ray.origin.y, -10});
}

void MiniMapController1::move_camera_to(platform::Vec2 screen) {
  platform::Vec2 local;
  platform::Rect rect;
  // Written as not greater than 0, the size test also rejects NaN, and it keeps the divisions
  // below from dividing by zero.
  if (!platform::screen_to_local(game_object(), screen, local) || !platform::local_rect(game_object(), rect) ||
      !(rect.w > 0) || !(rect.h > 0))
    return;
  // Subtracting the rectangle's corner makes the result independent of the pivot: with x = -100
  // and width 200, a local x of 50 gives 0.75.
  CastMiniMapRayToWorld({std::max(0.0f, (local.x - rect.x) / rect.w), std::max(0.0f, (local.y - rect.y) / rect.h)});
}

void MiniMapController1::on_pointer_down(platform::PointerEventData& e) {
  // The follow target is cleared first, so the camera is no longer tied to it when the press
  // places it by hand.
  release_camera_lock();
  move_camera_to(e.press_position);
}

void MiniMapController1::on_begin_drag(platform::PointerEventData& /*e*/) {
  isDragging = true;
  release_camera_lock();
}

void MiniMapController1::on_drag(platform::PointerEventData& e) {
  if (isDragging) move_camera_to(e.position);
}

void MiniMapController1::on_end_drag(platform::PointerEventData& /*e*/) { isDragging = false; }

// ---- MiniMapCameraControl ----

void MiniMapCameraControl::describe(platform::Fields& f) {
  f.ref("assignedCamera", assignedCamera, platform::Optional);
  f.ref("slider", slider, platform::Optional);
  f.number("maxZoom", maxZoom);
  f.number("minZoom", minZoom);
  f.handler("OnSliderValueChanged", &MiniMapCameraControl::OnSliderValueChanged);
}

// With minZoom 20 and maxZoom 80, a value of 0.25 gives a size of 35. The value is stored even
// when there is no camera to set.
void MiniMapCameraControl::apply(float value) {
  if (platform::Camera* camera = assignedCamera.get())
    camera->set_orthographic_size(minZoom + std::clamp(value, 0.0f, 1.0f) * (maxZoom - minZoom));
  if (platform::PrefsStore* prefs = model::services() ? model::services()->prefs : nullptr)
    prefs->set_float(kPrefsKey, value);
}

void MiniMapCameraControl::OnSliderValueChanged() {
  if (const platform::Slider* s = slider.get()) apply(s->value());
}

void MiniMapCameraControl::UpdateFrameSize() {
  const platform::Camera* camera = assignedCamera.get();
  if (!camera) return;
  float s = camera->orthographic_size();
  // The orthographic size is half the view's height, and times the aspect it is half the width;
  // the larger one is used. Size 50 gives 75 at aspect 1.5 and stays 50 at aspect 0.8.
  if (s * camera->aspect() > s) s *= camera->aspect();
  game_object().set_local_scale({s, s, 1});
}

void MiniMapCameraControl::start() {
  if (assignedCamera.get()) UpdateFrameSize();
  const platform::PrefsStore* prefs = model::services() ? model::services()->prefs : nullptr;
  // A stored value outside the slider's range is applied clamped and stays stored as it was.
  const float stored = prefs ? prefs->get_float(kPrefsKey, 0.0f) : 0.0f;
  // Set without notice, so that restoring the slider does not run OnSliderValueChanged; the stored
  // value is applied once, directly below.
  if (platform::Slider* s = slider.get()) s->set_value_without_notify(stored);
  apply(stored);
  UpdateFrameSize();
}

// Repeated every frame because the aspect can change without the slider being moved.
void MiniMapCameraControl::update() { UpdateFrameSize(); }

}  // namespace world
