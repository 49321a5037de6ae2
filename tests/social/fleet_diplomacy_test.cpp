// Fleet diplomacy: the declaring fleet's notice on the client whose object it is, the enemy and
// ally pushes stored on my ship and shown as rows (only indexes both lists hold), the other ships'
// name plates recoloured by every push (their player text joined as text), and the three buttons
// sending their field as typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/network_identity.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/label.h"
#include "tests/social/fleet_fixture.h"

namespace social_test {
namespace {

TEST(DiplomacyBroadcast, OnlyMyObjectInTheDeclaringFleetShowsTheNotice) {
  struct Case {
    const char* name;
    int32_t my_fleet;      // on the object the broadcast arrives on
    int32_t declaring;
    bool on_my_ship;
    bool shows;
  };
  const Case cases[] = {
      {"my object, my fleet declared", 7, 7, true, true},
      {"my object, another fleet declared", 7, 8, true, false},
      {"my object without a fleet (0)", 0, 0, true, false},
      {"another player's object (-1 there)", 7, 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool war : {true, false}) {
      FleetGame f;
      f.member(1, c.my_fleet);
      Player* on = f.ship;
      if (!c.on_my_ship) {
        // The copy of another player's ship on this client: its fleet id is never pushed here.
        platform::GameObject& other = f.ui.scene().instantiate(f.ship->game_object());
        on = other.get_component<Player>();
        on->oyuncuFiloId = -1;
      }
      f.deliver_to(*on, "Player", war ? "ClientRpcFiloyaSavasAc" : "ClientRpcFiloylaDostOl",
                   {c.declaring, text("<b>")});
      const std::string expected = std::string("Diplomasi / <b>") + (war ? " filosuna savaş açıldı" : " filosuyla dost olundu");
      EXPECT_EQ(f.take_notice(), c.shows ? expected : "");
    }
  }
}

TEST(DiplomacyLists, APushReplacesItsPairAndBuildsARowPerIndexBothHold) {
  FleetGame f;
  f.deliver("TargetDusmanFilolariYukle", {strings({"AAA", "<b>", "CCC"}), ints({3, 12})});
  EXPECT_EQ(f.ship->DusmanFilolarKisaAdListesi, (std::vector<std::string>{"AAA", "<b>", "CCC"}));
  EXPECT_EQ(f.ship->DusmanFilolarUyeSayisiListesi, (std::vector<int32_t>{3, 12}));
  ASSERT_EQ(f.rows(kEnemies), 2u);
  EXPECT_EQ(f.row_text(kEnemies, 1, "FiloAdi"), "<b>");
  EXPECT_EQ(f.row_text(kEnemies, 1, "FiloUyeSayisi"), "12");
  // An ally push leaves the enemies alone.
  f.deliver("TargetDostFilolariYukle", {strings({"DDD", "EEE", "FFF"}), ints({1, 2, 1234})});
  ASSERT_EQ(f.rows(kAllies), 3u);
  EXPECT_EQ(f.row_text(kAllies, 2, "FiloUyeSayisi"), "1234");
  EXPECT_EQ(f.rows(kEnemies), 2u);
  // Two empty lists empty the list and the stored names.
  f.deliver("TargetDusmanFilolariYukle", {strings({}), ints({})});
  EXPECT_EQ(f.rows(kEnemies), 0u);
  EXPECT_TRUE(f.ship->DusmanFilolarKisaAdListesi.empty());
}

// Another player's ship on this client, named and tagged as its replicated fields arrive.
Player& other_ship(FleetGame& f, const std::string& name, const std::string& tag) {
  platform::SceneLoader loader(f.ui.scene(), f.game->registry, NAVAL_ASSETS_DIR);
  const platform::LoadResult t = loader.load_template("templates/ship.json");
  EXPECT_TRUE(t.ok()) << t.error_text();
  platform::GameObject& obj = f.ui.scene().instantiate(*t.roots.front());
  auto* id = obj.get_component<net::NetworkIdentity>();
  id->set_net_id(8);
  id->set_context(&f.session);
  id->collect_behaviours();
  f.ui.step();
  Player& other = *obj.get_component<Player>();
  other.set_oyuncuadi(name);
  other.set_OyuncuFiloKisaltma(tag);
  other.SyncOyuncuAdiYazdir(std::string(), tag);  // as on the tag's arrival
  return other;
}

std::string plate_of(Player& ship) {
  return ship.game_object().find("OyuncuRutbe/OyuncuAdi")->get_component<platform::Label>()->text();
}

TEST(DiplomacyLists, AnotherShipsPlateRecoloursOnEveryPushTheEnemyColourFirst) {
  FleetGame f;
  Player& other = other_ship(f, "ali", "TWO");
  const auto plate = [&] { return plate_of(other); };
  EXPECT_NE(plate().find("<color=#ffff00>[TWO]</color>ali"), std::string::npos) << plate();
  f.deliver("TargetDostFilolariYukle", {strings({"TWO"}), ints({4})});
  EXPECT_NE(plate().find("<color=#86C67C>[TWO]</color>"), std::string::npos) << plate();
  f.deliver("TargetDusmanFilolariYukle", {strings({"TWO"}), ints({4})});  // in both lists: an enemy
  EXPECT_NE(plate().find("<color=#fc0303>[TWO]</color>"), std::string::npos) << plate();
  f.deliver("TargetDusmanFilolariYukle", {strings({}), ints({})});
  EXPECT_NE(plate().find("<color=#86C67C>[TWO]</color>"), std::string::npos) << plate();
}

TEST(DiplomacyLists, APlayersNameAndTagJoinThePlateAsTextOnOneLine) {
  FleetGame f;
  Player& other = other_ship(f, "ali\r\nveli<b>", "T\tW");
  f.deliver("TargetDusmanFilolariYukle", {strings({"T\tW"}), ints({2})});
  EXPECT_NE(plate_of(other).find("<color=#fc0303>[T W]</color>ali  veli&lt;b&gt;"), std::string::npos) << plate_of(other);
}

TEST(DiplomacyButtons, EachSendsItsFieldAsTypedAnEmptyOneToo) {
  FleetGame f;
  const std::string war = kDiplomasi + "/savasAcilacakFilonunKisaltmasi";
  const std::string ally = kDiplomasi + "/dostAcilacakFilonunKisaltmasi";
  const std::string neutral = kDiplomasi + "/tarafsizOlarakIsaretlenecekFiloKisaltmasi";
  f.field(war).set_text("");
  f.field(ally).set_text("FNR");
  f.field(neutral).set_text("<b>");
  if (auto* login = f.ui.find("/LoginCanvas")) login->set_active(false);
  f.member(4);  // no role check on the client: the server decides
  f.menu().FiloPanelAc();
  call_handler(f.gm(), "FiloIciDiplomasiAc");
  f.ui.step();
  f.take_requests();
  f.ui.click(kDiplomasi + "/DusmanOlButton");
  f.ui.click(kDiplomasi + "/DostOlButton");
  f.ui.click(kDiplomasi + "/TarafsizOlButton");
  ASSERT_EQ(f.session.names(), (std::vector<std::string>{"FiloyaSavasAc", "FiloylaDostOl", "FiloyuTarafsizOlarakIsaretle"}));
  EXPECT_EQ(*f.session.last("FiloyaSavasAc"), std::vector{text("")});
  EXPECT_EQ(*f.session.last("FiloylaDostOl"), std::vector{text("FNR")});
  EXPECT_EQ(*f.session.last("FiloyuTarafsizOlarakIsaretle"), std::vector{text("<b>")});
  EXPECT_EQ(f.field(ally).text(), "FNR");  // the fields keep their text
}

}  // namespace
}  // namespace social_test
