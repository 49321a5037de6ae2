// The demo world's part for the sea world: movement on the client's own path finding (the sea's
// grids come from the client's scenes/world.json), the portal-strip rule with its arrival points,
// the five countdown transitions with their stocks and level gates, the exit refusal on command
// and the player position lookup.
//
// Options: "exit_refused=1" answers every leave-map request with HaritadanCikisYapmaBasarisiz.
// Per-account values (accounts.json, key "sea"): "isikTilsimi" and "isinlanmaTasi", the stocks of
// light talismans and teleport stones (3 each when absent).

#include <cmath>
#include <cstdio>
#include <string>

#include "model/player.h"
#include "model/maps.h"
#include "model/portal_strips.h"
#include "platform/device/console.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_transform.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

using platform::Vec2;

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

int32_t stock(const Account& a, const char* key) {
  const auto sea = a.data.find("sea");
  if (sea == a.data.end() || !sea->is_object()) return 3;
  const auto v = sea->find(key);
  return v != sea->end() && v->is_number_integer() ? v->get<int32_t>() : 3;
}
void set_stock(Account& a, const char* key, int32_t n) { a.data["sea"][key] = n; }

// Puts the ship at p on map harita: its follower, its replicated place (a teleport), its target.
void place_ship(Player& p, int32_t harita, Vec2 at) {
  p.harita = harita;
  const platform::Vec3 to{at.x, at.y, 0};
  if (auto* f = p.follower()) f->teleport(to);
  else p.game_object().set_position(to);
  if (auto* t = p.game_object().get_component<platform::net::NetworkTransform>()) t->teleported();
  p.set_target(to);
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
  p->set_target(*hit);
  if (auto* f = p->follower()) f->set_destination(*hit);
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

// The teleport stone's gates, as the client applies them.
bool teleport_allowed(int32_t harita, int32_t seviye) {
  if (harita == 101) return true;
  if (harita == 102) return seviye >= 7;
  if (harita == 103) return seviye >= 11;
  return harita < 200 && seviye >= harita;
}

void enter_event_map(World& w, LocalServer& s, const Request& r, int32_t harita) {
  Player* p = w.player_of(s, r.connection);
  const Vec2* c = centre_of(harita);
  if (p && c && w.account_of(r.connection)) change_map(w, s, r, *p, harita, *c);
}

void on_talisman(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  Player* p = w.player_of(s, r.connection);
  if (!a || !p || !model::is_sailing_map(p->harita) || stock(*a, "isikTilsimi") < 1) return;
  set_stock(*a, "isikTilsimi", stock(*a, "isikTilsimi") - 1);
  w.reply(s, r, "TargetSetOyuncuIsikTilsimi", {stock(*a, "isikTilsimi")});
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
  if (!a || !p || !c || !model::is_sailing_map(p->harita) || !teleport_allowed(harita, a->seviye) ||
      stock(*a, "isinlanmaTasi") < 1) {
    w.reply(s, r, "HaritaAtlamaUyarisiGonder", {});
    return;
  }
  set_stock(*a, "isinlanmaTasi", stock(*a, "isinlanmaTasi") - 1);
  w.reply(s, r, "TargetSetOyuncuIsinlanmaTasi", {stock(*a, "isinlanmaTasi")});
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
  w.handle(s, "SunucuPoseidonHaritasinaGirisYap",
           [](World& w, LocalServer& s, const Request& r) { enter_event_map(w, s, r, 301); });
  w.handle(s, "SunucuDunyaPatronuHaritasinaGirisYap",
           [](World& w, LocalServer& s, const Request& r) { enter_event_map(w, s, r, 302); });
  w.handle(s, "OyuncuyuAra", &on_lookup);
  w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) {
    if (Player* p = w.player_of(s, r.connection)) place_ship(*p, a.harita, a.konum);
    w.reply(s, r, "TargetSetOyuncuIsikTilsimi", {stock(a, "isikTilsimi")});
    w.reply(s, r, "TargetSetOyuncuIsinlanmaTasi", {stock(a, "isinlanmaTasi")});
  });
}

}  // namespace localserver::demo
