// The demo world's part for the sea world: movement on the client's own path finding (the sea's
// grids come from the client's scenes/world.json) at the ship's replicated speed, the portal-strip
// rule with its arrival points, the five countdown transitions with their stocks and level gates,
// the exit refusal on command, the player position lookup, and bot ships that sail about with
// names, ranks and fleet tags.
//
// Options: "exit_refused=1" answers every leave-map request with HaritadanCikisYapmaBasarisiz;
// "sea.bots=N" (0 to 50) puts N bots to sea at the start.
// Per-account values (accounts.json): "sea"."hiz", the sailing speed (5 when absent); the light
// talismans and teleport stones spent are the economy's counters ("sayaclar"). The talisman waits
// for no event to run, and the event maps for their entries to be open (the server's GameManager
// flags, which the events part sets).
// Scenario lines: "do bots N" puts N more bots to sea; "set SHIP target X,Y,Z" sails a ship there
// and "set SHIP hiz V" changes its speed.

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "model/maps.h"
#include "model/portal_strips.h"
#include "platform/device/console.h"
#include "platform/net/network_identity.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_transform.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

using platform::Vec2;

constexpr float kSpeed = 5;  // units per second: the sailing speed of a ship without its own

struct MapCentre {
  int32_t harita;
  Vec2 c;
};
// The centres of the maps' cells (the client's layout table).
constexpr MapCentre kCentres[] = {
    {1, {-55.5f, 116.1f}}, {2, {104.4f, 116.1f}}, {3, {104.4f, 276.4f}},  {4, {-55.5f, 436}},
    {5, {104.4f, 436}},    {6, {264.6f, 436}},    {7, {264.6f, 276.4f}},  {8, {264.6f, 116.1f}},
    {9, {424.4f, 116.1f}}, {10, {424.4f, 436}},   {11, {424.4f, 596}},    {12, {264.6f, 596}},
    {13, {264.6f, 756}},   {14, {424.4f, 916}},   {101, {-55.5f, 276.4f}}, {102, {424.4f, 276.4f}},
    {103, {424.4f, 756}},  {201, {-55.5f, 1716.4f}}, {301, {104.4f, 1716.4f}}, {302, {264.6f, 1716.4f}}};

const Vec2* centre_of(int32_t harita) {
  for (const MapCentre& m : kCentres)
    if (m.harita == harita) return &m.c;
  return nullptr;
}

// The stocks of light talismans and teleport stones are the economy's counters of the account
// ("sayaclar"), which the economy pushes after a sign-in and the shop adds to; 0 when missing.
constexpr const char* kTalismans = "oyuncuIsikTilsimi";
constexpr const char* kStones = "oyuncuIsinlanmaTasi";
int32_t stock(const Account& a, const char* key) {
  const auto counters = a.data.find("sayaclar");
  if (counters == a.data.end() || !counters->is_object()) return 0;
  const auto v = counters->find(key);
  return v != counters->end() && v->is_number_integer() ? v->get<int32_t>() : 0;
}
void set_stock(Account& a, const char* key, int32_t n) {
  if (!a.data["sayaclar"].is_object()) a.data["sayaclar"] = nlohmann::json::object();
  a.data["sayaclar"][key] = n;
}

// Puts the ship at p on map harita (place_object).
void place_ship(Player& p, int32_t harita, Vec2 at) {
  p.harita = harita;
  place_object(p.game_object(), {at.x, at.y, 0});
}

float account_speed(const Account& a) {
  const auto sea = a.data.find("sea");
  if (sea != a.data.end() && sea->is_object())
    if (const auto v = sea->find("hiz"); v != sea->end() && v->is_number() && v->get<float>() >= 0) return v->get<float>();
  return kSpeed;
}

// The ship's replicated speed, and its follower's here on the server, where no change handler runs.
void set_speed(Player& p, float hiz) {
  p.set_hiz(hiz);
  if (auto* f = p.follower()) f->speed = hiz;
}

// The ship sails to `to`: the replicated target every client follows, and the server's follower.
void sail(Player& p, platform::Vec3 to) {
  p.set_target(to);
  if (auto* f = p.follower()) f->set_destination(to);
}

void change_map(World& w, LocalServer& s, const Request& r, Player& p, int32_t harita, Vec2 at) {
  place_ship(p, harita, at);
  if (Account* a = w.account_of(r.connection)) a->harita = harita, a->konum = at;
  w.reply(s, r, "TargetAtlamaIstegiSunucu", {harita, at});
}

void on_move(World& w, LocalServer& s, const Request& r) {
  Player* p = w.player_of(s, r.connection);
  if (!p || !w.account_of(r.connection) || !r.args || r.args->empty()) return;
  const auto* hit = std::get_if<platform::Vec3>(&(*r.args)[0]);
  if (!hit || !std::isfinite(hit->x) || !std::isfinite(hit->y) || !std::isfinite(hit->z)) return;
  sail(*p, *hit);
}

// The first strip of the ship's map that holds it decides; the ship arrives just inside the
// neighbour's facing edge, level with the neighbour's centre.
void on_jump(World& w, LocalServer& s, const Request& r) {
  Player* p = w.player_of(s, r.connection);
  Account* a = w.account_of(r.connection);
  if (!p || !a) return;
  const platform::Vec3 at = p->game_object().position();
  const model::PortalStrip* strip = nullptr;
  const model::StripCheck check = model::check_strips(p->harita, a->seviye, at.x, at.y, &strip);
  const Vec2* from = centre_of(p->harita);
  const Vec2* to = strip ? centre_of(strip->neighbour) : nullptr;
  if (check != model::StripCheck::Button || !from || !to) {
    w.reply(s, r, "HaritaAtlamaUyarisiGonder", {});
    return;
  }
  Vec2 arrive = *to;
  if (strip->axis_x) arrive.x += (to->x > from->x ? -48.0f : 48.0f);
  else arrive.y += (to->y > from->y ? -48.0f : 48.0f);
  change_map(w, s, r, *p, strip->neighbour, arrive);
}

void enter_event_map(World& w, LocalServer& s, const Request& r, int32_t harita) {
  Player* p = w.player_of(s, r.connection);
  const Vec2* c = centre_of(harita);
  if (p && c && w.account_of(r.connection)) change_map(w, s, r, *p, harita, *c);
}

// The event maps are entered while the events part has them open (the server's GameManager).
void enter_if_open(World& w, LocalServer& s, const Request& r, int32_t harita, bool GameManager::*open) {
  const GameManager* gm = w.game_manager();
  if (gm && gm->*open) enter_event_map(w, s, r, harita);
  else platform::console::info("demo: " + r.name + " refused: the map is closed");
}

// A talisman on a sailing map while no event runs: one is taken, the stock pushed, the use
// confirmed, and the ship goes to map 201.
void on_talisman(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  Player* p = w.player_of(s, r.connection);
  const GameManager* gm = w.game_manager();
  if (!a || !p || !model::is_sailing_map(p->harita) || stock(*a, kTalismans) < 1 || (gm && gm->Etkinlik)) return;
  set_stock(*a, kTalismans, stock(*a, kTalismans) - 1);
  w.reply(s, r, "TargetSetOyuncuIsikTilsimi", {stock(*a, kTalismans)});
  w.reply(s, r, "TargetSunucuIsikTilsimiKullan", {});
  enter_event_map(w, s, r, 201);
}

void on_leave(World& w, LocalServer& s, const Request& r) {
  Player* p = w.player_of(s, r.connection);
  if (!p || !w.account_of(r.connection)) return;
  if (w.option("exit_refused") == "1" || p->harita < 200) {
    w.reply(s, r, "HaritadanCikisYapmaBasarisiz", {});
    return;
  }
  change_map(w, s, r, *p, 1, *centre_of(1));
}

void on_teleport(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  Player* p = w.player_of(s, r.connection);
  const int32_t harita = arg_int(r, 0);
  const Vec2* c = centre_of(harita);
  if (!a || !p || !c || !model::is_sailing_map(p->harita) || !model::teleport_allowed(harita, a->seviye) ||
      stock(*a, kStones) < 1) {
    w.reply(s, r, "HaritaAtlamaUyarisiGonder", {});
    return;
  }
  set_stock(*a, kStones, stock(*a, kStones) - 1);
  w.reply(s, r, "TargetSetOyuncuIsinlanmaTasi", {stock(*a, kStones)});
  w.reply(s, r, "TargetSunucuIsinlanmaKullan", {});
  change_map(w, s, r, *p, harita, *c);
}

// The answer names the map and the place of a signed-in player, or says there is none.
void on_lookup(World& w, LocalServer& s, const Request& r) {
  const int32_t id = arg_int(r, 0);
  std::string answer = "Oyuncu bulunamadı";
  for (ConnectionId c : w.signed_in_connections()) {
    const Account* a = w.account_of(c);
    const Player* p = w.player_of(s, c);
    if (!a || !p || a->oyuncuId != id) continue;
    const platform::Vec3 at = p->game_object().position();
    char buf[96];
    std::snprintf(buf, sizeof buf, " (%d) %.0f, %.0f", p->harita, at.x, at.y);
    answer = a->kullaniciAdi + buf;
  }
  w.reply(s, r, "SetOyuncuKonum", {text(answer)});
}


// ---- bots ----

// A small deterministic generator, so that a bot's course is the same on every run.
struct Lcg {
  uint32_t state;
  float next() {  // 0..1
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

struct BotLook {
  const char* name;
  const char* rank;
  const char* tag;  // "": no fleet
};
// Names, ranks and fleet tags in turn; "KRSN" is the enemy of every signed-in player, "DOST" the
// ally, "TCR" neither.
constexpr BotLook kBotLooks[] = {
    {"Poyraz", "Rutbe4", "KRSN"},  {"Yakamoz", "Rutbe2", "DOST"}, {"Lodos", "Rutbe7", "TCR"},
    {"Mercan", "Rutbe1", ""},      {"Firtina", "Rutbe11", "KRSN"}, {"Kerteriz", "Rutbe5", "DOST"},
    {"Marti", "Rutbe0", "TCR"},    {"Dalga", "Rutbe14", ""},
};
constexpr const char* kEnemyTag = "KRSN";
constexpr const char* kAllyTag = "DOST";
// The maps the bots sail on, in turn: where the demo accounts start.
constexpr int32_t kBotMaps[] = {3, 1, 7, 14};
constexpr int kMaxBots = 50;

struct Bot {
  platform::Handle<platform::GameObject> ship;
  Lcg rng;
  float next_course = 0;  // seconds to the next destination
};

struct Bots {
  std::vector<Bot> bots;
  int spawned = 0;
  int pending = 0;  // to put to sea in the next frame (the server spawns once it runs)
};

// A random open point of the bot's map.
std::optional<platform::Vec3> open_point(platform::nav::NavWorld& nav, const Vec2& centre, Lcg& rng) {
  const platform::nav::NavGrid* g = nav.grid_at(centre);
  if (!g) return std::nullopt;
  const Vec2 e = g->extent();
  const Vec2 p{g->origin().x + rng.next() * e.x, g->origin().y + rng.next() * e.y};
  const auto node = nav.nearest_walkable(p);
  if (!node) return std::nullopt;
  return platform::Vec3{node->x, node->y, 0};
}

int add_bots(World& w, LocalServer& s, Bots& all, int n) {
  platform::nav::NavWorld& nav = platform::nav::NavWorld::of(s.scene());
  int added = 0;
  for (; added < n && static_cast<int>(all.bots.size()) < kMaxBots; ++added) {
    const int i = all.spawned++;
    const BotLook& look = kBotLooks[static_cast<size_t>(i) % std::size(kBotLooks)];
    const int32_t harita = kBotMaps[static_cast<size_t>(i) % std::size(kBotMaps)];
    platform::GameObject* o = s.spawn("Player");
    Player* p = o ? o->get_component<Player>() : nullptr;
    if (!p) break;
    const std::string name = i < static_cast<int>(std::size(kBotLooks)) ? look.name : look.name + std::to_string(i);
    p->set_oyuncuadi(name);
    p->set_oyuncuId(9001 + i);
    p->set_RutbeId(std::string(look.rank));
    p->set_OyuncuFiloKisaltma(std::string(look.tag));
    p->set_OyunaGirisYapildimi(true);
    p->set_MaksCan(1000);
    p->set_Can(1000);
    p->set_oyuncuKullanilanGemiId(i % 32);
    set_speed(*p, kSpeed);
    Bot bot{o, Lcg{static_cast<uint32_t>(1000 + i)}, 0};
    const Vec2* centre = centre_of(harita);
    const auto start = open_point(nav, *centre, bot.rng);
    place_ship(*p, harita, start ? Vec2{start->x, start->y} : *centre);
    all.bots.push_back(bot);
    w.named[name] = o;
  }
  return added;
}

// Each bot picks a new open point of its map every few seconds and sails there.
void steer_bots(World& w, LocalServer& s, Bots& all, float dt) {
  if (all.pending > 0) add_bots(w, s, all, std::exchange(all.pending, 0));
  platform::nav::NavWorld& nav = platform::nav::NavWorld::of(s.scene());
  for (Bot& b : all.bots) {
    b.next_course -= dt;
    if (b.next_course > 0) continue;
    b.next_course = 4 + 6 * b.rng.next();
    Player* p = b.ship.get() ? b.ship.get()->get_component<Player>() : nullptr;
    const Vec2* centre = p ? centre_of(p->harita) : nullptr;
    if (!centre) continue;
    if (const auto to = open_point(nav, *centre, b.rng)) sail(*p, *to);
  }
}

// The bots' fleets as every signed-in player sees them: the enemy "KRSN" and the ally "DOST",
// with their bot counts (none while no bot sails).
std::vector<World::OtherFleet> bot_fleets(const Bots& all) {
  if (all.bots.empty()) return {};
  int32_t enemies = 0, allies = 0;
  for (const Bot& b : all.bots)
    if (const Player* p = b.ship.get() ? b.ship.get()->get_component<Player>() : nullptr; p && p->OyuncuFiloKisaltma) {
      enemies += *p->OyuncuFiloKisaltma == kEnemyTag;
      allies += *p->OyuncuFiloKisaltma == kAllyTag;
    }
  return {{kEnemyTag, true, enemies}, {kAllyTag, false, allies}};
}
}  // namespace

void install_sea(World& w, LocalServer& s) {
  // The sea's grids: the maps and islands of the client's world file, nothing else of it.
  platform::ComponentRegistry registry;
  platform::nav::register_nav_components(registry);
  platform::SceneLoader loader(s.scene(), registry, NAVAL_ASSETS_DIR);
  loader.skip_unknown_components = true;
  const platform::LoadResult sea = loader.load_scene("scenes/world.json");
  if (!sea.ok()) platform::console::error("demo: the sea did not load:\n" + sea.error_text());
  platform::nav::NavWorld::of(s.scene()).rebuild();

  w.handle(s, "Sunucugemigezdir", &on_move);
  w.handle(s, "HaritaAtlamaIstegiSunucu", &on_jump);
  w.handle(s, "SunucuIsikTilsimiKullan", &on_talisman);
  w.handle(s, "HaritadanCikisYap", &on_leave);
  w.handle(s, "HaritalarArasiIsinlan", &on_teleport);
  w.handle(s, "SunucuPoseidonHaritasinaGirisYap", [](World& w, LocalServer& s, const Request& r) {
    enter_if_open(w, s, r, 301, &GameManager::PoseidonEtkinlikHaritasi);
  });
  w.handle(s, "SunucuDunyaPatronuHaritasinaGirisYap", [](World& w, LocalServer& s, const Request& r) {
    enter_if_open(w, s, r, 302, &GameManager::DunyaBossEtkinlikHaritasi);
  });
  w.handle(s, "OyuncuyuAra", &on_lookup);
  auto bots = std::make_shared<Bots>();
  w.after_login.push_back([bots](World& w, LocalServer& s, const Request& r, Account& a) {
    if (Player* p = w.player_of(s, r.connection)) {
      place_ship(*p, a.harita, a.konum);
      set_speed(*p, account_speed(a));
    }
  });
  // The fleets part pushes the enemy and ally lists, the bots' fleets among them.
  w.other_fleets = [bots] { return bot_fleets(*bots); };

  // Bots: at the start (sea.bots=N), on a scenario's "do bots N", steered every frame.
  if (const auto n = w.option("sea.bots")) {
    const auto count = platform::parse_int32(*n, false);
    if (count && *count <= kMaxBots) bots->pending = *count;
    else platform::console::error("demo: sea.bots takes 0 to " + std::to_string(kMaxBots));
  }
  w.scenario_actions["bots"] = [bots](World& w, LocalServer& s, std::span<const std::string> words, std::string& error) {
    const auto n = words.size() == 1 ? platform::parse_int32(words[0], false) : std::nullopt;
    if (!n || *n > kMaxBots) return (error = "bots takes a count of 0 to " + std::to_string(kMaxBots)), false;
    add_bots(w, s, *bots, *n);
    return true;
  };
  s.loop().add_stage(platform::Stage::Update, [bots, &w, &s] { steer_bots(w, s, *bots, s.scene().time().delta_time); });

  // A scenario's "set" of target sails the ship; of hiz, changes its follower's speed too.
  w.after_field_set.push_back([](World&, LocalServer&, Player& p, std::string_view field) {
    if (field == "target") sail(p, p.target);
    if (field == "hiz") set_speed(p, p.hiz);
  });
}

void place_object(GameObject& o, platform::Vec3 at) {
  if (auto* f = o.get_component<platform::nav::PathFollower>()) f->teleport(at);
  else o.set_position(at);
  if (auto* t = o.get_component<platform::net::NetworkTransform>()) t->teleported();
  if (auto* p = o.get_component<Player>()) p->set_target(at);
}

}  // namespace localserver::demo
