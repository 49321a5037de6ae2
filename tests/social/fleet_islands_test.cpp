// Fleet islands on the shipped game: the ten islands and their offices in the scene, the office's
// tower button through the collision layer, the island owners, the tower panel (its reply, the
// selection, build and repair and their answers) and the islands tab of the fleet panel.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/net/network_identity.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "platform/ui/value_bar.h"
#include "social/island_office.h"
#include "social/tower_place_button.h"
#include "tests/social/fleet_fixture.h"
#include "ui/fleet_gates.h"

namespace social_test {
namespace {

// Root of the tower panel. The twelve places lie under Ada, each with its own buy windows, while
// Detay holds the details, options and buttons for the one selected place.
const std::string kOffice = "/FiloOfisiCanvas/FiloOfisi";
const std::string kDetail = kOffice + "/Detay";
// The islands tab belongs to the fleet panel, not to the office canvas, so its rows sit under
// kIci.
const std::string kIslandsList = kIci + "/FiloiciAdalar/FiloAdaListesi/Viewport/FiloAdalarSlotcontent";
const std::string kBuild = "sprites/islands/tower_building.png";

std::string place_path(int n) { return kOffice + "/Ada/Kule" + std::to_string(n) + "Button"; }
// Place n has its own group of windows k = 1 to 3, one per tower level that can be bought there.
std::string buy_path(int n, int k) {
  return kOffice + "/Ada/Kule" + std::to_string(n) + "Islemler/Pencere" + std::to_string(k) + "/SatinAlButton";
}
// Islands are named by map number, 5 to 14, while the owner and island tables are indexed from 0,
// so map 5 is entry 0.
std::string island_path(int map) { return "/FiloAdalari/FiloAdasi" + std::to_string(map); }

// The tower panel's reply carries its level codes as int8, so the int32 helper ints does not fit
// here; the islands tab is the one that takes int32 arrays.
net::NetValue codes(const std::vector<int8_t>& v) { return net::NetValue(net::NetArray<int8_t>(v)); }
net::NetValue flags(const std::vector<bool>& v) { return net::NetValue(net::NetArray<bool>(v)); }

// Adds to FleetGame what the island tests need: physics in the frame, the server's island pushes,
// and short ways to reach the panel's places.
struct IslandGame : FleetGame {
  // The physics stage in the frame, as the client's loop has it.
  IslandGame() { platform::PhysicsWorld2D::of(ui.scene()).attach(ui.loop()); }
  // The tower panel's reply.
  void panel_reply(const std::vector<int8_t>& levels, std::vector<bool> repair = std::vector<bool>(12, false)) {
    deliver("TargetAdaninKulelerininBilgileriniCekSunucu", {codes(levels), flags(repair)});
  }
  // The owner broadcast, on the game manager's networked object (on the client's session).
  void owners(const std::vector<std::string>& tags) {
    // The broadcast arrives on the game manager's object rather than on my ship, so that object
    // gets the session as its context before the delivery.
    gm().game_object().get_component<platform::net::NetworkIdentity>()->set_context(&session);
    deliver_to(gm(), "GameManager", "ClienRpcFiloAdalariYukleEleDegistirenAda", {strings(tags)});
  }
  AdaOfisiKuleYonetimi& place(int n) { return *ui.at(place_path(n)).get_component<AdaOfisiKuleYonetimi>(); }
  std::string picture(const std::string& path) { return ui.at(path).get_component<platform::Image>()->sprite(); }
  // Selects by a real click on the place's button, so the scene's wiring is tested along with the
  // handler.
  void select(int n) { ui.click(place_path(n)); }
  // My ship (or another) moved to a world point; the next frame's physics reports what it entered.
  void move(Player& p, platform::Vec2 at) {
    p.game_object().set_position({at.x, at.y, 0});
    // One frame is enough for the physics stage to see the new position, so a test can check the
    // button straight after a move.
    ui.step();
  }
  platform::Vec2 office_at(int map) {
    // Read from the scene, so the tests keep working if an office is moved on its island.
    const platform::Vec3 p = ui.at(island_path(map) + "/FiloAdasiOfisi").position();
    return {p.x, p.y};
  }
  bool tower_button(int map) { return shown(island_path(map) + "/FiloAdasiOfisi/KuleButton"); }
  // The fleet id stays at member's default of 7; the island tests vary only the tag, which is
  // compared with the island's owner, and the role.
  void my_fleet(const std::string& tag, int32_t role) {
    member(role);
    ship->set_OyuncuFiloKisaltma(net::NetString(tag));
  }
  // Activates the panel directly, so the panel tests need neither an owner nor a ship at the
  // office.
  void open_panel() { ui.at(kOffice).set_active(true); }
  // The arguments of every request of that name sent, in order.
  std::vector<std::vector<net::NetValue>> sent(std::string_view name) {
    // Collects every matching call instead of the last one, so a test can check the order and the
    // number of requests as well as their arguments.
    std::vector<std::vector<net::NetValue>> out;
    for (const auto& c : session.sent)
      if (c.call->name == name) out.push_back(c.args);
    return out;
  }
};

// Codes for all twelve places: place 1 gets first and the others get rest. A reply of any other
// length would be dropped.
std::vector<int8_t> twelve(int8_t first, int8_t rest = 0) {
  std::vector<int8_t> v(12, rest);
  v[0] = first;
  return v;
}

// Checks the shipped scene before any push arrives: the references the code relies on are set and
// everything is in its starting state.
TEST(FleetIslandsScene, TenIslandsOnTheirMapsWithTwelvePlacesAnOfficeAndItsButton) {
  FleetGame f;
  GameManager& gm = f.gm();
  ASSERT_EQ(gm.HaritadakiFiloAdalari.size(), 10u);
  ASSERT_EQ(gm.miniHaritaFiloKisaAdlari.size(), 10u);
  for (int map = 5; map <= 14; ++map) {
    SCOPED_TRACE(map);
    // Entry = map - 5: map 5 is entry 0 and map 14 is entry 9, the last of the ten.
    platform::GameObject* island = gm.HaritadakiFiloAdalari[static_cast<size_t>(map - 5)].get();
    ASSERT_NE(island, nullptr);
    for (int n = 1; n <= 12; ++n) EXPECT_NE(island->find("Kule" + std::to_string(n)), nullptr) << n;
    platform::GameObject* office = island->find("FiloAdasiOfisi");
    ASSERT_NE(office, nullptr);
    const auto* area = office->get_component<FiloAdasiOfisi>();
    ASSERT_NE(area, nullptr);
    // The office carries its own map number, which picks the owner entry, so a wrong value here
    // would open the button for another island's owner.
    EXPECT_EQ(area->harita, map);
    ASSERT_TRUE(area->KuleButton);
    EXPECT_EQ(area->KuleButton->tag(), "AdaOfisi");
    // The button starts hidden; only my ship's entry into the office area may show it.
    EXPECT_FALSE(area->KuleButton->active_self());
    // The island lies on its map: within the map's square around its centre.
    const platform::Vec3 centre = f.ui.at("/World/Haritalar/Harita" + std::to_string(map)).position();
    EXPECT_LT(std::abs(island->position().x - centre.x), 56.0f);
    EXPECT_LT(std::abs(island->position().y - centre.y), 56.0f);
  }
  // The tower panel: twelve places with their numbers, three options, the detail labels.
  ASSERT_EQ(gm.KuleIslemlerSlotlari.size(), 12u);
  ASSERT_EQ(f.menu().InsaEdilebilirKuleler.size(), 3u);
  for (int n = 1; n <= 12; ++n) {
    const auto* place = f.ui.at(place_path(n)).get_component<AdaOfisiKuleYonetimi>();
    ASSERT_NE(place, nullptr) << n;
    EXPECT_EQ(place->HangiKule, n);
    // -1 is the value before any reply. It can also arrive as a code, so it does not by itself
    // mean that nothing was received.
    EXPECT_EQ(place->KuleID, -1);
    for (int k = 1; k <= 3; ++k) EXPECT_NO_THROW(f.ui.at(buy_path(n, k))) << n << " " << k;
  }
  EXPECT_EQ(f.ui.text(kOffice + "/Baslik"), f.t("Ada"));
  EXPECT_EQ(f.ui.text(kDetail + "/KuleInsaEtButton/KuleInsaEtTMP"), f.t("insaet"));
  EXPECT_EQ(f.ui.text(kDetail + "/KuleTamirEtButton/FiloTamirTMP"), f.t("filotamir"));
  EXPECT_EQ(f.ui.text(kDetail + "/KuleBilgilerTMP"), f.t("kulebilgi"));
  // Compares addresses: the menu must hold the very button in the detail area, not merely one that
  // looks the same.
  EXPECT_EQ(f.menu().KuleTamirButonu.get(), &f.ui.at(kDetail + "/KuleTamirEtButton"));
}

// ---- the office ----

TEST(IslandOffice, TheButtonOpensOnlyForTheOwnersLeaderOrAssistant) {
  // One call of the office's rule. An owner of nullopt and an owner of "" are separate inputs, and
  // both must count as no owner.
  struct Case {
    std::optional<std::string> owner;  // nullopt: no owner at all
    std::string my_tag;
    int32_t role;
    int32_t harita;
    bool opens;
  };
  // Roles 1 and 2 open, while 3, 4, 0 and -1 do not. Tags are compared exactly, so dnz is not DNZ,
  // and two empty tags are no match even with role 1. Maps 4 and 15 lie just outside the table and
  // must be refused, not read.
  const Case cases[] = {
      {"DNZ", "DNZ", 1, 5, true},   {"DNZ", "DNZ", 2, 5, true},  {"DNZ", "DNZ", 3, 5, false},
      {"DNZ", "DNZ", 4, 5, false},  {"DNZ", "FNR", 1, 5, false}, {"DNZ", "dnz", 1, 5, false},
      {"", "", 1, 5, false},        {"", "", -1, 5, false},      {std::nullopt, "", -1, 5, false},
      {"DNZ", "DNZ", -1, 5, false}, {"DNZ", "DNZ", 0, 5, false}, {"DNZ", "DNZ", 1, 4, false},
      {"DNZ", "DNZ", 1, 15, false}, {"DNZ", "DNZ", 1, 14, true},
  };
  FleetGame f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.my_tag + " role " + std::to_string(c.role) + " map " + std::to_string(c.harita));
    std::vector<std::optional<std::string>> owners(10);
    // Filling both ends tests the limits: map 5 reads entry 0 and map 14 entry 9, while maps 4 and
    // 15 would give -1 and 10.
    owners[0] = owners[9] = c.owner;
    // The game is shared by all cases, so role and tag are pushed again each time and nothing
    // carries over from the case before.
    f.member(c.role);
    f.ship->set_OyuncuFiloKisaltma(net::NetString(c.my_tag));
    EXPECT_EQ(social::office_opens_for(owners, c.harita, *f.ship), c.opens);
  }
}

TEST(IslandOffice, MyShipSailingInShowsTheButtonAndSailingOutHidesItOtherShipsChangeNothing) {
  IslandGame f;
  // A single tag gives map 5 an owner and leaves the other nine islands without one, which the
  // last step relies on at map 6.
  f.owners({"DNZ"});
  f.my_fleet("DNZ", 1);
  Player& other = f.spawn_ship(8, false);
  // Both ships start away from the office, so each later move to it counts as an entry.
  f.move(other, {0, 0});
  f.move(*f.ship, {0, 0});
  const platform::Vec2 office = f.office_at(5);
  // Another ship sails in: nothing.
  f.move(other, office);
  EXPECT_FALSE(f.tower_button(5));
  // Mine: the button; the other one leaving changes nothing; mine leaving hides it.
  f.move(*f.ship, office);
  EXPECT_TRUE(f.tower_button(5));
  f.move(other, {0, 0});
  EXPECT_TRUE(f.tower_button(5));
  f.move(*f.ship, {0, 0});
  EXPECT_FALSE(f.tower_button(5));
  // An officer of the owner fleet gets none; neither does a fleetless player at an island
  // without an owner.
  f.my_fleet("DNZ", 3);
  // The rights are looked at on entry, so the ship left first, then got its new role, and now
  // sails in again.
  f.move(*f.ship, office);
  EXPECT_FALSE(f.tower_button(5));
  f.move(*f.ship, {0, 0});
  f.my_fleet("", -1);
  // Map 6 is entry 1, for which no tag was sent; my empty tag must not pass as equal to its
  // missing owner.
  f.move(*f.ship, f.office_at(6));
  EXPECT_FALSE(f.tower_button(6));
}

// The table's length must not depend on the message, because the offices and labels index it by
// map.
TEST(IslandOwners, TheTableKeepsTenEntriesWhateverArrivesAndTheLabelsAndTheOfficeFollowIt) {
  struct Case {
    size_t sent;
    std::string island_9;  // the owner of map 14's island afterwards
  };
  // Seven tags leave entries 7 to 9 without an owner, ten fit exactly, and of twelve the last two,
  // T10 and T11, are dropped.
  for (const Case& c : {Case{7, ""}, Case{10, "T9"}, Case{12, "T9"}}) {
    SCOPED_TRACE(c.sent);
    // A new game for each length, so an owner left by a longer list cannot hide a missing entry in
    // a shorter one.
    IslandGame f;
    std::vector<std::string> tags;
    for (size_t i = 0; i < c.sent; ++i) tags.push_back("T" + std::to_string(i));
    f.owners(tags);
    GameManager& gm = f.gm();
    ASSERT_EQ(gm.FiloAdalariSahibiKisaAdlari.size(), 10u);
    EXPECT_EQ(gm.FiloAdalariSahibiKisaAdlari[0], net::NetString("T0"));
    EXPECT_EQ(ui::fleet::tag_text(gm.FiloAdalariSahibiKisaAdlari[9]), c.island_9);
    EXPECT_EQ(f.ui.text(island_path(5) + "/FiloKisaAdi/Text"), "T0");
    EXPECT_EQ(f.ui.text(island_path(14) + "/FiloKisaAdi/Text"), c.island_9);
    // The office of map 14 on the next entry reads the new table.
    f.my_fleet("T9", 2);
    f.move(*f.ship, f.office_at(14));
    EXPECT_EQ(f.tower_button(14), !c.island_9.empty());
  }
  // The login reply keeps ten entries too.
  IslandGame f;
  // Two owners arrive with the login; B is entry 1 and so appears on map 6, and the remaining
  // eight entries are still there.
  f.login_reply(true, {0, 0}, 1, {"A", "B"});
  EXPECT_EQ(f.gm().FiloAdalariSahibiKisaAdlari.size(), 10u);
  EXPECT_EQ(f.ui.text(island_path(6) + "/FiloKisaAdi/Text"), "B");
}

// ---- the tower panel ----

TEST(TowerPanel, TheReplyFillsTheTwelvePlacesAndTheirBuyButtonsBothWays) {
  IslandGame f;
  f.open_panel();
  // Codes -128, -3 .. 4 in places 1 to 9; repair offered on places 2 and 5.
  std::vector<int8_t> levels = {-128, -3, -2, -1, 0, 1, 2, 3, 4, 0, 0, 0};
  std::vector<bool> repair(12, false);
  // Indexes 1 and 4 are places 2 and 5, one under construction and one empty, so the flag is shown
  // to be independent of the code.
  repair[1] = repair[4] = true;
  f.panel_reply(levels, repair);
  struct Row {
    int n;
    std::string picture;
    std::vector<bool> buy;  // windows 1 to 3
  };
  // A window is offered only for a level above the place's own: code 1 offers 2 and 3, code 3
  // none. A negative code shows the building picture and counts by its size, so -1 offers 2 and 3,
  // -2 only 3 and -3 none. -128 is the int8 limit, whose positive value does not fit in an int8,
  // and must offer nothing.
  const Row rows[] = {
      {1, kBuild, {false, false, false}},
      {2, kBuild, {false, false, false}},
      {3, kBuild, {false, false, true}},
      {4, kBuild, {false, true, true}},
      {5, "sprites/islands/tower_0.png", {true, true, true}},
      {6, "sprites/islands/tower_1.png", {false, true, true}},
      {7, "sprites/islands/tower_2.png", {false, false, true}},
      {8, "sprites/islands/tower_3.png", {false, false, false}},
      {9, "", {false, false, false}},  // no picture for a code above 3
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    EXPECT_EQ(f.picture(place_path(r.n)), r.picture);
    // The place also stores its plain picture; it must follow each reply together with the picture
    // on screen.
    EXPECT_EQ(f.place(r.n).KuleResmimNormal, r.picture);
    EXPECT_EQ(f.place(r.n).KuleID, levels[static_cast<size_t>(r.n - 1)]);
    EXPECT_EQ(f.place(r.n).KuleTamirDurumu, r.n == 2 || r.n == 5);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.shown(buy_path(r.n, k)), r.buy[static_cast<size_t>(k - 1)]) << k;
  }
  // The next reply says level 3 for place 5 and 0 for place 8: its buy buttons go and come.
  levels[4] = 3;
  levels[7] = 0;
  f.panel_reply(levels);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FALSE(f.shown(buy_path(5, k)));
    EXPECT_TRUE(f.shown(buy_path(8, k)));
  }
  // The second reply used the default of twelve false flags, so the repair offer on place 2 must
  // be withdrawn.
  EXPECT_FALSE(f.place(2).KuleTamirDurumu);
  // Arrays of 11 (either one) are dropped whole: nothing changes.
  f.panel_reply(std::vector<int8_t>(11, 1));
  f.deliver("TargetAdaninKulelerininBilgileriniCekSunucu", {codes(std::vector<int8_t>(12, 1)), flags(std::vector<bool>(11, true))});
  EXPECT_EQ(f.place(5).KuleID, 3);
  EXPECT_EQ(f.place(1).KuleID, -128);
  EXPECT_EQ(f.picture(place_path(8)), "sprites/islands/tower_0.png");
}

TEST(TowerPanel, SelectingAPlaceShowsItsRowOfTheLevelTable) {
  // What the detail area should show for one code. The texts are translation keys, and an empty
  // key means that the label must be blank.
  struct Row {
    int8_t code;
    std::string name, max_health, damage;
    bool build;
    std::vector<bool> options;
    std::string own, large;  // "" own: unchanged (the plain picture of the reply)
  };
  // Level 3 is the highest, so it has neither a build button nor options. A tower under
  // construction offers nothing here, although its buy window for a higher level may still show.
  // Code 7 is outside the table: blank texts and the building picture instead of a read past the
  // end.
  const Row rows[] = {
      {0, "kuleadiyok", "", "", true, {true, true, true}, "sprites/islands/tower_0_selected.png", "sprites/islands/tower_0.png"},
      {1, "kuleadiseviye1", "kulemaxcanseviye1", "kulehasarseviye1", true, {false, true, true},
       "sprites/islands/tower_1_selected.png", "sprites/islands/tower_1.png"},
      {2, "kuleadiseviye2", "kulemaxcanseviye2", "kulehasarseviye2", true, {false, false, true},
       "sprites/islands/tower_2_selected.png", "sprites/islands/tower_2.png"},
      {3, "kuleadiseviye3", "kulemaxcanseviye3", "kulehasarseviye3", false, {false, false, false},
       "sprites/islands/tower_3_selected.png", "sprites/islands/tower_3.png"},
      {-2, "kuleadiinsaathalinde", "", "", false, {false, false, false}, "", kBuild},
      {7, "", "", "", false, {false, false, false}, "", kBuild},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.code));
    IslandGame f;
    f.open_panel();
    std::vector<bool> repair(12, false);
    // Index 3 is place 4, the one selected below. Only the level 2 case gets the flag, so the
    // repair button is seen both shown and hidden.
    repair[3] = r.code == 2;
    std::vector<int8_t> levels(12, 0);
    levels[3] = r.code;
    f.panel_reply(levels, repair);
    f.select(1);  // another place first: its highlight goes when place 4 is selected
    // Taken before the selection, to compare with afterwards: codes without a selected picture
    // must leave the place's picture as it was.
    const std::string plain = f.picture(place_path(4));
    f.select(4);
    EXPECT_EQ(f.menu().seciliKuleHangisi, 4);
    // An empty key skips the translation, so the expected text is truly empty whatever the lookup
    // does with an unknown key.
    auto t = [&](const std::string& key) { return key.empty() ? std::string() : f.t(key); };
    EXPECT_EQ(f.ui.text(kDetail + "/KuleAdi"), t(r.name));
    EXPECT_EQ(f.ui.text(kDetail + "/KuleMaxCan"), t(r.max_health));
    EXPECT_EQ(f.ui.text(kDetail + "/KuleHasar"), t(r.damage));
    EXPECT_EQ(f.shown(kDetail + "/KuleInsaEtButton"), r.build);
    EXPECT_EQ(f.shown(kDetail + "/KuleTamirEtButton"), r.code == 2);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(f.shown(kDetail + "/InsaSecenegi" + std::to_string(k)), r.options[static_cast<size_t>(k - 1)]) << k;
    EXPECT_EQ(f.picture(place_path(4)), r.own.empty() ? plain : r.own);
    // Place 1 has code 0 and was highlighted a moment ago; it must be back to its plain picture,
    // so that only one place looks selected.
    EXPECT_EQ(f.picture(place_path(1)), "sprites/islands/tower_0.png");
    EXPECT_EQ(f.picture(kDetail + "/KuleResmi"), r.large);
  }
}

// The client sends the chosen level and place without checking them, and a new reply clears both,
// so a choice made on one island cannot be sent for another.
TEST(TowerPanel, BuildSendsTheChoicesAsTheyStandAndANewReplyLeavesNothingStale) {
  IslandGame f;
  f.open_panel();
  // Place 1 is empty, the others are at level 1 and all can be repaired, so both the build and the
  // repair button are available on place 3.
  f.panel_reply(twelve(0, 1), std::vector<bool>(12, true));
  // Drops whatever was sent so far, so the lists compared below start with the first click.
  f.take_requests();
  // No level ever chosen: -1.
  f.select(1);
  f.ui.click(kDetail + "/KuleInsaEtButton");
  // Level 2 chosen: its option lit, the others plain; another place keeps the level.
  f.ui.click(kDetail + "/InsaSecenegi2");
  EXPECT_EQ(f.picture(kDetail + "/InsaSecenegi2"), "sprites/islands/tower_2_selected.png");
  EXPECT_EQ(f.picture(kDetail + "/InsaSecenegi3"), "sprites/islands/tower_3.png");
  f.ui.click(kDetail + "/KuleInsaEtButton");
  f.select(3);  // another place: the level chosen stays
  f.ui.click(kDetail + "/KuleInsaEtButton");
  f.ui.click(kDetail + "/KuleTamirEtButton");
  call_handler(f.menu(), "InsaEtmekIcinKuleSec", platform::HandlerArg::of(9));  // no such level: the choice stays 2
  EXPECT_EQ(f.menu().seciliKuleSeviyesi, 2);
  using Args = std::vector<net::NetValue>;
  // Arguments are level, then place: level -1 at place 1 with nothing chosen, then level 2 at
  // place 1, then the same level 2 at place 3. The refused level 9 sends nothing.
  EXPECT_EQ(f.sent("KuleDik"), (std::vector<Args>{{int32_t{-1}, int32_t{1}}, {int32_t{2}, int32_t{1}}, {int32_t{2}, int32_t{3}}}));
  // A repair needs only the place; the chosen level is not sent.
  EXPECT_EQ(f.sent("KuleTamiret"), (std::vector<Args>{{int32_t{3}}}));
  // A new reply (another island's panel): both choices gone, nothing offered, no detail left.
  f.panel_reply(twelve(0));
  // -1 stands for no choice in both fields, the same value the first build request carried as its
  // level.
  EXPECT_EQ(f.menu().seciliKuleHangisi, -1);
  EXPECT_EQ(f.menu().seciliKuleSeviyesi, -1);
  for (const char* hidden : {"/KuleInsaEtButton", "/KuleTamirEtButton", "/InsaSecenegi1", "/InsaSecenegi2", "/InsaSecenegi3"})
    EXPECT_FALSE(f.shown(kDetail + hidden)) << hidden;
  for (const char* empty : {"/KuleAdi", "/KuleMaxCan", "/KuleHasar"}) EXPECT_EQ(f.ui.text(kDetail + empty), "") << empty;
  // With nothing selected, the large picture falls back to the building one instead of keeping the
  // last tower shown.
  EXPECT_EQ(f.picture(kDetail + "/KuleResmi"), kBuild);
}

// Each answer has up to three effects: a notice, a new request for the towers, or the plain panel.
// Every case checks all three, so an unwanted effect fails too.
TEST(TowerPanel, TheRepliesToBuildAndRepairAndTheTreasuryShortfalls) {
  struct Case {
    std::string call;
    int32_t status;  // unused for the two shortfalls
    // Title key and text key joined by " / ", both translated below; empty when no notice may
    // appear.
    std::string notice;
    bool asks_again;
    bool plain_panel;
  };
  // Only status 1, for build and for repair alike, asks for the towers again, since only then have
  // they changed. Repair status 0 gives the same notice as the gold shortfall. Statuses 3 and 5
  // are not handled and must do nothing.
  const Case cases[] = {
      {"TargetKuleDik", 1, "", true, false},
      {"TargetKuleDik", 2, "Ada / KuleSinir", false, false},
      {"TargetKuleDik", 0, "", false, false},
      {"TargetKuleDik", 3, "", false, false},
      {"TargetKuleTamiret", 0, "sistembildirimbaslik / FiloAltinYetersiz", false, false},
      {"TargetKuleTamiret", 1, "sistembildirimbaslik / KuleTamirBaslat", true, false},
      {"TargetKuleTamiret", 2, "", false, true},
      {"TargetKuleTamiret", 5, "", false, false},
      {"TargetFiloAltiniYetersiz", 0, "sistembildirimbaslik / FiloAltinYetersiz", false, false},
      {"TargetFiloInciYetersiz", 0, "sistembildirimbaslik / FiloInciYetersiz", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call + " " + std::to_string(c.status));
    IslandGame f;
    f.take_requests();
    // The two shortfall calls take no arguments, so the status is passed only to the calls that
    // expect one.
    const bool takes_status = c.call == "TargetKuleDik" || c.call == "TargetKuleTamiret";
    f.deliver(c.call, takes_status ? std::vector<net::NetValue>{c.status} : std::vector<net::NetValue>{});
    std::string expected;
    if (!c.notice.empty()) {
      const size_t cut = c.notice.find(" / ");
      // The separator is three characters long, so the text key begins at cut + 3.
      expected = f.t(c.notice.substr(0, cut)) + " / " + f.t(c.notice.substr(cut + 3));
    }
    EXPECT_EQ(f.take_notice(), expected);
    EXPECT_EQ(f.session.count("AdaninKulelerininBilgileriniCekSunucu"), c.asks_again ? 1 : 0);
    // Repair status 2 uses this separate panel, so take_notice returned "" for it although a
    // message is on screen.
    EXPECT_EQ(f.gm().BildirimPaneli->active_in_hierarchy(), c.plain_panel);
    if (c.plain_panel) {
      EXPECT_EQ(f.gm().BildirimPaneliMesajText->text(), f.t("sistembildirimsiDestek"));
    }
  }
}

// ---- the islands tab ----

TEST(IslandsOverview, OneRowPerHeldIslandInOrderWithItsTowersAndBars) {
  IslandGame f;
  // Builds the whole message: the held list, ten arrays of levels, then for each map one array of
  // maximum health and one of current health, 1 + 10 + 20 = 31 arguments in that order.
  auto reply = [&](std::vector<int32_t> held, size_t per_map = 12) {
    std::vector<net::NetValue> args{ints(held)};
    for (int m = 0; m < 10; ++m) {
      std::vector<int32_t> level(per_map, 0);
      // Only map 5 gets towers: place 1 under construction and place 2 at level 2. The short
      // version leaves them out, as it must be dropped anyway.
      if (m == 0 && per_map == 12) level[0] = -3, level[1] = 2;
      args.push_back(ints(level));
    }
    for (int m = 0; m < 10; ++m) {
      args.push_back(ints(std::vector<int32_t>(per_map, 400)));
      args.push_back(ints(std::vector<int32_t>(per_map, 150)));
    }
    f.deliver("TargetFiloIciAdalariYukle", args);
  };
  // Entries 0 and 9 are held. Entry 8 holds 7, which must not count: only the value 1 means held,
  // so there are two rows and not three.
  reply({1, 0, 0, 0, 0, 0, 0, 0, 7, 1});
  ASSERT_EQ(f.rows(kIslandsList), 2u);
  EXPECT_EQ(f.row_text(kIslandsList, 0, "HaritaTXT"), f.t("Harita") + " 5");
  // The second row shows map 14, its entry 9 + 5, and not map 6: the number comes from the
  // island's entry and not from the row's position.
  EXPECT_EQ(f.row_text(kIslandsList, 1, "HaritaTXT"), f.t("Harita") + " 14");
  EXPECT_EQ(f.row_text(kIslandsList, 0, "Pencere12/KuleYeriText"), "Tower 12");
  GameManager& gm = f.gm();
  platform::GameObject& first = *f.ui.at(kIslandsList).child(0);
  platform::GameObject& second = *f.ui.at(kIslandsList).child(1);
  // Rows are placed downwards with negative y: the first starts one padding below the top, and the
  // second lies one row height plus one spacing further down.
  EXPECT_FLOAT_EQ(first.rect().anchored_position.y, -gm.FiloAdalarSlotcontentPadding);
  EXPECT_FLOAT_EQ(second.rect().anchored_position.y,
                  -(gm.FiloAdalarSlotitemHeight + gm.FiloAdalarSlotspacing + gm.FiloAdalarSlotcontentPadding));
  // Under construction: its picture, no bar; level 2: its picture and a bar at 150 of 400; empty: no bar.
  EXPECT_EQ(first.find("Pencere1/KuleIMG")->get_component<platform::Image>()->sprite(), kBuild);
  EXPECT_FALSE(first.find("Pencere1/Slider")->active_self());
  EXPECT_EQ(first.find("Pencere2/KuleIMG")->get_component<platform::Image>()->sprite(), "sprites/islands/tower_2.png");
  const auto* bar = first.find("Pencere2/Slider")->get_component<platform::ValueBar>();
  EXPECT_TRUE(first.find("Pencere2/Slider")->active_self());
  // The value comes from the second array of the map's pair and the maximum from the first; if
  // they were swapped, this would read 400 of 150.
  EXPECT_FLOAT_EQ(bar->value(), 150);
  EXPECT_FLOAT_EQ(bar->max_value(), 400);
  EXPECT_FALSE(first.find("Pencere3/Slider")->active_self());
  // The manager's own list of rows must match the rows in the scene.
  EXPECT_EQ(gm.FiloAdalarSlotitemList.size(), 2u);
  // Short arrays are dropped whole; no island held empties the list.
  reply({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 11);
  EXPECT_EQ(f.rows(kIslandsList), 2u);
  // The arrays per map have the right length here, but the held list has three entries instead of
  // ten, which is enough to drop the message.
  reply({1, 1, 1});
  EXPECT_EQ(f.rows(kIslandsList), 2u);
  // A complete message with nothing held is valid, unlike the two before it, so it does clear the
  // rows.
  reply(std::vector<int32_t>(10, 0));
  EXPECT_EQ(f.rows(kIslandsList), 0u);
  // Without rows, only the padding above and below remains, so the content shrinks and no empty
  // space is left to scroll.
  EXPECT_FLOAT_EQ(f.ui.at(kIslandsList).rect().size.y, 2 * gm.FiloAdalarSlotcontentPadding);
}

}  // namespace
}  // namespace social_test
