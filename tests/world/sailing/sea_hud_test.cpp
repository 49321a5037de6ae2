// The sea's HUD and ship presentation in the shipped game: the strip check frame by frame, the map
// change, name plates with player text and their rebuilds, the minimap's press, drag and zoom,
// the go-to fields, and the frame step's own plate size and repair animation.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "tests/world/sailing/sea_game.h"
#include "ui/menu_manager.h"
#include "world/drag_camera.h"
#include "world/minimap_controls.h"

namespace {

using sea_test::SeaGame;
using sea_test::Vec2;
using sea_test::Vec3;

const std::string kNotice = "/PopupCanvas/MobilBildirimPaneli";
const std::string kJump = "/SeaHudCanvas/DenizHud/HaritaAtlaButton";
const std::string kGoTo = "/SeaHudCanvas/DenizHud/HedefeGit";
const std::string kMinimap = "/SeaHudCanvas/DenizHud/MiniHarita";

Kavrel& kavrel(SeaGame& g) { return *g.gm().Kamera->get_component<Kavrel>(); }
Vec3 camera_at(SeaGame& g) { return g.gm().MainCamera->position(); }

std::string plate(Player& p) {
  return p.game_object().find("OyuncuRutbe/OyuncuAdi")->get_component<platform::Label>()->text();
}

// ---- the HUD ----

TEST(SeaHud, EveryControlTakesThePressesOnItsMiddle) {
  SeaGame g(2);
  g.ship->teleport({1, 116.1f, 0});  // in a strip: the jump button shows
  g.ui.step();
  for (const std::string& path : {kJump, kMinimap, std::string("/SeaHudCanvas/DenizHud/MiniHaritaZoom"),
                                   std::string("/SeaHudCanvas/DenizHud/BuyukHaritaButton"), kGoTo + "/Yatay",
                                   kGoTo + "/Dikey", kGoTo + "/Git"}) {
    const auto hits = g.ui.events().raycast_all(g.ui.center(path));
    ASSERT_FALSE(hits.empty()) << path;
    const platform::GameObject* top = hits.front().object;
    const platform::GameObject& control = g.ui.at(path);
    while (top && top != &control) top = top->parent();
    EXPECT_EQ(top, &control) << path << " lies under " << hits.front().object->name();
  }
}

// ---- portal strips ----

TEST(StripCheck, ALevelTooLowGivesOneNoticePerFiveSecondsAndNoButton) {
  SeaGame g(1);
  g.ship->teleport({1, 116.1f, 0});  // in map 1's east strip (-1, 2)
  g.ui.dt = 0.1f;
  int notices = 0;
  for (int frame = 0; frame < 120; ++frame) {  // 12 s
    g.ui.step();
    if (g.shown(kNotice)) {
      ++notices;
      EXPECT_EQ(g.notice_text(), g.t("sistembilidirmharitaatlamayetersiz"));
      g.dismiss_notice();
    }
    EXPECT_FALSE(g.shown(kJump));
  }
  EXPECT_EQ(notices, 3);  // at 0, 5 and 10 s
}

TEST(StripCheck, MapFoursEastStripSpeaksTurkishFixedText) {
  SeaGame g(4);
  g.login_reply(true, {-55.5f, 436}, 4);
  g.ship->teleport({0, 436, 0});
  g.ui.step();
  EXPECT_EQ(g.notice_title(), "Sistem");
  EXPECT_EQ(g.notice_text(), "Harita Atlamak için Seviyeniz Yetersiz");
}

TEST(StripCheck, TheButtonInTheStripTheJumpAndTheMapChange) {
  SeaGame g(2);
  EXPECT_FALSE(g.shown(kJump));
  g.ship->teleport({1, 116.1f, 0});
  g.ui.step();
  EXPECT_TRUE(g.shown(kJump));
  EXPECT_FALSE(g.shown(kNotice));
  g.ship->teleport({-5, 116.1f, 0});  // out again
  g.ui.step();
  EXPECT_FALSE(g.shown(kJump));
  g.ship->teleport({1, 116.1f, 0});
  g.ui.step();

  g.ui.click(kJump);
  EXPECT_EQ(g.session.count("HaritaAtlamaIstegiSunucu"), 1);
  EXPECT_EQ(kavrel(g).followTarget.get(), nullptr);  // released for the jump
  // A refusal: the notice, and the map stays.
  g.deliver("HaritaAtlamaUyarisiGonder");
  EXPECT_EQ(g.notice_text(), g.t("sistembildirimhariatlamaaciklama"));
  g.dismiss_notice();
  // A place that is not finite is dropped; the server's answer takes the ship to map 2.
  g.deliver("TargetAtlamaIstegiSunucu", {int32_t{2}, Vec2{std::numeric_limits<float>::quiet_NaN(), 0}});
  EXPECT_EQ(g.ship->harita, 1);
  g.deliver("TargetAtlamaIstegiSunucu", {int32_t{2}, Vec2{56.4f, 116.1f}});
  EXPECT_EQ(g.ship->harita, 2);
  EXPECT_EQ(g.ship->game_object().position(), (Vec3{56.4f, 116.1f, 0}));
  EXPECT_EQ(g.label("/Canvas/OyunIciPanel/AndroidSurumUi/WinMapText"), "(2)");
  EXPECT_EQ(kavrel(g).followTarget.get(), &g.ship->game_object());
  g.ui.step();
  EXPECT_FALSE(g.shown(kJump));
}

// ---- name plates ----

TEST(NamePlate, PlayerTextStaysTextAndPlainLabelsStayPlain) {
  SeaGame g;
  Player& other = g.other_ship("<b>x</b>", {-50, 116});
  SeaGame::receive(other, [](Player& s) {
    s.set_OyuncuFiloKisaltma(std::string("<i>"));
    s.set_RutbeId(std::string("Rutbe3"));
    s.set_oyuncuId(4242);
  });
  const std::string text = plate(other);
  EXPECT_EQ(text, "<sprite name=Rutbe3><color=#ffff00>[&lt;i&gt;]</color>&lt;b&gt;x&lt;/b&gt;");
  // Shown as the player typed it: nothing in it opens a tag.
  const platform::RichText shown = platform::parse_rich_text(text, {});
  ASSERT_EQ(shown.runs.size(), 3u);
  EXPECT_TRUE(shown.runs[0].is_sprite());
  EXPECT_EQ(shown.runs[1].text, "[&lt;i&gt;]");
  EXPECT_EQ(shown.runs[2].text, "&lt;b&gt;x&lt;/b&gt;");
  EXPECT_FALSE(shown.runs[2].style.bold || shown.runs[2].style.italic);
  // A rank id that is no badge of Rutbe0 .. Rutbe14 makes no sprite tag.
  for (const char* rank : {"Rutbe15", "Rutbe01", "Rutbe3>", "rutbe3", ""}) {
    SeaGame::receive(other, [&](Player& s) { s.set_RutbeId(std::string(rank)); });
    EXPECT_EQ(plate(other).find("<sprite"), std::string::npos) << rank;
  }
  // The id label and the position answer are plain labels and show their text as it is.
  auto* id = other.game_object().find("OyuncuID/Numara")->get_component<platform::Label>();
  EXPECT_EQ(id->text(), "4242");
  EXPECT_FALSE(id->rich_text());
  g.deliver("SetOyuncuKonum", {g.text("<b>x</b> (1) 10, 20")});
  EXPECT_EQ(g.gm().kordinatText->text(), "<b>x</b> (1) 10, 20");
  EXPECT_FALSE(g.gm().kordinatText->rich_text());
}

TEST(NamePlate, RebuiltOnARankChangeAndWhenMyEnemyOrAllyListArrives) {
  SeaGame g;
  Player& other = g.other_ship("Poyraz", {-50, 116});
  SeaGame::receive(other, [](Player& s) { s.set_OyuncuFiloKisaltma(std::string("KRSN")); });
  EXPECT_EQ(plate(other), "<color=#ffff00>[KRSN]</color>Poyraz");
  SeaGame::receive(other, [](Player& s) { s.set_RutbeId(std::string("Rutbe4")); });
  EXPECT_EQ(plate(other), "<sprite name=Rutbe4><color=#ffff00>[KRSN]</color>Poyraz");
  using Tags = platform::net::NetArray<platform::net::NetString>;
  using Counts = platform::net::NetArray<int32_t>;
  g.deliver("TargetDostFilolariYukle", {Tags(std::vector<platform::net::NetString>{std::string("KRSN")}), Counts()});
  EXPECT_EQ(plate(other), "<sprite name=Rutbe4><color=#86C67C>[KRSN]</color>Poyraz");
  g.deliver("TargetDusmanFilolariYukle", {Tags(std::vector<platform::net::NetString>{std::string("KRSN")}), Counts()});
  EXPECT_EQ(plate(other), "<sprite name=Rutbe4><color=#fc0303>[KRSN]</color>Poyraz");  // the enemy list first
}

TEST(NamePlate, AShipNamedBeforeMyShipIsKnownGetsItsPlateOnceItIs) {
  test_support::ShippedGame g(test_support::GameOptions{.with_ship = false});
  Player& other = sea_test::other_ship(g, "Lodos", {-50, 116});
  EXPECT_EQ(other.game_object().name(), "Lodos");
  EXPECT_EQ(plate(other), "");
  g.spawn_my_ship();
  g.ui.step();
  EXPECT_EQ(plate(other), "Lodos");
}

// ---- the sprite by heading ----

TEST(ShipSprite, TheFrameAndItsMirrorFollowTheHeadingQuadrantAndTheHealth) {
  SeaGame g;
  Player& other = g.other_ship("Yelken", {-50, 116});
  platform::SpriteRenderer& body = *other.ship_sprite();
  platform::GameObject& burning = *other.burning_animation();
  const std::string up = "sprites/ships/ship_03_up.png", down = "sprites/ships/ship_03_down.png";
  {
    platform::ConsoleCapture log;
    SeaGame::receive(other, [](Player& s) {
      s.set_oyuncuKullanilanGemiId(3);
      s.set_MaksCan(100);
      s.set_Can(100);
    });
    // A renderer without a frame (neither the template's stand-in nor the one the model's change
    // handler drew at once).
    body.clear_sprite();
    g.ui.step();  // the first frame with a ship type: one of its two frames at random, unmirrored
    EXPECT_TRUE(body.sprite() == up || body.sprite() == down) << body.sprite();
    EXPECT_FALSE(body.flip_x());
    EXPECT_TRUE(log.contains_part("spriteIndex: "));
  }
  struct Case {
    int32_t yon;
    const std::string& frame;
    bool flip;
  };
  const Case cases[] = {{0, up, false}, {1, down, false}, {2, down, true}, {3, up, true}, {7, up, false}};
  for (const Case& c : cases) {
    other.follower()->YonId = c.yon;
    g.ui.step();
    EXPECT_EQ(body.sprite(), c.frame) << c.yon;
    EXPECT_EQ(body.flip_x(), c.flip) << c.yon;
  }
  // At 30 of 100 the ship is wounded (30 is not above 30): lowered sails and the fire; 31 is not.
  other.follower()->YonId = 0;
  SeaGame::receive(other, [](Player& s) { s.set_Can(30); });
  g.ui.step();
  EXPECT_EQ(body.sprite(), "sprites/ships/ship_03_up_low.png");
  EXPECT_TRUE(burning.active_self());
  SeaGame::receive(other, [](Player& s) { s.set_Can(31); });
  g.ui.step();
  EXPECT_EQ(body.sprite(), up);
  EXPECT_FALSE(burning.active_self());
  // A ship type the lists do not hold sets no frame; the fire still follows the health.
  SeaGame::receive(other, [](Player& s) {
    s.set_oyuncuKullanilanGemiId(40);
    s.set_Can(10);
  });
  g.ui.step();
  EXPECT_EQ(body.sprite(), up);
  EXPECT_TRUE(burning.active_self());
}

// ---- the minimap ----

TEST(Minimap, APointOfThePictureIsASeaPointOfTheMapAndPastTheEdgesFurther) {
  SeaGame g;  // map 1: the minimap camera over (-55.5, 116.1), seeing 110 units
  world::MiniMapController1& minimap = *g.ui.at(kMinimap).get_component<world::MiniMapController1>();
  struct Case {
    Vec2 uv, sea;
  };
  const Case cases[] = {{{0.5f, 0.5f}, {-55.5f, 116.1f}},
                        {{0, 0}, {-110.5f, 61.1f}},
                        {{1, 1}, {-0.5f, 171.1f}},
                        {{1.5f, 0.5f}, {54.5f, 116.1f}}};
  for (const Case& c : cases) {
    minimap.CastMiniMapRayToWorld(c.uv);
    EXPECT_NEAR(camera_at(g).x, c.sea.x, 1e-3f) << c.uv.x << "," << c.uv.y;
    EXPECT_NEAR(camera_at(g).y, c.sea.y, 1e-3f) << c.uv.x << "," << c.uv.y;
    EXPECT_EQ(camera_at(g).z, -10);
  }
}

TEST(Minimap, APressReleasesTheLockAndADragStopsAtTheLeftAndBottomEdges) {
  SeaGame g;
  g.gm().KameraOyuncuyaKilitlensin();
  ASSERT_EQ(kavrel(g).followTarget.get(), &g.ship->game_object());
  platform::Rect r;
  ASSERT_TRUE(platform::screen_rect(g.ui.at(kMinimap), r));
  // A press a quarter in from the left and the bottom: the sea a quarter into map 1.
  g.ui.click({r.x + r.w / 4, r.y + r.h / 4});
  EXPECT_EQ(kavrel(g).followTarget.get(), nullptr);
  EXPECT_NEAR(camera_at(g).x, -83, 0.05f);
  EXPECT_NEAR(camera_at(g).y, 88.6f, 0.05f);
  // The camera box of the map then holds the view: a press on the corner and a drag far past it
  // end at the same place.
  g.ui.click({r.x + 1, r.y + 1});
  const Vec3 corner = camera_at(g);
  g.ui.click({r.x + r.w / 2, r.y + r.h / 2});
  world::MiniMapController1& minimap = *g.ui.at(kMinimap).get_component<world::MiniMapController1>();
  g.ui.press({r.x + r.w / 2, r.y + r.h / 2});
  g.ui.move_to({r.x + r.w / 3, r.y + r.h / 3});
  EXPECT_TRUE(minimap.isDragging);
  g.ui.move_to({r.x - 300, r.y - 300});
  g.ui.release({r.x - 300, r.y - 300});
  EXPECT_FALSE(minimap.isDragging);
  EXPECT_NEAR(camera_at(g).x, corner.x, 0.05f);
  EXPECT_NEAR(camera_at(g).y, corner.y, 0.05f);
  // No move order went out for any of it (the picture blocks presses on the sea).
  EXPECT_EQ(g.session.count("Sunucugemigezdir"), 0);
}

TEST(Minimap, TheZoomSliderSizesTheMainCameraAndIsStored) {
  SeaGame g;
  platform::Camera& camera = *g.gm().MainCamera->get_component<platform::Camera>();
  EXPECT_EQ(camera.orthographic_size(), 6);  // nothing stored: the slider at 0
  platform::Slider& slider = *g.ui.at("/SeaHudCanvas/DenizHud/MiniHaritaZoom").get_component<platform::Slider>();
  slider.set_value(1);
  EXPECT_EQ(camera.orthographic_size(), 15);
  EXPECT_EQ(g.prefs->get_float(world::MiniMapCameraControl::kPrefsKey, -1), 1);
  slider.set_value(0.5f);
  EXPECT_EQ(camera.orthographic_size(), 10.5f);
  // The view frame follows the camera's view, the wider side on a wide screen.
  g.ui.step();
  platform::GameObject& frame = *g.ui.find("/Main Camera/MiniMapGorusAlani");
  EXPECT_NEAR(frame.local_scale().x, 10.5f * camera.aspect(), 1e-3f);
}

TEST(Minimap, AStoredZoomOutsideTheSliderIsAppliedClampedAndStaysStored) {
  test_support::GameOptions o;
  o.before_start = [](test_support::ShippedGame& s) { s.prefs->set_float("zoomslidervalue", 2.5f); };
  test_support::ShippedGame g(o);
  EXPECT_EQ(g.gm().MainCamera->get_component<platform::Camera>()->orthographic_size(), 15);
  EXPECT_EQ(g.prefs->get_float("zoomslidervalue"), 2.5f);
}

// ---- go-to ----

TEST(GoToFields, TypedCodesSendTheOrderAndRefusalsGiveANotice) {
  SeaGame g;
  struct Case {
    const char* column;
    const char* row;
    bool sent;
    const char* notice;  // nullptr: none
  };
  const Case cases[] = {
      {"55", "ba", true, nullptr},  // (0, 120): typed in lower case
      {"56", "CF", false, "HedefeGitGecersizKordinat"},
      {"-5", "CF", false, "HedefeGitGecersizKordinat"},
      {"10", "BQ", false, "HedefeGitGecersizKordinat"},
      {"x", "CF", false, nullptr},  // not a whole number: nothing
      {"", "CF", false, nullptr},   // an empty field: nothing
  };
  int sent = 0;
  for (const Case& c : cases) {
    g.dismiss_notice();
    g.retype(kGoTo + "/Yatay", c.column);
    g.retype(kGoTo + "/Dikey", c.row);
    g.ui.click(kGoTo + "/Git");
    sent += c.sent;
    EXPECT_EQ(g.session.count("Sunucugemigezdir"), sent) << c.column << c.row;
    EXPECT_EQ(g.shown(kNotice), c.notice != nullptr) << c.column << c.row;
    if (c.notice) {
      EXPECT_EQ(g.notice_text(), g.t(c.notice));
    }
  }
  EXPECT_EQ(g.follower().destination(), (Vec3{0, 120, 0}));
  EXPECT_FALSE(g.gm().Cursor->active_self());  // no move mark for a go-to
  // A map without a grid.
  g.login_reply(true, {424.4f, 596}, 11);
  g.retype(kGoTo + "/Yatay", "5");
  g.retype(kGoTo + "/Dikey", "CF");
  g.ui.click(kGoTo + "/Git");
  EXPECT_EQ(g.notice_text(), g.t("HedefeGitIzgaraYok"));
  EXPECT_EQ(g.session.count("Sunucugemigezdir"), sent);
}

// ---- the frame step's own parts ----

TEST(FrameStep, PlateSizeFollowsTheCameraAndTheRepairAnimationNearMyShip) {
  SeaGame g;
  auto* ustten = g.ship->game_object().find("OyuncuCanvas/ustten")->get_component<platform::Label>();
  platform::Camera& camera = *g.gm().MainCamera->get_component<platform::Camera>();
  for (auto [size, font] : {std::pair{4.0f, 0.3f}, {6.0f, 0.3f}, {10.5f, 0.4f}, {15.0f, 0.5f}, {20.0f, 0.5f}}) {
    camera.set_orthographic_size(size);
    g.ui.step();
    EXPECT_NEAR(ustten->font_size(), font, 1e-5f) << size;
  }
  Player& near = g.other_ship("Yakin", {-55.5f + 39, 116.1f}, 31);
  Player& far = g.other_ship("Uzak", {-55.5f - 41, 116.1f}, 32);
  SeaGame::receive(near, [](Player& s) { s.set_oyuncuTamirDurumu(true); });
  SeaGame::receive(far, [](Player& s) { s.set_oyuncuTamirDurumu(true); });
  g.ui.step();
  EXPECT_TRUE(near.game_object().find("TamirAnimasyon")->active_self());
  EXPECT_FALSE(far.game_object().find("TamirAnimasyon")->active_self());  // keeps its state
}

}  // namespace
