/*
 * Fills a scene with a moving sea view and a screen panel, and returns pointers to a few of the
 * objects. Small helpers each create or dress one object, and the builder calls them from parent
 * to child, since a child needs its parent at creation. Once built, the ships move through their
 * sailing component, which works out position and sprite from one growing angle on each update.
 * The interface has no such component; its only behaviour set up here is the button's click
 * listener.
 */
#include "app/demo_scene.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/device/console.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace app {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Sails a ship round an ellipse and picks its sprite by heading: the up or down frame, mirrored
// when it sails to the left.
class DemoSailing : public platform::ComponentOf<DemoSailing> {
 public:
  Vec2 centre;
  Vec2 radius{4, 2};
  // A full turn takes 10 / speed seconds: 0.25 gives 40 seconds and 0.4 gives 25. Keep it
  // positive, because the sprite choice in update() assumes a growing phase.
  float speed = 0.2f;  // turns per ten seconds
  // Angle in radians, with 0 at the right end of the ellipse. The value set before the first
  // update is the ship's starting place.
  float phase = 0;
  std::string up_sprite, down_sprite;

 protected:
  // The renderer is looked up once and kept as a handle. update() tests the handle each time, so a
  // ship without a renderer still moves.
  void start() override { renderer_ = game_object().get_component<platform::SpriteRenderer>(); }
  void update() override {
    phase += speed * scene().time().delta_time / 10.0f * 6.2831853f;
    Vec2 p{centre.x + radius.x * std::cos(phase), centre.y + radius.y * std::sin(phase)};
    // This is the derivative of p by phase, without the speed factor because only the signs are
    // read. At phase 0 it is (0, radius.y), which shows the up frame unmirrored; just after that
    // v.x turns negative and the sprite flips.
    Vec2 v{-radius.x * std::sin(phase), radius.y * std::cos(phase)};  // direction of travel
    game_object().set_position({p.x, p.y, 0});
    if (platform::SpriteRenderer* r = renderer_.get()) {
      r->set_sprite(v.y > 0 ? up_sprite : down_sprite);
      r->set_flip_x(v.x < 0);
    }
  }

 private:
  platform::Handle<platform::SpriteRenderer> renderer_;
};

// The model is padded to two digits, so model 7 sailing up gives sprites/ships/ship_07_up.png.
// Such paths are about 30 characters long; snprintf would cut a longer one at the buffer's end,
// not overrun it.
std::string ship_sprite(int model, bool up) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "sprites/ships/ship_%02d_%s.png", model, up ? "up" : "down");
  return buf;
}

// The order argument layers the world: the sea is at -100, islands at -50, the chest at -10 and
// ships at 0, so ships pass over the rest.
GameObject& world_sprite(platform::Scene& scene, GameObject* parent, const char* name, std::string sprite,
                         Vec3 position, int order) {
  GameObject& o = scene.create_object(name, parent);
  o.set_position(position);
  auto& r = o.add_component<platform::SpriteRenderer>();
  r.set_sprite(sprite);
  r.set_sorting_order(order);
  return o;
}

// One value serves as both anchors and the pivot, so a point of the child is pinned to the same
// point of its parent and pos is the offset between them. With anchor {0.5, 1} and y = -140, the
// title's top centre sits 140 units below the panel's top centre.
GameObject& ui_object(platform::Scene& scene, GameObject* parent, const char* name, Vec2 anchor, Vec2 pos,
                      Vec2 size) {
  GameObject& o = scene.create_object(name, parent);
  o.rect().anchor_min = anchor;
  o.rect().anchor_max = anchor;
  o.rect().pivot = anchor;
  o.rect().anchored_position = pos;
  o.rect().size = size;
  return o;
}

platform::Label& label(GameObject& o, std::string_view text, float size, Color color, bool bold = false,
                       platform::TextAnchor align = platform::TextAnchor::MiddleCenter) {
  auto& l = o.add_component<platform::Label>();
  l.set_text(text);
  l.set_font_size(size);
  l.set_color(color);
  l.set_bold(bold);
  l.set_alignment(align);
  // Labels ignore the pointer. The button's text is as large as the button, so it would otherwise
  // be the first thing under the pointer.
  l.set_raycast_target(false);
  return l;
}

}  // namespace

DemoScene build_front_end_demo_scene(platform::Scene& scene) {
  DemoScene demo;
  // The event system first: canvases register with it when they are enabled.
  scene.create_object("EventSystem").add_component<platform::EventSystem>();

  GameObject& cam = scene.create_object("Main Camera");
  cam.set_tag(platform::Camera::kMainCameraTag);
  cam.set_position({0, 0, -10});
  cam.add_component<platform::Camera>().set_orthographic_size(7);

  // The sea: tiles of 2 x 2 units, an island or two, ships sailing about.
  GameObject& world = scene.create_object("World");
  // 17 columns by 11 rows make 187 tiles, with centres from -16 to 16 across and from -10 to 10
  // upwards.
  for (int y = -5; y <= 5; ++y)
    for (int x = -8; x <= 8; ++x)
      world_sprite(scene, &world, "Sea", "sprites/world/sea.png", {float(x) * 2, float(y) * 2, 0}, -100);
  world_sprite(scene, &world, "Island", "sprites/world/island_large.png", {-6.5f, 2.5f, 0}, -50);
  world_sprite(scene, &world, "Island", "sprites/world/island_small.png", {7, -3.5f, 0}, -50);
  world_sprite(scene, &world, "Chest", "sprites/world/sparkle_chest.png", {3.5f, 3.5f, 0}, -10);
  const std::array<int, 4> models{0, 7, 12, 21};
  for (size_t i = 0; i < models.size(); ++i) {
    GameObject& ship = world_sprite(scene, &world, "Ship", ship_sprite(models[i], true), {}, 0);
    auto& sail = ship.add_component<DemoSailing>();
    // Each index gives a different path: ship 0 circles (-2, -3) with radii 4.5 and 1.2, ship 3
    // circles (2.5, -4) with radii 7.5 and 2.1. The 1.6 radian phase steps keep them from starting
    // at the same angle.
    sail.centre = {float(i) * 1.5f - 2.0f, -3.0f - float(i % 2)};
    sail.radius = {4.5f + float(i), 1.2f + 0.3f * float(i)};
    sail.phase = float(i) * 1.6f;
    sail.speed = 0.25f + 0.05f * float(i);
    sail.up_sprite = ship_sprite(models[i], true);
    sail.down_sprite = ship_sprite(models[i], false);
  }

  // The screen canvas, laid out for 1600 x 900 and scaled to the window.
  GameObject& canvas = scene.create_object("Canvas");
  auto& c = canvas.add_component<platform::Canvas>();
  c.set_reference_resolution({1600, 900}, 0.5f);
  canvas.rect().anchor_min = {0, 0};
  canvas.rect().anchor_max = {1, 1};
  demo.canvas = &canvas;

  GameObject& panel = ui_object(scene, &canvas, "Panel", {0.5f, 0.5f}, {0, 40}, {720, 420});
  panel.add_component<platform::Image>().set_sprite("sprites/ui/panel.png");

  // The panel's rows are placed by hand down its 420 units: emblem 20 to 130, title 140 to 204,
  // welcome 206 to 246, rich text 250 to 290, bar 302 to 324. The button, pinned to the bottom,
  // takes 336 to 392, so a taller row means moving those below it.
  GameObject& emblem = ui_object(scene, &panel, "Emblem", {0.5f, 1}, {0, -20}, {110, 110});
  emblem.add_component<platform::Image>().set_sprite("sprites/ui/emblem.png");

  GameObject& title = ui_object(scene, &panel, "Title", {0.5f, 1}, {0, -140}, {680, 64});
  label(title, "Naval Battle", 52, {0.96f, 0.93f, 0.85f, 1}, true);

  GameObject& welcome = ui_object(scene, &panel, "Welcome", {0.5f, 1}, {0, -206}, {680, 40});
  label(welcome, "Hoş geldin, Kaptan! Rüzgâr güçlü, denizler açık.", 24, {0.85f, 0.9f, 0.95f, 1});

  GameObject& rich = ui_object(scene, &panel, "Rich", {0.5f, 1}, {0, -250}, {680, 40});
  auto& rl = label(rich,
                   "<sprite name=icons/gold> <color=#f4d03f><b>1,250</b></color> altın  "
                   "<color=#5dade2><link=profile>&lt;Ali&gt;</link></color> <i>çevrimiçi</i>",
                   24, {1, 1, 1, 1});
  // label() leaves rich text alone, so it is turned on here for the tags to take effect. The
  // escaped angle brackets around the player's name are meant to show as characters, not to open a
  // tag.
  rl.set_rich_text(true);

  GameObject& bar_back = ui_object(scene, &panel, "Bar", {0.5f, 1}, {0, -302}, {420, 22});
  bar_back.add_component<platform::Image>().set_sprite("sprites/ui/bar_background.png");
  GameObject& bar = ui_object(scene, &bar_back, "Fill", {0, 0}, {0, 0}, {420, 22});
  auto& fill = bar.add_component<platform::Image>();
  fill.set_sprite("sprites/ui/health_bar_fill.png");
  fill.set_fill_method(platform::FillMethod::Horizontal);
  // The fill's rect keeps the full 420 units of the bar behind it; the amount alone sets the
  // visible share, here about 294 units.
  fill.set_fill_amount(0.7f);

  GameObject& button = ui_object(scene, &panel, "SignInButton", {0.5f, 0}, {0, 28}, {260, 56});
  button.add_component<platform::Image>().set_sprite("sprites/ui/button_green.png");
  auto& b = button.add_component<platform::Button>();
  GameObject& button_text = ui_object(scene, &button, "Text", {0.5f, 0.5f}, {0, 0}, {260, 56});
  label(button_text, "Sign in", 28, {1, 1, 1, 1}, true);
  demo.button = &button;
  // The listener captures nothing, so it can run long after this function's locals are gone.
  b.on_click.add_listener([] { platform::console::info("demo: sign-in comes with the login screen"); });

  GameObject& version = ui_object(scene, &canvas, "VersionText", {0, 0}, {16, 12}, {300, 40});
  label(version, "Version : 0.1v", 22, {1, 1, 1, 0.9f}, false, platform::TextAnchor::LowerLeft);
  demo.version_label = &version;
  return demo;
}

}  // namespace app
