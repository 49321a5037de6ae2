// The demo world's part for rankings, profiles and moderation: the three player rankings from the
// accounts' points and a seeded filler, the own place, the fleet ranking (fleets.json's
// "filoPuani" and a seeded filler), the profile answer, and the administrator's requests, each
// checked against the sender's authority 99: bans (kept under the account's "yasakBitis", which
// also refuses sign-in while it lasts), kicks, bot-watch marks and black-market offers.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/network_identity.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

namespace net = platform::net;
using json = nlohmann::json;

constexpr int32_t kAdministrator = 99;
constexpr size_t kRowsSent = 150;      // the client shows 100; the rest only count
constexpr int32_t kFillerMax = 1000;   // bound of siralama.dolgu
constexpr int32_t kMaxBanDays = 3650;
constexpr int kFillerFleets = 12;  // below 1,000 points, after the seeded fleets
constexpr std::string_view kBanEnd = "yasakBitis";  // seconds since 1970, UTC
// The number arrives as the request's second argument. on_player_action tests the range from kBan
// to kBotWatch, so a new action needs the number next to these and that test widened with it.
enum Action : int32_t { kBan = 1, kKick = 2, kBotWatch = 3 };

struct Row {
  std::string name;
  int64_t score = 0;
};

struct FleetRow {
  std::string name, tag;
  double points = 0;
};

// install_rankings fills one copy, which the handlers then share and only read. The fleets are
// sorted once there, while the player rows are built anew for each request, since the accounts'
// points can change.
struct Rankings {
  uint32_t seed = 7;
  int32_t filler = 140;  // with the 10 accounts, 150 rows
  std::vector<FleetRow> fleets;
};

// The fleets of fleets.json (the fleets part's seed), or none when the file does not read.
json seeded_fleets() {
  std::ifstream in(NAVAL_DEMO_WORLD_DIR "/fleets.json");
  // With exceptions turned off, a missing or broken file gives a discarded value. That is no
  // object, so the next line returns an empty array and the callers' loops run zero times.
  const json file = json::parse(in, nullptr, false);
  return file.is_object() && file.contains("fleets") && file["fleets"].is_array() ? file["fleets"] : json::array();
}

// A missing or non-integer entry counts as 0, which is below the administrator's number.
int32_t authority(const Account& a) {
  const auto it = a.data.find("oyunYetkisiDurum");
  return it != a.data.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

// Reads an integer from j itself when group is empty, else from the object of that name inside j.
// A missing group, a missing key or a value such as 12.5 gives 0, so an account without points
// still gets a row.
int64_t number_at(const json& j, std::string_view group, std::string_view key) {
  const json* at = &j;
  if (!group.empty()) {
    const auto g = j.find(std::string(group));
    if (g == j.end() || !g->is_object()) return 0;
    at = &*g;
  }
  const auto it = at->find(std::string(key));
  return it != at->end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Ranking ids 0 to 2: experience, war and elite points.
int64_t score_of(const Account& a, int32_t id) {
  if (id == 0) return number_at(a.data, "", "oyuncuTecrubePuan");
  return number_at(a.data, "gelisim", id == 1 ? "savasPuani" : "elitPuan");
}

// A small deterministic generator: the filler is the same on every run.
uint32_t next(uint32_t& state) { return state = state * 1664525u + 1013904223u; }

// The accounts go in before the filler and the sort is stable, so on equal scores an account
// stands above a filler row.
std::vector<Row> player_rows(World& w, const Rankings& k, int32_t id) {
  std::vector<Row> rows;
  for (const Account& a : w.accounts.accounts()) rows.push_back({a.kullaniciAdi, score_of(a, id)});
  // Adding the id gives each ranking its own filler scores. With seed 7 and id 0 the first step is
  // 7 * 1664525 + 1013904223 = 1025555898, so Denizci001 gets 1025555898 % 2000000 = 1555898
  // points.
  uint32_t state = k.seed + static_cast<uint32_t>(id);
  char name[24];
  for (int32_t i = 0; i < k.filler; ++i) {
    std::snprintf(name, sizeof name, "Denizci%03d", i + 1);
    rows.push_back({name, static_cast<int64_t>(next(state) % 2000000)});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
  return rows;
}

// Scores are sent as text but kept within int32: -5 becomes "0" and 3000000000 becomes
// "2147483647".
std::string clamp_text(int64_t v) {
  return std::to_string(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

void on_ranking(World& w, LocalServer& s, const Request& r, const Rankings& k) {
  const Account* me = w.account_of(r.connection);
  const int32_t id = arg_int(r, 0);
  // Id 3 is the fleet table, the one case here without an own place. A sender without an account
  // or an id outside 0 to 3 gets no answer.
  if (!me || id < 0 || id > 3) return;
  std::vector<net::NetString> names, scores;
  if (id == 3) {
    // The fleets by their points, as whole numbers within int32 (the fleet panel shortens the rest).
    for (const FleetRow& f : k.fleets) {
      if (names.size() == kRowsSent) break;
      names.emplace_back(f.name + " [" + f.tag + "]");
      // The upper bound is applied while the value is still a double, because converting a double
      // beyond the range of int64_t is undefined. clamp_text then raises negative values to 0.
      scores.emplace_back(clamp_text(static_cast<int64_t>(std::min(f.points, 2147483647.0))));
    }
  } else {
    const std::vector<Row> rows = player_rows(w, k, id);
    for (size_t i = 0; i < rows.size() && i < kRowsSent; ++i) {
      names.emplace_back(rows[i].name);
      scores.emplace_back(clamp_text(rows[i].score));
    }
    // Searches all rows, also those past the 150 sent, so with more filler a player at index 162
    // still learns of place 163. This reply goes out before the table.
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].name == me->kullaniciAdi)
        w.reply(s, r, "KendiSiramiGoster",
                {text(me->kullaniciAdi), static_cast<int32_t>(i + 1), static_cast<float>(rows[i].score)});
  }
  const int32_t count = static_cast<int32_t>(names.size());
  w.reply(s, r, "TargetSiralamaYukle",
          {net::NetValue(net::NetArray<net::NetString>(names)), net::NetValue(net::NetArray<net::NetString>(scores)), count});
}

void on_fleet_ranking(World& w, LocalServer& s, const Request& r, const Rankings& k) {
  if (!w.account_of(r.connection)) return;
  std::vector<net::NetString> names, tags;
  std::vector<float> points;
  // The three arrays are filled in step: index i in each belongs to the same fleet. The rows are
  // already sorted by falling points.
  for (const FleetRow& f : k.fleets) {
    names.emplace_back(f.name);
    tags.emplace_back(f.tag);
    points.push_back(static_cast<float>(f.points));
  }
  const int32_t count = static_cast<int32_t>(names.size());
  w.reply(s, r, "TargetFiloSiralamaYukle",
          {net::NetValue(net::NetArray<net::NetString>(names)), net::NetValue(net::NetArray<net::NetString>(tags)),
           net::NetValue(net::NetArray<float>(points)), count});
}

void on_profile(World& w, LocalServer& s, const Request& r, const Rankings&) {
  const Account* a = w.account_of(r.connection);
  if (!a) return;
  // No fleet is 0 in the account but -1 in the answer. The name comes from fleets.json by id,
  // since filler fleets have no id; an id not found there leaves the name empty.
  const int32_t fleet = a->data.value("filoId", 0);
  std::string fleet_name;
  for (const json& f : seeded_fleets())
    if (fleet > 0 && f.value("filoId", 0) == fleet) fleet_name = f.value("filoAdi", "");
  w.reply(s, r, "TargetProfilYukle",
          {text(a->kullaniciAdi), static_cast<int32_t>(std::clamp<int64_t>(score_of(*a, 0), 0, 2147483647)),
           static_cast<int32_t>(std::clamp<int64_t>(score_of(*a, 1), 0, 2147483647)), text(fleet_name),
           fleet > 0 ? fleet : int32_t{-1}, text(a->kayitTarihi)});
}

// The administrator sending the request, or nullptr with a console line.
Account* administrator(World& w, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (a && authority(*a) == kAdministrator) return a;
  platform::console::info("demo: " + r.name + " refused: not an administrator");
  return nullptr;
}

// Finds a signed-in player's connection by account id. An empty result means offline, which a ban
// accepts and the other actions do not.
std::optional<ConnectionId> connection_of(World& w, int32_t oyuncuId) {
  for (ConnectionId c : w.signed_in_connections())
    if (const Account* a = w.account_of(c); a && a->oyuncuId == oyuncuId) return c;
  return std::nullopt;
}

// The player is no longer signed in, and a second later (so that its client shows the lines
// that came before) its object goes, which ends its client.
void remove_player(World& w, LocalServer& s, ConnectionId c) {
  platform::GameObject* o = s.player_of(c);
  const auto* identity = o ? o->get_component<net::NetworkIdentity>() : nullptr;
  w.signed_in.erase(c);
  if (!identity) return;
  // The id is copied into the timer's function because the object may be gone when it fires. The
  // server is held by reference and must outlive the timer. Without a GameManager there is no
  // timer, and the object goes at once.
  const uint32_t net_id = identity->net_id();
  if (GameManager* gm = w.game_manager()) gm->invoke(1.0f, [&s, net_id] { s.destroy(net_id); });
  else s.destroy(net_id);
}

std::string ban_end_text(std::chrono::system_clock::time_point end) {
  const platform::CivilTime t = platform::to_civil(end);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d", t.day, t.month, t.year, t.hour, t.minute);
  return buf;
}

void on_player_action(World& w, LocalServer& s, const Request& r) {
  if (!administrator(w, r)) return;
  const int32_t id = arg_int(r, 0), action = arg_int(r, 1), days = arg_int(r, 2);
  Account* target = w.accounts.find_by_id(id);
  const std::optional<ConnectionId> online = connection_of(w, id);
  // A ban also works on an offline account; a kick or a bot-watch mark needs the player online and
  // ignores the days. Past this test online is therefore set for those two, and the bot-watch
  // branch can dereference it.
  if (!target || (action == kBan && (days < 1 || days > kMaxBanDays)) || (action != kBan && !online) ||
      action < kBan || action > kBotWatch) {
    platform::console::info("demo: " + r.name + " refused: no such player, action or days");
    return;
  }
  if (action == kBotWatch) {
    if (Player* p = w.player_of(s, *online)) p->set_BotTakibi(1);
  } else {
    if (action == kBan) {
      // A new ban replaces the stored end even when it comes sooner: 30 days followed by 1 day
      // ends one day from now.
      const auto end = std::chrono::system_clock::now() + std::chrono::hours(24) * days;
      target->data[std::string(kBanEnd)] = std::chrono::duration_cast<std::chrono::seconds>(end.time_since_epoch()).count();
      // This notice and the broadcast below must come before remove_player, which takes the
      // connection out of signed_in.
      if (online) w.broadcast_to(s, {*online}, "Bandurumu", {text(ban_end_text(end)), text(target->kullaniciAdi)});
    }
    w.broadcast(s, "SunucuBildirimleriAdminPanelOyuncuYonetimi", {action, text(target->kullaniciAdi)});
    if (online) remove_player(w, s, *online);
  }
  w.reply(s, r, "TargetCommandOyuncuyaIslemYap", {});
}

void on_black_market_offer(World& w, LocalServer& s, const Request& r) {
  if (!administrator(w, r)) return;
  const int32_t item = arg_int(r, 0), count = arg_int(r, 1), price = arg_int(r, 2), currency = arg_int(r, 3);
  // The first test keeps an unset hook from being called. An unset hook and a declined offer end
  // in the same message.
  if (!w.add_black_market_offer || !w.add_black_market_offer(item, count, price, currency)) {
    platform::console::info("demo: " + r.name + " refused: no such item or currency, or a count or price below 1");
    return;
  }
  w.reply(s, r, "TargetCommandKaraborsayaItemEkle", {});
}

std::vector<FleetRow> fleet_rows(uint32_t seed) {
  std::vector<FleetRow> rows;
  for (const json& f : seeded_fleets())
    rows.push_back({f.value("filoAdi", ""), f.value("kisaltma", ""), f.value("filoPuani", 0.0)});
  char tag[8];
  uint32_t state = seed;
  // The first filler fleet is "Filo F01" with the tag F01; with seed 7 its points are 1025555898 %
  // 1000 = 898.
  for (int i = 0; i < kFillerFleets; ++i) {
    std::snprintf(tag, sizeof tag, "F%02d", i + 1);
    rows.push_back({std::string("Filo ") + tag, tag, static_cast<double>(next(state) % 1000)});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const FleetRow& a, const FleetRow& b) { return a.points > b.points; });
  return rows;
}

}  // namespace

// Compares whole seconds and is false from the end second on, so a ban lapses without its entry
// being removed. A missing or non-integer entry means no ban.
bool is_banned(const Account& a) {
  const auto it = a.data.find(std::string(kBanEnd));
  if (it == a.data.end() || !it->is_number_integer()) return false;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return now.count() < it->get<int64_t>();
}

void install_rankings(World& w, LocalServer& s) {
  // The ranking and profile handlers each keep a reference to k, so the settings live as long as
  // the last of them.
  auto k = std::make_shared<Rankings>();
  // siralama.seed=N and siralama.dolgu=N (0 to 1000 filler players per ranking).
  if (const auto seed = w.option("siralama.seed")) {
    if (const auto n = platform::parse_int32(*seed, false)) k->seed = static_cast<uint32_t>(*n);
  }
  if (const auto filler = w.option("siralama.dolgu")) {
    const auto n = platform::parse_int32(*filler, false);
    // Text that is no number or a value above 1000 is reported and leaves the default of 140. With
    // 0 the player rankings hold the accounts alone.
    if (n && *n <= kFillerMax) k->filler = *n;
    else platform::console::error("demo: siralama.dolgu takes 0 to 1000");
  }
  // Must come after the options are read, since the filler fleets' points derive from the seed and
  // are not computed again.
  k->fleets = fleet_rows(k->seed);
  w.handle(s, "SiralamaYukle", [k](World& w, LocalServer& s, const Request& r) { on_ranking(w, s, r, *k); });
  w.handle(s, "FiloSiralamasi", [k](World& w, LocalServer& s, const Request& r) { on_fleet_ranking(w, s, r, *k); });
  w.handle(s, "ProfilYukle", [k](World& w, LocalServer& s, const Request& r) { on_profile(w, s, r, *k); });
  w.handle(s, "CommandOyuncuyaIslemYap", &on_player_action);
  w.handle(s, "CommandKaraborsayaItemEkle", &on_black_market_offer);
}

}  // namespace localserver::demo
