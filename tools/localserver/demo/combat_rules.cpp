// The demo world's combat rules (test rules, not the game's): the server decides every shot from
// its own copies of the ships, so the client is trusted with nothing.
//
// - At sign-in a ship gets its health (1000 + 250 per level) and its cannons from the account's
//   "toplar", from which OyuncuSaldiriHiziVeMenzilGuncelle derives its interval and range.
// - GulleYarat(target, kind): fired when the target is a live ship on this server, both ships are
//   outside the harbour of map 1 (a circle of 8 round its centre: refused with
//   SavasYasakliBolgeUyarisi), the server's distance is within the shooter's range, its interval
//   has passed since its last shot, and a special kind has a ball per cannon in stock (spent and
//   pushed). Damage is seeded: 20 to 40 a cannon, a critical (one shot in five) doubles it,
//   gunpowder adds half, the target's shield halves it; healing balls heal the target as much.
//   The volley goes to every client (RpcGulleYarat), the shooter gets TargetGulleHasarver.
// - ZipkinYarat: silver and gold harpoons need a stock (else oyuncucephanesibittiZipkin); a
//   harpoon at a sea creature within the harpoon range hits it for 60, any other hits nothing.
// - GulleYarat at a world entity other than a sea creature (entity_rules.cpp): a plain volley
//   within range and interval.
// - RoketYarat: a rocket from the stock, within the rocket range and interval, 150 damage.
// - A ship at 0 is sunk: its player gets OyuncuIsinla (where it sank, the killer's name), the
//   killer OldurenKisiyeOdulVer with 10 war points (kept under "savas"."puan", pushed); a bot
//   comes back at full health 10 s later. SunucuOyuncuyuYenidenDogur respawns a sunk ship at the
//   account's place at full health (TargetSunucuOyuncuyuYenidenDogur).
// - Gunpowder and shield flip with their push; tamirOlBaslat repairs to full in 3 s (pushed on
//   and off); SunucuHizTasiKullan spends a stone once per hizTasiKullanmaIcinGerekliSure and
//   boosts hiz by 1.5 (15 more for an administrator) for hizTasiEtkiSuresi.
// Options: "combat.ack_delay_ms=N" (0 to 5000) sends the acknowledgements N ms late.
// Scenario actions: "do fire SHIP TARGET [DAMAGE]" fires one volley of SHIP at TARGET (a bot at
// the player, for instance) with that damage (seeded when missing); "do counts" prints
// "count NAME N" for every request name received.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "model/player.h"
#include "platform/device/console.h"
#include "platform/nav/path_follower.h"
#include "platform/net/codec.h"
#include "platform/net/session.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world_state.h"
#include "tools/localserver/demo/entity_spawners.h"

namespace localserver::demo {

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int32_t kHarbourMap = 1;
constexpr Vec2 kHarbour{-55.5f, 116.1f};
constexpr float kHarbourRadius = 8;
constexpr int32_t kWarPoints = 10;
constexpr int32_t kRocketDamage = 150;
constexpr int32_t kHarpoonDamage = 60;

struct Combat {
  uint32_t seed = 424242;
  std::map<ConnectionId, double> last_shot, last_rocket, last_stone;
  float ack_delay = 0;

  float random() {  // 0..1
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  }
};

double now(LocalServer& s) { return s.scene().time().time; }

int32_t counter(const Account& a, const char* group, const char* key) {
  const auto g = a.data.find(group);
  if (g == a.data.end() || !g->is_object()) return 0;
  const auto v = g->find(key);
  return v != g->end() && v->is_number_integer() ? v->get<int32_t>() : 0;
}
void set_counter(Account& a, const char* group, const char* key, int32_t n) {
  if (!a.data[group].is_object()) a.data[group] = nlohmann::json::object();
  a.data[group][key] = n;
}

float planar(const Player& a, const Player& b) {
  const Vec3 p = a.game_object().position(), q = b.game_object().position();
  return std::hypot(p.x - q.x, p.y - q.y);
}

bool in_harbour(const Player& p) {
  const Vec3 at = p.game_object().position();
  return p.harita == kHarbourMap && std::hypot(at.x - kHarbour.x, at.y - kHarbour.y) < kHarbourRadius;
}

int32_t cannons(const Player& p) { return p.LC1Gemi + p.MC1Gemi + p.LC2Gemi + p.LC3Gemi + p.LC4Gemi; }

std::string name_of(const Player& p) { return p.oyuncuadi ? *p.oyuncuadi : std::string(); }

std::optional<ConnectionId> connection_of(World& w, LocalServer& s, const Player& p) {
  for (ConnectionId c : w.signed_in_connections())
    if (w.player_of(s, c) == &p) return c;
  return std::nullopt;
}

platform::GameObject* object_of(LocalServer& s, const Request& r) {
  if (!r.args || r.args->empty()) return nullptr;
  const auto* ref = std::get_if<platform::net::ObjectRef>(&(*r.args)[0]);
  return ref && ref->net_id ? s.session().find_object(ref->net_id) : nullptr;
}

Player* target_of(LocalServer& s, const Request& r) {
  platform::GameObject* o = object_of(s, r);
  return o ? o->get_component<Player>() : nullptr;
}

// An owner call to the player of connection c, now or after the acknowledgement delay.
void answer(World& w, LocalServer& s, ConnectionId c, Player& p, const char* name, float delay) {
  if (delay <= 0) {
    w.push(s, c, name, {});
    return;
  }
  std::weak_ptr<World> world = w.shared_from_this();
  p.invoke(delay, [world, &s, c, name] {
    if (auto live = world.lock()) live->push(s, c, name, {});
  });
}

void set_speed(Player& p, float hiz) {
  p.set_hiz(hiz);
  if (auto* f = p.follower()) f->speed = hiz;
}

// A ship at 0: its player learns who sank it, the killer what it earned; a bot comes back.
void sunk(World& w, LocalServer& s, Player& shooter, Player& victim) {
  if (const auto c = connection_of(w, s, victim)) {
    const Vec3 at = victim.game_object().position();
    w.push(s, *c, "OyuncuIsinla", {Vec2{at.x, at.y}, text(name_of(shooter))});
  } else {
    platform::Handle<platform::GameObject> bot = &victim.game_object();
    victim.invoke(10, [bot] {
      if (platform::GameObject* o = bot.get())
        if (auto* p = o->get_component<Player>()) p->set_Can(p->MaksCan);
    });
  }
  if (const auto c = connection_of(w, s, shooter)) {
    if (Account* a = w.account_of(*c)) {
      const int32_t points = counter(*a, "savas", "puan") + kWarPoints;
      set_counter(*a, "savas", "puan", points);
      w.push(s, *c, "TargetSetOyuncuSavasPuani", {points});
    }
    w.push(s, *c, "OldurenKisiyeOdulVer", {text(name_of(victim)), kWarPoints});
  }
}

void hit(World& w, LocalServer& s, Player& shooter, Player& victim, int32_t hasar) {
  if (victim.Can <= 0) return;
  if (hasar < 0) {
    victim.set_Can(std::min(victim.MaksCan, victim.Can - hasar));
    return;
  }
  victim.set_Can(std::max(0, victim.Can - hasar));
  if (victim.Can == 0) sunk(w, s, shooter, victim);
}

struct Shot {
  int32_t hasar;
  bool critical, gunpowder, shield;
};

// The seeded outcome of a volley of `kind` from shooter at victim.
Shot roll(Combat& c, const Player& shooter, const Player& victim, int32_t kind) {
  Shot shot{0, c.random() < 0.2f, shooter.oyuncuBarutDurum, victim.oyuncuKalkanDurum};
  float d = 0;
  for (int32_t i = 0; i < std::max(1, cannons(shooter)); ++i) d += 20 + 20 * c.random();
  if (shot.critical) d *= 2;
  if (shot.gunpowder) d *= 1.5f;
  if (shot.shield) d *= 0.5f;
  shot.hasar = static_cast<int32_t>(d);
  if (kind == 2) shot.hasar = -shot.hasar;  // a healing ball heals as much
  return shot;
}

void volley(World& w, LocalServer& s, Combat& c, Player& shooter, Player& victim, int32_t kind,
            std::optional<int32_t> fixed = std::nullopt) {
  Shot shot = roll(c, shooter, victim, kind);
  if (fixed) shot.hasar = *fixed;
  shooter.send_RpcGulleYarat(&victim.game_object(), kind, shot.hasar, shot.critical, shot.gunpowder, shot.shield,
                             shot.critical);
  hit(w, s, shooter, victim, shot.hasar);
}

constexpr const char* kBallStocks[] = {nullptr, "oyuncuAlevGulle", "oyuncuSifaGulle", "oyuncuHavaiFisekGulle",
                                       "oyuncuKabakGulle"};
constexpr const char* kBallPushes[] = {nullptr, "TargetSetOyuncuAlevGullesi", "TargetSetOyuncuSifaGullesi",
                                       "TargetSetOyuncuHavaiFisek", "TargetSetOyuncuKabakGulle"};

// A plain volley at a world entity (entity_rules.cpp): the same range and interval as at a ship.
void on_entity_cannon(World& w, LocalServer& s, const Request& r, Combat& c, Player& me, platform::GameObject& target) {
  if (me.Can <= 0 || !is_live_entity(target) || target.tag() == "DenizYaratigi") return;  // harpoons hunt creatures
  auto last = c.last_shot.find(r.connection);
  if (last != c.last_shot.end() && now(s) - last->second < me.saldirihizi) return;
  const Vec3 p = me.game_object().position(), q = target.position();
  if (std::hypot(p.x - q.x, p.y - q.y) > me.menzil) return;
  c.last_shot[r.connection] = now(s);
  Shot shot = roll(c, me, me, 0);
  shot.shield = false;
  me.send_RpcGulleYarat(&target, 0, shot.hasar, shot.critical, shot.gunpowder, false, shot.critical);
  damage_entity(w, s, r.connection, target, shot.hasar);
  answer(w, s, r.connection, me, "TargetGulleHasarver", c.ack_delay);
}

void on_cannon(World& w, LocalServer& s, const Request& r, Combat& c) {
  Player* me = w.player_of(s, r.connection);
  Account* a = w.account_of(r.connection);
  Player* victim = target_of(s, r);
  const int32_t kind = arg_int(r, 1);
  if (platform::GameObject* entity = victim ? nullptr : object_of(s, r); me && entity) {
    on_entity_cannon(w, s, r, c, *me, *entity);
    return;
  }
  if (!me || !a || !victim || victim == me || me->Can <= 0 || victim->Can <= 0 || kind < 0 || kind > 4) return;
  if (in_harbour(*me) || in_harbour(*victim)) {
    w.reply(s, r, "SavasYasakliBolgeUyarisi", {});
    return;
  }
  auto last = c.last_shot.find(r.connection);
  if (last != c.last_shot.end() && now(s) - last->second < me->saldirihizi) return;  // too early
  if (planar(*me, *victim) > me->menzil) return;
  if (kind > 0) {
    const int32_t left = counter(*a, "sayaclar", kBallStocks[kind]) - cannons(*me);
    if (left < 0) return;
    set_counter(*a, "sayaclar", kBallStocks[kind], left);
    w.reply(s, r, kBallPushes[kind], {left});
  }
  c.last_shot[r.connection] = now(s);
  volley(w, s, c, *me, *victim, kind);
  answer(w, s, r.connection, *me, "TargetGulleHasarver", c.ack_delay);
}

void on_harpoon(World& w, LocalServer& s, const Request& r, Combat& c) {
  Player* me = w.player_of(s, r.connection);
  Account* a = w.account_of(r.connection);
  const int32_t kind = arg_int(r, 1);
  if (!me || !a || me->Can <= 0 || kind < 0 || kind > 2) return;
  constexpr const char* stocks[] = {nullptr, "oyuncuGumusZipkin", "oyuncuAltinZipkin"};
  constexpr const char* pushes[] = {nullptr, "TargetSetOyuncuGumusZipkin", "TargetSetOyuncuAltinZipkin"};
  if (kind > 0) {
    const int32_t left = counter(*a, "sayaclar", stocks[kind]) - 1;
    if (left < 0) {
      w.reply(s, r, "oyuncucephanesibittiZipkin", {});
      return;
    }
    set_counter(*a, "sayaclar", stocks[kind], left);
    w.reply(s, r, pushes[kind], {left});
  }
  c.last_shot[r.connection] = now(s);
  // A harpoon hits a sea creature within the harpoon range.
  platform::GameObject* prey = object_of(s, r);
  const bool hits = prey && prey->tag() == "DenizYaratigi" && is_live_entity(*prey) &&
                    std::hypot(prey->position().x - me->game_object().position().x,
                               prey->position().y - me->game_object().position().y) <= me->zipkinMenzil;
  me->send_RpcZipkinYarat(hits ? prey : nullptr, kind, hits ? kHarpoonDamage : 0);
  if (hits) damage_entity(w, s, r.connection, *prey, kHarpoonDamage);
  answer(w, s, r.connection, *me, "TargetZipkinYarat", c.ack_delay);
}

void on_rocket(World& w, LocalServer& s, const Request& r, Combat& c) {
  Player* me = w.player_of(s, r.connection);
  Account* a = w.account_of(r.connection);
  Player* victim = target_of(s, r);
  if (!me || !a || !victim || victim == me || me->Can <= 0 || victim->Can <= 0) return;
  if (in_harbour(*me) || in_harbour(*victim)) {
    w.reply(s, r, "SavasYasakliBolgeUyarisi", {});
    return;
  }
  auto last = c.last_rocket.find(r.connection);
  const int32_t left = counter(*a, "sayaclar", "oyuncuYildirimRoket") - 1;
  if ((last != c.last_rocket.end() && now(s) - last->second < me->roketSaldiriHizi) || left < 0 ||
      planar(*me, *victim) > me->roketMenzil)
    return;
  set_counter(*a, "sayaclar", "oyuncuYildirimRoket", left);
  w.reply(s, r, "TargetOyuncuYildirimRoket", {left});
  c.last_rocket[r.connection] = now(s);
  me->send_RpcRoketYarat(&victim->game_object(), kRocketDamage);
  hit(w, s, *me, *victim, kRocketDamage);
  answer(w, s, r.connection, *me, "RoketYaratildiktanSonrakiOlaylar", c.ack_delay);
}

void on_respawn(World& w, LocalServer& s, const Request& r) {
  Player* me = w.player_of(s, r.connection);
  Account* a = w.account_of(r.connection);
  if (!me || !a || me->Can > 0) return;
  me->set_Can(me->MaksCan);
  place_object(me->game_object(), {a->konum.x, a->konum.y, 0});
  w.reply(s, r, "TargetSunucuOyuncuyuYenidenDogur", {a->konum});
}

void on_repair(World& w, LocalServer& s, const Request& r) {
  Player* me = w.player_of(s, r.connection);
  if (!me || me->Can <= 0 || me->oyuncuTamirDurumu || me->Can >= me->MaksCan) return;
  me->SetOyuncuTamirDurum(true);
  w.reply(s, r, "TargetSetOyuncuTamirDurum", {true});
  std::weak_ptr<World> world = w.shared_from_this();
  const ConnectionId conn = r.connection;
  me->invoke(3, [world, &s, conn, me] {
    auto live = world.lock();
    if (!live || live->player_of(s, conn) != me) return;
    if (me->Can > 0) me->set_Can(me->MaksCan);
    me->SetOyuncuTamirDurum(false);
    live->push(s, conn, "TargetSetOyuncuTamirDurum", {false});
  });
}

void on_speed_stone(World& w, LocalServer& s, const Request& r, Combat& c) {
  Player* me = w.player_of(s, r.connection);
  Account* a = w.account_of(r.connection);
  if (!me || !a) return;
  const int32_t left = counter(*a, "sayaclar", "oyuncuHizTasi") - 1;
  auto last = c.last_stone.find(r.connection);
  if (left < 0 || (last != c.last_stone.end() && now(s) - last->second < me->hizTasiKullanmaIcinGerekliSure)) return;
  set_counter(*a, "sayaclar", "oyuncuHizTasi", left);
  c.last_stone[r.connection] = now(s);
  w.reply(s, r, "TargetSetOyuncuHiztasi", {left});
  w.reply(s, r, "TargetSunucuHizTasiKullan", {});
  // The boost: the speed before it comes back when it ends (one boost at a time: the wait
  // between stones is longer than the boost).
  const float before = me->hiz;
  me->set_hizTasiAnimasyonDurumu(true);
  set_speed(*me, before * (me->oyunYetkisiDurum == 99 ? 15 : 1) * 1.5f);
  me->invoke(me->hizTasiEtkiSuresi, [me, before] {
    set_speed(*me, before);
    me->set_hizTasiAnimasyonDurumu(false);
  });
}

}  // namespace

void install_combat(World& w, LocalServer& s) {
  auto combat = std::make_shared<Combat>();
  if (const auto v = w.option("combat.ack_delay_ms")) {
    const auto ms = platform::parse_int32(*v, false);
    if (ms && *ms <= 5000) combat->ack_delay = static_cast<float>(*ms) / 1000;
    else platform::console::error("demo: combat.ack_delay_ms takes 0 to 5000");
  }
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    Player* p = w.player_of(s, r.connection);
    if (!p) return;
    p->set_MaksCan(1000 + 250 * a.seviye);
    p->set_Can(p->MaksCan);
    p->LC1Gemi = counter(a, "toplar", "LC1Gemi");
    p->MC1Gemi = counter(a, "toplar", "MC1Gemi");
    p->LC2Gemi = counter(a, "toplar", "LC2Gemi");
    p->LC3Gemi = counter(a, "toplar", "LC3Gemi");
    p->LC4Gemi = counter(a, "toplar", "LC4Gemi");
    p->OyuncuSaldiriHiziVeMenzilGuncelle();
  });
  w.handle(s, "GulleYarat", [combat](World& w, LocalServer& s, const Request& r) { on_cannon(w, s, r, *combat); });
  w.handle(s, "ZipkinYarat", [combat](World& w, LocalServer& s, const Request& r) { on_harpoon(w, s, r, *combat); });
  w.handle(s, "RoketYarat", [combat](World& w, LocalServer& s, const Request& r) { on_rocket(w, s, r, *combat); });
  w.handle(s, "SunucuOyuncuyuYenidenDogur", &on_respawn);
  w.handle(s, "tamirOlBaslat", &on_repair);
  w.handle(s, "SunucuHizTasiKullan",
           [combat](World& w, LocalServer& s, const Request& r) { on_speed_stone(w, s, r, *combat); });
  w.handle(s, "OyuncuBarutAcKapat", [](World& w, LocalServer& s, const Request& r) {
    if (Player* p = w.player_of(s, r.connection)) {
      p->serve_OyuncuBarutAcKapat();
      w.reply(s, r, "TargetSetOyuncuBarutDurum", {p->oyuncuBarutDurum});
    }
  });
  w.handle(s, "OyuncuKalkanAcKapat", [](World& w, LocalServer& s, const Request& r) {
    if (Player* p = w.player_of(s, r.connection)) {
      p->serve_OyuncuKalkanAcKapat();
      w.reply(s, r, "TargetSetOyuncuKalkanDurum", {p->oyuncuKalkanDurum});
    }
  });

  w.scenario_actions["fire"] = [combat](World& w, LocalServer& s, std::span<const std::string> words,
                                        std::string& error) {
    Player* shooter = words.size() >= 2 ? find_target(w, s, words[0]) : nullptr;
    Player* victim = words.size() >= 2 ? find_target(w, s, words[1]) : nullptr;
    const auto damage = words.size() == 3 ? platform::parse_int32(words[2]) : std::nullopt;
    if (!shooter || !victim || words.size() > 3 || (words.size() == 3 && !damage))
      return (error = "fire takes a shooter, a target and an optional damage"), false;
    volley(w, s, *combat, *shooter, *victim, 0, damage);
    return true;
  };
  w.scenario_actions["counts"] = [](World& w, LocalServer&, std::span<const std::string>, std::string&) {
    for (const auto& [name, n] : w.request_counts) std::printf("count %s %d\n", name.c_str(), n);
    std::fflush(stdout);
    return true;
  };
}

}  // namespace localserver::demo
