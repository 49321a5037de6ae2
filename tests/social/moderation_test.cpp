// Moderation on the shipped game: the authority gate of every administrator control, the offer
// and action inputs, the open button and the panel as the authority changes, the answers'
// notices, the announcements in the chat, the bot-watch marker over ships and the player search.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/player.h"
#include "platform/net/codec.h"
#include "platform/net/network_identity.h"
#include "platform/ui/dropdown.h"
#include "social/chat_window.h"
#include "tests/social/fleet_fixture.h"

namespace social_test {
namespace {

// Scene paths of the controls under test. The offer and action panels and the days field hang
// below the administrator panel; the search field sits in a separate panel beside it.
const std::string kAdmin = "/AdminCanvas/AdminPanel";
const std::string kOffer = kAdmin + "/KaraborsaYonetimPaneli";
const std::string kAction = kAdmin + "/OyuncuYonetimPaneli";
const std::string kDays = kAction + "/BanlanacakGunSayisiInptField";
const std::string kSearch = "/AdminCanvas/CasusPanel/casusInputFields";

using Args = std::vector<net::NetValue>;

// A game whose own ship has a name and whose authority has already been delivered as the server's
// call, 99 unless a test asks for another. The helpers fill the widgets and then call the menu's
// handler by name, so a test goes through the handler's own checks instead of calling the Player
// directly.
struct AdminGame : FleetGame {
  explicit AdminGame(int32_t authority = 99) {
    ship->set_oyuncuadi(std::string("limanreisi"));
    deliver("TargetSetOyunYetkisiDurum", {authority});
  }
  platform::Dropdown& dropdown(const std::string& path) { return *ui.at(path).get_component<platform::Dropdown>(); }
  // Count and price are passed as text so that a test can also type what is not a number. All four
  // inputs are set before the handler runs, because it reads them at the press.
  void offer(int currency, const std::string& count, const std::string& price, int item = 3) {
    dropdown(kOffer + "/EklenecekItemDropDown").set_value(item);
    dropdown(kOffer + "/EklenecekItemParaBirimi").set_value(currency);
    field(kOffer + "/EklenecekItemAdetInputField").set_text(count);
    field(kOffer + "/EklenecekItemFiyatInputField").set_text(price);
    call_handler(menu(), "KaraborsayaItemiEkle");
  }
  // Leaves the days field alone: a test that bans has to fill kDays itself before the press that
  // should send.
  void act(int action, const std::string& id) {
    dropdown(kAction + "/YapilacakIslemDropDown").set_value(action);
    field(kAction + "/IslemYapilacakOyuncuId").set_text(id);
    call_handler(menu(), "OyuncuIslemYap");
  }
  // This call arrives on the GameManager's object and not on the ship, so its network identity is
  // given the session as context before the delivery.
  void announce(int32_t id, const std::string& name) {
    gm().game_object().get_component<net::NetworkIdentity>()->set_context(&session);
    deliver_to(gm(), "GameManager", "SunucuBildirimleriAdminPanelOyuncuYonetimi", {id, text(name)});
  }
  // Gives an empty string while the chat has no lines, so a caller can search the result without
  // checking first.
  std::string last_chat_line() {
    const Chat* chat = gm().Chat->get_component<Chat>();
    return chat->chatItems.empty() ? "" : chat->chatItems.back();
  }
};

// Runs each control at authorities 5, 0 and 99 and compares the whole list of requests, so a
// control that sends a second or a different request fails as well.
TEST(AdminGate, EveryAdministratorControlSendsOnlyForAuthority99) {
  const struct {
    const char* control;
    std::function<void(AdminGame&)> press;
    const char* request;
  } cases[] = {
      {"offer", [](AdminGame& f) { f.offer(1, "5", "900"); }, "CommandKaraborsayaItemEkle"},
      {"action", [](AdminGame& f) { f.act(2, "1002"); }, "CommandOyuncuyaIslemYap"},
      {"auction", [](AdminGame& f) { call_handler(f.menu(), "IhaleSifirla"); }, "CmdIhaleyiKapat"},
      {"event", [](AdminGame& f) { call_handler(f.menu(), "EtkinligiKapatButton"); }, "EtkinligiKapat"},
      {"sparkle", [](AdminGame& f) { call_handler(f.menu(), "PiriltiEtkinligiTest"); }, "PiriltiEtkinligiBaslatTest"},
  };
  for (int32_t authority : {5, 0, 99}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(authority));
      // A fresh game for each pair, so neither requests nor widget values carry over from the case
      // before.
      AdminGame f(authority);
      c.press(f);
      EXPECT_EQ(f.take_requests(), authority == 99 ? std::vector<std::string>{c.request} : std::vector<std::string>{});
    }
  }
}

// Currency 0 is refused, as is a count or price that is empty, has letters in or after it, or does
// not fit 32 bits (99999999999). Sign and size are not checked here: a count of -4 at a price of 0
// is still sent.
TEST(AdminOffer, OnlyCurrencies1And2AndWholeNumbersAreSent) {
  const struct {
    int currency;
    std::string count, price;
    bool sent;
  } cases[] = {{0, "5", "900", false}, {1, "5", "900", true},  {2, "5", "900", true},
               {1, "", "900", false},  {1, "abc", "900", false}, {1, "5", "12x", false}, {1, "5", "99999999999", false},
               {2, "-4", "0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.currency) + " " + c.count + " " + c.price);
    AdminGame f;
    f.offer(c.currency, c.count, c.price);
    ASSERT_EQ(f.session.count("CommandKaraborsayaItemEkle"), c.sent ? 1 : 0);
    if (c.sent) {
      // The request carries item, count, price, currency: the second case gives 3, 5, 900, 1. The
      // stoi calls run only for cases that are sent, since they would throw on texts such as
      // "abc".
      EXPECT_EQ(*f.session.last("CommandKaraborsayaItemEkle"),
                (Args{int32_t{3}, std::stoi(c.count), std::stoi(c.price), int32_t{c.currency}}));
    }
  }
  AdminGame f;
  f.deliver("TargetCommandKaraborsayaItemEkle");
  EXPECT_EQ(f.take_notice(), f.t("sistembildirimbaslik") + " / " + f.t("sistembildirimkaraborsaitem"));
}

// A ban takes two presses: the first finds the days field hidden and only shows it, the second
// sends id, action and days, here 1002, 1, 7. The other actions send at once with 1 in the place
// of the days.
TEST(AdminAction, ABanWantsItsDaysAndTheOtherActionsSendOneDay) {
  AdminGame f;
  EXPECT_FALSE(f.ui.at(kDays).active_self());
  f.act(1, "1002");  // the days field shows, nothing is sent
  EXPECT_TRUE(f.ui.at(kDays).active_self());
  EXPECT_EQ(f.session.count("CommandOyuncuyaIslemYap"), 0);
  f.field(kDays).set_text("7");
  f.act(1, "1002");
  EXPECT_EQ(*f.session.last("CommandOyuncuyaIslemYap"), (Args{int32_t{1002}, int32_t{1}, int32_t{7}}));
  f.act(2, "1003");  // a kick hides and empties the days
  EXPECT_EQ(*f.session.last("CommandOyuncuyaIslemYap"), (Args{int32_t{1003}, int32_t{2}, int32_t{1}}));
  EXPECT_FALSE(f.ui.at(kDays).active_self());
  EXPECT_EQ(f.field(kDays).text(), "");
  f.act(3, "1004");  // the bot-watch mark
  EXPECT_EQ(*f.session.last("CommandOyuncuyaIslemYap"), (Args{int32_t{1004}, int32_t{3}, int32_t{1}}));
  // Drops the requests sent so far, so that the count of 0 below speaks only for the two refused
  // presses: action 0, and an id that is not a number.
  f.session.sent.clear();
  f.act(0, "1002");
  f.act(3, "abc");
  EXPECT_EQ(f.session.count("CommandOyuncuyaIslemYap"), 0);
  f.deliver("TargetCommandOyuncuyaIslemYap");
  EXPECT_EQ(f.take_notice(), f.t("sistembildirimbaslik") + " / Oyuncuya işlem yapıldı");
}

TEST(AdminPanel, TheOpenButtonFollowsTheAuthorityAndTheTabsShowOnePage) {
  AdminGame f(5);
  EXPECT_FALSE(f.shown("/AdminCanvas/AdminPanelAcButton"));
  f.deliver("TargetSetOyunYetkisiDurum", {int32_t{99}});
  ASSERT_TRUE(f.shown("/AdminCanvas/AdminPanelAcButton"));
  f.ui.click("/AdminCanvas/AdminPanelAcButton");
  ASSERT_TRUE(f.shown(kAdmin));
  // Option 1 has to be the ban, since the handler works by the option's index and a ban is sent as
  // action 1.
  EXPECT_EQ(f.dropdown(kAction + "/YapilacakIslemDropDown").options().at(1), f.t("AdminBanla"));
  f.ui.click(kAdmin + "/OyuncuSekmesi");
  EXPECT_TRUE(f.shown(kAction));
  EXPECT_FALSE(f.shown(kOffer));
  EXPECT_FALSE(f.shown(kAdmin + "/EtkinlikYonetimiPaneli"));
  // A demoted account loses the button and the open panel.
  f.deliver("TargetSetOyunYetkisiDurum", {int32_t{5}});
  EXPECT_FALSE(f.shown("/AdminCanvas/AdminPanelAcButton"));
  EXPECT_FALSE(f.shown(kAdmin));
  // Another player's authority changes nothing on this screen.
  Player& other = f.spawn_ship(8, false);
  f.ui.step();
  // This screen's own authority is 5 at this point, so the button would appear if the 99 meant for
  // the other ship were taken for its own.
  f.deliver_to(other, "Player", "TargetSetOyunYetkisiDurum", {int32_t{99}});
  EXPECT_FALSE(f.shown("/AdminCanvas/AdminPanelAcButton"));
}

// Id 1 writes a ban line and id 2 a kick line, while id 3 writes none. The name goes through
// Chat::EscapeHTML, so markup in it shows as typed and only the red colour tags of the line itself
// take effect.
TEST(AdminAnnouncements, BansAndKicksGiveARedLineWithTheNameAsPlainText) {
  AdminGame f;
  f.announce(1, "X1");
  EXPECT_NE(f.last_chat_line().find("<color=red> X1 Banned </color>"), std::string::npos) << f.last_chat_line();
  f.announce(2, "<b>x</b>");
  const std::string kicked = f.last_chat_line();
  EXPECT_EQ(kicked.find("<b>"), std::string::npos) << kicked;
  EXPECT_NE(kicked.find("<color=red> " + std::string(Chat::EscapeHTML("<b>x</b>")) + " Kicked </color>"), std::string::npos)
      << kicked;
  f.announce(3, "X3");
  // The name X3 would make any new line differ from the kick line, so equality shows that nothing
  // was added.
  EXPECT_EQ(f.last_chat_line(), kicked);
}

// The server's copy of a ship: each change of its bot-watch flag reaches the client's copy as a
// state message brings it.
struct ServerCopy {
  test_support::ShippedGame& f;
  Player& server = f.ui.scene().create_object("ServerCopy").add_component<Player>();
  // Sets the flag on the server's copy, writes that copy's state and reads it into the given ship,
  // so the marker reacts to a replicated change and not to a direct setter call.
  void bot_watch(Player& to, int32_t flag) {
    server.set_BotTakibi(flag);
    net::Writer w;
    server.serialize_state(w, false);
    net::Reader r(w.bytes());
    to.deserialize_state(r, false);
  }
};

// The flag 2 is in the list to show that not just any value other than 0 will do. Returning to 1
// before the 0 makes both hiding steps start from a visible marker.
TEST(BotWatch, TheMarkerShowsExactlyWhileTheFlagIs1) {
  AdminGame f;
  Player& other = f.spawn_ship(8, false);
  f.ui.step();
  platform::GameObject* marker = other.game_object().find("OyuncuCanvas/BotTakip");
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->active_self());
  ServerCopy server{f};
  for (const auto& [flag, shown] : std::vector<std::pair<int32_t, bool>>{{1, true}, {2, false}, {1, true}, {0, false}}) {
    server.bot_watch(other, flag);
    EXPECT_EQ(marker->active_self(), shown) << flag;
  }
}

// Refused text stays in the field for the player to correct; only a sent search empties it. "4x"
// shows that a leading number is not enough.
TEST(PlayerSearch, OnlyAWholeNumberIsSentAndThenTheFieldEmpties) {
  const struct {
    std::string typed;
    bool sent;
    std::string left;
  } cases[] = {{"", false, ""}, {"abc", false, "abc"}, {"4x", false, "4x"}, {"42", true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    AdminGame f(0);  // the search needs no authority
    f.field(kSearch).set_text(c.typed);
    call_handler(f.gm(), "OyuncuyuAra");
    ASSERT_EQ(f.session.count("OyuncuyuAra"), c.sent ? 1 : 0);
    if (c.sent) {
      // The number goes first, followed by the searching player's own name, which the AdminGame
      // constructor set.
      EXPECT_EQ(*f.session.last("OyuncuyuAra"), (Args{int32_t{42}, text("limanreisi")}));
    }
    EXPECT_EQ(f.field(kSearch).text(), c.left);
  }
}

}  // namespace
}  // namespace social_test
