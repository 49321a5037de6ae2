/*
 * Checks how the RenderSystem turns the scene's sprite renderers into draw commands: where the
 * quads land, in what order, and which renderers are left out. Renderers register with the system
 * while they are enabled and active, and draw_world() goes through the main camera to fill a
 * DrawList that the tests read. Later tests cover the system's own lifetime and the text storage
 * of the DrawList.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/loop/scene_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

void expect_rect(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.w, b.w, 1e-3f);
  EXPECT_NEAR(a.h, b.h, 1e-3f);
}

// A camera at the origin seeing 20 x 10 units on an 800 x 400 screen: 40 pixels per unit, the
// world origin at the screen's centre (400, 200).
struct DrawWorldTest : testing::Test {
  SceneFixture f;
  RenderSystem& rs = RenderSystem::of(f.scene);
  DrawList list;

  void SetUp() override {
    GameObject& cam = f.scene.create_object("Kamera");
    cam.set_tag("MainCamera");
    cam.set_position({0, 0, -10});
    cam.add_component<Camera>().set_orthographic_size(5);
    rs.set_screen_size({800, 400});
    // The values are the size in pixels, the pixels per unit and the pivot. The ship is 200 x 100
    // pixels at 100 per unit, so 2 x 1 units with its pivot in the middle; the flag is 1 x 1 unit
    // with its pivot at the lower left corner.
    rs.default_sprites().add("sprites/ship.png", {{200, 100}, 100, {0.5f, 0.5f}});
    rs.default_sprites().add("sprites/flag.png", {{100, 100}, 100, {0, 0}});
  }

  SpriteRenderer& sprite(const char* name, Vec3 pos, const char* path = "sprites/ship.png",
                         GameObject* parent = nullptr) {
    GameObject& o = f.scene.create_object(name, parent);
    o.set_position(pos);
    SpriteRenderer& r = o.add_component<SpriteRenderer>();
    r.set_sprite(path);
    return r;
  }

  // The result refers to the one shared list, so the next draw() clears and refills what an
  // earlier reference points to. Finish with the old commands before drawing again.
  const std::vector<DrawCommand>& draw() {
    list.clear();
    rs.draw_world(list);
    return list.commands();
  }

  // The textures in drawing order, with their x positions, as "path@x".
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const DrawCommand& c : draw()) out.push_back(std::string(c.texture) + "@" + std::to_string(std::lround(c.rect.x)));
    return out;
  }
};

TEST_F(DrawWorldTest, SpritesMapThroughTheMainCamera) {
  SpriteRenderer& r = sprite("Gemi", {2, 1, 0});
  r.set_color({1, 0.5f, 0.5f, 0.75f});
  r.set_flip_x(true);
  const auto& cmds = draw();
  ASSERT_EQ(cmds.size(), 1u);
  const DrawCommand& c = cmds[0];
  EXPECT_EQ(c.kind, DrawKind::Sprite);
  EXPECT_EQ(c.texture, "sprites/ship.png");
  // 2 x 1 units = 80 x 40 pixels, centred on (400 + 80, 200 + 40).
  expect_rect(c.rect, {440, 220, 80, 40});
  EXPECT_EQ(c.color, (Color{1, 0.5f, 0.5f, 0.75f}));
  EXPECT_TRUE(c.flip_x);
  EXPECT_FALSE(c.flip_y);
  EXPECT_EQ(list.screen_size(), (Vec2{800, 400}));

  // Scale grows the quad; a negative x scale mirrors it.
  r.game_object().set_local_scale({-2, 1, 1});
  const DrawCommand& scaled = draw()[0];
  // A scale of 2 makes the ship 4 units or 160 pixels wide. It still centres on 480, so the left
  // edge moves to 400 and the height stays the same.
  expect_rect(scaled.rect, {400, 220, 160, 40});
  EXPECT_FALSE(scaled.flip_x);  // flip_x and the mirroring cancel out
}

TEST_F(DrawWorldTest, TiledSpritesCoverTheirScaledAreaWithTilesOfTheirOwnSize) {
  SpriteRenderer& sea = sprite("Deniz", {0, 0, 0});
  // The 2 x 1 sprite grows to 10 x 4 units, or 400 x 160 pixels. With tiles of 80 x 40 that makes
  // 5 across and 4 up.
  sea.game_object().set_local_scale({5, 4, 1});
  sea.set_tiled(true);
  const DrawCommand& c = draw()[0];
  expect_rect(c.rect, {400 - 200, 200 - 80, 400, 160});  // 10 x 4 units
  EXPECT_EQ(c.tile, (Vec2{80, 40}));                   // the sprite's own 2 x 1 units
  sea.set_tiled(false);
  EXPECT_EQ(draw()[0].tile, (Vec2{}));
}

TEST_F(DrawWorldTest, PivotIsAtThePosition) {
  sprite("Bayrak", {0, 0, 0}, "sprites/flag.png");
  // With the pivot at the lower left corner, the quad starts at the origin's pixel (400, 200)
  // instead of being centred on it.
  expect_rect(draw()[0].rect, {400, 200, 40, 40});
}

TEST_F(DrawWorldTest, OrderIsLayerThenOrderThenDistance) {
  // The list runs from back to front. The expected order is e, then d, c, f and b from Default,
  // then a. c and f tie on layer, order and distance, so the one enabled first is drawn first, and
  // b's order of 5 puts it last in its layer.
  rs.set_sorting_layers({"Deniz", "Default", "Top"});
  sprite("a", {0, 0, 0}).set_sorting_layer("Top");
  sprite("b", {1, 0, 0}).set_sorting_order(5);
  sprite("c", {2, 0, 0});
  sprite("d", {3, 0, 1});  // farther: drawn before c
  sprite("e", {4, 0, 0}).set_sorting_layer("Deniz");
  sprite("f", {5, 0, 0}).set_sorting_layer("NoSuchLayer");  // counts as Default
  EXPECT_EQ(order(), (std::vector<std::string>{"sprites/ship.png@520", "sprites/ship.png@480",
                                               "sprites/ship.png@440", "sprites/ship.png@560",
                                               "sprites/ship.png@400", "sprites/ship.png@360"}));
}

TEST_F(DrawWorldTest, TheKeptOrderFollowsChangesBetweenFrames) {
  SpriteRenderer* r[4];
  for (int i = 0; i < 4; ++i) r[i] = &sprite("s", {static_cast<float>(i), 0, 0});
  // Turns each left edge back into the sprite's world x, one digit per sprite, so a string such as
  // "1230" reads as the drawing order.
  auto xs = [&] {
    std::string out;
    for (const DrawCommand& c : draw()) out += std::to_string((std::lround(c.rect.x) - 360) / 40);
    return out;
  };
  EXPECT_EQ(xs(), "0123");
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* order;  // by the sprites' x, 0..3 (4 and 5: added later)
  };
  // The steps build on each other and must run in this order. Sprite 0 keeps its raised order
  // throughout, which is why it stays last even when sprites are added or enabled later.
  const Step steps[] = {
      {"a sorting order raised", [&] { r[0]->set_sorting_order(1); }, "1230"},
      {"moved farther away", [&] { r[3]->game_object().set_position({3, 0, 2}); }, "3120"},
      {"disabled", [&] { r[1]->set_enabled(false); }, "320"},
      {"added", [&] { sprite("n", {4, 0, 0}); }, "3240"},
      {"enabled again: after those enabled earlier", [&] { r[1]->set_enabled(true); }, "32410"},
      {"destroyed", [&] { f.scene.destroy(r[2]->game_object()); f.step(); }, "3410"},
      {"a parent moves its child nearer", [&] {
         // At z = 5 the child is the farthest and is drawn first. The draw() below settles it
         // there before the parent moves.
         SpriteRenderer& child = sprite("c", {5, 0, 5});
         GameObject& parent = f.scene.create_object("p");
         child.game_object().set_parent(&parent);
         draw();
         // Only the parent is touched, yet the child ends at z = 0. It then ties with 4 and 1 and
         // goes behind them in the sequence, since it was enabled last.
         parent.set_position({0, 0, -5});
       }, "34150"},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(xs(), s.order) << s.what;
  }
}

TEST_F(DrawWorldTest, OnlyEnabledActiveRenderersWithASpriteAreDrawn) {
  GameObject& ship = f.scene.create_object("Ship");
  SpriteRenderer& body = sprite("Gemi", {0, 0, 0}, "sprites/ship.png", &ship);
  SpriteRenderer& none = sprite("Bos", {1, 0, 0}, "", &ship);
  SpriteRenderer& clear = sprite("Saydam", {2, 0, 0}, "sprites/ship.png", &ship);
  clear.set_color({1, 1, 1, 0});
  sprite("Uzak", {100, 0, 0});  // off screen
  // Four renderers are registered but one is drawn: an empty sprite, an alpha of 0 and a place
  // outside the 20 units seen each rule one out. The count includes renderers that have nothing to
  // show.
  EXPECT_EQ(draw().size(), 1u);
  EXPECT_EQ(rs.sprite_renderer_count(), 4u);

  none.set_sprite("sprites/flag.png");
  EXPECT_EQ(draw().size(), 2u);
  body.set_enabled(false);
  EXPECT_EQ(draw().size(), 1u);
  ship.set_active(false);
  EXPECT_EQ(draw().size(), 0u);
  // Deactivating the parent unregisters its three children, which leaves the renderer that is off
  // screen.
  EXPECT_EQ(rs.sprite_renderer_count(), 1u);
  ship.set_active(true);
  // Activating the parent does not undo the child's own set_enabled(false), so body has to be
  // enabled separately.
  body.set_enabled(true);
  EXPECT_EQ(draw().size(), 2u);
  // A destroyed object is gone from the very next draw, before the frame ends.
  f.scene.destroy(ship);
  EXPECT_EQ(draw().size(), 0u);
  f.step();
  EXPECT_EQ(rs.sprite_renderer_count(), 1u);
}

TEST_F(DrawWorldTest, CopiesOfATemplateAreDrawnEachOnTheirOwn) {
  GameObject& tpl = f.scene.create_template("ShipTemplate");
  GameObject& body = f.scene.create_object("Gemi", &tpl);
  body.add_component<SpriteRenderer>().set_sprite("sprites/ship.png");

  GameObject& a = f.scene.instantiate(tpl, nullptr, Vec3{-4, 0, 0});
  // The template itself is not drawn, so two commands mean the two copies. The position given
  // replaces that of a and is not added to it: b lands at x = 4, with its left edge at 400 + 160 -
  // 40 = 520.
  GameObject& b = f.scene.instantiate(a, nullptr, Vec3{4, 0, 0});  // a copy of a live copy
  EXPECT_EQ(draw().size(), 2u);
  f.scene.destroy(a);
  ASSERT_EQ(draw().size(), 1u);
  EXPECT_NEAR(list.commands()[0].rect.x, 400 + 4 * 40 - 40, 1e-3f);
  b.find("Gemi")->get_component<SpriteRenderer>()->set_sprite("");
  EXPECT_EQ(draw().size(), 0u);
}

TEST_F(DrawWorldTest, NothingWithoutAMainCamera) {
  sprite("Gemi", {0, 0, 0});
  // An untagged camera is not used as a fallback, so the list stays empty although a camera is
  // there.
  f.scene.find("Kamera")->set_tag("Untagged");
  EXPECT_TRUE(draw().empty());
}

TEST(RenderSystem, FoundOrMadeOnceAndKeptOverUnload) {
  SceneFixture f;
  // find() never makes a system. Adding the first SpriteRenderer below does, and of() then returns
  // that same one.
  EXPECT_EQ(RenderSystem::find(f.scene), nullptr);
  GameObject& o = f.scene.create_object("Gemi");
  o.add_component<SpriteRenderer>().set_sprite("x.png");
  RenderSystem* rs = RenderSystem::find(f.scene);
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(&RenderSystem::of(f.scene), rs);
  EXPECT_EQ(rs->sprite_renderer_count(), 1u);
  // The system outlives the unload, so its address stays valid, while the renderers of the old
  // scene drop out of its count.
  f.scene.unload_scene();
  f.step();
  EXPECT_EQ(RenderSystem::find(f.scene), rs);
  EXPECT_EQ(rs->sprite_renderer_count(), 0u);
}

TEST(RenderSystem, ADestroyedSystemIsReplacedAndEveryoneRegistersAgain) {
  SceneFixture f;
  SpriteRenderer& r = f.scene.create_object("Gemi").add_component<SpriteRenderer>();
  GameObject& cam = f.scene.create_object("Kamera");
  cam.set_tag("MainCamera");
  Camera& c = cam.add_component<Camera>();
  f.scene.destroy(RenderSystem::of(f.scene).game_object());
  f.step();
  // The renderer and the camera were registered with the destroyed system. Neither is touched
  // before this call, so the new system has to pick up what is already live in the scene.
  RenderSystem& again = RenderSystem::of(f.scene);
  EXPECT_EQ(again.sprite_renderer_count(), 1u);
  EXPECT_EQ(again.main_camera(), &c);
  // Switching off and on must go to the new system: a renderer still tied to the old one would be
  // missed or counted twice.
  r.set_enabled(false);
  r.set_enabled(true);
  EXPECT_EQ(again.sprite_renderer_count(), 1u);
}

TEST(DrawList, KeptTextSurvivesLaterAdditions) {
  DrawList list;
  std::vector<std::string_view> views;
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    // The vector of texts moves its strings as it grows, so a view of the caller's string would
    // not hold. keep() must copy the text into storage that stays put while 3000 pieces of
    // changing length, and then one of 40000 characters, are added.
    texts.push_back("metin " + std::to_string(i) + std::string(static_cast<size_t>(i % 7), '*'));
    views.push_back(list.keep(texts.back()));
  }
  std::string big(40000, 'x');
  std::string_view big_view = list.keep(big);
  for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(views[i], texts[i]);
  EXPECT_EQ(big_view, big);
  // Clearing gives up the kept text, so the views taken above must not be read after this; the
  // list itself can be used again.
  list.clear();
  EXPECT_EQ(list.keep("again"), "again");
}

}  // namespace
}  // namespace platform
