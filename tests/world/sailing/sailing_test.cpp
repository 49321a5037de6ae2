// The sea world in the shipped game: strips, the transition countdown, go-to, plates and the
// move order's request, driven through the real handlers, receivers and scene.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/game_manager.h"
#include "model/maps.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "tests/support/shipped_game.h"
#include "tests/world/sailing/sea_game.h"
#include "world/goto_grid.h"
#include "world/map_jumps.h"
#include "world/ship_presentation.h"
#include "world/transition_countdown.h"

namespace {

using platform::Vec2;
using platform::Vec3;

using sea_test::SeaGame;

TEST(PortalStrips, TableOfEdges) {
  using world::StripCheck;
  struct Case {
    int32_t harita, seviye;
    float x, y;
    StripCheck want;
  };
  const Case cases[] = {
      {1, 1, 2.0f, 116, StripCheck::None},          // bounds are strict
      {1, 1, 1.9f, 116, StripCheck::LevelNotice},
      {1, 2, 1.9f, 116, StripCheck::Button},
      {2, 5, 160, 172, StripCheck::Button},         // north strip first
      {6, 11, 264, 492, StripCheck::None},          // from level 12: no strip yet
      {6, 12, 264, 492, StripCheck::Button},
      {7, 7, 320, 220, StripCheck::Button},         // south strip does not exist: east decides
      {4, 4, 0, 436, StripCheck::LevelNotice},
      {201, 99, 0, 0, StripCheck::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(world::check_strips(c.harita, c.seviye, c.x, c.y), c.want) << c.harita << " " << c.x << "," << c.y;
}

TEST(MoveOrder, DrivesMyFollowerAndSendsTheRequestWithoutWritingTarget) {
  SeaGame g;
  const Vec3 before = g.ship->target;
  g.ship->GemiHareketEttir(before, {-70, 100, 0});  // as a move order does after its request
  EXPECT_EQ(g.ship->target, before);                 // the server's value stays
  EXPECT_TRUE(g.follower().moving());
  // A target from the server that is not finite is dropped before any grid lookup.
  const uint32_t searches = g.follower().searches();
  g.ship->GemiHareketEttir(before, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
  EXPECT_EQ(g.follower().searches(), searches);
  EXPECT_NEAR(g.follower().destination().x, -70, 1e-4f);
  // Nor does a placement that is not finite (a sign-in or respawn place) move the ship.
  const Vec3 at = g.ship->game_object().position();
  g.ship->teleport({0, std::numeric_limits<float>::infinity(), 0});
  EXPECT_EQ(g.ship->game_object().position(), at);
}

TEST(Countdown, FramesOfPointFourAndOneSecond) {
  for (float dt : {0.4f, 1.0f}) {
    SeaGame g;
    g.ui.dt = dt;
    g.gm().SayaciBaslat(3);
    EXPECT_TRUE(g.shown("/SeaHudCanvas/SayacObjesi"));
    EXPECT_EQ(g.label("/SeaHudCanvas/SayacObjesi/GorevBasligi"), g.t("Kalansaniye") + "10");
    // My ship was stopped for real: the request with its place, and no cancel line.
    EXPECT_EQ(g.session.count("Sunucugemigezdir"), 1);
    int frames = 0;
    while (g.session.count("HaritalarArasiIsinlan") == 0 && frames < 100) g.ui.step(), ++frames;
    EXPECT_EQ(frames, dt == 1.0f ? 10 : 30) << dt;
    EXPECT_FALSE(g.shown("/SeaHudCanvas/SayacObjesi"));
  }
}

TEST(Countdown, CancelledByAMoveByTheHookAndByARefusal) {
  SeaGame g;
  g.gm().SayaciBaslat(2);
  EXPECT_FALSE(g.shown("/Canvas/OyunIciPanel/AndroidSurumUi/HaritadanCikisObjesi"));
  g.ship->GemiHareketEttir(g.ship->target, {-70, 100, 0});  // a move order
  EXPECT_FALSE(g.shown("/SeaHudCanvas/SayacObjesi"));
  EXPECT_EQ(g.gm().SeyirDefteriliste.front(), g.t("HaritaAtlamaIptal"));

  g.gm().SayaciBaslat(1);
  g.gm().SayaciBaslat(9);  // an unknown id does not overwrite the running one
  g.ui.step();
  EXPECT_TRUE(g.shown("/SeaHudCanvas/SayacObjesi"));
  g.gm().SayacIptalEt();  // the hook that the health drop calls
  EXPECT_FALSE(g.shown("/SeaHudCanvas/SayacObjesi"));

  // A refusal after the countdown fired: nothing runs, the HUD of the map comes back all the same.
  g.ship->set_harita(201);
  g.ship->MiniMapKameraAyarla();
  g.gm().SayaciBaslat(2);
  EXPECT_FALSE(g.shown("/Canvas/OyunIciPanel/AndroidSurumUi/HaritadanCikisObjesi"));
  g.ui.dt = 1.0f;
  g.ui.step(11);
  EXPECT_EQ(g.session.count("HaritadanCikisYap"), 1);
  g.deliver("HaritadanCikisYapmaBasarisiz");
  EXPECT_TRUE(g.shown("/Canvas/OyunIciPanel/AndroidSurumUi/HaritadanCikisObjesi"));
}

TEST(Countdown, TeleportGatesAtLevelsSixAndEleven) {
  struct Case {
    int32_t seviye;
    std::vector<int32_t> allowed, refused;
  };
  const Case cases[] = {
      {6, {101, 1, 2, 3, 4, 5, 6}, {102, 103, 7, 8, 14, 201, 301, 302}},
      {11, {101, 102, 103, 7, 11}, {12, 14, 201}},
  };
  for (const Case& c : cases) {
    for (int32_t h : c.allowed) EXPECT_TRUE(model::teleport_allowed(h, c.seviye)) << h << " at " << c.seviye;
    for (int32_t h : c.refused) EXPECT_FALSE(model::teleport_allowed(h, c.seviye)) << h << " at " << c.seviye;
  }
}

TEST(GoTo, TableWithItsRefusals) {
  using world::GoToRefusal;
  struct Case {
    int32_t harita;
    int64_t column;
    const char* row;
    GoToRefusal refusal;
    Vec3 point;
  };
  const Case cases[] = {
      {1, 0, "CF", GoToRefusal::None, {-110, 60, 0}},
      {1, 55, "AA", GoToRefusal::None, {0, 170, 0}},
      {1, 10, "CE", GoToRefusal::None, {-90, 62, 0}},
      {3, 0, "CF", GoToRefusal::None, {50, 220, 0}},
      {10, 5, "BA", GoToRefusal::None, {380, 440, 0}},
      {1, 0, "AB", GoToRefusal::None, {-110, 168, 0}},
      {1, 0, "BQ", GoToRefusal::BadRow, {}},
      {1, -5, "CF", GoToRefusal::BadColumn, {}},
      {1, 56, "CF", GoToRefusal::BadColumn, {}},
      {1, 2147483647, "CF", GoToRefusal::BadColumn, {}},
      {11, 0, "CF", GoToRefusal::NoGrid, {}},
      {201, 0, "CF", GoToRefusal::NoGrid, {}},
  };
  for (const Case& c : cases) {
    const world::GoToPoint p = world::goto_point(c.harita, c.column, c.row);
    EXPECT_EQ(p.refusal, c.refusal) << c.harita << " " << c.column << c.row;
    if (c.refusal == GoToRefusal::None) {
      EXPECT_EQ(p.point, c.point) << c.column << c.row;
    }
  }
}

TEST(NamePlate, EscapesPlayerTextAndRebuildsOnRankAndLists) {
  SeaGame g;
  g.ship->set_oyuncuadi(std::string("<b>x</b>"));
  g.ship->SyncOyuncuAdiYazdir({}, {});
  const std::string plate = "/" + g.ship->game_object().name() + "/OyuncuRutbe/OyuncuAdi";
  EXPECT_EQ(world::plate_text(*g.ship, g.ship), "&lt;b&gt;x&lt;/b&gt;");
  g.ship->set_RutbeId(std::string("Rutbe3"));
  EXPECT_EQ(world::plate_text(*g.ship, g.ship), "<sprite name=Rutbe3>&lt;b&gt;x&lt;/b&gt;");
  g.ship->set_RutbeId(std::string("Rutbe15"));
  EXPECT_EQ(world::plate_text(*g.ship, g.ship), "&lt;b&gt;x&lt;/b&gt;");
  g.ship->set_OyuncuFiloKisaltma(std::string("K<i>"));
  g.ship->set_DostFilolarKisaAdListesi({"K<i>"});
  EXPECT_EQ(world::plate_text(*g.ship, g.ship), "<color=#86C67C>[K&lt;i&gt;]</color>&lt;b&gt;x&lt;/b&gt;");
  g.ship->set_DusmanFilolarKisaAdListesi({"K<i>"});
  EXPECT_EQ(world::plate_text(*g.ship, g.ship), "<color=#fc0303>[K&lt;i&gt;]</color>&lt;b&gt;x&lt;/b&gt;");
}

}  // namespace
