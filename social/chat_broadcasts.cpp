/*
 * Turns chat events from the server into lines of the chat window, or into the text above a ship.
 * The line handlers share one path: find the window through the event's GameManager, leave quietly
 * if something needed is missing or the event is not for this client, then build the line and
 * append it. The over-ship text depends on note_ship, which must have given the window the
 * sender's ship before the text arrives.
 */
#include "social/chat_broadcasts.h"

#include <array>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "social/chat_window.h"
#include "ui/fleet_gates.h"
#include "ui/notices.h"
#include "ui/rich_text_safety.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace social {

namespace {

using ui::rich_text_safe;

// Indexed by the tip draw, so there must be one key for each number below Chat::kTipCount. Raising
// the count without adding a key would compile and leave an empty key at the end.
constexpr std::array<std::string_view, Chat::kTipCount> kTipKeys = {"SohbetOyunHakkında", "SohbetOyunKuralları",
                                                                   "SohbetOyunIrkcı", "SohbetOyunHaraket"};

const Player* me(const GameManager& gm) { return gm.my_player(); }

}  // namespace

// The one nullptr covers both a missing object and an object without the component, so callers
// need a single test.
Chat* chat_window(const GameManager& gm) {
  const platform::GameObject* o = gm.Chat.get();
  return o ? o->get_component<::Chat>() : nullptr;
}

std::string chat_clock(const GameManager& gm) {
  const platform::CivilTime t = gm.scene().clock().local_civil();
  return std::to_string(t.hour) + ":" + std::to_string(t.minute);
}

void oyuncularadonensohbetveri(const on::GameManager::oyuncularadonensohbetveri& e) {
  Chat* chat = chat_window(e.self);
  if (!chat) return;
  // An empty user name marks a line that no player wrote. Its link carries "System", and it lights
  // no unread mark.
  if (e.kullaniciadi.empty()) {
    chat->AddMessageToChat("System", e.message);
    return;
  }
  // With id 42, tag AB, name Ali and text hi the line is "[ID:42] <color=yellow>[AB]</color> Ali:
  // hi"; without a tag the coloured part is left out.
  std::string line = "[ID:" + std::to_string(e.oyuncuid) + "] ";
  if (!e.oyuncufilokislaltma.empty()) line += "<color=yellow>[" + rich_text_safe(e.oyuncufilokislaltma) + "]</color> ";
  line += rich_text_safe(e.kullaniciadi) + ": " + rich_text_safe(e.message);
  // The name goes in raw as the first argument because the window makes it safe for the link
  // itself; doing it here too would escape it twice.
  chat->AddMessageToChat(e.kullaniciadi, line);
  // The mark is needed only while the fleet page covers the global one. Opening the global page
  // clears it.
  if (chat->fleet_shown()) ui::show(chat->GenelSohbetBildirimResmi, true);
}

void Filodandonensohbetveri(const on::GameManager::Filodandonensohbetveri& e) {
  Chat* chat = chat_window(e.self);
  const Player* ship = me(e.self);
  if (!chat || !ship || e.kullaniciadi.empty()) return;
  // Equal ids alone are not enough: a line with fleet id 0 would match a ship that has no fleet.
  if (!ui::fleet::in_fleet(*ship) || ship->oyuncuFiloId != e.filoId) return;
  chat->AddMessageToFiloChat(rich_text_safe(e.kullaniciadi) + ": " + rich_text_safe(e.message));
  if (chat->global_shown()) ui::show(chat->FiloSohbetiBildirimResmi, true);
}

void OzelMesajYolla(const on::GameManager::OzelMesajYolla& e) {
  Chat* chat = chat_window(e.self);
  const Player* ship = me(e.self);
  if (!chat || !ship || e.message.empty() || e.gonderen.empty() || e.alici.empty()) return;
  // A name not yet set becomes empty and so matches neither side, since both were found non-empty
  // above.
  const std::string my_name = ship->oyuncuadi.value_or("");
  // Sender and receiver both pass this test. The sender's client therefore shows its own message
  // from this broadcast too.
  if (my_name != e.alici && my_name != e.gonderen) return;
  // The link names the sender, so a tap on the line prepares an answer to them.
  chat->AddMessageToChat(e.gonderen, "<color=green><b>" + shell_text("OzelMesaj") + "</b> " + rich_text_safe(e.gonderen) +
                                         " -> " + rich_text_safe(e.alici) + ": " + rich_text_safe(e.message) + "</color>");
}

void Bandurumu(const on::GameManager::Bandurumu& e) {
  Chat* chat = chat_window(e.self);
  const Player* ship = me(e.self);
  if (!chat || !ship || e.gonderen.empty() || ship->oyuncuadi.value_or("") != e.gonderen) return;
  // Fixed Turkish text; the end of the ban as the server writes it.
  chat->AddMessageToChat(e.gonderen, "<color=red><b>Sunucu tarafından yasaklandınız açılış tarihi: " + e.banzamani +
                                         "</b></color>");
}

void SunucuBildirimleri(const on::GameManager::SunucuBildirimleri& e) {
  Chat* chat = chat_window(e.self);
  if (!chat) return;
  const std::string clock = chat_clock(e.self), map = std::to_string(e.harita);
  std::string text;
  // Each text starts with " - " because the clock is put in front afterwards. At 09:05 with map
  // 12, case 4 gives "9:5 - <color=yellow> Admiral Quintor (12) </color>". An unknown id returns
  // before anything is appended.
  switch (e.bildirimId) {
    case 1: text = " - <color=red> " + shell_text("Harita") + "(" + map + ") " + shell_text("saldirialtinda") + " </color>"; break;
    case 2: text = " - <color=orange> " + shell_text("Harita") + " (" + map + ") " + shell_text("fethedildi") + " </color>"; break;
    case 3: text = " - <color=yellow> " + shell_text("Karaborsauruneklendi") + " </color>"; break;
    case 4: text = " - <color=yellow> Admiral Quintor (" + map + ") </color>"; break;
    default: return;
  }
  chat->AddMessageToChat("", clock + text);
}

void SistemSohbetUyariYolla(const on::GameManager::SistemSohbetUyariYolla& e) {
  Chat* chat = chat_window(e.self);
  if (!chat) return;
  std::string line = chat_clock(e.self) + " - ";
  const bool named = !e.kullaniciadi.empty(), tagged = !e.oyuncufilokislaltma.empty();
  // The tag is yellow when a name follows and green when it stands alone. Tag AB with name Ali
  // gives "<color=#ffff00>[AB]</color>Ali: ".
  if (tagged) line += std::string(named ? "<color=#ffff00>[" : "<color=#00FF1D>[") + rich_text_safe(e.oyuncufilokislaltma) + "]</color>";
  if (named) line += rich_text_safe(e.kullaniciadi) + ": ";
  line += e.message;  // the server's text
  chat->AddMessageToChat(e.kullaniciadi, line);
}

void SistemSohbetinGenelUyarilari(const on::GameManager::SistemSohbetinGenelUyarilari& e) {
  Chat* chat = chat_window(e.self);
  if (!chat) return;
  const int draw = chat->draw_tip();
  // The draw is used as an array index, and a source set through set_tip_source may return any
  // number.
  if (draw < 0 || draw >= Chat::kTipCount) return;
  chat->AddMessageToChat("", "<color=yellow>" + shell_text(kTipKeys[static_cast<size_t>(draw)]) + " </color>");
}

void usttenmesajyaz(const on::GameManager::usttenmesajyaz& e) {
  Chat* chat = chat_window(e.self);
  // Each lookup passes a null on to the next, so a sender this client has not noted, or a ship
  // without the label at that path, ends without effect.
  Player* sender = chat ? chat->ship_named(e.yollayanoyuncu) : nullptr;
  platform::GameObject* label_object = sender ? sender->game_object().find("OyuncuCanvas/ustten") : nullptr;
  if (auto* label = label_object ? label_object->get_component<platform::Label>() : nullptr)
    label->set_text(rich_text_safe(e.message));
}

void SohbetLevelYetersizBildirmi(const on::Player::SohbetLevelYetersizBildirmi&) {
  notices::notice("sistembilidirmbasliksohbet", "sistembilidrimaciklamasohbetyetersiz");
}

void AddMessageToChat(const on::GameManager::AddMessageToChat& e) {
  // The text is passed on unchanged, so whoever raises this event must already have made
  // player-written parts safe.
  if (Chat* chat = chat_window(e.self)) chat->AddMessageToChat(e.gonderenOyuncuNick, e.message);
}

void note_ship(const on::Player::changed::oyuncuadi& e) {
  // The event's self is the ship, so the manager has to come from the static pointer, which may be
  // null.
  if (GameManager* gm = GameManager::gm)
    if (Chat* chat = chat_window(*gm)) chat->note_ship(e.self);
}

}  // namespace social
