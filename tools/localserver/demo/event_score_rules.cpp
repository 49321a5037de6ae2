// The demo world's event scores: each account's event counters, pushed at sign-in and raised by
// damage to event ships on the event maps, and the event ranking.
//
// An account keeps them under "etkinlikSkoru" of its entry in accounts.json: "kalanLC4" (the
// LC-4 cannons left in the event) and "hasar" (the damage dealt to event ships); the essence is
// one of the economy part's counters. The ranking answer is the 50 seeded names of kRankingNames
// with the asking player's own name at place 7, and points falling from 3*10^12 at place 1 to 999
// at place 50.
//
// Options: events.ranking_entries=N (0 to 60, default 50) answers the ranking with its first N
// entries (3: the short answer; 60: ten entries beyond the list, with points below 999).
// Scenario: "do event_damage USER AMOUNT" adds AMOUNT to the damage of USER's ship when it is on an
// event map (301 or 302) and pushes the new total; anywhere else the line is refused.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/player.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

constexpr const char* kScores = "etkinlikSkoru";
constexpr size_t kRankingSize = 50;
constexpr size_t kOwnPlace = 7;  // where the asking player's own name stands (from 1)

// The ranking's other names; "<b>kalin</b>" shows that a name's mark-up is shown as typed.
constexpr std::array<const char*, kRankingSize - 1> kRankingNames = {
    "Barbaros",  "Turgut",    "<b>kalin</b>", "Piri",     "Kemal",    "Seydi",    "Murat",    "Oruc",
    "Hizir",     "Salih",     "Kilic",       "Cezayirli", "Uluc",     "Sinan",    "Yusuf",    "Pertev",
    "Hasan",     "Mehmet",    "Ali",         "Cafer",     "Mustafa",  "Kara",     "Deli",     "Sokollu",
    "Koca",      "Gazi",      "Bozcaada",    "Midilli",   "Rodos",    "Girit",    "Sakiz",    "Limni",
    "Imroz",     "Bozburun",  "Datca",       "Kas",       "Fethiye",  "Kalkan",   "Finike",   "Alanya",
    "Anamur",    "Mersin",    "Iskenderun",  "Samandag", "Sinop",    "Amasra",   "Rize",     "Hopa",
    "Kefken"};

int32_t score_int(const Account& a, const char* key) {
  const auto it = a.data.find(kScores);
  if (it == a.data.end() || !it->is_object()) return 0;
  const auto v = it->find(key);
  return v != it->end() && v->is_number_integer() ? v->get<int32_t>() : 0;
}
float damage_of(const Account& a) {
  const auto it = a.data.find(kScores);
  if (it == a.data.end() || !it->is_object()) return 0;
  const auto v = it->find("hasar");
  return v != it->end() && v->is_number() ? v->get<float>() : 0.0f;
}
void set_damage(Account& a, float damage) {
  if (!a.data.contains(kScores) || !a.data[kScores].is_object()) a.data[kScores] = nlohmann::json::object();
  a.data[kScores]["hasar"] = damage;
}

// Points of place n (from 1): geometric from 3*10^12 down to 999 at place 50, lower beyond it.
float points_at(size_t n) {
  const double top = 3e12, bottom = 999;
  return static_cast<float>(top * std::pow(bottom / top, static_cast<double>(n - 1) / (kRankingSize - 1)));
}

void answer_ranking(World& w, LocalServer& s, const Request& r) {
  const Account* a = w.account_of(r.connection);
  if (!a) return;
  const size_t entries = static_cast<size_t>(w.option_in("events.ranking_entries", 0, 60).value_or(kRankingSize));
  std::vector<platform::net::NetString> names;
  std::vector<float> points;
  size_t other = 0;
  for (size_t n = 1; n <= entries; ++n) {
    if (n == kOwnPlace) names.emplace_back(a->kullaniciAdi);
    else if (other < kRankingNames.size()) names.emplace_back(kRankingNames[other++]);
    else names.emplace_back("Korsan" + std::to_string(n));
    points.push_back(points_at(n));
  }
  w.reply(s, r, "TargetEtkinlikSiralamasiYukle",
          {platform::net::NetArray<platform::net::NetString>(std::move(names)), platform::net::NetArray<float>(std::move(points))});
}

// The connection whose signed-in player is p, if any.
std::optional<ConnectionId> connection_of(World& w, LocalServer& s, const Player& p) {
  for (ConnectionId c : w.signed_in_connections())
    if (w.player_of(s, c) == &p) return c;
  return std::nullopt;
}

}  // namespace

void install_event_scores(World& w, LocalServer& s) {
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    w.reply(s, r, "TargetSetEtkinlikKalanLC4", {score_int(a, "kalanLC4")});
    w.reply(s, r, "TargetSetOyuncuEtkinlikGemilerineVerilenZarar", {damage_of(a)});
  });

  w.handle(s, "EtkinlikSiralamasiYukle", answer_ranking);

  w.scenario_actions["event_damage"] = [](World& w, LocalServer& s, std::span<const std::string> words,
                                          std::string& error) {
    Player* p = words.size() == 2 ? find_target(w, s, words[0]) : nullptr;
    const auto amount = words.size() == 2 ? platform::parse_int32(words[1], false) : std::nullopt;
    if (!p || !amount) return (error = "event_damage takes a signed-in user and a whole amount"), false;
    if (p->harita != 301 && p->harita != 302) return (error = "event_damage: the ship is not on an event map"), false;
    const auto c = connection_of(w, s, *p);
    Account* a = c ? w.account_of(*c) : nullptr;
    if (!a) return (error = "event_damage: " + words[0] + " is not signed in"), false;
    const float total = damage_of(*a) + static_cast<float>(*amount);
    set_damage(*a, total);
    w.push(s, *c, "TargetSetOyuncuEtkinlikGemilerineVerilenZarar", {total});
    return true;
  };
}

}  // namespace localserver::demo
