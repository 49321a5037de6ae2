/*
 * Moves the camera once per frame in late_update, where each step works on the position left by
 * the one before: keyboard and pointer panning, edge scroll, a snap or follow pull, the clamp to
 * the map box, then the rail. followTarget is the state shared by these parts; panning code and
 * the joystick clear it to stop the follow step. Snap boxes register themselves in their own
 * update, and late_update uses the registered one and clears it, so a registration counts for a
 * single pull. The clamp reads the view corners through the camera and remembers for one frame
 * which sides it corrected.
 */
#include "world/drag_camera.h"

#include <algorithm>
#include <cmath>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "ui/menu_manager.h"
#include "world/camera_rail.h"
#include "world/map_layout.h"

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr const char* kKameraKaydirmaHizi = "KameraKaydirmaHizi";
// A drag releases the lock when its step differs from the first step by more than this.
constexpr float kReleaseThreshold = 0.1f;

platform::PointerButton button_of(int mouse_button) {
  switch (mouse_button) {
    case 1: return platform::PointerButton::Right;
    case 2: return platform::PointerButton::Middle;
    // 0 and any value without a case of its own mean the left button.
    default: return platform::PointerButton::Left;
  }
}

int touches_down(const platform::Input& input) {
  int n = 0;
  // A lifted or cancelled touch can still be in the list, so the phase decides whether it counts
  // as down.
  for (const platform::Touch& t : input.touches())
    if (t.phase != platform::Touch::Phase::Ended && t.phase != platform::Touch::Phase::Cancelled) ++n;
  return n;
}

// The object of a camera-box table at index, or nullptr when the table has none there.
platform::GameObject* bounds_object(const std::vector<GameManager::Object>& table, int index) {
  // The negative test comes before the cast, as a negative index would turn into a huge size_t. An
  // empty handle inside the table also gives nullptr.
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
  return table[static_cast<size_t>(index)].get();
}

}  // namespace

// ---- CameraBounds ----

void CameraBounds::describe(platform::Fields& f) { f.vec3("pointa", pointa); }

// ---- Kavrel ----

void Kavrel::describe(platform::Fields& f) {
  // Only settings are described here. The drag step, snap target and clamp flags are working state
  // that the frame steps fill and reset themselves.
  f.ref("cam", cam, platform::Optional);
  f.boolean("dragEnabled", dragEnabled);
  f.integer("mouseButton", mouseButton);
  f.number("dragSpeed", dragSpeed);
  f.integer("edgeBoundary", edgeBoundary);
  f.number("edgeSpeed", edgeSpeed);
  f.boolean("keyboardInput", keyboardInput);
  f.boolean("inverseKeyboard", inverseKeyboard);
  f.number("touchDragSpeed", touchDragSpeed);
  f.boolean("linkedZoomDrag", linkedZoomDrag);
  f.ref("followTarget", followTarget, platform::Optional);
  f.number("lerpSpeed", lerpSpeed);
  f.vec3("offset", offset);
  f.boolean("clampCamera", clampCamera);
  f.ref("dollyRail", dollyRail, platform::Optional);
  f.handler("kamerakaydırmaHiziAyarla", &Kavrel::kamerakaydirmaHiziAyarla);
}

void Kavrel::start() {
  // A camera set in the scene wins; the main camera is only the fallback.
  if (!cam) cam = platform::Camera::main(scene());
  events_ = platform::EventSystem::find(scene());
}

platform::EventSystem* Kavrel::events() {
  // Looks again while the handle is empty, so an event system missing at start() is picked up
  // later.
  if (!events_) events_ = platform::EventSystem::find(scene());
  return events_.get();
}

void Kavrel::setSnapTarget(KavrelSnapBox& box) {
  KavrelSnapBox* current = snapTarget.get();
  if (!current || box.priority > current->priority) snapTarget = &box;
}

// Without a menu or slider the speed stays as it was. Without a prefs store the new speed still
// applies, but is not saved.
void Kavrel::kamerakaydirmaHiziAyarla() {
  MenuManager* mm = MenuManager::menuManager;
  platform::Slider* slider = mm ? mm->KameraKaydirmaSlider.get() : nullptr;
  if (!slider) return;
  dragSpeed = slider->value();
  if (GameServices* services = model::services(); services && services->prefs)
    services->prefs->set_float(kKameraKaydirmaHizi, dragSpeed);
}

bool Kavrel::IsPointerOverUIObject() const {
  // Being const, this reads the cached handle and does not search. pan_control calls events()
  // first, which fills the cache; with an empty cache the answer is false.
  platform::EventSystem* es = events_.get();
  return es && es->is_pointer_over_ui();
}

void Kavrel::late_update() {
  // Runs before the follow step, so a drag or key press that clears followTarget is not pulled
  // back in the same frame.
  if (dragEnabled) pan_control();
  if (edgeBoundary >= 1) edge_scroll();

  platform::GameObject& self = game_object();
  if (KavrelSnapBox* box = snapTarget.get()) {
    const Vec2 c = box->center();
    const Vec3 p = self.position();
    // Covers half of the remaining distance in x and y and keeps z: from 8 units away the camera
    // goes to 4, then 2, as long as the box registers again each frame. A snap replaces the follow
    // step for that frame.
    self.set_position({p.x + 0.5f * (c.x - p.x), p.y + 0.5f * (c.y - p.y), p.z});
    snapTarget = nullptr;
  } else if (platform::GameObject* target = followTarget.get()) {
    // Limited to 0..1 so that the camera neither overshoots the goal nor moves away from it. At
    // 0.5 half the gap closes per frame, z included, as offset carries the camera's depth.
    const float t = std::clamp(lerpSpeed, 0.0f, 1.0f);
    const Vec3 p = self.position();
    const Vec3 goal = target->position() + offset;
    self.set_position(p + (goal - p) * t);
  }

  // Comes after the moves above so that it corrects their combined result.
  if (clampCamera) clamp_to_map_box();

  // The rail point replaces the clamped x and y, so with both a rail and a target the rail decides
  // the final place. Only z is kept.
  if (KavrelDolly* rail = dollyRail.get()) {
    if (platform::GameObject* target = followTarget.get()) {
      const Vec3 point = rail->rail_point(target->position());
      const Vec3 p = self.position();
      self.set_position({point.x, point.y, p.z});
    }
  }
}

void Kavrel::move_in_own_axes(Vec3 by) {
  platform::GameObject& self = game_object();
  // rotation() is in degrees, while cos and sin take radians. With the object turned by 90
  // degrees, a step of (1, 0) becomes (0, 1) in the world.
  const float r = self.rotation() * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  const Vec3 p = self.position();
  self.set_position({p.x + by.x * c - by.y * s, p.y + by.x * s + by.y * c, p.z + by.z});
}

bool Kavrel::keyboard_pan_allowed() const {
  GameManager* gm = GameManager::gm;
  if (!gm) return false;
  if (gm->FiloAna && gm->FiloAna->active_in_hierarchy()) return false;
  MenuManager* mm = MenuManager::menuManager;
  if (mm && mm->MagazaPanel && mm->MagazaPanel->active_in_hierarchy()) return false;
  // While the chat field has focus, W, A, S and D are typed text and must not move the view.
  if (platform::InputField* chat = gm->winchatinputfield.get(); chat && chat->is_focused()) return false;
  return keyboardInput;
}

void Kavrel::pan_control() {
  platform::EventSystem* es = events();
  if (!es) return;
  const platform::Input& input = es->input();
  platform::Camera* main = platform::Camera::main(scene());
  // An orthographic view twice as large shows twice the world per pixel, so steps grow with it.
  // Without linked zoom or a main camera the factor is 1.
  const float size_factor = linkedZoomDrag && main ? main->orthographic_size() : 1.0f;

  using platform::Key;
  if (keyboard_pan_allowed() &&
      (input.key_held(Key::W) || input.key_held(Key::S) || input.key_held(Key::A) || input.key_held(Key::D))) {
    const float horizontal = (input.key_held(Key::D) ? 1.0f : 0.0f) - (input.key_held(Key::A) ? 1.0f : 0.0f);
    const float vertical = (input.key_held(Key::W) ? 1.0f : 0.0f) - (input.key_held(Key::S) ? 1.0f : 0.0f);
    // The minus pairs with the negative default dragSpeed: with D held, -0.2 * -1 gives +0.2, a
    // move to the right.
    const float x = dragSpeed * -horizontal * size_factor;
    const float y = dragSpeed * -vertical * size_factor;
    followTarget = nullptr;
    move_in_own_axes(inverseKeyboard ? Vec3{-x, -y, 0} : Vec3{x, y, 0});
  }

  const platform::PointerButton button = button_of(mouseButton);
  if (input.button_held(button) && !IsPointerOverUIObject()) {
    const Vec2 delta = input.pointer_delta();
    // With the defaults, 10 pixels give 10 * 0.1 * -0.08 = -0.08. The negative speed moves the
    // camera against the pointer, so the map seems to move along with it.
    float dx = delta.x * kPointerAxisPerPixel * touchDragSpeed;
    float dy = delta.y * kPointerAxisPerPixel * touchDragSpeed;
    // Exactly (0, 0) stands for "no step yet", so frames in which the pressed pointer rests do not
    // set the reference.
    if (ekranabasilankonumx == 0 && ekranabasilankonumy == 0) {
      ekranabasilankonumx = dx;
      ekranabasilankonumy = dy;
    }
    if ((touches_down(input) == 1 && std::fabs(ekranabasilankonumx - dx) > kReleaseThreshold) ||
        std::fabs(ekranabasilankonumy - dy) > kReleaseThreshold) {
      followTarget = nullptr;
    }
    // Scaled only after the threshold test, which keeps the release independent of the zoom.
    dx *= size_factor;
    dy *= size_factor;
    const Vec3 p = game_object().position();
    game_object().set_position({p.x + dx, p.y + dy, p.z});
  }
  // Outside the held-button test, so a release over a UI element also resets the reference for the
  // next press.
  if (input.button_up(button)) {
    ekranabasilankonumx = 0;
    ekranabasilankonumy = 0;
  }
}

void Kavrel::edge_scroll() {
  platform::EventSystem* es = events();
  platform::Camera* camera = cam.get();
  if (!es || !camera) return;
  const Vec2 p = es->input().pointer_position();
  const float w = static_cast<float>(camera->pixel_width());
  const float h = static_cast<float>(camera->pixel_height());
  const float edge = static_cast<float>(edgeBoundary);
  const float step = edgeSpeed * scene().time().delta_time;
  float sx = 0, sy = 0;
  // For a width of 1920 and an edge of 20 the zones are x >= 1900 and x <= 20. If the view is so
  // small that they overlap, the later test wins: left over right, bottom over top.
  if (p.x >= w - edge) sx = step;
  if (p.x <= edge) sx = -step;
  if (p.y >= h - edge) sy = step;
  if (p.y <= edge) sy = -step;
  const Vec3 pos = game_object().position();
  game_object().set_position({pos.x + sx, pos.y + sy, pos.z});
}

std::optional<platform::Rect> Kavrel::current_map_box() {
  GameManager* gm = GameManager::gm;
  if (!gm) return std::nullopt;
  const Player* player = gm->my_player();
  if (!player) return std::nullopt;
  const world::CameraBoundsChoice choice = world::camera_bounds_choice(player->harita);
  platform::GameObject* object = nullptr;
  switch (choice.table) {
    // An empty box at the origin is still a box and the clamp acts on it, unlike nullopt, which
    // leaves the camera where it is.
    case world::CameraBoundsTable::None: return platform::Rect{0, 0, 0, 0};
    case world::CameraBoundsTable::Sea: object = bounds_object(gm->kameraLimitleri, choice.index); break;
    case world::CameraBoundsTable::SecondSeries: object = bounds_object(gm->SHkameraLimitleri, choice.index); break;
    case world::CameraBoundsTable::Talisman: object = bounds_object(gm->TilsimKameraLimitleri, choice.index); break;
    case world::CameraBoundsTable::EventMaps:
      object = bounds_object(gm->EtkinlikHaritalariKameraLimitleri, choice.index);
      break;
  }
  if (!object) return std::nullopt;
  // The component is looked up only when the chosen object changes, for example on a map change,
  // not on each frame.
  if (bounds_object_ != object) {
    bounds_object_ = object;
    bounds_ = object->get_component<CameraBounds>();
  }
  const CameraBounds* bounds = bounds_.get();
  if (!bounds) return std::nullopt;
  const Vec3 lo = object->position();
  // Turns two corners into origin and size: (-50, -30) and (50, 30) become x -50, y -30, width
  // 100, height 60.
  return platform::Rect{lo.x, lo.y, bounds->pointa.x - lo.x, bounds->pointa.y - lo.y};
}

void Kavrel::clamp_to_map_box() {
  platform::Camera* camera = cam.get();
  if (!camera) return;
  const std::optional<platform::Rect> box = current_map_box();
  if (!box) return;
  platform::GameObject& self = game_object();
  const Vec3 p = self.position();
  // The depth -p.z is the distance from the camera to the plane z = 0, so the corners are measured
  // on the map: 10 for a camera at z = -10.
  tr = camera->screen_to_world({static_cast<float>(camera->pixel_width()),
                                static_cast<float>(camera->pixel_height()), -p.z});
  bl = camera->screen_to_world({0, 0, -p.z});
  const float min_x = box->x, min_y = box->y, max_x = box->right(), max_y = box->top();

  Vec3 pos = p;
  bool right = false, top = false, left = false, bottom = false;
  // If the view's right edge is at 105 and the box ends at 100, the camera moves 5 to the left.
  // The step is skipped when the left side was corrected in the previous frame; the other three
  // sides follow the same rule with their opposites.
  if (tr.x > max_x && !lfxmin) {
    pos.x -= tr.x - max_x;
    right = true;
  }
  if (tr.y > max_y && !lfymin) {
    pos.y -= tr.y - max_y;
    top = true;
  }
  if (bl.x < min_x && !lfxmax) {
    pos.x += min_x - bl.x;
    left = true;
  }
  if (bl.y < min_y && !lfymax) {
    pos.y += min_y - bl.y;
    bottom = true;
  }
  self.set_position(pos);
  // Stored only after all four tests, which must see the previous frame's flags.
  lfxmax = right;
  lfxmin = left;
  lfymax = top;
  lfymin = bottom;
}

// ---- KavrelSnapBox ----

void KavrelSnapBox::describe(platform::Fields& f) {
  f.integer("priority", priority);
  f.vec3("endPoint", endPoint);
  f.ref("followTarget", followTarget, platform::Optional);
}

Vec2 KavrelSnapBox::center() const {
  // The object's position and endPoint are opposite corners, so their mean is the middle: (0, 0)
  // and (10, 6) give (5, 3).
  const Vec3 lo = game_object().position();
  return {(lo.x + endPoint.x) * 0.5f, (lo.y + endPoint.y) * 0.5f};
}

void KavrelSnapBox::start() {
  platform::Camera* main = platform::Camera::main(scene());
  Kavrel* controller = main ? main->game_object().get_component<Kavrel>() : nullptr;
  maincam = controller;
  // Copied once. If the controller follows nothing at this moment, the box keeps the target set in
  // its own field.
  if (controller && controller->followTarget) followTarget = controller->followTarget;
}

void KavrelSnapBox::update() {
  Kavrel* controller = maincam.get();
  if (!controller) return;
  const platform::GameObject* followed = followTarget.get();
  // Without a followed object the camera's own position is tested instead.
  const Vec3 t = followed ? followed->position() : controller->game_object().position();
  const Vec3 lo = game_object().position();
  // Strict comparisons leave the border outside. The call repeats each frame while inside, since
  // late_update clears the registration.
  if (t.x > lo.x && t.x < endPoint.x && t.y > lo.y && t.y < endPoint.y) controller->setSnapTarget(*this);
}

// ---- JoystickCameraPan ----

void JoystickCameraPan::describe(platform::Fields& f) {
  f.number("speed", speed);
  f.ref("joystick", joystick);
  f.ref("cameraTransform", cameraTransform);
  f.ref("cameraController", cameraController, platform::Optional);
}

void JoystickCameraPan::update() {
  platform::Joystick* stick = joystick.get();
  platform::GameObject* camera = cameraTransform.get();
  if (!stick || !camera) return;
  const float h = stick->horizontal(), v = stick->vertical();
  const float dt = scene().time().delta_time;
  const Vec3 p = camera->position();
  camera->set_position({p.x + h * speed * dt, p.y + v * speed * dt, p.z});
  // Only a deflected stick releases the lock; at rest the camera goes on following.
  if ((h != 0 || v != 0) && cameraController) cameraController->followTarget = nullptr;
}
