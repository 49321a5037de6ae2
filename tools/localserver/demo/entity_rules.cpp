// The demo world's world entities (test rules, not the game's): system ships, a sea creature, a
// tentacle and sparkle chests on map 3 (and the boss on option), fleet-island towers for the
// islands part, the assistant captain and a load mode. The server decides every hit and pickup
// from its own copies; the client is trusted with nothing.
//
// - From the first sign-in on, on map 3 round a point 48 units east of its centre (where the accounts start): two system ships "Korsan" (1,500 health) that wander on
//   the path finder within 8 units of their place and fire a volley (30 damage) every 6 s at the
//   nearest signed-in ship within 3.8 units; a sea creature (300) and a tentacle (2,500; a single
//   ball of 40 every 4 s within 19 units); three chests. `entities.boss=1` adds the boss (60,000)
//   and broadcasts its sighting (EtkinlikBaronuBildirimi 3).
// - A player's volley (combat's GulleYarat) or harpoon (ZipkinYarat, creatures only, 60) at a
//   live entity lowers its health; at 0 the shooter gets the kill's owner call and pushes: a
//   system ship 120 experience and 450 gold (TargetOdulDonusuAltinVeExp, TargetSetOyuncuAltin); the
//   creature 50 experience and 3 pearls (TargetOdulDonusu, TargetSetOyuncuInci), then its death:
//   olmeDurumu 1 s later, gone 3 s after that; the tentacle 40 experience and 2 pearls. A kill
//   leaves 3 s later (the creature as said) and comes back at full health 10 s after that. The
//   boss sends its damage ranking (SiralamaGuncelle) after each hit and at its death the ranking
//   rewards (SiralamaOdulleriDagitildiBildirimi) and TargetOdulDonusuBaron to every damager.
// - SandikToplamaIstegiGonder(chest, ship): the first request whose sender's own ship (never the
//   ship argument) lies within 3 units of the chest gets it: a seeded reward (100 to 500 gold,
//   code 0, or 1 to 5 pearls, code 14), pushed, then TargetSandikDonus; the chest leaves at once
//   and a new one comes 20 s later at the next of the chest places.
// - Assistant captain: YardimciKaptaniBaslatDurdur starts it (with minutes left today) or stops
//   it, with TargetYardimciKaptaniBaslat, YardimciKaptanAktifmi and TargetyardimciKaptanNeYapiyor
//   (1 roaming, 2 approaching, 3 fighting, 4 heading for a chest, 0 stopped); the client's target
//   (CmdYardimciKaptaninHedefGemisiniBelirle) is sailed to and, once within range, fired on every
//   interval. Each account has 120 minutes a day (TargetSetOyuncuYardimciKaptanDurumu, at sign-in
//   and on YardimciKaptanGunlukYenileme); `entities.captain_day_seconds=N` starts a new day every N
//   seconds with the broadcast YardimciKaptanGunlukGuncelleme.
// - `entities.near_me=1` puts, instead of map 3's entities, a system ship of 200 health that never
//   fires 5 units east and a chest 7 units west of each ship that signs in (for the end-to-end
//   tests); `entities.load=N` (0 to 500) puts N more system ships on map 3 for measuring.

#include <algorithm>
#include <deque>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/entities/boss.h"
#include "model/entities/island_tower.h"
#include "model/entities/sea_creature.h"
#include "model/entities/sparkle_chest.h"
#include "model/entities/system_ship.h"
#include "model/entities/tentacle.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/net/network_transform.h"
#include "platform/net/session.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/entity_spawners.h"

namespace localserver::demo {

namespace {

using platform::Vec2;
using platform::Vec3;
namespace net = platform::net;

constexpr Vec2 kMap3{104.4f, 276.4f};
// Where map 3's entities live: 48 units east of its centre, where the accounts start, so that a
// ship signing in there is out of their reach and they are out of its view until it sails east.
constexpr Vec2 kGrounds{kMap3.x + 48, kMap3.y};
constexpr float kWander = 8;
constexpr float kChestReach = 3;
constexpr int32_t kCaptainMinutes = 120;
constexpr int kMaxLoad = 500;

enum class Kind { SystemShip, Creature, Tentacle, Boss, Tower, Chest };

// One entity the world keeps at sea: where it lives, what it is, and its state.
struct Npc {
  Kind kind;
  Vec2 home;
  int32_t health = 0;
  platform::Handle<GameObject> object;
  double next_move = 0, next_shot = 0;
  std::map<ConnectionId, int32_t> damage;  // the boss's ranking, by connection
};

Npc npc(Kind kind, Vec2 home, int32_t health) {
  Npc n{};
  n.kind = kind;
  n.home = home;
  n.health = health;
  return n;
}

struct Captain {
  bool running = false;
  platform::Handle<GameObject> target;
  double next_shot = 0;
};

// The world's entity state, on the game manager's object so that spawners other parts call find it.
class EntityRules final : public platform::ComponentOf<EntityRules> {
 public:
  LocalServer* server = nullptr;
  World* world = nullptr;
  std::deque<Npc> npcs;  // stable places: delayed calls keep pointers to them
  std::vector<Vec2> chest_places;
  size_t next_chest_place = 0;
  std::map<ConnectionId, Captain> captains;
  std::map<std::string, int32_t> minutes_left;  // by user name
  float captain_day = 0;
  double next_day = 0;
  uint32_t seed = 161616;
  bool at_sea = false;  // the entities were put to sea (at the first sign-in)

  float random() {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  }
};

constexpr const char* template_of(Kind k) {
  switch (k) {
    case Kind::SystemShip: return "templates/system_ship.json";
    case Kind::Creature: return "templates/sea_creature.json";
    case Kind::Tentacle: return "templates/tentacle.json";
    case Kind::Boss: return "templates/boss.json";
    case Kind::Tower: return "templates/island_tower.json";
    case Kind::Chest: return "templates/sparkle_chest.json";
  }
  return "";
}

// The server's templates: the same networked components in the same order as the client's, and
// the kinds' tags.
template <class T, bool Sails = false>
void add_template(platform::Scene& scene, Kind k, const char* tag) {
  if (scene.find_template(template_of(k))) return;
  GameObject& t = scene.create_template(template_of(k));
  t.set_tag(tag);
  t.add_component<net::NetworkIdentity>();
  t.add_component<T>();
  t.add_component<net::NetworkTransform>();
  if constexpr (Sails) t.add_component<platform::nav::PathFollower>();
}

void add_templates(platform::Scene& scene) {
  add_template<SistemGemisiKontrol, true>(scene, Kind::SystemShip, "SistemGemisi");
  add_template<BaronKontrol, true>(scene, Kind::Boss, "Baron");
  add_template<SistemYaratikKontrol>(scene, Kind::Creature, "DenizYaratigi");
  add_template<TentakelKontrol>(scene, Kind::Tentacle, "Tentakel");
  add_template<KuleKontrol>(scene, Kind::Tower, "Tower");
  add_template<SandikKontrol>(scene, Kind::Chest, "Sandik");
}

EntityRules* rules_of(World& w) {
  return w.game_manager_object ? w.game_manager_object->get_component<EntityRules>() : nullptr;
}

// An entity's health; 0 for anything else.
int32_t health_of(const GameObject& o) {
  if (const auto* c = o.get_component<SistemGemisiKontrol>()) return c->Can;
  if (const auto* c = o.get_component<SistemYaratikKontrol>()) return c->Can;
  if (const auto* c = o.get_component<TentakelKontrol>()) return c->Can;
  if (const auto* c = o.get_component<BaronKontrol>()) return c->Can;
  if (const auto* c = o.get_component<KuleKontrol>()) return c->Can;
  return 0;
}

void set_health(GameObject& o, int32_t can) {
  if (auto* c = o.get_component<SistemGemisiKontrol>()) c->set_Can(can);
  else if (auto* c = o.get_component<SistemYaratikKontrol>()) c->set_Can(can);
  else if (auto* c = o.get_component<TentakelKontrol>()) c->set_Can(can);
  else if (auto* c = o.get_component<BaronKontrol>()) c->set_Can(can);
  else if (auto* c = o.get_component<KuleKontrol>()) c->set_Can(can);
}

GameObject* spawn_npc(EntityRules& r, Npc& n) {
  GameObject* o = r.server->spawn(template_of(n.kind));
  if (!o) return nullptr;
  place_object(*o, {n.home.x, n.home.y, 0});
  if (n.kind != Kind::Chest) set_health(*o, n.health);
  n.object = o;
  n.damage.clear();
  if (n.kind == Kind::Boss) r.world->broadcast(*r.server, "EtkinlikBaronuBildirimi", {int32_t{3}});
  return o;
}

Npc* npc_of(EntityRules& r, const GameObject& o) {
  for (Npc& n : r.npcs)
    if (n.object.get() == &o) return &n;
  return nullptr;
}

float planar(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The entity leaves every client `after` seconds from now and comes back 10 s after that.
void leave_and_return(EntityRules& r, Npc& n, float after) {
  Npc* slot = &n;
  r.invoke(after, [&r, slot] {
    if (GameObject* o = slot->object.get()) r.server->session().destroy(*o);
    slot->object = nullptr;
    r.invoke(10, [&r, slot] {
      if (!slot->object.get()) spawn_npc(r, *slot);
    });
  });
}

void push_money(World& w, LocalServer& s, ConnectionId c, int32_t gold, int32_t pearls) {
  Account* a = w.account_of(c);
  if (!a) return;
  if (gold) {
    a->altin += gold;
    w.push(s, c, "TargetSetOyuncuAltin", {a->altin});
  }
  if (pearls) {
    a->inci += pearls;
    w.push(s, c, "TargetSetOyuncuInci", {a->inci});
  }
}

void boss_ranking(World& w, Npc& n, BaronKontrol& boss) {
  std::vector<net::NetString> names;
  std::vector<int32_t> damages;
  for (const auto& [c, d] : n.damage) {
    Account* a = w.account_of(c);
    names.emplace_back(a ? a->kullaniciAdi : std::string("?"));
    damages.push_back(d);
  }
  boss.send_SiralamaGuncelle(names, damages);
}

void killed(World& w, LocalServer& s, EntityRules& r, Npc& n, ConnectionId killer) {
  GameObject& o = *n.object.get();
  switch (n.kind) {
    case Kind::SystemShip:
      o.get_component<SistemGemisiKontrol>()->send_TargetOdulDonusuAltinVeExp(killer, 120, 450);
      push_money(w, s, killer, 450, 0);
      leave_and_return(r, n, 3);
      return;
    case Kind::Tentacle:
      o.get_component<TentakelKontrol>()->send_TargetOdulDonusu(killer, 40, 2);
      push_money(w, s, killer, 0, 2);
      leave_and_return(r, n, 3);
      return;
    case Kind::Creature: {
      o.get_component<SistemYaratikKontrol>()->send_TargetOdulDonusu(killer, 50, 3, 0);
      push_money(w, s, killer, 0, 3);
      // Its death: the flag 1 s later, gone 3 s after that.
      platform::Handle<GameObject> h = &o;
      r.invoke(1, [h] {
        if (GameObject* g = h.get()) g->get_component<SistemYaratikKontrol>()->set_olmeDurumu(true);
      });
      leave_and_return(r, n, 4);
      return;
    }
    case Kind::Boss: {
      std::vector<std::pair<int32_t, ConnectionId>> order;
      for (const auto& [c, d] : n.damage) order.emplace_back(d, c);
      std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      net::NetString ranks[10];
      for (size_t i = 0; i < order.size() && i < 10; ++i)
        if (Account* a = w.account_of(order[i].second)) ranks[i] = a->kullaniciAdi;
      o.get_component<BaronKontrol>()->send_SiralamaOdulleriDagitildiBildirimi(
          ranks[0], ranks[1], ranks[2], ranks[3], ranks[4], ranks[5], ranks[6], ranks[7], ranks[8], ranks[9]);
      for (const auto& [d, c] : order) {
        w.push(s, c, "TargetOdulDonusuBaron", {int32_t{1200}, int32_t{5000}, int32_t{0}, int32_t{0}});
        push_money(w, s, c, 5000, 0);
      }
      leave_and_return(r, n, 3);
      return;
    }
    case Kind::Tower:
      despawn_entity(w, &o);
      return;
    case Kind::Chest: return;
  }
}

// A volley of the entity at a player: shown on every client, the health on the server.
void fire_at(World& w, LocalServer& s, Npc& n, Player& victim, int32_t hasar) {
  GameObject& o = *n.object.get();
  const bool shield = victim.oyuncuKalkanDurum;
  const int32_t d = shield ? hasar / 2 : hasar;
  if (auto* c = o.get_component<SistemGemisiKontrol>()) c->send_RpcGulleYarat(&victim.game_object(), d, shield);
  else if (auto* c = o.get_component<TentakelKontrol>()) c->send_RpcGulleYarat(&victim.game_object(), d, shield);
  else if (auto* c = o.get_component<BaronKontrol>()) c->send_RpcGulleYarat(&victim.game_object(), d, shield);
  victim.set_Can(std::max(0, victim.Can - d));
  if (victim.Can == 0)
    for (ConnectionId c : w.signed_in_connections())
      if (w.player_of(s, c) == &victim) {
        const Vec3 at = victim.game_object().position();
        const std::string name = n.kind == Kind::Tentacle ? "Tentakel" : "Korsan";
        w.push(s, c, "OyuncuIsinla", {Vec2{at.x, at.y}, text(name)});
      }
}

// Each frame: the ships wander, the armed ones fire at the nearest ship in range, the captains
// sail and fight, a new captain day starts.
void step(World& w, LocalServer& s, EntityRules& r) {
  const double now = s.scene().time().time;
  platform::nav::NavWorld& nav = platform::nav::NavWorld::of(s.scene());
  for (Npc& n : r.npcs) {
    GameObject* o = n.object.get();
    if (!o || health_of(*o) <= 0) continue;
    if ((n.kind == Kind::SystemShip || n.kind == Kind::Boss) && now >= n.next_move) {
      n.next_move = now + 5 + 4 * r.random();
      const Vec2 p{n.home.x + (r.random() * 2 - 1) * kWander, n.home.y + (r.random() * 2 - 1) * kWander};
      if (const auto to = nav.nearest_walkable(p)) {
        const Vec3 t{to->x, to->y, 0};
        if (auto* c = o->get_component<SistemGemisiKontrol>()) c->set_target(t);
        if (auto* c = o->get_component<BaronKontrol>()) c->set_target(t);
        if (auto* f = o->get_component<platform::nav::PathFollower>()) f->set_destination(t);
      }
    }
    const bool armed = n.kind == Kind::SystemShip || n.kind == Kind::Tentacle || n.kind == Kind::Boss;
    if (!armed || now < n.next_shot) continue;
    const float range = n.kind == Kind::SystemShip ? 3.8f : 19;
    Player* nearest = nullptr;
    float best = range;
    for (ConnectionId c : w.signed_in_connections())
      if (Player* p = w.player_of(s, c); p && p->Can > 0) {
        const float d = planar(p->game_object().position(), o->position());
        if (d <= best) best = d, nearest = p;
      }
    if (!nearest) continue;
    n.next_shot = now + (n.kind == Kind::SystemShip ? 6 : 4);
    fire_at(w, s, n, *nearest, n.kind == Kind::Tentacle ? 40 : 30);
  }
  for (auto& [c, cap] : r.captains) {
    Player* me = w.player_of(s, c);
    GameObject* t = cap.target.get();
    if (!cap.running || !me || !t) continue;
    const float d = planar(me->game_object().position(), t->position());
    if (t->tag() == "Sandik") continue;  // the client's contact collects it
    if (health_of(*t) <= 0) {
      cap.target = nullptr;
      me->set_saldiridurumu(false);
      w.push(s, c, "TargetyardimciKaptanNeYapiyor", {int32_t{1}});
      continue;
    }
    if (d > me->menzil || now < cap.next_shot) continue;
    cap.next_shot = now + std::max(me->saldirihizi, 1.0f);
    const int32_t hasar = 40 + static_cast<int32_t>(40 * r.random());
    me->send_RpcGulleYarat(t, 0, hasar, false, me->oyuncuBarutDurum, false, false);
    damage_entity(w, s, c, *t, hasar);
  }
  if (r.captain_day > 0 && now >= r.next_day) {
    r.next_day = now + r.captain_day;
    r.minutes_left.clear();
    w.broadcast(s, "YardimciKaptanGunlukGuncelleme", {});
  }
}

int32_t& minutes_of(EntityRules& r, const Account& a) {
  auto it = r.minutes_left.find(a.kullaniciAdi);
  if (it == r.minutes_left.end()) it = r.minutes_left.emplace(a.kullaniciAdi, kCaptainMinutes).first;
  return it->second;
}

void on_captain(World& w, LocalServer& s, const Request& q, EntityRules& r) {
  Player* me = w.player_of(s, q.connection);
  Account* a = w.account_of(q.connection);
  if (!me || !a) return;
  Captain& cap = r.captains[q.connection];
  cap.running = !cap.running && minutes_of(r, *a) > 0;
  cap.target = nullptr;
  me->set_YardimciKaptanAktifmi(cap.running);
  w.reply(s, q, "TargetYardimciKaptaniBaslat", {cap.running});
  w.reply(s, q, "TargetyardimciKaptanNeYapiyor", {int32_t{cap.running ? 1 : 0}});
  w.reply(s, q, "TargetSetSaldiriDurumu", {cap.running});
}

void on_captain_target(World& w, LocalServer& s, const Request& q, EntityRules& r) {
  Player* me = w.player_of(s, q.connection);
  auto it = r.captains.find(q.connection);
  if (!me || it == r.captains.end() || !it->second.running || !q.args || q.args->empty()) return;
  const auto* ref = std::get_if<net::ObjectRef>(&(*q.args)[0]);
  GameObject* t = ref && ref->net_id ? s.session().find_object(ref->net_id) : nullptr;
  it->second.target = t;
  if (!t) return;
  const Vec3 at = t->position();
  me->set_target(at);
  if (auto* f = me->follower()) f->set_destination(at);
  w.reply(s, q, "TargetyardimciKaptanNeYapiyor", {int32_t{t->tag() == "Sandik" ? 4 : 2}});
}

void on_chest(World& w, LocalServer& s, const Request& q, EntityRules& r) {
  Player* me = w.player_of(s, q.connection);
  Account* a = w.account_of(q.connection);
  const auto* ref = q.args && !q.args->empty() ? std::get_if<net::ObjectRef>(&(*q.args)[0]) : nullptr;
  GameObject* chest = ref && ref->net_id ? s.session().find_object(ref->net_id) : nullptr;
  SandikKontrol* k = chest ? chest->get_component<SandikKontrol>() : nullptr;
  // The sender's own ship decides the distance, whatever ship the request names.
  if (!me || !a || !k || me->Can <= 0 || planar(me->game_object().position(), chest->position()) > kChestReach) return;
  const bool pearls = r.random() < 0.3f;
  const int32_t amount = pearls ? 1 + static_cast<int32_t>(5 * r.random()) : 100 + static_cast<int32_t>(400 * r.random());
  push_money(w, s, q.connection, pearls ? 0 : amount, pearls ? amount : 0);
  k->send_TargetSandikDonus(q.connection, amount, pearls ? 14 : 0, false);
  Npc* n = npc_of(r, *chest);
  s.session().destroy(*chest);
  if (!n || r.chest_places.empty()) return;
  n->home = r.chest_places[r.next_chest_place++ % r.chest_places.size()];
  Npc* slot = n;
  r.invoke(20, [&r, slot] { spawn_npc(r, *slot); });
}

void add_npc(EntityRules& r, Kind kind, Vec2 at, int32_t health) { r.npcs.push_back(npc(kind, at, health)); }

// Map 3's entities round its centre.
void add_population(EntityRules& r) {
  add_npc(r, Kind::SystemShip, {kGrounds.x + 6, kGrounds.y + 3}, 1500);
  add_npc(r, Kind::SystemShip, {kGrounds.x - 9, kGrounds.y - 6}, 1500);
  add_npc(r, Kind::Creature, {kGrounds.x - 7, kGrounds.y + 4}, 300);
  add_npc(r, Kind::Tentacle, {kGrounds.x + 12, kGrounds.y - 8}, 2500);
  r.chest_places = {{kGrounds.x - 4, kGrounds.y - 3}, {kGrounds.x + 3, kGrounds.y - 5}, {kGrounds.x + 10, kGrounds.y + 6},
                    {kGrounds.x - 12, kGrounds.y + 9}, {kGrounds.x + 1, kGrounds.y + 10}};
  for (size_t i = 0; i < 3; ++i) add_npc(r, Kind::Chest, r.chest_places[i], 0);
  r.next_chest_place = 3;
}

}  // namespace

GameObject* spawn_island_tower(World& world, int32_t map, int32_t place, const std::string& fleet_tag,
                               const std::string& name, int32_t health) {
  EntityRules* r = rules_of(world);
  if (!r || map < 5 || map > 14 || place < 1 || place > 12 || health < 1) return nullptr;
  GameObject* o = r->server->spawn(template_of(Kind::Tower));
  KuleKontrol* k = o ? o->get_component<KuleKontrol>() : nullptr;
  if (!k) return nullptr;
  k->set_HaritaKac(map);
  k->set_hangiKule(place);
  k->set_filoKisaltmasi(fleet_tag);
  k->set_geminame(name);
  k->set_MaxCan(health);
  k->set_Can(health);
  return o;
}

void despawn_entity(World& world, GameObject* entity) {
  EntityRules* r = rules_of(world);
  if (!r || !entity) return;
  if (Npc* n = npc_of(*r, *entity)) n->object = nullptr;
  r->server->session().destroy(*entity);
}

bool is_live_entity(const GameObject& o) {
  return health_of(o) > 0;
}

void damage_entity(World& world, LocalServer& s, ConnectionId c, GameObject& o, int32_t hasar) {
  EntityRules* r = rules_of(world);
  if (!r || !is_live_entity(o) || hasar <= 0) return;
  const int32_t left = std::max(0, health_of(o) - hasar);
  set_health(o, left);
  Npc* n = npc_of(*r, o);
  if (n && n->kind == Kind::Boss) {
    n->damage[c] += hasar;
    boss_ranking(world, *n, *o.get_component<BaronKontrol>());
  }
  if (left > 0) return;
  if (n) killed(world, s, *r, *n, c);
  else despawn_entity(world, &o);  // a tower or a load-mode ship: it only leaves
}

void install_entities(World& w, LocalServer& s) {
  add_templates(s.scene());
  if (!w.game_manager_object) return;
  EntityRules& r = w.game_manager_object->add_component<EntityRules>();
  r.server = &s;
  r.world = &w;
  const bool near_me = w.option("entities.near_me") == "1";
  if (!near_me) add_population(r);

  if (w.option("entities.boss") == "1") add_npc(r, Kind::Boss, {kGrounds.x + 20, kGrounds.y + 15}, 60000);
  if (const auto v = w.option("entities.load")) {
    const auto n = platform::parse_int32(*v, false);
    if (n && *n <= kMaxLoad)
      for (int32_t i = 0; i < *n; ++i)
        add_npc(r, Kind::SystemShip, {kGrounds.x - 30 + static_cast<float>(i % 25) * 2.5f, kGrounds.y - 30 + static_cast<float>(i / 25) * 2.5f}, 1500);
    else platform::console::error("demo: entities.load takes 0 to 500");
  }
  if (const auto v = w.option("entities.captain_day_seconds")) {
    const auto n = platform::parse_int32(*v, false);
    if (n && *n > 0) r.captain_day = static_cast<float>(*n), r.next_day = *n;
    else platform::console::error("demo: entities.captain_day_seconds takes a whole number above 0");
  }

  s.loop().add_stage(platform::Stage::Update, [&w, &s, &r] { step(w, s, r); });
  // The first sign-in puts everything to sea (a client that never signs in sees none of it).
  w.after_login.push_back([near_me](World& w, LocalServer& s, const Request& q, Account& a) {
    EntityRules* r = rules_of(w);
    if (!r) return;
    if (!r->at_sea) {
      r->at_sea = true;
      for (Npc& n : r->npcs) spawn_npc(*r, n);
    }
    w.reply(s, q, "TargetSetOyuncuYardimciKaptanDurumu", {int32_t{1}, minutes_of(*r, a)});
    if (!near_me) return;
    Player* p = w.player_of(s, q.connection);
    if (!p) return;
    const Vec2 at = a.konum;
    r->npcs.push_back(npc(Kind::SystemShip, {at.x + 5, at.y}, 200));
    r->npcs.back().next_shot = 1e9;  // it never fires: the test watches my shots
    spawn_npc(*r, r->npcs.back());
    r->npcs.push_back(npc(Kind::Chest, {at.x - 7, at.y}, 0));
    spawn_npc(*r, r->npcs.back());
  });
  w.handle(s, "SandikToplamaIstegiGonder", [&r](World& w, LocalServer& s, const Request& q) { on_chest(w, s, q, r); });
  w.handle(s, "YardimciKaptaniBaslatDurdur", [&r](World& w, LocalServer& s, const Request& q) { on_captain(w, s, q, r); });
  w.handle(s, "CmdYardimciKaptaninHedefGemisiniBelirle",
           [&r](World& w, LocalServer& s, const Request& q) { on_captain_target(w, s, q, r); });
  w.handle(s, "YardimciKaptanGunlukYenileme", [&r](World& w, LocalServer& s, const Request& q) {
    if (Account* a = w.account_of(q.connection))
      w.reply(s, q, "TargetSetOyuncuYardimciKaptanDurumu", {int32_t{1}, minutes_of(r, *a)});
  });
}

}  // namespace localserver::demo
