// The chat on the shipped game: the window and its labels, sending, the exact line of every
// broadcast case, the filters, player text that tries to fake a line, the whisper prefix of a
// name click, trimming, and lines that arrive before the window started, while it is hidden or
// before my ship exists.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_rect.h"
#include "social/chat_window.h"
#include "tests/social/fleet_fixture.h"
#include "ui/keyed_text.h"
#include "ui/menu_manager.h"
#include "ui/rich_text_safety.h"

namespace social_test {
namespace {

using NetValues = std::vector<net::NetValue>;

// The paths below are built from one another, so their order matters: globals of one source file
// are initialised from top to bottom, and a path moved above its base would start from an empty,
// not yet constructed string.
const std::string kChat = "/SohbetCanvas/Chat";
const std::string kPanel = kChat + "/Panel";
const std::string kBox = kPanel + "/WindowschatBox";
const std::string kGlobalLabel = kPanel + "/windowsGlobalChat/WindowschatView/WindowscontentTransform";
const std::string kFleetLabel = kPanel + "/windowsFiloChat/WindowsFilochatview/WindowsFilocontentTransform";
const std::string kHudChatButton = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/SohbetButton";

// Goes through the game manager's own reference and not the scene path, so it also finds the
// component while the window is hidden and has not started; the lifecycle test depends on that.
Chat& chat_of(test_support::ShippedGame& f) { return *f.gm().Chat->get_component<Chat>(); }

// A broadcast of the game manager, which shares my ship's session.
void broadcast(test_support::ShippedGame& f, std::string_view name, const NetValues& args) {
  // Set before each delivery, so a test can broadcast at any moment, even without a ship, and
  // needs no setup of its own.
  f.gm().game_object().get_component<platform::net::NetworkIdentity>()->set_context(&f.session);
  f.deliver_to(f.gm(), "GameManager", name, args);
}

// The game signed in as "kaptan" with the chat window opened from the HUD and its global tab.
struct ChatGame : FleetGame {
  // The name comes first because the private, ban and over-ship cases compare against it. The HUD
  // button is a toggle, so it is clicked exactly once; the strip's button then opens the panel on
  // the global tab. Tests start from this state and would see a hidden window after one more HUD
  // click.
  ChatGame() {
    ship->set_oyuncuadi(std::string("kaptan"));
    login_reply(true, {104.4f, 276.4f}, 3);
    ui.step();
    ui.click(kHudChatButton);
    ui.step();
    ui.click(kChat + "/ChatButton");
  }
  Chat& chat() { return chat_of(*this); }
  void send(std::string_view name, const NetValues& args) { broadcast(*this, name, args); }
  // The newest global line, or "" when there is none.
  std::string last_line() { return chat().chatItems.empty() ? "" : chat().chatItems.back(); }
  // Only the hour and minute vary. The tests expect the same numbers in the chat lines, so they
  // count on the test clock's local time being equal to UTC.
  void set_local_time(int hour, int minute) { ui.clock().set_utc(platform::CivilTime{2026, 3, 1, hour, minute, 0}); }
};

// Builds an expected line and escapes nothing, so the caller passes name and text in the form the
// chat should hold. An empty name gives a link with an empty id, the form of most server notices.
std::string link_line(const std::string& name, const std::string& text) { return "<link=" + name + ">" + text + "</link>"; }

TEST(ChatScene, TheHudButtonShowsTheWindowWithEveryLabelAndItsReferencesBound) {
  ChatGame f;
  EXPECT_TRUE(f.shown(kPanel));
  EXPECT_FALSE(f.shown(kChat + "/ChatButton"));
  EXPECT_FALSE(f.shown(kChat + "/AnayuzChatMenu"));
  // Every caption shows its key's text.
  for (const auto& [path, key] : std::vector<std::pair<std::string, std::string>>{
           {kPanel + "/GenelSohbetSekmesi/Text", "GenelSohbet"},
           {kPanel + "/FiloSohbetSekmesi/Text", "FiloSohbet"},
           {kPanel + "/LocalText", "GenelSohbet"},
           {kPanel + "/GonderButton/Text", "Gonder"},
           {kPanel + "/UsttenButton/Text", "Yakındakileregonder"},
           {kChat + "/AnayuzChatMenu/Text", "GenelSohbet"},
           {kChat + "/ChatButton/Text", "SohbetiAc"}}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(f.ui.text(path), f.t(key));
  }
  // The fleet tab is what shows this caption and it has not been opened here, so the check reads
  // the key bound to it and not a rendered text.
  EXPECT_EQ(f.ui.at(kPanel + "/ServerText").get_component<KeyedText>()->key, "FiloSohbet");
  // Every reference of the window is bound, and the managers point at it.
  class Unbound final : public platform::Fields {
   public:
    // A visitor that collects names: describe() hands it the window's reference fields one after
    // another, and it notes those that are empty. A reference added to the window's description is
    // therefore covered here without a change to the test.
    std::vector<std::string> names;
    void object_ref(std::string_view n, platform::Handle<platform::GameObject>& r, platform::Requirement) override {
      if (!r) names.emplace_back(n);
    }
    // Component handles arrive through their common base without their type, so the test asks
    // whether the handle tracks something, where an object handle can be tested directly.
    void component_ref(std::string_view n, platform::HandleBase& r, const platform::ComponentType&,
                       platform::Requirement) override {
      if (!r.tracked()) names.emplace_back(n);
    }
  } unbound;
  f.chat().describe(unbound);
  // names.front() would be undefined on an empty list, but the streamed message is evaluated only
  // when the expectation fails, and then there is at least one name.
  EXPECT_TRUE(unbound.names.empty()) << unbound.names.front();
  EXPECT_EQ(f.menu().Chat.get(), &f.ui.at(kChat));
  EXPECT_EQ(f.gm().winchatinputfield.get(), f.ui.at(kBox).get_component<platform::InputField>());
  // The close button leaves the strip and the HUD; the HUD button hides the whole window again.
  f.ui.click(kPanel + "/KapatButton");
  EXPECT_FALSE(f.shown(kPanel));
  EXPECT_TRUE(f.shown(kChat + "/AnayuzChatMenu"));
  EXPECT_TRUE(f.shown(kChat + "/ChatButton"));
  f.ui.click(kHudChatButton);
  EXPECT_FALSE(f.shown(kChat));
}

// The limit is 150 UTF-16 units. 148 letters and the emoji make 150 units and are sent, though
// they take 152 bytes; 149 letters and the emoji make 151 and are refused, though they are only
// 150 characters. Counting bytes would fail the first case and counting characters the second.
TEST(ChatSend, LengthsInUtf16UnitsTheOpenWindowAndTheFieldEmptiedOnlyAfterASend) {
  const std::string emoji = "😀";  // one character, two UTF-16 units
  enum Window { kGlobal, kFleet, kNone };
  struct Case {
    std::string text;
    Window window;
    const char* button;
    const char* request;  // nullptr: nothing is sent and the text stays
  };
  // The send button picks its request from the open tab and sends nothing when neither is open.
  // The over-ship button works from the global tab only: the same valid text with the fleet tab
  // open is refused. Markup and outer spaces do not stop a text from being sent.
  const Case cases[] = {
      {"", kGlobal, "GonderButton", nullptr},
      {"a", kGlobal, "GonderButton", "SendMessageGlobal"},
      {std::string(150, 'x'), kGlobal, "GonderButton", "SendMessageGlobal"},
      {std::string(151, 'x'), kGlobal, "GonderButton", nullptr},
      {std::string(148, 'x') + emoji, kGlobal, "GonderButton", "SendMessageGlobal"},
      {std::string(149, 'x') + emoji, kGlobal, "GonderButton", nullptr},
      {"merhaba", kFleet, "GonderButton", "SendMessageFilo"},
      {"merhaba", kNone, "GonderButton", nullptr},
      {" <b>as typed</b> ", kGlobal, "UsttenButton", "usttenyaz"},
      {"merhaba", kFleet, "UsttenButton", nullptr},
      {std::string(151, 'x'), kGlobal, "UsttenButton", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " with " << c.text.size() << " bytes in window " << c.window);
    // A fresh game for each case, because a refused text stays in the field and a changed tab
    // stays open, and either would leak into the next case.
    ChatGame f;
    if (c.window == kFleet) f.ui.click(kPanel + "/FiloSohbetSekmesi");
    // The fleet window is already closed at this point, so hiding the global one leaves no open
    // tab for the send button to choose from.
    if (c.window == kNone) f.ui.at(kPanel + "/windowsGlobalChat").set_active(false);
    f.field(kBox).set_text(c.text);
    // Empties the record of requests made while the game was being set up, so what is read after
    // the click comes from the click alone.
    f.take_requests();
    f.ui.click(kPanel + "/" + c.button);
    if (!c.request) {
      EXPECT_TRUE(f.take_requests().empty());
      // A refused text must survive, so that the player can shorten it instead of typing it again.
      EXPECT_EQ(f.field(kBox).text(), c.text);
      continue;
    }
    EXPECT_EQ(f.take_requests(), std::vector<std::string>{c.request});
    EXPECT_EQ(f.field(kBox).text(), "");
    EXPECT_FALSE(f.field(kBox).is_focused());
  }
  // Enter in the field sends too, exactly as typed.
  ChatGame f;
  f.ui.type_into(kBox, " hi ");
  f.take_requests();
  f.ui.click(kPanel + "/GonderButton");
  // An assertion that stops the test, since the next line dereferences the pointer.
  ASSERT_NE(f.session.last("SendMessageGlobal"), nullptr);
  EXPECT_EQ(std::get<net::NetString>(f.session.last("SendMessageGlobal")->at(0)), " hi ");
}

// All cases share one game, so lines pile up in the global list. The count checks need that list
// to stay below the window's maximum: once it is full, each new line pushes out an old one, the
// size stands still and the "one more" check fails.
TEST(ChatLines, EveryBroadcastCaseGivesItsExactLine) {
  struct Case {
    const char* call;
    NetValues args;
    int hour, minute;
    std::function<int()> draw;  // the tip drawn, for the tips broadcast
    std::string line;           // "" : nothing is added
  };
  using test_support::text;
  ChatGame f;  // its language gives the keys' texts
  const std::string T = test_support::ShippedGame::t("Harita");
  auto t = [](const char* key) { return test_support::ShippedGame::t(key); };
  // The comparison is exact, down to spaces: notice 1 has none before "(7)" while notice 2 has
  // one. A chat line without a sender gets the link id "System" and keeps its markup, unlike
  // player text. In the sign-in style lines the tag's colour depends on whether a name follows it.
  // Hours and minutes are not padded, so five past nine reads "9:5". Notice codes 0 and 5 add
  // nothing.
  const Case cases[] = {
      {"oyuncularadonensohbetveri", {text("selam"), text("lostromo"), text("DNZ"), int32_t{42}}, 9, 5, {},
       link_line("lostromo", "[ID:42] <color=yellow>[DNZ]</color> lostromo: selam")},
      {"oyuncularadonensohbetveri", {text("selam"), text("yolcu"), text(""), int32_t{7}}, 9, 5, {},
       link_line("yolcu", "[ID:7] yolcu: selam")},
      {"oyuncularadonensohbetveri", {text("<b>Sunucu</b> bakımda"), text(""), text("DNZ"), int32_t{0}}, 9, 5, {},
       link_line("System", "<b>Sunucu</b> bakımda")},
      {"OzelMesajYolla", {text("gel"), text("lostromo"), text("kaptan")}, 9, 5, {},
       link_line("lostromo", "<color=green><b>" + t("OzelMesaj") + "</b> lostromo -> kaptan: gel</color>")},
      {"Bandurumu", {text("01.04.2026 10:00"), text("kaptan")}, 9, 5, {},
       link_line("kaptan", "<color=red><b>Sunucu tarafından yasaklandınız açılış tarihi: 01.04.2026 10:00</b></color>")},
      {"SunucuBildirimleri", {int32_t{1}, int32_t{7}}, 9, 5, {},
       link_line("", "9:5 - <color=red> " + T + "(7) " + t("saldirialtinda") + " </color>")},
      {"SunucuBildirimleri", {int32_t{2}, int32_t{7}}, 14, 3, {},
       link_line("", "14:3 - <color=orange> " + T + " (7) " + t("fethedildi") + " </color>")},
      {"SunucuBildirimleri", {int32_t{3}, int32_t{0}}, 0, 0, {}, link_line("", "0:0 - <color=yellow> " + t("Karaborsauruneklendi") + " </color>")},
      {"SunucuBildirimleri", {int32_t{4}, int32_t{302}}, 23, 59, {}, link_line("", "23:59 - <color=yellow> Admiral Quintor (302) </color>")},
      {"SunucuBildirimleri", {int32_t{5}, int32_t{7}}, 9, 5, {}, ""},
      {"SunucuBildirimleri", {int32_t{0}, int32_t{7}}, 9, 5, {}, ""},
      {"SistemSohbetUyariYolla", {text("oyuna <i>katıldı</i>"), text("reis"), text("FNR")}, 9, 5, {},
       link_line("reis", "9:5 - <color=#ffff00>[FNR]</color>reis: oyuna <i>katıldı</i>")},
      {"SistemSohbetUyariYolla", {text("oyuna katıldı"), text("yolcu"), text("")}, 9, 5, {},
       link_line("yolcu", "9:5 - yolcu: oyuna katıldı")},
      {"SistemSohbetUyariYolla", {text("adayı aldı"), text(""), text("FNR")}, 9, 5, {},
       link_line("", "9:5 - <color=#00FF1D>[FNR]</color>adayı aldı")},
      {"SistemSohbetUyariYolla", {text("bakım"), text(""), text("")}, 14, 3, {}, link_line("", "14:3 - bakım")},
      {"SistemSohbetinGenelUyarilari", {}, 9, 5, [] { return 0; }, link_line("", "<color=yellow>" + t("SohbetOyunHakkında") + " </color>")},
      {"SistemSohbetinGenelUyarilari", {}, 9, 5, [] { return 1; }, link_line("", "<color=yellow>" + t("SohbetOyunKuralları") + " </color>")},
      {"SistemSohbetinGenelUyarilari", {}, 9, 5, [] { return 2; }, link_line("", "<color=yellow>" + t("SohbetOyunIrkcı") + " </color>")},
      {"SistemSohbetinGenelUyarilari", {}, 9, 5, [] { return 3; }, link_line("", "<color=yellow>" + t("SohbetOyunHaraket") + " </color>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.empty() ? std::string(c.call) : c.line);
    // The clock must be set before the broadcast, because a timed line carries the time at which
    // it arrived.
    f.set_local_time(c.hour, c.minute);
    if (c.draw) f.chat().set_tip_source(c.draw);
    const size_t before = f.chat().chatItems.size();
    f.send(c.call, c.args);
    if (c.line.empty()) {
      EXPECT_EQ(f.chat().chatItems.size(), before);
      continue;
    }
    ASSERT_EQ(f.chat().chatItems.size(), before + 1);
    EXPECT_EQ(f.last_line(), c.line);
    const std::string shown = f.ui.text(kGlobalLabel);
    // The label holds the lines of the earlier cases too, so only its end can be compared with the
    // new one.
    EXPECT_TRUE(shown.ends_with(c.line)) << shown;
  }
  // The default tips come from every key over many draws.
  f.chat().set_tip_source({});
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    f.send("SistemSohbetinGenelUyarilari", {});
    seen.insert(f.last_line());
  }
  // Were the four tips drawn evenly, the chance of missing one in 200 draws would be about 4 *
  // 0.75^200, far too small to make the test flaky. Only the newest line is read each time, so
  // trimming of the list does not matter.
  EXPECT_EQ(seen.size(), 4u);
}

TEST(ChatFilters, FleetIdsPrivatePartiesAndBans) {
  using test_support::text;
  struct Case {
    const char* what;
    int32_t my_fleet;  // pushed before the line; 0 and -1 are no fleet
    const char* call;
    NetValues args;
    bool global;  // the line lands in the global list (else the fleet list)
    bool shown;
  };
  // A fleet line passes when its last argument equals my fleet, but 0 and -1 must not match even
  // when both sides hold them, or all players without a fleet would share a channel. A private
  // line needs me as sender or receiver and no empty part, so one from me to an empty receiver is
  // dropped as well.
  const Case cases[] = {
      {"fleet line of my fleet", 7, "Filodandonensohbetveri", {text("hey"), text("gemici"), text("DNZ"), int32_t{3}, int32_t{7}}, false, true},
      {"fleet line of another fleet", 7, "Filodandonensohbetveri", {text("hey"), text("reis"), text("FNR"), int32_t{4}, int32_t{8}}, false, false},
      {"fleet line for -1 without a fleet", -1, "Filodandonensohbetveri", {text("hey"), text("x"), text(""), int32_t{4}, int32_t{-1}}, false, false},
      {"fleet line for 0 without a fleet", 0, "Filodandonensohbetveri", {text("hey"), text("x"), text(""), int32_t{4}, int32_t{0}}, false, false},
      {"fleet line without a name", 7, "Filodandonensohbetveri", {text("hey"), text(""), text("DNZ"), int32_t{3}, int32_t{7}}, false, false},
      {"private to me", -1, "OzelMesajYolla", {text("gel"), text("lostromo"), text("kaptan")}, true, true},
      {"private from me", -1, "OzelMesajYolla", {text("gel"), text("kaptan"), text("lostromo")}, true, true},
      {"private for others", -1, "OzelMesajYolla", {text("gel"), text("lostromo"), text("yolcu")}, true, false},
      {"private with an empty text", -1, "OzelMesajYolla", {text(""), text("lostromo"), text("kaptan")}, true, false},
      {"private with an empty receiver", -1, "OzelMesajYolla", {text("gel"), text("kaptan"), text("")}, true, false},
      {"ban for me", -1, "Bandurumu", {text("yarın"), text("kaptan")}, true, true},
      {"ban for another", -1, "Bandurumu", {text("yarın"), text("lostromo")}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChatGame f;
    f.member(4, c.my_fleet);
    // Counted after the fleet push, so that only the tested broadcast can change the number.
    const size_t global = f.chat().chatItems.size();
    f.send(c.call, c.args);
    EXPECT_EQ(f.chat().chatItems.size(), global + (c.global && c.shown ? 1 : 0));
    // Both lists are checked in every case: a shown line must land in its own list and leave the
    // other alone, and a filtered one must change neither.
    EXPECT_EQ(f.chat().filoChatItems.size(), !c.global && c.shown ? 1u : 0u);
  }
  ChatGame f;
  f.member(4, 7);
  f.send("Filodandonensohbetveri", {text("hey <b>"), text("gemici"), text("DNZ"), int32_t{3}, int32_t{7}});
  // Unlike a global line, a fleet line has no link, id or tag around it; the player's markup is
  // still escaped.
  EXPECT_EQ(f.chat().filoChatItems.back(), "gemici: hey &lt;b&gt;");
  EXPECT_EQ(f.ui.text(kFleetLabel), "gemici: hey &lt;b&gt;");
}

// The screen point of the middle of the newest link with this id in the label.
platform::Vec2 link_point(platform::GameObject& obj, const std::string& id) {
  auto* label = obj.get_component<platform::Label>();
  const platform::UiNode* node = platform::ui_node(obj);
  const platform::TextLayout& layout = label->layout();
  platform::Vec2 p{-1, -1};
  // There is no break, so the last match wins, which is the newest line. The pointer is null for a
  // piece outside any link, which keeps that apart from a link whose id is the empty string; a
  // test below searches for exactly such an id.
  for (const platform::LayoutPiece& piece : layout.pieces)
    if (const std::string* link = layout.link_id(piece.link); link && *link == id) {
      const platform::Vec2 c = piece.box.center();
      // Piece boxes are in the label's own units and are scaled to the screen. With a label 200
      // units wide drawn 400 pixels wide from x = 10, a piece centred at 50 is clicked at 10 + 50
      // * 400 / 200 = 110.
      p = {node->screen.x + c.x * node->screen.w / node->size.x, node->screen.y + c.y * node->screen.h / node->size.y};
    }
  return p;
}

TEST(ChatInjection, PlayerTextShowsLiterallyOnOneLineAndTheNameClickWhispersIt) {
  using test_support::text;
  // Each trick serves as text, name and tag at once, so a field that was left unescaped would show
  // up. "ali" is the harmless control, and "&lt;" checks text that already looks like an escape.
  const std::string tricks[] = {"<color=red>", "</link>", "<link=x>", "&lt;", "a\nb", "\"q\"", "ali"};
  for (const std::string& trick : tricks) {
    SCOPED_TRACE(trick);
    ChatGame f;
    f.send("oyuncularadonensohbetveri", {text(trick), text(trick), text(trick), int32_t{5}});
    const std::string safe = ui::rich_text_safe(trick);
    const platform::RichText shown = platform::parse_rich_text(f.last_line(), {});
    // A trick that got through would open a second link or close the first one early; this count
    // and the link index of each run below catch both.
    ASSERT_EQ(shown.links.size(), 1u);
    EXPECT_EQ(shown.links[0], safe);
    std::string visible;
    for (const platform::TextRun& run : shown.runs) {
      EXPECT_EQ(run.link, 0);
      visible += run.text;
    }
    EXPECT_EQ(visible.find('\n'), std::string::npos);
    // The parser leaves escapes as they are in the run text, so the safe form is what is searched
    // for. For "ali" the visible line is "[ID:5] [ali] ali: ali", which contains "] ali: ali" and
    // "[ali]".
    EXPECT_NE(visible.find("] " + safe + ": " + safe), std::string::npos) << visible;
    EXPECT_NE(visible.find("[" + safe + "]"), std::string::npos) << visible;
    // A click on the line puts the whisper prefix for exactly that id into the field, unsent.
    f.take_requests();
    f.ui.click(link_point(f.ui.at(kGlobalLabel), safe));
    EXPECT_EQ(f.field(kBox).text(), "/w " + safe);
    EXPECT_TRUE(f.take_requests().empty());
  }
  // A line with an empty name whispers to nobody in particular; a click beside every line does
  // nothing.
  ChatGame f;
  f.send("SunucuBildirimleri", {int32_t{3}, int32_t{0}});
  f.ui.click(link_point(f.ui.at(kGlobalLabel), ""));
  EXPECT_EQ(f.field(kBox).text(), "/w ");
  f.field(kBox).set_text("kept");
  platform::Rect r;
  ASSERT_TRUE(platform::screen_rect(f.ui.at(kGlobalLabel), r));
  // Two pixels inside the corner with the largest coordinates: still on the label, but beside the
  // text of its single short line. The field is filled first because a whisper prefix would
  // replace "kept".
  f.ui.click(platform::Vec2{r.x + r.w - 2, r.y + r.h - 2});
  EXPECT_EQ(f.field(kBox).text(), "kept");
}

TEST(ChatLists, EachListKeepsItsLastNLinesIndependently) {
  using test_support::text;
  ChatGame f;
  f.member(4, 7);
  // One limit applies to both lists, each counting its own lines. Four lines go to each in turn,
  // so each drops just its first; a shared count of three would have left only three lines in
  // total.
  f.chat().maxMessagesCount = 3;
  for (int i = 1; i <= 4; ++i) {
    f.send("oyuncularadonensohbetveri", {text("g" + std::to_string(i)), text("a"), text(""), int32_t{1}});
    f.send("Filodandonensohbetveri", {text("f" + std::to_string(i)), text("b"), text(""), int32_t{1}, int32_t{7}});
  }
  EXPECT_EQ(f.chat().chatItems,
            (std::vector<std::string>{link_line("a", "[ID:1] a: g2"), link_line("a", "[ID:1] a: g3"), link_line("a", "[ID:1] a: g4")}));
  EXPECT_EQ(f.chat().filoChatItems, (std::vector<std::string>{"b: f2", "b: f3", "b: f4"}));
  EXPECT_EQ(f.ui.text(kFleetLabel), "b: f2\nb: f3\nb: f4");
  EXPECT_EQ(f.ui.text(kGlobalLabel), link_line("a", "[ID:1] a: g2") + "\n" + link_line("a", "[ID:1] a: g3") + "\n" +
                                          link_line("a", "[ID:1] a: g4"));
}

// The rule checked throughout is that a named line marks its tab only while the other tab is open,
// and that opening a tab clears its mark. The steps build on one another, so their order must
// stay.
TEST(ChatTabs, UnreadMarksAndTheTabStates) {
  using test_support::text;
  ChatGame f;
  f.member(4, 7);
  const std::string global_mark = kPanel + "/GenelSohbetSekmesi/GenelSohbetBildirimResmi";
  const std::string fleet_mark = kPanel + "/FiloSohbetSekmesi/FiloSohbetiBildirimResmi";
  // The global window is open: a fleet line marks the fleet tab; a global line marks nothing.
  f.send("oyuncularadonensohbetveri", {text("g"), text("a"), text(""), int32_t{1}});
  EXPECT_FALSE(f.shown(global_mark));
  f.send("Filodandonensohbetveri", {text("f"), text("b"), text(""), int32_t{1}, int32_t{7}});
  EXPECT_TRUE(f.shown(fleet_mark));
  // Opening the fleet tab clears its mark; a global line then marks the global tab, but not a
  // system line without a name.
  f.ui.click(kPanel + "/FiloSohbetSekmesi");
  EXPECT_FALSE(f.shown(fleet_mark));
  EXPECT_TRUE(f.shown(kPanel + "/windowsFiloChat"));
  EXPECT_FALSE(f.shown(kPanel + "/windowsGlobalChat"));
  EXPECT_TRUE(f.shown(kPanel + "/FiloSohbetSekmesi/ServerButtonAcik"));
  EXPECT_TRUE(f.shown(kPanel + "/ServerText"));
  EXPECT_FALSE(f.shown(kPanel + "/LocalText"));
  f.send("oyuncularadonensohbetveri", {text("sys"), text(""), text(""), int32_t{0}});
  EXPECT_FALSE(f.shown(global_mark));
  f.send("oyuncularadonensohbetveri", {text("g"), text("a"), text(""), int32_t{1}});
  EXPECT_TRUE(f.shown(global_mark));
  // The fleet tab is still open here, so its own line must not mark it.
  f.send("Filodandonensohbetveri", {text("f"), text("b"), text(""), int32_t{1}, int32_t{7}});
  EXPECT_FALSE(f.shown(fleet_mark));
  f.ui.click(kPanel + "/GenelSohbetSekmesi");
  EXPECT_FALSE(f.shown(global_mark));
  EXPECT_TRUE(f.shown(kPanel + "/GenelSohbetSekmesi/LocalButonAcik"));
  EXPECT_FALSE(f.shown(kPanel + "/GenelSohbetSekmesi/LocalButonKpali"));
  // The guild state lights neither caption.
  f.chat().GuildButtonActive();
  EXPECT_FALSE(f.shown(kPanel + "/LocalText"));
  EXPECT_FALSE(f.shown(kPanel + "/ServerText"));
}

TEST(ChatLifecycle, LinesBeforeTheStartWhileHiddenAndBeforeMyShip) {
  using test_support::text;
  test_support::GameOptions o;
  o.with_ship = false;
  test_support::ShippedGame f(o);
  Chat& chat = chat_of(f);
  ASSERT_FALSE(f.shown(kChat));  // the window has not started
  // Without my ship: the global line is kept, lines for me alone are dropped, nothing crashes.
  broadcast(f, "oyuncularadonensohbetveri", {text("erken"), text("reis"), text(""), int32_t{4}});
  broadcast(f, "Filodandonensohbetveri", {text("f"), text("reis"), text(""), int32_t{4}, int32_t{-1}});
  // The empty receiver here, the empty name of the ban and fleet -1 above are values that a
  // missing ship could be mistaken for; they must not count as a match with me.
  broadcast(f, "OzelMesajYolla", {text("gel"), text("reis"), text("")});
  broadcast(f, "Bandurumu", {text("yarın"), text("")});
  broadcast(f, "usttenmesajyaz", {text("hi"), text("reis")});
  broadcast(f, "SistemSohbetinGenelUyarilari", {});
  f.gm().AddMessageToChat("reis", "boss line");
  // The three kept lines are the early global one, the tip and the boss line. The fleet, private,
  // ban and over-ship broadcasts leave nothing in either list.
  EXPECT_EQ(chat.chatItems.size(), 3u);
  EXPECT_TRUE(chat.filoChatItems.empty());
  // Shown, the window starts and its label shows what came before.
  test_support::call_handler(f.menu(), "ChatAktiflik");
  f.ui.step();
  EXPECT_EQ(f.ui.text(kGlobalLabel).find(link_line("reis", "[ID:4] reis: erken")), 0u);
  EXPECT_NE(f.ui.text(kGlobalLabel).find("boss line"), std::string::npos);
  // Hidden again, lines are still kept and shown.
  test_support::call_handler(f.menu(), "ChatAktiflik");
  broadcast(f, "oyuncularadonensohbetveri", {text("gizli"), text("reis"), text(""), int32_t{4}});
  EXPECT_EQ(chat.chatItems.size(), 4u);
  EXPECT_NE(f.ui.text(kGlobalLabel).find("gizli"), std::string::npos);
  // Sending without my ship sends nothing.
  f.ui.at(kBox).get_component<platform::InputField>()->set_text("a");
  // Called directly, as the hidden window offers no button to click. The text "a" has an accepted
  // length, so length is not what stops the request.
  chat.GlobalMesaJyolla();
  EXPECT_TRUE(f.session.sent.empty());
}

TEST(ChatOverShip, TheSendersLabelTakesTheSafeTextAndAnUnknownShipNothing) {
  using test_support::text;
  ChatGame f;
  Player& other = f.spawn_ship(8, false);
  other.set_oyuncuadi(std::string("lostromo"));
  f.ui.step();
  auto ustten = [](Player& p) { return p.game_object().find("OyuncuCanvas/ustten")->get_component<platform::Label>(); };
  f.send("usttenmesajyaz", {text("ahoy <b>\nthere"), text("lostromo")});
  // The line break becomes a space and the brackets are escaped, so the text stays on one line
  // above the ship and cannot style itself.
  EXPECT_EQ(ustten(other)->text(), "ahoy &lt;b&gt; there");
  EXPECT_EQ(ustten(*f.ship)->text(), "");
  f.send("usttenmesajyaz", {text("me"), text("kaptan")});
  EXPECT_EQ(ustten(*f.ship)->text(), "me");
  f.send("usttenmesajyaz", {text("nobody"), text("yolcu")});
  // No ship bears the name "yolcu", so the earlier text must still stand; a fallback to some other
  // ship would overwrite it.
  EXPECT_EQ(ustten(other)->text(), "ahoy &lt;b&gt; there");
  // A ship that is gone is dropped: nothing is written, nothing crashes.
  f.ui.scene().destroy(other.game_object());
  f.ui.step();
  f.send("usttenmesajyaz", {text("late"), text("lostromo")});
}

TEST(ChatLevel, TheServersRefusalShowsItsNotice) {
  ChatGame f;
  // Delivered to my own ship and not through the game manager, since the refusal concerns one
  // player only. The notice is read back as title and body joined by " / ".
  f.deliver("SohbetLevelYetersizBildirmi");
  EXPECT_EQ(f.take_notice(), f.t("sistembilidirmbasliksohbet") + " / " + f.t("sistembilidrimaciklamasohbetyetersiz"));
}

}  // namespace
}  // namespace social_test
