// The demo world's part for chat and server notices. Only signed-in players chat, and only
// signed-in connections receive chat. Every rule is checked here, whatever the client sent (a
// refused request is a "demo: chat refused <request>: <reason>" line and sends nothing):
//
// - a text is 1 to 150 UTF-16 units without control characters (C0, DEL, C1);
// - a player below the chat level (chat.min_level, 2 unless set) is answered with the owner call
//   SohbetLevelYetersizBildirmi and nothing is sent;
// - SendMessageGlobal goes to every signed-in connection, except "/w NAME TEXT", a whisper, which
//   goes as OzelMesajYolla to the sender and NAME only (NAME signed in, TEXT not empty);
// - SendMessageFilo goes to the signed-in members of the sender's fleet only;
// - usttenyaz (the over-ship text) goes to every signed-in connection;
// - at each sign-in every signed-in connection gets a system line naming the player;
// - chat.tips_seconds=N (10 to 3600): the tips broadcast every N seconds;
// - a scenario file's "do notice ID MAP" line sends the server notice SunucuBildirimleri(ID, MAP).
//
// Each delivery is printed as "broadcast <call> to <player names>".

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/text/parse.h"
#include "platform/text/utf.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;

namespace {

constexpr size_t kMaxUnits = 150;
constexpr int32_t kDefaultMinLevel = 2;
constexpr std::string_view kWhisper = "/w ";
// The system line of a sign-in (the server's own text).
constexpr const char* kJoinedText = "oyuna katıldı";

struct ChatOptions {
  int32_t min_level = kDefaultMinLevel;
};

void refuse(const Request& r, const std::string& why) { platform::console::info("demo: chat refused " + r.name + ": " + why); }

// Why a text may not be sent, or nothing.
std::optional<std::string> bad_text(std::string_view text) {
  const size_t units = platform::utf16_length(text);
  if (units < 1 || units > kMaxUnits) return "a text of " + std::to_string(units) + " UTF-16 units (1 to 150)";
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool c1 = c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80;
    if (c < 0x20 || c == 0x7f || c1) return std::string("a control character");
  }
  return std::nullopt;
}

std::string name_of(const Player& p) { return p.oyuncuadi.value_or(""); }
std::string tag_of(const Player& p) { return p.OyuncuFiloKisaltma.value_or(""); }

// The sender of a chat request: signed in, at the chat level, with a text that passes; else the
// request is refused (the level answered with its notice) and nothing is returned.
Player* sender(World& w, LocalServer& s, const Request& r, const ChatOptions& o) {
  Account* a = w.account_of(r.connection);
  Player* p = w.player_of(s, r.connection);
  if (!a || !p) {
    refuse(r, "not signed in");
    return nullptr;
  }
  if (a->seviye < o.min_level) {
    refuse(r, "level " + std::to_string(a->seviye) + " is below " + std::to_string(o.min_level));
    w.reply(s, r, "SohbetLevelYetersizBildirmi", {});
    return nullptr;
  }
  if (auto why = bad_text(arg_text(r, 0))) {
    refuse(r, *why);
    return nullptr;
  }
  return p;
}

void whisper(World& w, LocalServer& s, const Request& r, const Player& from, std::string_view rest) {
  const size_t space = rest.find(' ');
  const std::string to = std::string(rest.substr(0, space));
  const std::string said = space == std::string_view::npos ? std::string() : std::string(rest.substr(space + 1));
  if (to.empty() || said.empty()) return refuse(r, "a whisper needs a name and a text");
  for (ConnectionId c : w.signed_in_connections()) {
    const Player* p = w.player_of(s, c);
    if (!p || name_of(*p) != to) continue;
    std::vector<ConnectionId> both = {r.connection};
    if (c != r.connection) both.push_back(c);
    w.broadcast_to(s, both, "OzelMesajYolla", {text(said), text(name_of(from)), text(to)});
    return;
  }
  refuse(r, "no player " + to + " is signed in");
}

void on_global(World& w, LocalServer& s, const Request& r, const ChatOptions& o) {
  Player* p = sender(w, s, r, o);
  if (!p) return;
  const std::string message = arg_text(r, 0);
  if (message.starts_with(kWhisper)) return whisper(w, s, r, *p, std::string_view(message).substr(kWhisper.size()));
  w.broadcast_to(s, w.signed_in_connections(), "oyuncularadonensohbetveri",
                 {text(message), text(name_of(*p)), text(tag_of(*p)), p->oyuncuId});
}

void on_fleet(World& w, LocalServer& s, const Request& r, const ChatOptions& o) {
  Player* p = sender(w, s, r, o);
  if (!p) return;
  const int32_t fleet = p->oyuncuFiloId;
  if (fleet <= 0) return refuse(r, "not in a fleet");
  std::vector<ConnectionId> members;
  for (ConnectionId c : w.signed_in_connections())
    if (const Player* m = w.player_of(s, c); m && m->oyuncuFiloId == fleet) members.push_back(c);
  w.broadcast_to(s, members, "Filodandonensohbetveri",
                 {text(arg_text(r, 0)), text(name_of(*p)), text(tag_of(*p)), p->oyuncuId, fleet});
}

void on_over_ship(World& w, LocalServer& s, const Request& r, const ChatOptions& o) {
  Player* p = sender(w, s, r, o);
  if (!p) return;
  w.broadcast_to(s, w.signed_in_connections(), "usttenmesajyaz", {text(arg_text(r, 0)), text(name_of(*p))});
}

}  // namespace

void install_chat(World& w, LocalServer& s) {
  auto o = std::make_shared<ChatOptions>();
  if (auto level = w.option_in("chat.min_level", 1, 15)) o->min_level = *level;
  w.handle(s, "SendMessageGlobal", [o](World& w, LocalServer& s, const Request& r) { on_global(w, s, r, *o); });
  w.handle(s, "SendMessageFilo", [o](World& w, LocalServer& s, const Request& r) { on_fleet(w, s, r, *o); });
  w.handle(s, "usttenyaz", [o](World& w, LocalServer& s, const Request& r) { on_over_ship(w, s, r, *o); });

  // The system line of a sign-in, to everyone signed in (the new player included).
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    const Player* p = w.player_of(s, r.connection);
    w.broadcast_to(s, w.signed_in_connections(), "SistemSohbetUyariYolla",
                   {text(kJoinedText), text(a.kullaniciAdi), text(p ? tag_of(*p) : std::string())});
  });

  // A scenario's "do notice ID MAP": the server notice, to everyone signed in.
  w.scenario_actions["notice"] = [](World& w, LocalServer& s, std::span<const std::string> words, std::string& error) {
    const auto id = words.size() == 2 ? platform::parse_int32(words[0], false) : std::nullopt;
    const auto map = words.size() == 2 ? platform::parse_int32(words[1], false) : std::nullopt;
    if (!id || !map) return (error = "notice takes a notice id and a map number"), false;
    w.broadcast_to(s, w.signed_in_connections(), "SunucuBildirimleri", {*id, *map});
    return true;
  };

  GameManager* gm = w.game_manager();
  if (!gm) return;
  if (auto every = w.option_in("chat.tips_seconds", 10, 3600)) {
    const float t = static_cast<float>(*every);
    gm->invoke_repeating(t, t, [world = w.shared_from_this(), &s] {
      world->broadcast_to(s, world->signed_in_connections(), "SistemSohbetinGenelUyarilari", {});
    });
  }
}

}  // namespace localserver::demo
