// The demo world's part for quests, daily quests and the daily login reward.
//
// Each account keeps under its own keys: "gunlukGorevler" (the four offer flags, quests 1 to 4;
// all 1 when missing), "alinanGorevId" and "gorevIlerlemeSayisi" (the held quest and its
// progress), "gunlukGirisGunu" (the login day, 1 when missing), and the experience and spell-mix
// totals the rewards add to ("oyuncuTecrubePuan", "oyuncuBuyuKarisimi"). Changes stay in memory.
//
// Rules: a quest is accepted when none is held, it is offered and it has a version at the
// account's level; it counts 20 (quests 1 to 3) or damage up to its target (quest 4); a held quest
// is cancelled only while it is not complete, and claimed only once complete; the claim pays the
// version's reward, takes the quest off today's offers and sends the finished-quest line of the
// version. The renewal request restores the four offers once per day of the world.
//
// Progress comes from add_quest_progress: today from the timer of the option
// quests.progress_step_seconds, later from the sea world's sinks, chests and Baron damage and from
// scenario lines.

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "model/game_manager.h"
#include "platform/device/console.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

constexpr const char* kOffers = "gunlukGorevler";
constexpr const char* kHeld = "alinanGorevId";
constexpr const char* kProgress = "gorevIlerlemeSayisi";
constexpr const char* kLoginDay = "gunlukGirisGunu";
constexpr const char* kExperience = "oyuncuTecrubePuan";
constexpr const char* kSpellMix = "oyuncuBuyuKarisimi";
constexpr const char* kRenewedDay = "gorevYenilemeGunu";  // the world day of the last renewal

// The pushes of the four offer flags, quests 1 to 4.
constexpr const char* kOfferPushes[4] = {"TargetSetGunlukSistemGemisiBatirmaGoreviDuruyormu",
                                         "TargetSetGunlukDenizYaratigiKesmeGoreviDuruyormu",
                                         "TargetSetGunlukPiriltiToplama", "TargetSetGunlukBaronaHasarver"};

// The reward table, by level 1 to 14 for quests 1 (gold, experience) and 2 (pearls, experience).
constexpr int32_t kSinkGold[14] = {900, 1800, 3500, 5000, 7000, 9000, 12000, 17000, 24000, 30000, 40000, 50000, 70000, 90000};
constexpr int32_t kSinkExperience[14] = {1000,  2000,  4000,  8000,   10000,  14000,  20000,
                                         35000, 50000, 70000, 90000, 110000, 140000, 170000};
constexpr int32_t kCreaturePearls[14] = {2000, 2500, 3000, 4000, 5000, 6000, 7000, 8000, 10000, 11000, 12000, 14000, 16000, 18000};
constexpr int32_t kCreatureExperience[14] = {1000,  2000,  4000,  8000,   10000,  14000,  20000,
                                             40000, 60000, 80000, 100000, 120000, 150000, 180000};

// One version of a quest at a level: its target, its reward, and the number of its finished-quest
// line (quest 1 by level 1 to 14, quest 2 15 to 28, quest 3 29, quest 4 30 up to level 5 and 31
// from level 6).
struct Version {
  int32_t target = 0;
  int32_t altin = 0, inci = 0, tecrube = 0, buyu = 0;
  int32_t message = 0;
};

std::optional<Version> version_of(int32_t gorevId, int32_t seviye) {
  const bool level_ok = seviye >= 1 && seviye <= 14;
  const size_t l = level_ok ? static_cast<size_t>(seviye - 1) : 0;
  switch (gorevId) {
    case 1:
      if (!level_ok) return std::nullopt;
      return Version{20, kSinkGold[l], 0, kSinkExperience[l], 0, seviye};
    case 2:
      if (!level_ok) return std::nullopt;
      return Version{20, 0, kCreaturePearls[l], kCreatureExperience[l], 0, 14 + seviye};
    case 3: return Version{20, 0, 0, 0, 100, 29};
    case 4: return seviye <= 5 ? Version{4000000, 0, 0, 0, 60, 30} : Version{20000000, 0, 0, 0, 300, 31};
    default: return std::nullopt;
  }
}

// ---- the account's quest values ----

int32_t value(const Account& a, const char* key, int32_t fallback) {
  auto it = a.data.find(key);
  return it != a.data.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

std::array<int32_t, 4> offers(const Account& a) {
  std::array<int32_t, 4> out{1, 1, 1, 1};
  auto it = a.data.find(kOffers);
  if (it != a.data.end() && it->is_array())
    for (size_t i = 0; i < out.size() && i < it->size(); ++i)
      if ((*it)[i].is_number_integer()) out[i] = (*it)[i].get<int32_t>();
  return out;
}

void push_offers(World& w, LocalServer& s, ConnectionId c, const Account& a) {
  const std::array<int32_t, 4> o = offers(a);
  for (size_t i = 0; i < o.size(); ++i) w.push(s, c, kOfferPushes[i], {o[i]});
}

void push_state(World& w, LocalServer& s, ConnectionId c, const Account& a) {
  w.push(s, c, "TargetSetAlinanGorevId", {value(a, kHeld, 0)});
  w.push(s, c, "TargetSetGorevIlerlemeSayisi", {value(a, kProgress, 0)});
}

void refuse(const char* what, const std::string& why) { platform::console::info(std::string("quests: ") + what + " refused: " + why); }

// The world's own quest state: its day (one more at every renewal broadcast).
struct QuestWorld {
  int32_t day = 0;
};

// ---- the requests ----

void on_accept(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t gorevId = arg_int(r, 0);
  if (value(*a, kHeld, 0) != 0) return refuse("GoreviKabulEt", "a quest is held");
  if (gorevId < 1 || gorevId > 4 || offers(*a)[static_cast<size_t>(gorevId - 1)] != 1)
    return refuse("GoreviKabulEt", "quest " + std::to_string(gorevId) + " is not offered");
  if (!version_of(gorevId, a->seviye)) return refuse("GoreviKabulEt", "no version at this level");
  a->data[kHeld] = gorevId;
  a->data[kProgress] = 0;
  push_state(w, s, r.connection, *a);
}

void on_cancel(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const std::optional<Version> v = version_of(value(*a, kHeld, 0), a->seviye);
  if (!v) return refuse("GoreviIptalEt", "no quest is held");
  // A complete quest is only claimed: cancelling it would throw its reward away.
  if (value(*a, kProgress, 0) >= v->target) return refuse("GoreviIptalEt", "the quest is complete");
  a->data[kHeld] = 0;
  a->data[kProgress] = 0;
  push_state(w, s, r.connection, *a);
}

// Adds to a counter kept in the account (an int32 that stops at its largest value) and pushes it.
void reward(World& w, LocalServer& s, ConnectionId c, int32_t& total, int32_t amount, const char* push) {
  if (amount <= 0) return;
  total = static_cast<int32_t>(std::min<int64_t>(int64_t{total} + amount, std::numeric_limits<int32_t>::max()));
  w.push(s, c, push, {total});
  std::printf("reward %s %d\n", push, total);
  std::fflush(stdout);
}

void on_claim(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const int32_t held = value(*a, kHeld, 0);
  const std::optional<Version> v = version_of(held, a->seviye);
  if (!v) return refuse("GorevOdulunuAl", "no quest is held");
  if (value(*a, kProgress, 0) < v->target) return refuse("GorevOdulunuAl", "the quest is not complete");
  int32_t experience = value(*a, kExperience, 0), spell_mix = value(*a, kSpellMix, 0);
  reward(w, s, r.connection, a->altin, v->altin, "TargetSetOyuncuAltin");
  reward(w, s, r.connection, a->inci, v->inci, "TargetSetOyuncuInci");
  reward(w, s, r.connection, experience, v->tecrube, "TargetSetOyuncuTerubePuani");
  reward(w, s, r.connection, spell_mix, v->buyu, "TargetSetBuyuKarisimi");
  a->data[kExperience] = experience;
  a->data[kSpellMix] = spell_mix;
  // Done for today: off the offers, nothing held, then the finished-quest line.
  std::array<int32_t, 4> o = offers(*a);
  o[static_cast<size_t>(held - 1)] = 0;
  a->data[kOffers] = o;
  a->data[kHeld] = 0;
  a->data[kProgress] = 0;
  w.push(s, r.connection, kOfferPushes[held - 1], {0});
  push_state(w, s, r.connection, *a);
  w.push(s, r.connection, "GorevOdulMesaji", {v->message});
}

void on_renewal(World& w, LocalServer& s, const Request& r, const QuestWorld& q) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  if (value(*a, kRenewedDay, 0) >= q.day) return refuse("GunlukGorevleriYenile", "renewed today already");
  a->data[kRenewedDay] = q.day;
  a->data[kOffers] = std::array<int32_t, 4>{1, 1, 1, 1};
  push_offers(w, s, r.connection, *a);
}

// A whole number of seconds from 1 to `most`, from an option; none when it is not set.
std::optional<int32_t> seconds_option(const World& w, const char* key, int32_t most) {
  const auto text = w.option(key);
  if (!text) return std::nullopt;
  const auto n = platform::parse_int32(*text, false);
  if (n && *n >= 1 && *n <= most) return n;
  platform::console::error(std::string("demo: ") + key + " takes whole seconds from 1 to " + std::to_string(most));
  return std::nullopt;
}

}  // namespace

// Counts `amount` towards the held quest of the player on connection c when that quest is
// gorevId (sinks of system ships for 1, sea creatures for 2, sparkle chests for 3, damage to the
// Baron for 4) and pushes the new progress. A count may pass the target (two sinks at once); the
// quest is complete from the target on.
void add_quest_progress(World& w, LocalServer& s, ConnectionId c, int32_t gorevId, int32_t amount) {
  Account* a = w.account_of(c);
  if (!a || amount <= 0 || gorevId == 0 || value(*a, kHeld, 0) != gorevId) return;
  const int64_t progress = std::min<int64_t>(int64_t{value(*a, kProgress, 0)} + amount, std::numeric_limits<int32_t>::max());
  a->data[kProgress] = static_cast<int32_t>(progress);
  w.push(s, c, "TargetSetGorevIlerlemeSayisi", {static_cast<int32_t>(progress)});
}

void install_quests(World& w, LocalServer& s) {
  auto q = std::make_shared<QuestWorld>();
  w.handle(s, "GoreviKabulEt", &on_accept);
  w.handle(s, "GoreviIptalEt", &on_cancel);
  w.handle(s, "GorevOdulunuAl", &on_claim);
  w.handle(s, "GunlukGorevleriYenile", [q](World& w, LocalServer& s, const Request& r) { on_renewal(w, s, r, *q); });

  // At sign-in: today's offers, the held quest and its progress, and the login day.
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    push_offers(w, s, r.connection, a);
    push_state(w, s, r.connection, a);
    w.push(s, r.connection, "TargetGunlukGiris", {value(a, kLoginDay, 1)});
  });

  GameManager* gm = w.game_manager();
  if (!gm) return;
  // quests.day_seconds=N: a new day every N seconds, announced by the renewal broadcast.
  if (const auto day = seconds_option(w, "quests.day_seconds", 86400)) {
    const float t = static_cast<float>(*day);
    gm->invoke_repeating(t, t, [world = w.shared_from_this(), q, &s] {
      ++q->day;
      world->broadcast(s, "GunlukGorevleriYenile", {});
    });
  }
  // quests.progress_step_seconds=N (with quests.progress_step=K, 1 to 20, default 1): every N
  // seconds each held quest that is not complete goes K steps on, a step being one count for
  // quests 1 to 3 and a twentieth of the target for quest 4. A K that does not divide 20 passes
  // the target on the last step (3: 18 then 21).
  if (const auto every = seconds_option(w, "quests.progress_step_seconds", 3600)) {
    int32_t steps = 1;
    if (const auto k = w.option("quests.progress_step")) {
      const auto n = platform::parse_int32(*k, false);
      if (n && *n >= 1 && *n <= 20) steps = *n;
      else platform::console::error("demo: quests.progress_step takes a whole number from 1 to 20");
    }
    const float t = static_cast<float>(*every);
    gm->invoke_repeating(t, t, [world = w.shared_from_this(), &s, steps] {
      for (ConnectionId c : world->signed_in_connections()) {
        const Account* a = world->account_of(c);
        const int32_t held = a ? value(*a, kHeld, 0) : 0;
        const std::optional<Version> v = version_of(held, a ? a->seviye : 0);
        if (!v || value(*a, kProgress, 0) >= v->target) continue;
        add_quest_progress(*world, s, c, held, steps * (v->target / 20));
      }
    });
  }
}

}  // namespace localserver::demo
