// Fleet diplomacy: the declaring fleet's notice on the client whose object it is, the enemy and
// ally pushes stored on my ship and shown as rows (only indexes both lists hold), the change
// events the name plates redraw on, and the three buttons sending their field as typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/hooks.h"
#include "model/installer.h"
#include "tests/social/fleet_fixture.h"
#include "ui/fleet_gates.h"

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

// What a name plate sees: each push raises the list's change event, and the tag colour read then
// follows the lists (enemy over ally).
std::vector<std::string> g_plate_colours;
void redraw_plate(const Player& me) { g_plate_colours.emplace_back(ui::fleet::tag_markup(me, "TWO")); }
void on_enemies(const on::Player::changed::DusmanFilolarKisaAdListesi& e) { redraw_plate(e.self); }
void on_allies(const on::Player::changed::DostFilolarKisaAdListesi& e) { redraw_plate(e.self); }

TEST(DiplomacyLists, EveryListPushRaisesTheEventThePlatesRedrawOnAndTheColourFollows) {
  FleetGame f;
  // A stand-in for the sea world's name plates, subscribed as they subscribe.
  platform::ComponentRegistry registry;
  model::Hooks plates;
  model::Installer in(registry, plates, "plates");
  in.subscribe(on_enemies);
  in.subscribe(on_allies);
  model::Hooks::Active active(plates);
  g_plate_colours.clear();
  f.deliver("TargetDostFilolariYukle", {strings({"TWO"}), ints({4})});
  f.deliver("TargetDusmanFilolariYukle", {strings({"TWO"}), ints({4})});
  f.deliver("TargetDusmanFilolariYukle", {strings({}), ints({})});
  EXPECT_EQ(g_plate_colours, (std::vector<std::string>{"<color=#86C67C>[TWO]</color>", "<color=#fc0303>[TWO]</color>",
                                                       "<color=#86C67C>[TWO]</color>"}));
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
