// Events on the shipped game with my ship (every key shows as "[key]"): the nine event broadcasts
// through the real receivers, the shop's cannonball entry following the event flag, the
// event-map entry panel with its rows, detail and buttons, and the light talisman's countdown and
// answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/net/network_identity.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "quest_fixture.h"
#include "quests/event_map_panel.h"
#include "social/chat_window.h"
#include "tests/platform/net/fake_context.h"
#include "ui/widgets/cooldown_ui.h"
#include "world/transition_countdown.h"

namespace quests_test {
namespace {

using platform::net::NetValue;

// These paths lie under three different canvases, so each is written from the root and only the
// parts of the entry panel share a prefix.
const std::string kEventButton = "/Canvas/OyunIciPanel/AndroidSurumUi/OyunIciEtkinlikButtonu";
const std::string kEntry = "/EventMapCanvas/EtkinlikHaritalariGirisPanel";
const std::string kArea = kEntry + "/GorevAciklamaAlani";
const std::string kRows = kEntry + "/EtkinlikListesi";
const std::string kCountdown = "/SeaHudCanvas/SayacObjesi";

// Signs in during construction, so each test starts with my ship on the map and every fresh
// instance is an independent game. The unnamed namespace keeps this type apart from the one of the
// same name in the event score tests.
struct EventGame : QuestGame {
  EventGame() { signed_in(); }

  // A broadcast of the game manager with its arguments, on my ship's session (or another).
  void broadcast(std::string_view name, const std::vector<NetValue>& args = {},
                 platform::net::NetContext* on = nullptr) {
    // The receiver consults the context of the manager's identity to learn whether it runs on a
    // client or a server. The context is set on every call, so a server context from one broadcast
    // does not carry over into the next.
    auto* id = gm().game_object().get_component<platform::net::NetworkIdentity>();
    ASSERT_TRUE(id);
    id->set_context(on ? on : &session);
    deliver_to(gm(), "GameManager", name, args);
  }
  // Gives null when the manager holds no chat object, and chat_lines() then returns an empty list.
  // One test below removes the chat on purpose.
  Chat* chat() {
    platform::GameObject* o = gm().Chat.get();
    return o ? o->get_component<Chat>() : nullptr;
  }
  std::vector<std::string> chat_lines() { return chat() ? chat()->chatItems : std::vector<std::string>{}; }
  bool event_button() { return ui.at(kEventButton).active_self(); }

  // ---- the entry panel ----
  void reply(bool poseidon, bool lair) { deliver("TargetEtkinlikHaritalariGirisPanelYukle", {poseidon, lair}); }
  // The panel is reached through its static pointer, which is still null before the panel has
  // started; the last panel test relies on that.
  EtkinlikHaritalarinaGirisPanel& panel() {
    EtkinlikHaritalarinaGirisPanel* p = EtkinlikHaritalarinaGirisPanel::etkinlikHaritalariGirisPanel.get();
    EXPECT_TRUE(p) << "the entry panel has not started";
    return *p;
  }
  // Calls the handler by name with a number, without going through a row. That allows details
  // whose row is hidden, and id 3, which has no row at all.
  void detail(int id) { test_support::call_handler(panel(), "EtkinlikHaritasiBilgiGenislet", platform::HandlerArg::of(id)); }
  // The rows switched on: "P" (Poseidon), "L" (lair), "PL", or "".
  std::string rows() {
    return std::string(ui.at(kRows + "/PoseidonEtkinlikHaritasiGorevi").active_self() ? "P" : "") +
           (ui.at(kRows + "/DunyaPatronuEtkinlikHaritasiGorevi").active_self() ? "L" : "");
  }
  // The detail area: its four labels, then each shown icon and the enter button.
  std::string area() {
    // Each label is followed by a bar even when it is empty, so four empty labels and no icons
    // give "||||", the value of kEmptyArea. Each shown object is followed by a space, which is why
    // the expected reward text ends in one.
    std::string out;
    for (const char* l : {"HedeflerText", "GorevAciklamaText", "GorevBaslikText", "GorevHikayesi"})
      out += ui.text(kArea + "/" + l) + "|";
    for (const char* o : {"Oduller/AltinOdul", "Oduller/TecrubePuaniOdul", "Oduller/InciOdul", "Oduller/BuyuOdul",
                          "IsinlanButton"})
      if (ui.at(kArea + "/" + o).active_self()) out += std::string(o) + " ";
    return out;
  }
  // The running transition countdown's id, or 0.
  int32_t countdown() {
    // The id counts only while the countdown is running; a stopped one reads as 0 whatever id it
    // still holds.
    auto* c = ui.at(kCountdown).get_component<world::SayacGeriSayma>();
    return c && c->SayacCalisiyormu ? c->calisanSayacId : 0;
  }
};

const std::string kEmptyArea = "||||";

TEST(EventBroadcasts, EachOfTheNineDoesItsOneThingAndLeavesTheMapFlags) {
  // The button starts shown and the flag starts false, so a row reveals only a change away from
  // those values: one broadcast hides the button and one sets the flag. That an opening broadcast
  // also shows a hidden button is checked in the next tests.
  struct Case {
    const char* name;
    std::vector<NetValue> args;
    const char* line;  // the chat line it adds, or none
    bool button;       // the event button afterwards (shown before each)
    bool etkinlik;     // GameManager.Etkinlik afterwards (false before each)
  };
  const Case cases[] = {
      {"EtkinlikSonaErdiBildirimiSohbet", {}, "<link=><color=yellow>[EtkinlikOdulbitis] </color></link>", true, false},
      {"PoseidonHaritasinaGirislerAcildiBildirimi", {}, "<link=><color=yellow>[PoseidonSohbetAcildi] </color></link>",
       true, false},
      {"PoseidonHaritasinaGirislerKapandiBildirimi", {}, "<link=><color=yellow>[PoseidonSohbetCikti] </color></link>",
       true, false},
      {"DunyaBossHaritasinaGirislerAcildiBildirimi", {},
       "<link=><color=yellow>[DunyaPatronuAcildiSohbet] </color></link>", true, false},
      {"DunyaPatronuHaritasinaGirislerKapandiBildirimi", {},
       "<link=><color=yellow>[DunyaPatronuKapatildiSohbet] </color></link>", true, false},
      {"PiriltiEtkinligiAcildiBildirimi", {},
       "<link=><color=yellow>3x Pirilti etkinliği açıldı, etkinlik 1 saat sürecek. </color></link>", true, false},
      {"PiriltiEtkinligiKapandiBildirimi", {}, "<link=><color=yellow>3x Pirilti etkinliği kapandı </color></link>",
       false, false},
      {"ClientRpcEtkinlikSync", {true}, nullptr, true, true},
      {"GunlukGorevleriYenile", {}, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case keeps the button, the flag and the chat lines of one broadcast out
    // of the next.
    EventGame f;
    f.menu().OyunIciEtkinlikButtonu->set_active(true);
    // The two flags get opposite values, so a broadcast that set both or cleared both would be
    // caught by the checks at the end of the loop.
    f.gm().PoseidonEtkinlikHaritasi = true;  // as an earlier panel reply left them
    f.gm().DunyaBossEtkinlikHaritasi = false;
    const size_t lines = f.chat_lines().size();
    f.broadcast(c.name, c.args);
    const std::vector<std::string> after = f.chat_lines();
    // The count shows that exactly one line was added, and the last entry shows which. For the two
    // silent broadcasts the count alone must stay the same.
    if (c.line) {
      ASSERT_EQ(after.size(), lines + 1);
      EXPECT_EQ(after.back(), c.line);
    } else {
      EXPECT_EQ(after.size(), lines);
    }
    EXPECT_EQ(f.event_button(), c.button);
    EXPECT_EQ(f.gm().Etkinlik, c.etkinlik);
    EXPECT_TRUE(f.gm().PoseidonEtkinlikHaritasi);
    EXPECT_FALSE(f.gm().DunyaBossEtkinlikHaritasi);
  }
  // The daily renewal asks for new offers and says so.
  EventGame f;
  f.broadcast("GunlukGorevleriYenile");
  // The broadcast and the request it triggers share a name. This counts what the client sent, not
  // what it received.
  EXPECT_EQ(f.session.count("GunlukGorevleriYenile"), 1);
  EXPECT_EQ(f.notice_text(), "[GorevYenilendi]");
}

TEST(EventBroadcasts, SparkleOpenThenCloseAndAMissingKey) {
  EventGame f;
  f.broadcast("PiriltiEtkinligiAcildiBildirimi");
  EXPECT_TRUE(f.event_button());
  f.broadcast("PiriltiEtkinligiKapandiBildirimi");
  EXPECT_FALSE(f.event_button());
  // A language without the key shows the key itself inside the colour tags.
  LanguagesManager::Instance->texts.erase("PoseidonSohbetAcildi");
  f.broadcast("PoseidonHaritasinaGirislerAcildiBildirimi");
  const std::vector<std::string> lines = f.chat_lines();
  // Lines are counted from the end, so earlier chat lines do not matter. The size is unsigned, and
  // without this check size() - 3 would wrap round on a shorter list.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "<link=><color=yellow>3x Pirilti etkinliği açıldı, etkinlik 1 saat sürecek. </color></link>");
  EXPECT_EQ(lines[lines.size() - 2], "<link=><color=yellow>3x Pirilti etkinliği kapandı </color></link>");
  EXPECT_EQ(lines.back(), "<link=><color=yellow>PoseidonSohbetAcildi </color></link>");
}

TEST(EventBroadcasts, WithoutAChatWindowAndOnAServerOnlyProcess) {
  {
    EventGame f;
    // An empty reference stands for a scene without a chat window. The chat line is then left out,
    // but the rest of the broadcast must still happen, which the shown button proves.
    f.gm().Chat = GameManager::Object();
    f.broadcast("PiriltiEtkinligiAcildiBildirimi");
    f.broadcast("EtkinlikSonaErdiBildirimiSohbet");
    EXPECT_TRUE(f.event_button());
  }
  EventGame f;
  platform::net::testing::FakeContext server;  // a process that is only a server
  // The first argument makes the process a server and the second says it is not a client. The
  // receivers then only log a message: the button, the flag and the chat all stay as they were.
  server.set_role(true, false);
  const size_t lines = f.chat_lines().size();
  platform::ConsoleCapture console;
  f.broadcast("PiriltiEtkinligiAcildiBildirimi", {}, &server);
  f.broadcast("ClientRpcEtkinlikSync", {true}, &server);
  EXPECT_TRUE(console.contains("RPC PiriltiEtkinligiAcildiBildirimi called on server."));
  EXPECT_TRUE(console.contains("RPC ClientRpcEtkinlikSync called on server."));
  EXPECT_FALSE(f.event_button());
  EXPECT_FALSE(f.gm().Etkinlik);
  EXPECT_EQ(f.chat_lines().size(), lines);
}

TEST(EventShop, TheCannonballFilterFollowsEveryEventChangeWhileItIsOn) {
  EventGame f;
  const std::string filter = "/ShopCanvas/MagazaPanel/EsyalarPanel/FiltreCubugu/GullelerToggle";
  const std::string third = "/ShopCanvas/MagazaPanel/EsyalarPanel/Sol/Urun13";
  f.menu().PanelAc(f.menu().MagazaPanel.get());
  // Makes sure the filter is on, since the first half of the test depends on it. The entry is
  // still hidden at this point because no event is running.
  ASSERT_TRUE(f.ui.at(filter).get_component<platform::Toggle>()->is_on());  // every filter starts on
  EXPECT_FALSE(f.ui.at(third).active_self());
  f.broadcast("ClientRpcEtkinlikSync", {true});
  EXPECT_TRUE(f.ui.at(third).active_self());
  f.broadcast("ClientRpcEtkinlikSync", {false});
  EXPECT_FALSE(f.ui.at(third).active_self());
  // The login reply's flag is such a change too.
  f.login_reply(true, {104.4f, 276.4f}, 3, {}, true);
  EXPECT_TRUE(f.ui.at(third).active_self());
  // With the filter off an event change shows nothing of it.
  f.ui.click(filter);
  ASSERT_FALSE(f.ui.at(filter).get_component<platform::Toggle>()->is_on());
  // The event is already on from the login reply, so it is switched off and on again to produce a
  // real change. With the filter off, even that must not bring the entry back.
  f.broadcast("ClientRpcEtkinlikSync", {false});
  f.broadcast("ClientRpcEtkinlikSync", {true});
  EXPECT_FALSE(f.ui.at(third).active_self());
}

TEST(EventMapPanel, TheMasterAsksAndTheReplyShowsThePanel) {
  EventGame f;
  f.gm().EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat();  // what a tap on the master runs
  // Asking does not open the panel. It stays hidden until the server's reply arrives, and the
  // reply brings both map flags with it.
  EXPECT_EQ(f.session.count("EtkinlikHaritalariGirisPanelYukle"), 1);
  EXPECT_FALSE(f.shown(kEntry));
  f.reply(true, false);
  EXPECT_TRUE(f.shown(kEntry));
  EXPECT_TRUE(f.gm().PoseidonEtkinlikHaritasi);
  EXPECT_FALSE(f.gm().DunyaBossEtkinlikHaritasi);
  EXPECT_EQ(f.rows(), "P");
  EXPECT_EQ(f.area(), kEmptyArea);
}

TEST(EventMapPanel, EachReplyAfterAnEarlierOpeningSetsTheRowsAndEntersOnlyAnOpenMap) {
  // The countdown id depends on the detail, 4 for detail 1 and 5 for detail 2, and it starts only
  // if that detail's map is open. With only the lair open, entering from detail 1 gives 0.
  struct Case {
    bool poseidon, lair;
    const char* rows;
    int32_t enter_1, enter_2;  // the countdown that enter starts for detail 1 and for detail 2
  };
  const Case cases[] = {
      {false, false, "", 0, 0},
      {true, false, "P", 4, 0},
      {false, true, "L", 0, 5},
      {true, true, "P", 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.poseidon ? "T" : "F") + (c.lair ? "T" : "F"));
    EventGame f;
    // Leaves the panel with a row, a filled detail area and the enter button on screen, so the
    // next reply has something to clear. A reply to a panel never opened could not show that the
    // reset works.
    f.reply(true, false);
    f.ui.click(kRows + "/PoseidonEtkinlikHaritasiGorevi");  // its detail, enter on screen
    ASSERT_TRUE(f.shown(kArea + "/IsinlanButton"));

    f.reply(c.poseidon, c.lair);
    EXPECT_TRUE(f.shown(kEntry));
    EXPECT_EQ(f.rows(), c.rows);
    EXPECT_EQ(f.area(), kEmptyArea);
    // Enter from the reset panel (as a stale button would) goes nowhere.
    f.panel().EtkinlikHaritasinaGirisYap();
    EXPECT_EQ(f.countdown(), 0);

    for (int id : {1, 2}) {
      // The reply is repeated for each detail because a countdown started by the first one has
      // closed the panel.
      f.reply(c.poseidon, c.lair);
      // Opened directly because a closed map has no row to click. The enter button is then on
      // screen even for a closed map, and the refusal has to come from the click itself.
      f.detail(id);
      f.ui.click(kArea + "/IsinlanButton");
      const int32_t expected = id == 1 ? c.enter_1 : c.enter_2;
      EXPECT_EQ(f.countdown(), expected) << "detail " << id;
      // A countdown to an event map takes the panel's place.
      EXPECT_EQ(f.shown(kEntry), expected == 0) << "detail " << id;
      // Stops the countdown before the next detail. With only the Poseidon map open, detail 1
      // starts countdown 4; if it kept running, detail 2 would read 4 where 0 is expected.
      if (expected) f.gm().SayacIptalEt();
    }
  }
}

TEST(EventMapPanel, DetailsOfMaps1And2AndNoneOf3) {
  EventGame f;
  // Both maps are open, so when entering from id 3 fails further down, the cause is the unknown id
  // and not a closed map.
  f.reply(true, true);
  f.detail(1);
  const std::string rewards = "Oduller/AltinOdul Oduller/TecrubePuaniOdul Oduller/InciOdul IsinlanButton ";
  EXPECT_EQ(f.area(), "[PoseidonEtkinlikHaritasiBaslik]|[PoseidonMiniEtkinlikSaatBaslik]|[MiniEtkinlikBaslik]|"
                      "[PoseidonBuyukAciklama]|" + rewards);
  f.detail(2);
  EXPECT_EQ(f.area(), "[DunyaPatronHaritasi]|[DunyaPatronHaritasiBirSaat]|[MiniEtkinlikBaslik]|[DunyaPatronHikayesi]|" +
                          rewards);
  // Follows a filled detail, so an empty area means that the texts, icons and button of map 2 were
  // cleared.
  f.detail(3);
  EXPECT_EQ(f.area(), kEmptyArea);
  f.panel().EtkinlikHaritasinaGirisYap();
  EXPECT_EQ(f.countdown(), 0);
}

TEST(EventMapPanel, TheStartButtonAsksOnlyWhileThePoseidonMapIsClosed) {
  EventGame f;
  const std::string start = kEntry + "/PoseidonEtkinligiBaslatButton";
  // The lair is open here and the request still goes out: only the Poseidon flag decides. After
  // the second reply the count staying at 1 means the click sent nothing.
  f.reply(false, true);
  f.ui.click(start);
  EXPECT_EQ(f.session.count("PoseidonEtkinligiBaslat"), 1);
  f.reply(true, false);
  f.ui.click(start);
  EXPECT_EQ(f.session.count("PoseidonEtkinligiBaslat"), 1);
}

TEST(EventMapPanel, AReplyBeforeThePanelHasStartedOnlyStoresTheFlags) {
  test_support::GameOptions o;
  // The hook runs while the game is being built, before the panel has set its static pointer. The
  // reply must then cope without a panel and still store both flags.
  o.before_start = [](test_support::ShippedGame& g) {
    EXPECT_FALSE(EtkinlikHaritalarinaGirisPanel::etkinlikHaritalariGirisPanel.get());
    g.deliver("TargetEtkinlikHaritalariGirisPanelYukle", {true, true});
    EXPECT_TRUE(g.gm().PoseidonEtkinlikHaritasi);
    EXPECT_TRUE(g.gm().DunyaBossEtkinlikHaritasi);
  };
  // QuestGame is used directly because it takes the options, which this file's EventGame does not.
  // The hook has already run when the constructor returns, and starting later must not open the
  // panel on account of the stored flags.
  QuestGame f(o);
  EXPECT_FALSE(f.shown(kEntry));
  EXPECT_TRUE(EtkinlikHaritalarinaGirisPanel::etkinlikHaritalariGirisPanel.get());
}

TEST(LightTalisman, Countdown1SendsTheRequestAfterTenSecondsAndTheAnswerStartsTheItemsCooldown) {
  EventGame f;
  // At a tenth of a second per step, 99 steps make 9.9 seconds and nothing has been sent yet. Two
  // more pass ten seconds; stepping twice leaves room for rounding in the added fractions.
  f.ui.dt = 0.1f;
  f.gm().SayaciBaslat(1);
  EXPECT_EQ(f.ui.text(kCountdown + "/GorevlerText"), "[TilsimHaritasınaGecis]");
  f.ui.step(99);
  EXPECT_EQ(f.session.count("SunucuIsikTilsimiKullan"), 0);
  f.ui.step(2);
  EXPECT_EQ(f.session.count("SunucuIsikTilsimiKullan"), 1);
  EXPECT_FALSE(f.shown(kCountdown));

  // Without the item in the scene the answer does nothing.
  f.deliver("TargetSunucuIsikTilsimiKullan");
  // An inventory item whose first child holds the "Cooldown" widget.
  platform::GameObject& item = f.ui.scene().create_object("IsikTilsimiEsyasi");
  platform::GameObject& icon = f.ui.scene().create_object("Ikon", &item);
  platform::GameObject& widget = f.ui.scene().create_object("Cooldown", &icon);
  auto& cooldown = widget.add_component<CooldownUI>();
  // The answer finds the widget through this field, so the item has to be set before the second
  // delivery.
  f.menu().esyayiKullanIsikTilsimi = &item;
  f.ui.step();
  f.deliver("TargetSunucuIsikTilsimiKullan");
  EXPECT_TRUE(cooldown.isCooldown);
}

TEST(LightTalisman, TheAdmiralCounterShowsTheOthersLeft) {
  EventGame f;
  const std::string left = "/Canvas/OyunIciPanel/AndroidSurumUi/TilsimSayac/AdmiralResmi/KalanAdet";
  // The label shows one less than the counter and goes blank when nothing is left: 2 gives "1",
  // while 1, 0 and -5 give no text. The field keeps the value as received, even -5. All cases run
  // on one game, so the first blank also shows that the earlier "1" is cleared.
  const struct {
    int32_t value;
    const char* shown;
  } cases[] = {{100, "99"}, {2, "1"}, {1, ""}, {0, ""}, {-5, ""}};
  for (const auto& c : cases) {
    f.deliver("TargetIsikTilsimiSayacGuncelle", {c.value});
    EXPECT_EQ(f.gm().IsikTilsimiAdmiralSayac, c.value);
    EXPECT_EQ(f.ui.text(left), c.shown) << c.value;
  }
}

}  // namespace
}  // namespace quests_test
