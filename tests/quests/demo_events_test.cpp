// The demo world's events with the shipped client over the loopback transport: the light
// talisman's server gates, the event maps' entries by their open flags, the administrator's event
// requests and the scenario's event lines.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "quest_fixture.h"
#include "social/chat_window.h"
#include "ui/widgets/cooldown_ui.h"
#include "tests/support/demo_world.h"
#include "tests/support/temp_folder.h"

namespace quests_test {
namespace {

using Client = test_support::DemoClient<QuestGame>;
using DemoWorld = test_support::DemoWorld<QuestGame>;

const std::string kEventButton = "/Canvas/OyunIciPanel/AndroidSurumUi/OyunIciEtkinlikButtonu";

// Gives an empty string while the chat object, its component or its first line does not exist yet,
// so it can be polled from the moment the client starts.
std::string last_chat(Client& c) {
  platform::GameObject* o = c.gm().Chat.get();
  const Chat* chat = o ? o->get_component<Chat>() : nullptr;
  return chat && !chat->chatItems.empty() ? chat->chatItems.back() : "";
}

// A scenario file that waits for the sign-in and then plays `lines`.
struct Scenario {
  // Must stay declared before file, since members are initialized in declaration order and the
  // path is built from this folder.
  test_support::TempFolder tmp{"naval-events-scenario"};
  std::string file;
  explicit Scenario(const std::string& lines) : file((tmp / "events.txt").string()) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // script is complete before a world reads it.
    std::ofstream(file) << "wait-signin 1 30\n" << lines;
  }
};

// The server decides, so the request is sent in every case and only the outcome differs. It is
// refused during an event and with a stock of 0. When accepted, the ship goes from map 3 to 201
// and the stock from 2 to 1.
TEST(DemoEvents, TheTalismanTakesOneOnASailingMapWithoutAnEventAndNothingElse) {
  struct Case {
    const char* user;
    const char* password;
    bool event;
    int32_t harita_before, stock_before;
    bool moves;
  };
  const Case cases[] = {
      {"kaptan", "denizci42", false, 3, 2, true},
      {"kaptan", "denizci42", true, 3, 2, false},
      {"lostromo", "halat2024", false, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + (c.event ? " during an event" : ""));
    // Without an event the script holds only the sign-in wait, so both kinds of case run the same
    // way.
    Scenario scenario(c.event ? "do event etkinlik on\n" : "");
    DemoWorld w({{"scenario", scenario.file}});
    Client& client = *w.client;
    ASSERT_TRUE(w.sign_in(c.user, c.password));
    // The map and the event flag reach the client some time after the sign-in, so both must have
    // arrived before the request is sent.
    ASSERT_TRUE(w.run_until([&] { return client.gm().Etkinlik == c.event && client.me().harita == c.harita_before; }));
    EXPECT_EQ(client.me().oyuncuIsikTilsimi, c.stock_before);
    client.me().SunucuIsikTilsimiKullan();
    // A refusal gives nothing to wait for, so the world runs for a second and the old values must
    // still be there.
    if (!c.moves) {
      w.run_for(1);
      EXPECT_EQ(client.me().harita, c.harita_before);
      EXPECT_EQ(client.me().oyuncuIsikTilsimi, c.stock_before);
      continue;
    }
    ASSERT_TRUE(w.run_until([&] { return client.me().harita == 201; }));
    EXPECT_EQ(client.me().oyuncuIsikTilsimi, c.stock_before - 1);
    // On map 201 itself a second one does nothing.
    client.me().SunucuIsikTilsimiKullan();
    w.run_for(1);
    EXPECT_EQ(client.me().harita, 201);
    EXPECT_EQ(client.me().oyuncuIsikTilsimi, c.stock_before - 1);
  }
}

// The client runs the countdown and sends the request only at its end: none after 9.5 seconds,
// exactly one by the time the ship reaches map 201, within 2 seconds more. The talisman is spent
// then, not when the countdown starts.
TEST(DemoEvents, Countdown1OnMap3LeadsToMap201WithItsCounterAndTheItemsCooldown) {
  DemoWorld w;
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  // The talisman's inventory item: its first child holds the "Cooldown" widget.
  platform::GameObject& item = c.ui.scene().create_object("IsikTilsimiEsyasi");
  platform::GameObject& icon = c.ui.scene().create_object("Ikon", &item);
  auto& cooldown = c.ui.scene().create_object("Cooldown", &icon).add_component<CooldownUI>();
  c.menu().esyayiKullanIsikTilsimi = &item;
  ASSERT_TRUE(w.run_until([&] { return c.me().oyuncuIsikTilsimi == 2; }));

  c.gm().SayaciBaslat(1);  // what the shortcut bar's talisman starts
  w.run_for(9.5f);
  EXPECT_EQ(w.requests("SunucuIsikTilsimiKullan"), 0);
  ASSERT_TRUE(w.run_until([&] { return c.me().harita == 201; }, 2));
  EXPECT_EQ(w.requests("SunucuIsikTilsimiKullan"), 1);
  EXPECT_EQ(c.me().oyuncuIsikTilsimi, 1);
  EXPECT_TRUE(cooldown.isCooldown);
  EXPECT_TRUE(c.shown("/Canvas/OyunIciPanel/AndroidSurumUi/TilsimSayac"));
}

// The client's open flags change only with the reply to a request for the event maps. Starting the
// event produces a chat line, and the maps must be asked for again before the Poseidon flag turns
// true.
TEST(DemoEvents, PoseidonOpensOnRequestAndOnlyAnOpenMapLetsTheShipIn) {
  DemoWorld w;
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  // Both closed: the entries are refused.
  c.me().SunucuPoseidonHaritasinaGirisYap();
  c.me().SunucuDunyaPatronuHaritasinaGirisYap();
  w.run_for(1);
  EXPECT_EQ(c.me().harita, 3);

  c.gm().EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat();
  ASSERT_TRUE(w.run_until([&] { return c.shown("/EventMapCanvas/EtkinlikHaritalariGirisPanel"); }));
  EXPECT_FALSE(c.gm().PoseidonEtkinlikHaritasi);
  c.ui.click("/EventMapCanvas/EtkinlikHaritalariGirisPanel/PoseidonEtkinligiBaslatButton");
  ASSERT_TRUE(w.run_until([&] { return last_chat(c) == "<link=><color=yellow>[PoseidonSohbetAcildi] </color></link>"; }));
  EXPECT_FALSE(c.gm().PoseidonEtkinlikHaritasi);  // the announcement alone changes no flag
  // Asked again, the panel shows the open map.
  c.gm().EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat();
  ASSERT_TRUE(w.run_until([&] { return c.gm().PoseidonEtkinlikHaritasi; }));
  EXPECT_FALSE(c.gm().DunyaBossEtkinlikHaritasi);
  // A second start while it is open changes nothing.
  c.me().PoseidonEtkinligiBaslat();
  w.run_for(0.5f);
  EXPECT_EQ(w.requests("PoseidonEtkinligiBaslat"), 2);

  // The other event map is still closed. Opening Poseidon must not let the ship in there, so it
  // stays on map 3 until the Poseidon entry takes it to 301.
  c.me().SunucuDunyaPatronuHaritasinaGirisYap();
  w.run_for(1);
  EXPECT_EQ(c.me().harita, 3);
  c.me().SunucuPoseidonHaritasinaGirisYap();
  ASSERT_TRUE(w.run_until([&] { return c.me().harita == 301; }));
}

// An ordinary account's request leaves the event button hidden. The administrator's shows it, and
// closing then has to clear the running event and hide the button again.
TEST(DemoEvents, OnlyTheAdministratorStartsTheSparkleTestAndClosesEvents) {
  {
    DemoWorld w;
    Client& c = *w.client;
    ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
    c.me().PiriltiEtkinligiBaslatTest();
    w.run_for(1);
    EXPECT_FALSE(c.shown(kEventButton));
  }
  // The script opens both an event and the lair, so the close request has one of each to end.
  Scenario scenario("do event etkinlik on\ndo event lair on\n");
  DemoWorld w({{"scenario", scenario.file}});
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("limanreisi", "fener1453"));
  ASSERT_TRUE(w.run_until([&] { return c.gm().Etkinlik; }));
  c.me().PiriltiEtkinligiBaslatTest();
  ASSERT_TRUE(w.run_until([&] { return c.shown(kEventButton); }));
  EXPECT_EQ(last_chat(c), "<link=><color=yellow>3x Pirilti etkinliği açıldı, etkinlik 1 saat sürecek. </color></link>");
  c.me().EtkinligiKapat();
  ASSERT_TRUE(w.run_until([&] { return !c.shown(kEventButton) && !c.gm().Etkinlik; }));
  w.run_for(0.5f);
  // The lair's closing line must be the last one in the chat, hence the extra half second for late
  // lines to arrive.
  EXPECT_EQ(last_chat(c), "<link=><color=yellow>[DunyaPatronuKapatildiSohbet] </color></link>");
  // Asks for the maps again so that the flag checked next reflects the server's state after the
  // close.
  c.gm().EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat();
  w.run_for(0.5f);
  EXPECT_FALSE(c.gm().DunyaBossEtkinlikHaritasi);
}

}  // namespace
}  // namespace quests_test
