// Maps and world layout: the minimap and HUD set-up per map, the level-lock marks, the map label
// rule and the coordinate-grid markers.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/menu_manager.h"
#include "world/coordinate_grid.h"
#include "model/maps.h"
#include "world/map_layout.h"
#include "world_fixture.h"

namespace world_test {
namespace {

using platform::GameObject;

// Adds to the world fixture the objects that the minimap set-up and the level locks write to, and
// reads the outcome back as one string or one number, so that a case compares it whole.
struct MinimapScene : WorldFixture {
  MenuManager& mm;
  GameObject& minimap_camera;
  platform::Image& background;
  // Marks 0 to 13 go to the list for maps 1 to 14 and marks 14 to 16 to the SH list, so map 3 is
  // expected at mark 2 and map 102 at mark 15.
  std::array<GameObject*, 17> marks{};
  // Lock i belongs to map i + 2: map 1 has no lock, and the last one, index 12, is map 14's.
  std::array<GameObject*, 13> locks{};

  // The reference members are bound here to objects of the fixture's scene, which already exists
  // because the base is constructed first.
  MinimapScene()
      : mm(f.scene.create_object("MenuManager").add_component<MenuManager>()),
        minimap_camera(f.scene.create_object("MiniMapCamera")),
        background(f.scene.create_object("WinMiniMapArkaPlan").add_component<platform::Image>()) {
    mm.TilsimSayac = &f.scene.create_object("TilsimSayac");
    mm.HaritadanCikisObjesi = &f.scene.create_object("HaritadanCikisObjesi");
    mm.GorevlerObjesi = &f.scene.create_object("GorevlerObjesi");
    mm.DunyaBossSiralamaObjesi = &f.scene.create_object("DunyaBossSiralamaObjesi");
    MenuManager::menuManager = &mm;
    gm.MiniMapCamera = &minimap_camera;
    gm.WinMiniMapArkaPlan = &background;
    // Names count from 1 and indices from 0, so map 3 takes index 2, "sea3".
    for (int i = 1; i <= 14; ++i) gm.miniMapArkaPlanlar.push_back("sea" + std::to_string(i));
    gm.miniMapSHArkaPlanlar = {"sh1", "sh2", "sh3"};
    gm.miniMapTilsimArkaPlanlar = {"talisman"};
    gm.miniMapEtkinlikHaritalariArkaPlanlar = {"poseidon", "lair"};
    for (int i = 0; i < 17; ++i) {
      marks[i] = &f.scene.create_object("mark" + std::to_string(i));
      (i < 14 ? gm.BuyukMapStGemiIcon : gm.BuyukMapSHGemiIcon).push_back(marks[i]);
    }
    for (int i = 0; i < 13; ++i) {
      locks[i] = &f.scene.create_object("lock" + std::to_string(i + 2));
      gm.SeviyeMiniHaritaSrite.push_back(locks[i]);
    }
  }
  // The static pointer would outlive the scene that holds the manager, so it is cleared before the
  // fixture is torn down and cannot dangle into the next test.
  ~MinimapScene() { MenuManager::menuManager = nullptr; }

  // Joins the names in a fixed order with a space after each, so an expected string must keep both
  // the order and the trailing space. An empty string means that all four are hidden.
  std::string shown_hud() const {
    std::string s;
    if (mm.TilsimSayac->active_self()) s += "TilsimSayac ";
    if (mm.HaritadanCikisObjesi->active_self()) s += "HaritadanCikisObjesi ";
    if (mm.GorevlerObjesi->active_self()) s += "GorevlerObjesi ";
    if (mm.DunyaBossSiralamaObjesi->active_self()) s += "DunyaBossSiralamaObjesi ";
    return s;
  }
  // Gives the index of the one visible mark, -1 for none and -2 for several, so a set-up that
  // shows the new mark without hiding the old one matches no case.
  int shown_mark() const {
    int shown = -1, count = 0;
    for (int i = 0; i < 17; ++i)
      if (marks[i]->active_self()) shown = i, ++count;
    return count > 1 ? -2 : shown;
  }
};

struct MinimapCase {
  int harita;
  const char* hud;
  platform::Vec3 camera;
  const char* background;
  int mark;  // -1: all 17 hidden
};

class MinimapSetupTest : public ::testing::TestWithParam<MinimapCase> {};

TEST_P(MinimapSetupTest, SetsBackgroundCameraMarksAndHudForTheMap) {
  const MinimapCase& c = GetParam();
  MinimapScene s;
  // What an earlier set-up left, so that a map outside the table shows it is kept.
  s.minimap_camera.set_position({1, 2, 3});
  s.background.set_sprite("earlier");
  s.marks[5]->set_active(true);
  // Leaves mark 5 alone visible. Only the case outside the table expects it afterwards; in the
  // others the set-up has to hide it.
  for (GameObject* m : s.marks) m->set_active(m == s.marks[5]);
  s.ship.harita = c.harita;
  s.ship.MiniMapKameraAyarla();

  EXPECT_EQ(s.shown_hud(), c.hud);
  const platform::Vec3 p = s.minimap_camera.position();
  EXPECT_FLOAT_EQ(p.x, c.camera.x);
  EXPECT_FLOAT_EQ(p.y, c.camera.y);
  EXPECT_FLOAT_EQ(p.z, c.camera.z);
  EXPECT_EQ(s.background.sprite(), c.background);
  EXPECT_EQ(s.shown_mark(), c.mark);
}

// The id becomes part of the test name, as in map_201, so ids here must not repeat, and a negative
// one would put a minus sign into the name, which GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(
    Maps, MinimapSetupTest,
    ::testing::Values(MinimapCase{1, "GorevlerObjesi ", {-55.5f, 116.1f, -10}, "sea1", 0},
                      MinimapCase{3, "GorevlerObjesi ", {104.4f, 276.4f, -10}, "sea3", 2},
                      // Outside the table: the HUD objects are hidden and nothing else changes.
                      MinimapCase{104, "", {1, 2, 3}, "earlier", 5},
                      MinimapCase{201, "TilsimSayac HaritadanCikisObjesi ", {-55.5f, 1716.4f, -10}, "talisman", -1},
                      MinimapCase{301, "HaritadanCikisObjesi ", {104.4f, 1716.4f, -10}, "poseidon", -1},
                      MinimapCase{302, "HaritadanCikisObjesi DunyaBossSiralamaObjesi ", {264.6f, 1716.4f, -10},
                                  "lair", -1},
                      MinimapCase{102, "GorevlerObjesi ", {424.4f, 276.4f, -10}, "sh2", 15}),
    [](const auto& info) { return "map_" + std::to_string(info.param.harita); });

TEST(MinimapSetup, ShortSpriteArraysLeaveTheBackgroundAsItWas) {
  MinimapScene s;
  // Map 14 needs index 13 and only two names are left. The background keeps its sprite while the
  // camera still moves, which the y of 916 shows.
  s.gm.miniMapArkaPlanlar.resize(2);
  s.background.set_sprite("earlier");
  s.ship.harita = 14;
  s.ship.MiniMapKameraAyarla();
  EXPECT_EQ(s.background.sprite(), "earlier");
  EXPECT_FLOAT_EQ(s.minimap_camera.position().y, 916);
}

// Level n shows the locks of maps n + 1 to 14: level 5 gives 6 to 14 and level 14 gives none.
// Level 0 also gives none, although the same rule would light all thirteen.
TEST(LevelLocks, ShowTheMarksOfTheMapsAboveTheLevel) {
  MinimapScene s;
  auto shown = [&] {
    std::string maps;
    for (int i = 0; i < 13; ++i)
      if (s.locks[i]->active_self()) maps += std::to_string(i + 2) + " ";
    return maps;
  };
  const struct {
    int seviye;
    const char* maps;
  } cases[] = {{1, "2 3 4 5 6 7 8 9 10 11 12 13 14 "},
               {5, "6 7 8 9 10 11 12 13 14 "},
               {13, "14 "},
               {14, ""},
               {0, ""}};
  // One scene serves all the cases in turn, so level 5 must also switch off locks 2 to 5, which
  // level 1 left on.
  for (const auto& c : cases) {
    s.ship.seviye = c.seviye;
    s.ship.SeviyeKacSpriteAcKapat();
    EXPECT_EQ(shown(), c.maps) << "level " << c.seviye;
  }
}

TEST(MapLabel, FollowsTheRangesOfTheMapIds) {
  // Wraps the key in angle brackets, so a label that came through the lookup can be told from one
  // built out of the number.
  const model::TextLookup text = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  // Both ends of each numbered range are tried: 1 to 99 print the id, 101 to 199 print it less
  // 100, so 199 gives SH-99. The ids 100, 200, 0 and below have no label.
  const struct {
    int harita;
    std::optional<std::string> label;
  } cases[] = {{1, "(1)"},          {14, "(14)"},         {99, "(99)"},
               {100, std::nullopt}, {101, "SH-1"},        {199, "SH-99"},
               {200, std::nullopt}, {201, "<IsikTilsimBildirim>"}, {301, "<PoseidonHaritasi>"},
               {302, "<DunyaPatronIni>"}, {0, std::nullopt}, {-3, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(model::map_label(c.harita, text), c.label) << c.harita;
}

TEST(CoordinateGrid, PinsTheColumnOrRowLineOfMyShipsMap) {
  WorldFixture w;
  GameObject& canvas = w.f.scene.create_object("Canvas");
  canvas.add_component<platform::Canvas>();
  canvas.rect().anchor_min = {0, 0};
  canvas.rect().anchor_max = {1, 1};
  canvas.rect().size = {0, 0};
  GameObject& element = w.f.scene.create_object("Element", &canvas);
  // With both anchors in the lower left corner, the anchored position is a plain offset in pixels
  // from that corner.
  element.rect().anchor_min = element.rect().anchor_max = {0, 0};
  element.rect().anchored_position = {400, 225};  // a quarter of the screen in both directions
  element.rect().size = {10, 10};
  GameObject& column_line = w.f.scene.create_object("Column");
  GameObject& row_line = w.f.scene.create_object("Row");
  // Kind 0 pins the target's x and leaves its y to the element; kind 1 pins y and leaves x.
  auto marker = [&](GameObject& target, int kind) -> Kordinat& {
    Kordinat& k = w.f.scene.create_object("Marker").add_component<Kordinat>();
    k.uiElement = &element;
    k.mainCamera = &w.camera;
    k.targetObject = &target;
    k.KordinatTuru = kind;
    return k;
  };
  marker(column_line, 0);
  marker(row_line, 1);

  // The camera at (0, 0, -10) sees x -8.89..8.89 and y -5..5: the element sits at (-4.44, -2.5).
  w.ship.harita = 3;
  w.step();
  EXPECT_NEAR(column_line.position().x, 104.5f, 1e-4f);
  EXPECT_NEAR(column_line.position().y, -2.5f, 1e-3f);
  EXPECT_NEAR(row_line.position().x, -4.444f, 1e-3f);
  EXPECT_NEAR(row_line.position().y, 276.1f, 1e-4f);
  // The target lies at z 0, not at the camera's -10.
  EXPECT_NEAR(row_line.position().z, 0, 1e-4f);

  w.ship.harita = 104;  // outside the table: both follow the element
  w.step();
  // The column leaves its earlier 104.5, so a pinned value does not linger once the map has none.
  EXPECT_NEAR(column_line.position().x, -4.444f, 1e-3f);
  EXPECT_NEAR(row_line.position().y, -2.5f, 1e-3f);
}

}  // namespace
}  // namespace world_test
