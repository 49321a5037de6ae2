// The demo world's part for events and event maps. The event flags are the server's own
// GameManager's (Etkinlik, PiriltiEtkinligi, PoseidonEtkinlikHaritasi, DunyaBossEtkinlikHaritasi):
// the login reply carries the first two, the entry panel's answer the two map flags, and the sea
// part's talisman and event-map entries read them. Each opening or closing changes the flag and
// sends its broadcast to everyone signed in.
//
// Requests: EtkinlikHaritalariGirisPanelYukle (answered with the two map flags),
// PoseidonEtkinligiBaslat (opens the Poseidon map while it is closed, for any player), and the
// administrator's (authority 99, "oyunYetkisiDurum" of the account) EtkinligiKapat (closes every
// running event and map) and PiriltiEtkinligiBaslatTest (starts the sparkle event).
// Scenario lines: "do event NAME on|off" with NAME etkinlik, pirilti, poseidon or lair, and
// "do event end" (what EtkinligiKapat does).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "platform/device/console.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

constexpr int32_t kAdmin = 99;

enum class Event { Etkinlik, Pirilti, Poseidon, Lair };

struct EventRow {
  std::string_view word;  // the scenario's name of it
  Event event;
  bool GameManager::*flag;
  const char* opened;  // the broadcast of its opening (none for the general event)
  const char* closed;  // the broadcast of its closing
};
constexpr EventRow kEvents[] = {
    {"etkinlik", Event::Etkinlik, &GameManager::Etkinlik, nullptr, "EtkinlikSonaErdiBildirimiSohbet"},
    {"pirilti", Event::Pirilti, &GameManager::PiriltiEtkinligi, "PiriltiEtkinligiAcildiBildirimi",
     "PiriltiEtkinligiKapandiBildirimi"},
    {"poseidon", Event::Poseidon, &GameManager::PoseidonEtkinlikHaritasi, "PoseidonHaritasinaGirislerAcildiBildirimi",
     "PoseidonHaritasinaGirislerKapandiBildirimi"},
    {"lair", Event::Lair, &GameManager::DunyaBossEtkinlikHaritasi, "DunyaBossHaritasinaGirislerAcildiBildirimi",
     "DunyaPatronuHaritasinaGirislerKapandiBildirimi"},
};

const EventRow& row_of(Event e) { return kEvents[static_cast<size_t>(e)]; }

// Opens or closes one event: its flag, then its broadcasts to everyone signed in (the general
// event also sets every client's Etkinlik). Nothing when the flag already has the value.
void set_event(World& w, LocalServer& s, Event e, bool on) {
  GameManager* gm = w.game_manager();
  const EventRow& row = row_of(e);
  if (!gm || gm->*row.flag == on) return;
  gm->*row.flag = on;
  const auto to = w.signed_in_connections();
  if (e == Event::Etkinlik) w.broadcast_to(s, to, "ClientRpcEtkinlikSync", {on});
  if (const char* call = on ? row.opened : row.closed) w.broadcast_to(s, to, call, {});
}

void close_all(World& w, LocalServer& s) {
  for (const EventRow& row : kEvents) set_event(w, s, row.event, false);
}

bool is_admin(const Account& a) {
  const auto it = a.data.find("oyunYetkisiDurum");
  return it != a.data.end() && it->is_number_integer() && it->get<int32_t>() == kAdmin;
}

// Runs `act` for a signed-in administrator; anyone else is a console line.
template <class Act>
void as_admin(World& w, const Request& r, Act act) {
  const Account* a = w.account_of(r.connection);
  if (a && is_admin(*a)) act();
  else platform::console::info("demo: " + r.name + " refused: not an administrator");
}

std::optional<Event> event_named(std::string_view word) {
  for (const EventRow& row : kEvents)
    if (row.word == word) return row.event;
  return std::nullopt;
}

}  // namespace

void install_events(World& w, LocalServer& s) {
  w.handle(s, "EtkinlikHaritalariGirisPanelYukle", [](World& w, LocalServer& s, const Request& r) {
    const GameManager* gm = w.game_manager();
    if (!gm || !w.account_of(r.connection)) return;
    w.reply(s, r, "TargetEtkinlikHaritalariGirisPanelYukle", {gm->PoseidonEtkinlikHaritasi, gm->DunyaBossEtkinlikHaritasi});
  });
  w.handle(s, "PoseidonEtkinligiBaslat", [](World& w, LocalServer& s, const Request& r) {
    const GameManager* gm = w.game_manager();
    if (!gm || !w.account_of(r.connection)) return;
    if (gm->PoseidonEtkinlikHaritasi) return platform::console::info("demo: PoseidonEtkinligiBaslat refused: already open");
    set_event(w, s, Event::Poseidon, true);
  });
  w.handle(s, "EtkinligiKapat",
           [](World& w, LocalServer& s, const Request& r) { as_admin(w, r, [&] { close_all(w, s); }); });
  w.handle(s, "PiriltiEtkinligiBaslatTest", [](World& w, LocalServer& s, const Request& r) {
    as_admin(w, r, [&] { set_event(w, s, Event::Pirilti, true); });
  });

  w.scenario_actions["event"] = [](World& w, LocalServer& s, std::span<const std::string> words, std::string& error) {
    if (words.size() == 1 && words[0] == "end") {
      close_all(w, s);
      return true;
    }
    const std::optional<Event> e = words.size() == 2 ? event_named(words[0]) : std::nullopt;
    if (!e || (words[1] != "on" && words[1] != "off"))
      return (error = "event takes etkinlik, pirilti, poseidon or lair with on or off, or end"), false;
    set_event(w, s, *e, words[1] == "on");
    return true;
  };
}

}  // namespace localserver::demo
