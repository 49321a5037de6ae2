/*
 * Builds a busy game view and changes it a little every frame. The constructor fills the world
 * with a camera, ships, entities and projectiles, then lays a HUD over it. On the way it collects
 * the objects that will move and the labels that will change, and advance works on those lists
 * alone without creating objects. Positions come from a generator kept in the scene object, so the
 * same starting seed gives the same layout. The caller runs advance once per frame with a rising
 * frame number.
 */
#include "tests/platform/support/sea_scene.h"

#include <charconv>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace platform {

namespace {

// 22.5 units up and 22.5 down at 20 pixels each make the 900 pixels. The half width below follows
// from a 16:9 screen: 22.5 * 16 / 9 = 40.
constexpr float kViewHalfHeight = 22.5f;  // world units: 20 pixels a unit on a 900 px screen
constexpr float kViewHalfWidth = kViewHalfHeight * 16 / 9;

UiRect rect_at(Vec2 pos, Vec2 size) {
  UiRect r;
  r.anchored_position = pos;
  r.size = size;
  return r;
}

// Anchors in the parent's opposite corners with no offset and no extra size: the rect covers its
// parent and follows its size.
UiRect stretched() { return UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

Image& image(Scene& s, GameObject& parent, const char* name, const UiRect& r, std::string sprite) {
  GameObject& o = s.create_object(name, &parent);
  o.rect() = r;
  Image& img = o.add_component<Image>();
  img.set_sprite(std::move(sprite));
  img.set_raycast_target(false);
  return img;
}

Label& label(Scene& s, GameObject& parent, const char* name, const UiRect& r, std::string_view text,
             float size) {
  GameObject& o = s.create_object(name, &parent);
  o.rect() = r;
  Label& l = o.add_component<Label>();
  l.set_text(text);
  l.set_font_size(size);
  l.set_alignment(TextAnchor::MiddleCenter);
  l.set_raycast_target(false);
  return l;
}

// The position goes into both the rect and the object's local position. As a child of the ship,
// the canvas travels with it and needs no update of its own.
GameObject& world_canvas(Scene& s, GameObject& parent, const char* name, Vec2 pos, Vec2 size) {
  GameObject& o = s.create_object(name, &parent);
  o.rect() = rect_at(pos, size);
  o.set_local_position({pos.x, pos.y, 0});
  Canvas& c = o.add_component<Canvas>();
  c.set_render_mode(Canvas::RenderMode::WorldSpace);
  c.set_raycast(false);
  return o;
}

SpriteRenderer& sprite(Scene& s, GameObject& obj, const char* path, int order) {
  (void)s;
  SpriteRenderer& r = obj.add_component<SpriteRenderer>();
  r.set_sprite(path);
  r.set_sorting_order(order);
  return r;
}

// Writes "<prefix><n>" into a stack buffer and sets it: no allocation once the label's text has
// the capacity.
void set_number(Label& l, std::string_view prefix, int n) {
  char buf[48];
  // Takes at most 32 characters of the prefix and leaves 16 for the number. An int needs 11 at
  // most, as in -2147483648, so to_chars cannot run out of room and its error code is dropped.
  size_t k = prefix.copy(buf, sizeof buf - 16);
  auto [end, ec] = std::to_chars(buf + k, buf + sizeof buf, n);
  (void)ec;
  l.set_text(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace

SeaScene::SeaScene(Scene& scene, const SeaSceneCounts& counts) : scene_(scene), counts_(counts) {
  // The order matters: the ships enter their labels in changing_ first, and build_hud then fills
  // the list up to the number asked for.
  build_world();
  build_hud();
}

void SeaScene::build_world() {
  auto random = [this](float lo, float hi) {
    // A linear congruential step that wraps at 2^32. The low 8 bits, the weakest of such a
    // generator, are dropped; the other 24 fit a float exactly and, divided by 2^24, give a
    // fraction from 0 to just below 1.
    seed_ = seed_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  };

  GameObject& cam = scene_.create_object("Main Camera");
  camera_ = &cam;
  cam.set_tag(Camera::kMainCameraTag);
  cam.set_local_position({0, 0, -10});
  Camera& camera = cam.add_component<Camera>();
  camera.set_orthographic_size(kViewHalfHeight);

  GameObject& world = scene_.create_object("World");
  GameObject& sea = scene_.create_object("Deniz", &world);
  sea.set_local_scale({55, 55, 1});
  sprite(scene_, sea, "sprites/world/sea.png", -100);

  // Ships on a grid that fills the view.
  const int n = counts_.ships;
  // Chooses columns so that the cells come out nearly square. For 24 ships, sqrt(24 * 40 / 22.5)
  // is about 6.5, so 7 columns and (24 + 6) / 7 = 4 rows, with cells of about 11.4 by 11.25 units.
  // The lower limit of 1 keeps the divisions below valid when there are no ships.
  const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * kViewHalfWidth / kViewHalfHeight))));
  const int rows = std::max(1, (n + cols - 1) / cols);
  const float dx = 2 * kViewHalfWidth / static_cast<float>(cols), dy = 2 * kViewHalfHeight / static_cast<float>(rows);
  for (int i = 0; i < n; ++i) {
    // The added half puts the ship in the middle of its cell: with 7 columns the first one stands
    // at -40 + 11.4 * 0.5, about -34.3.
    const Vec2 at{-kViewHalfWidth + dx * (static_cast<float>(i % cols) + 0.5f),
                  -kViewHalfHeight + dy * (static_cast<float>(i / cols) + 0.5f)};
    build_ship(i, at);
  }

  static const char* const kEntities[] = {"sprites/world/chest.png", "sprites/npc/tower.png",
                                          "sprites/npc/sea_creature.png", "sprites/world/portal.png"};
  for (int i = 0; i < counts_.entities; ++i) {
    GameObject& e = scene_.create_object("Entity", &world);
    e.set_local_position({random(-kViewHalfWidth, kViewHalfWidth), random(-kViewHalfHeight, kViewHalfHeight), 0});
    sprite(scene_, e, kEntities[i % 4], 5);
  }

  for (int i = 0; i < counts_.projectiles; ++i) {
    GameObject& p = scene_.create_object("Projectile", &world);
    p.set_local_position({random(-kViewHalfWidth, kViewHalfWidth), random(-kViewHalfHeight, kViewHalfHeight), 0});
    // advance turns projectiles by the same i % 4 test, so the two must change together.
    const bool harpoon = i % 4 == 0;
    sprite(scene_, p, harpoon ? "sprites/projectiles/harpoon.png" : "sprites/projectiles/cannonball.png", 20);
    projectiles_.push_back(&p);
    // Kept in step with projectiles_: advance looks up the velocity by the projectile's index.
    projectile_velocity_.push_back({random(-0.2f, 0.2f), random(-0.2f, 0.2f)});
  }
}

// Adds one ship with its hull and two world-space canvases, one for the health bar and upper name
// and one for the line below. The index varies the sprite, the flip, the bar and the name, so that
// neighbours differ.
void SeaScene::build_ship(int i, Vec2 at) {
  GameObject& ship = scene_.create_object("Player");
  ship.set_local_position({at.x, at.y, 0});
  GameObject& hull = scene_.create_object("Gemi", &ship);
  sprite(scene_, hull, i % 2 ? "sprites/ships/ship_03_down.png" : "sprites/ships/ship_07_up.png", 10).set_flip_x(i % 3 == 0);

  GameObject& plate = world_canvas(scene_, ship, "OyuncuCanvas", {0, 0}, {3, 3});
  Image& bar = image(scene_, plate, "Can", rect_at({0, 1.25f}, {1.8f, 0.18f}), "sprites/ui/bar_background.png");
  Image& fill = image(scene_, bar.game_object(), "Fill", stretched(), "sprites/ui/health_bar_fill.png");
  fill.set_fill_method(FillMethod::Horizontal);
  // Runs from 0.4 for i = 0 to 0.94 for i = 9 and then repeats, so the bars are cut at different
  // lengths.
  fill.set_fill_amount(0.4f + 0.6f * static_cast<float>(i % 10) / 10);
  char name[32];
  auto [end, ec] = std::to_chars(name, name + sizeof name, i);
  (void)ec;
  const std::string captain = "Kaptan" + std::string(name, end);
  Label& top = label(scene_, plate, "ustten", rect_at({0, 1.55f}, {3, 0.4f}), captain, 0.3f);

  GameObject& rank = world_canvas(scene_, ship, "OyuncuRutbe", {0, -1.5f}, {3, 0.5f});
  label(scene_, rank, "OyuncuAdi", stretched(), "[Donanma] " + captain, 0.3f);

  ships_.push_back(&ship);
  // The resting place has the same index as the ship in ships_; advance circles around it.
  ship_home_.push_back(at);
  // Ship labels may take up to four fifths of the changing ones. With labels_changed at 10 that is
  // 8, which leaves 2 for the log book.
  if (static_cast<int>(changing_.size()) < counts_.labels_changed * 4 / 5) changing_.push_back(&top);
}

void SeaScene::build_hud() {
  GameObject& hud = scene_.create_object("HUD");
  hud.add_component<Canvas>().set_sort_order(1);

  Image& top = image(scene_, hud, "MapPanel", rect_at({0, 420}, {520, 56}), "sprites/ui/panel.png");
  label(scene_, top.game_object(), "MapName", stretched(), "Harita 1 (12, 34)", 24);

  // The menu column: buttons stacked by a vertical layout.
  Image& column = image(scene_, hud, "Menu", rect_at({720, 40}, {150, 620}), "sprites/ui/panel_light.png");
  VerticalLayout& v = column.game_object().add_component<VerticalLayout>();
  v.padding = {8, 8, 8, 8};
  v.spacing = 6;
  v.control_child_width = v.control_child_height = true;
  v.expand_child_width = true;
  static const char* const kMenu[] = {"Gemi", "Envanter", "Magaza", "Donanma", "Gorevler",
                                      "Siralama", "Sohbet", "Ayarlar"};
  for (const char* entry : kMenu) {
    Image& b = image(scene_, column.game_object(), entry, rect_at({0, 0}, {130, 60}), "sprites/ui/button.png");
    b.game_object().add_component<LayoutElement>().preferred_height = 64;
    label(scene_, b.game_object(), "Text", stretched(), entry, 20);
  }
  // One button greyed and one title in gold among white ones: the same textures drawn tinted
  // and untinted in one frame.
  column.game_object().child(2)->get_component<Image>()->set_tint({0.6f, 0.6f, 0.6f, 1});
  label(scene_, column.game_object(), "Title", rect_at({0, 0}, {130, 30}), "Gorev", 18).set_color({1, 0.85f, 0.3f, 1});

  // The log book: a panel with lines that change.
  Image& log = image(scene_, hud, "LogBook", rect_at({-560, -300}, {460, 260}), "sprites/ui/panel.png");
  for (int i = 0; i < 10; ++i) {
    Label& line = label(scene_, log.game_object(), "Line", rect_at({0, 110 - 24.0f * static_cast<float>(i)}, {430, 24}),
                        "Gemi 12 vuruldu", 16);
    line.set_alignment(TextAnchor::MiddleLeft);
    if (static_cast<int>(changing_.size()) < counts_.labels_changed) changing_.push_back(&line);
  }
  // Makes up what ships and log lines did not supply, and does nothing when the list is already
  // full. Counters stand 20 to a row: number 23 is in column 3 of row 1, at x = -700 + 180 = -520
  // and y = 380 - 30 = 350.
  for (int i = 0; static_cast<int>(changing_.size()) < counts_.labels_changed; ++i) {
    Label& extra = label(scene_, hud, "Counter", rect_at({-700 + 60.0f * static_cast<float>(i % 20), 380 - 30.0f * static_cast<float>(i / 20)}, {56, 26}), "0", 16);
    changing_.push_back(&extra);
  }

  image(scene_, hud, "Stop", rect_at({560, -380}, {140, 60}), "sprites/ui/button_red.png");
  image(scene_, hud, "Attack", rect_at({720, -380}, {140, 60}), "sprites/ui/button_green.png");
  image(scene_, hud, "MiniMap", rect_at({-680, 300}, {220, 220}), "sprites/ui/minimap_frame.png");
  Image& health = image(scene_, hud, "Health", rect_at({0, -400}, {400, 24}), "sprites/ui/bar_background.png");
  image(scene_, health.game_object(), "Fill", stretched(), "sprites/ui/health_bar_fill.png").set_fill_method(FillMethod::Horizontal);
}

void SeaScene::advance(int frame) {
  const float t = static_cast<float>(frame) / 60.0f;
  // The camera moves as it does following a sailing ship: a few pixels every frame, on a loop of
  // two units every 94 frames.
  camera_->set_local_position({2 * std::cos(4 * t), 2 * std::sin(4 * t), -10});
  for (size_t i = 0; i < ships_.size(); ++i) {
    // The offset of 0.37 radians per ship keeps them from moving in step.
    const float phase = 4 * t + static_cast<float>(i) * 0.37f;  // a full turn every 94 frames
    // Worked out from the resting place each time and not from the last position, so rounding
    // errors do not add up and the ship depends on the frame number alone.
    ships_[i]->set_local_position({ship_home_[i].x + 0.3f * std::cos(phase), ship_home_[i].y + 0.3f * std::sin(phase), 0});
  }
  for (size_t i = 0; i < projectiles_.size(); ++i) {
    GameObject& p = *projectiles_[i];
    // Projectiles do build on their last position, so where they are depends on how often advance
    // has run, not on the frame number.
    Vec3 at = p.local_position();
    at.x += projectile_velocity_[i].x;
    at.y += projectile_velocity_[i].y;
    // Leaving on one side brings a projectile back on the other: -40.1 becomes 39.9. One
    // correction is enough, as a step is at most 0.2 units.
    if (at.x < -kViewHalfWidth) at.x += 2 * kViewHalfWidth;
    if (at.x > kViewHalfWidth) at.x -= 2 * kViewHalfWidth;
    if (at.y < -kViewHalfHeight) at.y += 2 * kViewHalfHeight;
    if (at.y > kViewHalfHeight) at.y -= 2 * kViewHalfHeight;
    p.set_local_position(at);
    // 57.29578 is 180 / pi and turns the radians of atan2 into degrees, so that the harpoon points
    // along its flight.
    if (i % 4 == 0) p.set_local_rotation(std::atan2(projectile_velocity_[i].y, projectile_velocity_[i].x) * 57.29578f);
  }
  // The number differs from frame to frame and from label to label, so each listed label gets a
  // new text every time: in frame 1 the label with index 2 shows "Kaptan 9".
  for (size_t i = 0; i < changing_.size(); ++i) set_number(*changing_[i], "Kaptan ", frame * 7 + static_cast<int>(i));
}

}  // namespace platform
