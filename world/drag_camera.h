#pragma once
// The drag camera: Kavrel sits on the main camera object and, after each frame, decides where the
// camera stands. It follows my ship while the camera is locked on it (followTarget), lets the
// player drag the view with the pointer or a finger, pans with W, A, S, D when keyboard input is
// on, scrolls at the screen edges, is pulled towards snap boxes, and is held inside the camera box
// of the map my ship is on. Every manual move of the view releases the lock;
// GameManager::KameraOyuncuyaKilitlensin sets it again.
//
// Beside it: CameraBounds (one camera box per map, in GameManager's four tables), KavrelSnapBox
// (a rectangle that pulls the camera while the followed object is inside it) and
// JoystickCameraPan (pans with the on-screen joystick); the optional rail KavrelDolly and the
// double-click marker KavrelZoomTarget are in world/camera_rail.h.

#include <optional>

#include "platform/render/rect.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class Camera;
class EventSystem;
class Fields;
class GameObject;
class Joystick;
}  // namespace platform

class KavrelDolly;
class Player;
class KavrelSnapBox;

// A camera box: the object's own position is the minimum corner (x, y), pointa the maximum.
class CameraBounds final : public platform::ComponentOf<CameraBounds> {
 public:
  platform::Vec3 pointa{};

  void describe(platform::Fields& f) override;
};

class Kavrel final : public platform::ComponentOf<Kavrel> {
 public:
  // Pointer movement in axis units per pixel ("Mouse X" / "Mouse Y").
  static constexpr float kPointerAxisPerPixel = 0.1f;

  platform::Handle<platform::Camera> cam;  // the clamped camera; the main camera when unset
  bool dragEnabled = true;
  int mouseButton = 0;  // 0 left, 1 right, 2 middle
  float dragSpeed = -0.2f;
  int edgeBoundary = 20;  // pixels; 0 or less turns edge scroll off
  float edgeSpeed = 1.0f;
  bool keyboardInput = false;
  bool inverseKeyboard = false;
  float touchDragSpeed = -0.08f;
  bool linkedZoomDrag = true;
  platform::Handle<platform::GameObject> followTarget;
  float lerpSpeed = 0.5f;
  platform::Vec3 offset{0, 0, -10};
  bool clampCamera = true;
  platform::Handle<KavrelDolly> dollyRail;
  // The first non-zero drag step of the current press; (0, 0) = none yet.
  float ekranabasilankonumx = 0;
  float ekranabasilankonumy = 0;
  platform::Vec3 bl{};
  platform::Vec3 tr{};
  platform::Handle<KavrelSnapBox> snapTarget;
  // Sides the clamp corrected in the previous frame: right, left, top, bottom.
  bool lfxmax = false;
  bool lfxmin = false;
  bool lfymax = false;
  bool lfymin = false;

  // Registers a snap box for this frame: taken when none is registered or when its priority is
  // strictly greater than the registered one's.
  void setSnapTarget(KavrelSnapBox& box);
  // The scroll-speed slider's action: dragSpeed = the slider's value, stored as
  // "KameraKaydirmaHizi" (bound in scene files as "kamerakaydırmaHiziAyarla").
  void kamerakaydirmaHiziAyarla();
  // A UI element lies under the pointer.
  bool IsPointerOverUIObject() const;

  // The camera box of the map my ship is on, when the clamp has one this frame: none without
  // GameManager or my ship, or when the chosen table has no element at the map's index. An id
  // outside every table gives the point (0, 0).
  std::optional<platform::Rect> current_map_box();

  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void late_update() override;

 private:
  platform::EventSystem* events();
  void pan_control();
  bool keyboard_pan_allowed() const;
  void edge_scroll();
  void clamp_to_map_box();
  void move_in_own_axes(platform::Vec3 by);

  platform::Handle<platform::EventSystem> events_;
  // Cached lookup of the clamp: the chosen box's CameraBounds.
  platform::Handle<platform::GameObject> bounds_object_;
  platform::Handle<CameraBounds> bounds_;
};

class KavrelSnapBox final : public platform::ComponentOf<KavrelSnapBox> {
 public:
  int priority = 0;
  platform::Vec3 endPoint{};  // maximum corner; the object's position is the minimum
  platform::Handle<Kavrel> maincam;
  platform::Handle<platform::GameObject> followTarget;

  // The centre the camera is pulled towards (x and y).
  platform::Vec2 center() const;

  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void update() override;
};

class JoystickCameraPan final : public platform::ComponentOf<JoystickCameraPan> {
 public:
  float speed = 10;
  platform::Handle<platform::Joystick> joystick;
  platform::Handle<platform::GameObject> cameraTransform;
  platform::Handle<Kavrel> cameraController;

  void describe(platform::Fields& f) override;

 protected:
  void update() override;
};
