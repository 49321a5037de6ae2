// The shortcut bar on the shipped game, signed in at sea: drags from the inventory and between
// bar slots with the real pointer, the stored slots and their restore (tampered ids), each item's
// use with the talisman and teleport gates, the digit keys (two in one frame, none while typing),
// the speed stone's cooldowns on acceptance only, the stock labels, and the auto-rocket setting.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "model/game_manager.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input.h"
#include "tests/support/installed_game.h"
#include "tests/world/sailing/sea_game.h"
#include "ui/widgets/cooldown_ui.h"
#include "world/draggable_item.h"
#include "world/transition_countdown.h"

namespace {

using platform::GameObject;
using platform::Key;
using world::DraggableItem;

const std::string kBar = "/KisayolCanvas/KisayolCubugu";
const std::string kPanel = kBar + "/Envanter";
const std::string kDropDown = kPanel + "/OtoRoketDropDown";

std::string slot(int n) { return kBar + "/Slot" + std::to_string(n); }

// The inventory item of each shortcut id, by its place in the panel.
std::string inventory_item(int id) {
  static const char* names[] = {"DemirGulle", "AlevGulle",   "SifaGulle",   "HavaiFisekGulle", "AltinZipkin",
                                "GumusZipkin", "DemirZipkin", "Barut",       "Kalkan",          "YildirimRoket",
                                "HizTasi",     "IsikTilsimi", "IsinlanmaTasi", "KabakGulle"};
  return kPanel + "/Yer" + std::to_string(id) + "/" + names[id - 1];
}

struct BarGame : sea_test::SeaGame {
  GameObject& bar_slot(int n) { return ui.at(slot(n)); }
  // The ids of the items in a bar slot, in order.
  std::vector<int> held(int n) {
    std::vector<int> ids;
    GameObject& s = bar_slot(n);
    for (size_t i = 0; i < s.child_count(); ++i)
      if (auto* d = s.child(i)->get_component<DraggableItem>()) ids.push_back(d->itemID);
    return ids;
  }
  int stored(int n) { return prefs->get_int("SkillBarSlot" + std::to_string(n), 0); }
  void open_inventory() {
    if (!ui.active(kPanel)) ui.click(kBar + "/EnvanterButton");
    ASSERT_TRUE(ui.active(kPanel));
  }
  void drag_to_slot(const std::string& from, int n) {
    ui.drag(from, slot(n));
    ui.step();
  }
  // A drag released over the open sea, away from every slot.
  void drag_off(const std::string& from) {
    ui.drag(ui.center(from), {800, 600});
    ui.step();
  }
  std::string bar_item_path(int n) { return slot(n) + "/" + bar_slot(n).child(0)->name(); }
  void key_down(std::initializer_list<Key> keys) {
    for (Key k : keys) ui.input().press_key(k);
    ui.step();
    for (Key k : keys) ui.input().release_key(k);
    ui.step();
  }
};

TEST(ShortcutBar, DragAndDropTable) {
  BarGame g;
  g.deliver("TargetSetOyuncuAlevGullesi", {int32_t{12345}});
  g.open_inventory();

  // Fire ball from the inventory onto empty slot 3: stored, shown with its count, still in the
  // inventory.
  g.drag_to_slot(inventory_item(2), 3);
  EXPECT_EQ(g.held(3), (std::vector<int>{2}));
  EXPECT_EQ(g.stored(3), 2);
  EXPECT_TRUE(g.ui.find(inventory_item(2)));
  EXPECT_EQ(g.ui.text(g.bar_item_path(3) + "/AltCerceve/Adet"), "12,345");
  EXPECT_TRUE(g.ship->GemiHareketEtsin);

  // The shield onto slot 3: it replaces the fire ball.
  g.drag_to_slot(inventory_item(9), 3);
  EXPECT_EQ(g.held(3), (std::vector<int>{9}));
  EXPECT_EQ(g.stored(3), 9);

  // An inventory item released off the bar: gone, its copy stays in the inventory.
  g.drag_off(inventory_item(4));
  EXPECT_TRUE(g.ui.find(inventory_item(4)));
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(g.stored(n), n == 3 ? 9 : 0) << n;

  // A bar item dropped back onto its own slot stays there.
  g.drag_to_slot(inventory_item(8), 5);
  g.drag_to_slot(g.bar_item_path(5), 5);
  EXPECT_EQ(g.held(5), (std::vector<int>{8}));
  EXPECT_EQ(g.stored(5), 8);

  // A move from slot 5 to slot 3 leaves slot 5 empty in the scene and in the store.
  g.drag_to_slot(g.bar_item_path(5), 3);
  EXPECT_EQ(g.held(3), (std::vector<int>{8}));
  EXPECT_TRUE(g.held(5).empty());
  EXPECT_EQ(g.stored(3), 8);
  EXPECT_EQ(g.stored(5), 0);

  // The bar item of slot 3 dragged off the bar: removed, and 0 stored.
  g.drag_off(g.bar_item_path(3));
  EXPECT_TRUE(g.held(3).empty());
  EXPECT_EQ(g.stored(3), 0);
  EXPECT_TRUE(g.ship->GemiHareketEtsin);
}

TEST(ShortcutBar, RestoredOnceAfterSignInIgnoringTamperedIds) {
  test_support::ShippedGame g;
  const struct {
    int slot, stored, restored;
  } cases[] = {{1, 99, 0}, {2, -3, 0}, {3, 2, 2}, {4, 11, 11}, {9, 14, 14}, {5, 15, 0}};
  for (const auto& c : cases) g.prefs->set_int("SkillBarSlot" + std::to_string(c.slot), c.stored);
  g.ui.step(3);
  EXPECT_EQ(g.ui.at(slot(3)).child_count(), 0u);  // not before the in-game interface shows

  g.login_reply(true, {-55.5f, 116.1f}, 1);
  g.ui.step(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    GameObject& s = g.ui.at(slot(c.slot));
    ASSERT_EQ(s.child_count(), c.restored ? 1u : 0u);
    if (c.restored) {
      EXPECT_EQ(s.child(0)->get_component<DraggableItem>()->itemID, c.restored);
    }
    EXPECT_EQ(g.prefs->get_int("SkillBarSlot" + std::to_string(c.slot), -1), c.restored);
  }
  g.login_reply(true, {-55.5f, 116.1f}, 1);  // a second login reply in the same scene adds nothing
  g.ui.step(3);
  EXPECT_EQ(g.ui.at(slot(4)).child_count(), 1u);
}

TEST(ShortcutBar, UseTableFromTheInventory) {
  struct Case {
    int id;
    std::function<bool(BarGame&)> done;
  };
  const auto request = [](const char* name) { return [name](BarGame& g) { return g.session.count(name) == 1; }; };
  const auto ball = [](int k) { return [k](BarGame& g) { return g.ship->seciligulleid == k; }; };
  const auto harpoon = [](int k) { return [k](BarGame& g) { return g.ship->seciliZipkinId == k; }; };
  const Case cases[] = {
      {1, ball(0)},  {2, ball(1)}, {3, ball(2)}, {4, ball(3)}, {14, ball(4)},
      {5, harpoon(2)}, {6, harpoon(1)}, {7, harpoon(0)},
      {8, request("OyuncuBarutAcKapat")}, {9, request("OyuncuKalkanAcKapat")},
      {10, [](BarGame& g) {
         const auto* args = g.session.last("RoketYarat");
         return args && g.session.count("RoketYarat") == 1;
       }},
      {11, request("SunucuHizTasiKullan")},
      {12, [](BarGame& g) {
         auto& countdown = g.ui.component<world::SayacGeriSayma>("/SeaHudCanvas/SayacObjesi");
         return countdown.SayacCalisiyormu && countdown.calisanSayacId == 1;
       }},
      {13, [](BarGame& g) {
         return g.ui.active("/SeaHudCanvas/BuyukHarita") &&
                g.ui.component<world::BuyukHaritaNasilAcildi>("/SeaHudCanvas/BuyukHarita").BuyukHaritaIsinlanmaIleAcildi;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BarGame g;
    g.ship->set_seciligulleid(-1);
    g.ship->set_seciliZipkinId(-1);
    g.deliver("TargetSetOyuncuIsikTilsimi", {int32_t{2}});
    g.deliver("TargetSetOyuncuIsinlanmaTasi", {int32_t{3}});
    g.open_inventory();
    g.ui.click(inventory_item(c.id));
    g.ui.step();
    EXPECT_TRUE(c.done(g));
    EXPECT_FALSE(g.ui.active(kPanel));  // used from the inventory: its panel closes
  }
}

TEST(ShortcutBar, TalismanAndTeleportGatesDoNothing) {
  const auto countdown_runs = [](BarGame& g) {
    return g.ui.component<world::SayacGeriSayma>("/SeaHudCanvas/SayacObjesi").SayacCalisiyormu;
  };
  const auto big_map_shown = [](BarGame& g) { return g.ui.active("/SeaHudCanvas/BuyukHarita"); };
  struct Case {
    const char* name;
    int id;
    std::function<void(BarGame&)> set;
    std::function<bool(BarGame&)> happened;
  };
  const Case cases[] = {
      {"talisman on map 201", 12, [](BarGame& g) { g.ship->set_harita(201); }, countdown_runs},
      {"talisman without stock", 12, [](BarGame& g) { g.deliver("TargetSetOyuncuIsikTilsimi", {int32_t{0}}); }, countdown_runs},
      {"talisman during an event", 12, [](BarGame& g) { g.gm().Etkinlik = true; }, countdown_runs},
      {"talisman cooling down", 12,
       [](BarGame& g) { g.ui.component<CooldownUI>(inventory_item(12) + "/Cooldown").Kullan(); }, countdown_runs},
      {"teleport stone on map 301", 13, [](BarGame& g) { g.ship->set_harita(301); }, big_map_shown},
      {"teleport stone without stock", 13, [](BarGame& g) { g.deliver("TargetSetOyuncuIsinlanmaTasi", {int32_t{0}}); },
       big_map_shown},
      {"teleport stone cooling down", 13,
       [](BarGame& g) { g.ui.component<CooldownUI>(inventory_item(13) + "/Cooldown").Kullan(); }, big_map_shown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BarGame g;
    g.deliver("TargetSetOyuncuIsikTilsimi", {int32_t{2}});
    g.deliver("TargetSetOyuncuIsinlanmaTasi", {int32_t{3}});
    g.open_inventory();
    c.set(g);
    g.ui.click(inventory_item(c.id));
    g.ui.step();
    EXPECT_FALSE(c.happened(g));
    EXPECT_EQ(g.notice_text(), "");
  }
}

// The server's acceptance of a teleport stone or a light talisman starts that inventory item's
// cooldown, and only that one's.
TEST(ShortcutBar, TheServersAcceptanceStartsTheTeleportAndTalismanCooldowns) {
  for (const auto& [call, id, other] : {std::tuple{"TargetSunucuIsinlanmaKullan", 13, 12},
                                        std::tuple{"TargetSunucuIsikTilsimiKullan", 12, 13}}) {
    SCOPED_TRACE(call);
    BarGame g;
    g.open_inventory();
    g.deliver(call);
    EXPECT_TRUE(g.ui.component<CooldownUI>(inventory_item(id) + "/Cooldown").isCooldown);
    EXPECT_FALSE(g.ui.component<CooldownUI>(inventory_item(other) + "/Cooldown").isCooldown);
  }
}

TEST(ShortcutBar, DigitKeysUseTheirSlotsInOrderButNotWhileTyping) {
  BarGame g;
  g.open_inventory();
  g.drag_to_slot(inventory_item(2), 1);  // fire ball
  g.drag_to_slot(inventory_item(1), 2);  // plain ball
  g.drag_to_slot(inventory_item(6), 3);  // silver harpoon
  g.ui.click(kPanel + "/Kapat");

  g.key_down({Key::Num2, Key::Num1});  // one frame: slot 1 first, then slot 2
  EXPECT_EQ(g.ship->seciligulleid, 0);
  g.key_down({Key::Num1});
  EXPECT_EQ(g.ship->seciligulleid, 1);
  g.key_down({Key::Num4});  // an empty slot
  EXPECT_EQ(g.ship->seciligulleid, 1);

  // Typing in a text field uses no item.
  g.ui.click("/SeaHudCanvas/DenizHud/HedefeGit/Yatay");
  ASSERT_NE(g.ui.events().focused_field(), nullptr);
  g.key_down({Key::Num3, Key::Num2});
  EXPECT_EQ(g.ship->seciliZipkinId, 0);
  EXPECT_EQ(g.ship->seciligulleid, 1);
}

TEST(ShortcutBar, SpeedStoneCooldownsStartOnlyWhenTheServerTakesTheStone) {
  BarGame g;
  g.open_inventory();
  g.drag_to_slot(inventory_item(11), 1);
  g.drag_to_slot(inventory_item(11), 6);
  const auto running = [&] {
    int n = 0;
    for (const std::string& item : {g.bar_item_path(1), g.bar_item_path(6), inventory_item(11)})
      n += g.ui.component<CooldownUI>(item + "/Cooldown").isCooldown;
    return n;
  };
  g.ui.click(inventory_item(11));
  g.ui.step();
  EXPECT_EQ(g.session.count("SunucuHizTasiKullan"), 1);
  EXPECT_FALSE(g.ui.active(kPanel));
  EXPECT_EQ(running(), 0);
  EXPECT_FALSE(g.gm().isCooldownHiz);

  g.deliver("TargetSunucuHizTasiKullan");
  g.ui.step();
  EXPECT_EQ(running(), 3);
  EXPECT_TRUE(g.gm().isCooldownHiz);

  // Dragged while cooling down, the stone leaves a copy with the same wait in the inventory.
  g.open_inventory();
  g.ui.run_for(2);
  const float started = g.ui.component<CooldownUI>(inventory_item(11) + "/Cooldown").startTime;
  g.drag_to_slot(inventory_item(11), 2);
  const CooldownUI& copy = g.ui.component<CooldownUI>(inventory_item(11) + "/Cooldown");
  EXPECT_TRUE(copy.isCooldown);
  EXPECT_EQ(copy.startTime, started);
}

TEST(ShortcutBar, StockLabelsFollowTheStockAndAreWrittenOnlyOnChange) {
  BarGame g;
  g.deliver("TargetSetOyuncuHiztasi", {int32_t{1500}});
  g.open_inventory();
  for (int id : {11, 1, 12}) g.drag_to_slot(inventory_item(id), id == 11 ? 1 : id == 1 ? 2 : 3);
  const std::string stone = g.bar_item_path(1) + "/AltCerceve/Adet";
  EXPECT_EQ(g.ui.text(stone), "1,500");
  EXPECT_EQ(g.ui.text(g.bar_item_path(2) + "/AltCerceve/Adet"), "");
  EXPECT_TRUE(g.ui.active(g.bar_item_path(1) + "/AltCerceve"));
  EXPECT_FALSE(g.ui.active(inventory_item(11) + "/AltCerceve"));

  // The label is left alone while the count stays; a new count is written.
  g.ui.component<platform::Label>(stone).set_text("kept");
  g.ui.component<platform::Label>(g.bar_item_path(3) + "/AltCerceve/Adet").set_text("talisman");
  g.ui.step(2);
  EXPECT_EQ(g.ui.text(stone), "kept");
  g.deliver("TargetSetOyuncuHiztasi", {int32_t{1499}});
  g.ui.step();
  EXPECT_EQ(g.ui.text(stone), "1,499");
  EXPECT_EQ(g.ui.text(g.bar_item_path(3) + "/AltCerceve/Adet"), "talisman");  // the talisman's is never written
}

TEST(ShortcutBar, AutoRocketOnSendsOneRequestAndShowsOneNotice) {
  BarGame g;
  g.open_inventory();
  g.ui.choose_option(kDropDown, 1);
  EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), 1);
  EXPECT_EQ(g.prefs->get_int("otoRoketDurumu", -1), 1);
  g.deliver("TargetOtoRoketDurumuDegistir", {int32_t{1}});
  g.ui.step();
  EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), 1);  // no echo
  EXPECT_EQ(g.notice_title(), g.t("HizliAyar"));
  EXPECT_EQ(g.notice_text(), g.t("OtomatikRoketAcikBildirim"));
  EXPECT_EQ(g.ship->OtoRoketDurumu, 1);

  g.dismiss_notice();
  g.ui.choose_option(kDropDown, 0);
  EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), 2);
  EXPECT_EQ(g.session.last("OtoRoketDurumuDegistir")->at(0), platform::net::NetValue(int32_t{0}));
  g.deliver("TargetOtoRoketDurumuDegistir", {int32_t{0}});
  g.ui.step();
  EXPECT_EQ(g.notice_text(), g.t("OtomatikRoketKapaliBildirim"));
  EXPECT_EQ(g.ui.component<platform::Dropdown>(kDropDown).value(), 0);
  EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), 2);

  // A mode the server took by itself shows in the drop-down and the settings, silently.
  g.deliver("TargetOtoRoketDurumuDegistir", {int32_t{1}});
  EXPECT_EQ(g.ui.component<platform::Dropdown>(kDropDown).value(), 1);
  EXPECT_EQ(g.prefs->get_int("otoRoketDurumu", -1), 1);
  EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), 2);
  // A value no option has shows no notice and leaves the drop-down.
  g.dismiss_notice();
  g.deliver("TargetOtoRoketDurumuDegistir", {int32_t{7}});
  EXPECT_EQ(g.ui.component<platform::Dropdown>(kDropDown).value(), 1);
  EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), 2);
}

TEST(ShortcutBar, AutoRocketRestoredAtSignIn) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    test_support::ShippedGame g;
    g.prefs->set_int("otoRoketDurumu", stored);
    g.login_reply(true, {-55.5f, 116.1f}, 1);
    g.ui.step();
    EXPECT_EQ(g.session.count("OtoRoketDurumuDegistir"), stored ? 1 : 0);
    EXPECT_EQ(g.ui.component<platform::Dropdown>(kDropDown).value(), stored);
  }
}

}  // namespace

namespace {

TEST(KisayolYuvasi, FollowsThePointerAndAlwaysReturnsToItsPlace) {
  platform::UiHarness ui;
  test_support::InstalledGame game(ui.registry());
  const platform::LoadResult r = ui.load_text(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
    "children": [
      { "name": "Yer", "rect": { "pos": [-300, 0], "size": [100, 100] }, "children": [
        { "name": "Tutamac", "rect": { "pos": [10, 0], "size": [40, 40] },
          "components": [ { "type": "Image" }, { "type": "KisayolYuvasi", "image": "." } ] },
        { "name": "Komsu", "rect": { "size": [10, 10] } } ] },
      { "name": "Hedef", "rect": { "pos": [300, 0], "size": [100, 100] },
        "components": [ { "type": "Image" }, { "type": "InventorySlots", "slotTuru": 1, "slotID": 2 } ] } ] } ] })");
  ASSERT_TRUE(r.ok()) << r.error_text();
  ui.step();
  platform::GameObject& handle = ui.at("/Canvas/Yer/Tutamac");
  const platform::Vec2 home = ui.center("/Canvas/Yer/Tutamac");
  ui.press(home);
  for (int i = 1; i <= 4; ++i) ui.move_to(home + (ui.center("/Canvas/Hedef") - home) * (i / 4.0f));
  EXPECT_NEAR(ui.center("/Canvas/Tutamac").x, ui.center("/Canvas/Hedef").x, 1);  // on top, at the pointer
  ui.release(ui.center("/Canvas/Hedef"));
  ui.step();
  EXPECT_EQ(handle.parent(), ui.find("/Canvas/Yer"));
  EXPECT_EQ(handle.sibling_index(), 0u);
  EXPECT_EQ(ui.center("/Canvas/Yer/Tutamac"), home);
  EXPECT_EQ(ui.at("/Canvas/Hedef").child_count(), 0u);  // no slot takes it
}

}  // namespace
