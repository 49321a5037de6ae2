// The world entities' presentation on a client: registries per kind, the distance fade with
// plate, health bar and minimap icon, the ships' sprite by heading and sailing, the volleys, the
// tower hung under its island and the chest's sparkles and contact request.

#include "world/world_entities.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/value_bar.h"
#include "ui/rich_text_safety.h"
#include "world/projectile_system.h"

namespace world {

namespace {

using platform::GameObject;
using Strings = model::field_types::Strings;

constexpr float kFadeRange = 40;
constexpr float kShowAbove = 150, kHideBelow = 70;
// A chest contact asks once; it asks again only when the chest is still there this long after.
constexpr float kChestRetrySeconds = 2;

// What tells the kinds apart.
template <class T>
struct Kind;
template <>
struct Kind<BaronKontrol> {
  static constexpr bool ship = true, red = true, icon = false, moves = true;
};
template <>
struct Kind<EtkinlikSistemGemisiKontrol> {
  static constexpr bool ship = true, red = true, icon = true, moves = true;
};
template <>
struct Kind<SistemGemisiKontrol> {
  static constexpr bool ship = true, red = false, icon = true, moves = true;
};
template <>
struct Kind<SistemYaratikKontrol> {
  static constexpr bool ship = false, red = false, icon = true, moves = false;
};
template <>
struct Kind<TentakelKontrol> {
  static constexpr bool ship = false, red = true, icon = true, moves = false;
};
template <>
struct Kind<KuleKontrol> {
  static constexpr bool ship = false, red = false, icon = true, moves = false;
};

int32_t max_of(const SistemYaratikKontrol& c) { return c.MaksCan; }
template <class T>
int32_t max_of(const T& c) {
  return c.MaxCan;
}

// The low-sail set, or nullptr for the kinds without one (the system ship) or while healthy.
const Strings* low_set(const BaronKontrol& b) {
  return b.etkinlikBaronu && low_sails(b.Can, b.MaxCan) ? &b.DusukYelkenGemiAnimasyon : nullptr;
}
const Strings* low_set(const EtkinlikSistemGemisiKontrol& s) {
  return low_sails(s.Can, s.MaxCan) ? &s.DusukYelkenGemiAnimasyon : nullptr;
}
const Strings* low_set(const SistemGemisiKontrol&) { return nullptr; }

void show(const platform::Handle<GameObject>& h, bool on) {
  if (GameObject* o = h.get(); o && o->active_self() != on) o->set_active(on);
}

void set_plate(const platform::Handle<GameObject>& plate, const std::string& text) {
  GameObject* o = plate.get();
  if (auto* l = o ? o->get_component_in_children<platform::Label>(true) : nullptr) {
    l->set_text(text);
    l->set_enabled(true);
  }
}

float planar(platform::Vec3 a, platform::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

template <class T>
EntityEntry<T> entry_for(T& entity) {
  GameObject& o = entity.game_object();
  EntityEntry<T> e;
  e.self = &entity;
  e.object = &o;
  if (GameObject* g = o.find("Gemi")) e.body = g->get_component<platform::SpriteRenderer>();
  e.plate = o.find("OyuncuAdi");
  e.canvas = o.find("OyuncuCanvas");
  e.icon = o.find("MiniMapIcon");
  if (GameObject* bar = o.find("OyuncuCanvas/Can")) {
    e.bar = bar->get_component<platform::ValueBar>();
    if (GameObject* view = bar->find(platform::ValueBar::kNumberViewPath))
      e.bar_text = view->get_component<platform::ValueBarText>();
  }
  e.follower = o.get_component<platform::nav::PathFollower>();
  return e;
}

// The body's alpha follows the fade.
void body_alpha(platform::SpriteRenderer* body, float alpha) {
  if (!body) return;
  platform::Color c = body->color();
  c.a = alpha / 255;
  body->set_color(c);
}

// The distance fade of one entity, my ship at `me`. A wreck (no health left) keeps its plate,
// health bar and minimap icon off: the wreck presentation switched them off for good.
template <class T>
void fade(EntityEntry<T>& e, T& c, platform::Vec3 me, float dt) {
  GameObject* o = e.object.get();
  const bool wreck = c.Can < 1;
  if (planar(me, o->position()) < kFadeRange) {
    if (Kind<T>::icon && !wreck) show(e.icon, true);
    if (c.currentAlpha < 255) {
      c.currentAlpha = std::clamp(c.currentAlpha + c.fadeSpeed * dt, 0.0f, 255.0f);
      body_alpha(e.body.get(), c.currentAlpha);
      if (c.currentAlpha > kShowAbove && !wreck) {
        show(e.canvas, true);
        show(e.plate, true);
      }
    }
  } else if (c.currentAlpha > 0) {
    if (Kind<T>::icon) show(e.icon, false);
    c.currentAlpha = std::clamp(c.currentAlpha - c.fadeSpeed * dt, 0.0f, 255.0f);
    body_alpha(e.body.get(), c.currentAlpha);
    if (c.currentAlpha < kHideBelow) {
      show(e.canvas, false);
      show(e.plate, false);
    }
  }
}

// The ship's body by its heading quadrant and health.
template <class T>
void ship_sprite(EntityEntry<T>& e, const T& c) {
  platform::SpriteRenderer* body = e.body.get();
  if (!body) return;
  if (!body->has_sprite()) {
    if (c.GemiAnimasyon.size() < 2) return;
    static std::minstd_rand random{std::random_device{}()};
    body->set_sprite(c.GemiAnimasyon[random() % 2]);
    return;
  }
  const platform::nav::PathFollower* f = e.follower.get();
  const EntityFrame frame = entity_frame(f ? f->YonId : 0);
  const Strings* low = low_set(c);
  const Strings& set = low ? *low : c.GemiAnimasyon;
  if (frame.index >= set.size()) return;
  if (body->sprite() != set[frame.index]) body->set_sprite(set[frame.index]);
  body->set_flip_x(frame.flip);
}

template <class T>
void health_bar(EntityEntry<T>& e, const T& c) {
  const float can = static_cast<float>(c.Can), max = static_cast<float>(max_of(c));
  if (can == e.shown_can && max == e.shown_max) return;
  e.shown_can = can;
  e.shown_max = max;
  if (platform::ValueBarText* t = e.bar_text.get()) t->max_value = max;
  if (platform::ValueBar* b = e.bar.get()) b->set_value(can, max);
}

template <class T>
void step_entity(EntityEntry<T>& e, platform::Vec3 me, float dt) {
  T* c = e.self.get();
  if (!c || !e.object.get()) return;
  fade(e, *c, me, dt);
  if constexpr (Kind<T>::ship) ship_sprite(e, *c);
  health_bar(e, *c);
  if constexpr (std::is_same_v<T, SistemYaratikKontrol>) {
    // The dead creature is switched off at once, without a fade (it leaves the registry, so
    // this is its last step; e is gone after it).
    if (c->olmeDurumu && !c->is_server()) c->game_object().set_active(false);
  }
}

template <class T>
void step_all(std::vector<EntityEntry<T>>& list, platform::Vec3 me, float dt) {
  // By index: a creature switched off in its step leaves the list.
  for (size_t i = 0; i < list.size(); ++i) {
    const size_t before = list.size();
    step_entity(list[i], me, dt);
    if (list.size() < before) --i;
  }
}

// ---- starting ----

template <class T>
void start_common(T& c) {
  c.fadeSpeed = 255 / std::max(c.fadeDuration, 0.001f);
  c.game_object().set_rotation(0);
}

template <class T>
void start_npc(T& c) {
  start_common(c);
  GameObject& o = c.game_object();
  if constexpr (Kind<T>::ship) {
    if (GameObject* g = o.find("Gemi"))
      if (auto* r = g->get_component<platform::SpriteRenderer>(); r && c.GemiAnimasyon.size() > 1)
        r->set_sprite(c.GemiAnimasyon[1]);
  }
  set_plate(o.find("OyuncuAdi"), Kind<T>::red ? "<color=#ff0000>" + c.geminame + "</color>" : c.geminame);
}

// The tower hangs under its place "Kule<hangiKule>" of the island of its map; a map without an
// island or an island without that place leaves it where it was spawned.
void hang_tower(KuleKontrol& k) {
  const GameManager* gm = GameManager::gm;
  if (!gm) return;
  const int64_t index = int64_t{k.HaritaKac} - 5;
  if (index < 0 || index >= static_cast<int64_t>(gm->HaritadakiFiloAdalari.size())) return;
  GameObject* island = gm->HaritadakiFiloAdalari[static_cast<size_t>(index)].get();
  GameObject* place = island ? island->find("Kule" + std::to_string(k.hangiKule)) : nullptr;
  if (!place) return;
  k.game_object().set_parent(place);
  k.game_object().set_local_position({0, 0, 0});
}

void start_tower(KuleKontrol& k) {
  start_common(k);
  hang_tower(k);
  set_plate(k.game_object().find("OyuncuAdi"), tower_plate(k));
}

void start_chest(SandikKontrol& s) {
  GameObject& o = s.game_object();
  o.set_rotation(0);
  const platform::Vec3 p = o.position();
  s.sandikPozisyon = {std::nearbyint(p.x), std::nearbyint(p.y)};  // halves to even
  for (const char* sparkle : {"Parıltı/Pirilti1", "Parıltı/Pirilti2", "Parıltı/Pirilti3"})
    if (GameObject* g = o.find(sparkle)) g->set_active(true);
  auto* trigger = o.get_component<platform::Collider2D>();
  if (!trigger) return;
  // My ship sailing into the chest asks for it: once per chest, again only if the chest is still
  // there 2 s later. Other ships' contacts ask nothing.
  platform::Handle<GameObject> chest = &o;
  trigger->on_begin_overlap = [chest, asked_at = -1.0e9](platform::Collider2D&, platform::Collider2D& other) mutable {
    GameObject* c = chest.get();
    Player* me = model::my_ship();
    const GameManager* gm = GameManager::gm;
    // My ship's collider: on its root (tagged "Oyuncu") or its hit area "Merkez".
    GameObject* ship = &other.game_object();
    if (ship->tag() == "Merkez") ship = ship->parent();
    if (!c || !me || !gm || !ship || ship->tag() != "Oyuncu" || ship != gm->BenimGemim.get()) return;
    const double now = c->scene().time().time;
    if (now - asked_at < kChestRetrySeconds) return;
    asked_at = now;
    me->SandikToplamaIstegiGonder(c, &me->game_object());
  };
}

// Whether the entity has started here (its start sets a fade speed; a chest has no fade).
template <class T>
bool has_started(const T& c) {
  if constexpr (std::is_same_v<T, SandikKontrol>) return true;
  else return c.fadeSpeed > 0;
}

template <class T>
void start(T& c) {
  if constexpr (std::is_same_v<T, KuleKontrol>) start_tower(c);
  else if constexpr (std::is_same_v<T, SandikKontrol>) start_chest(c);
  else start_npc(c);
}

// One body for every kind's life: start and register on a client, leave the registry when
// switched off or destroyed, come back when switched on again.
template <class T, class E>
void lifecycle(const E& e) {
  T& c = e.self;
  if (!c.is_client()) return;
  switch (e.step) {
    case model::EntityStep::Started:
      start(c);
      WorldEntities::of(c.scene()).add(c);
      return;
    case model::EntityStep::Enabled:
      if (has_started(c)) WorldEntities::of(c.scene()).add(c);
      return;
    case model::EntityStep::Disabled:
    case model::EntityStep::Destroyed:
      // Leaving: never makes the registries (the scene may be going away).
      if (WorldEntities* w = WorldEntities::find(c.scene())) w->remove(c);
      return;
  }
}

// A ship sails to the point the server set, at its own speed.
template <class T>
void sail(T& c, const platform::Vec3& to) {
  if (auto* f = c.game_object().template get_component<platform::nav::PathFollower>()) {
    f->speed = c.hiz;
    f->set_destination(to);
  }
}

// A shot at my ship marks its shooter as my last attacker.
void mark_attacker(GameObject& shooter, GameObject* hedef) {
  Player* me = model::my_ship();
  GameManager* gm = GameManager::gm;
  if (!me || !gm || !hedef || hedef != &me->game_object()) return;
  me->sonsaldiranoyuncu = &shooter;
  gm->sonBizeSaldirilanZaman = static_cast<float>(shooter.scene().time().time);
}

template <class E>
void volley(const E& e) {
  GameObject& shooter = e.self.game_object();
  mark_attacker(shooter, e.Hedef);
  if (ProjectileSystem* s = ProjectileSystem::of(shooter.scene()))
    s->start_volley(shooter, e.Hedef, 0, e.hasar, false, e.KalkanAktiflikDurumu, false);
}

template <class E>
void single_ball(const E& e) {
  GameObject& shooter = e.self.game_object();
  mark_attacker(shooter, e.Hedef);
  if (ProjectileSystem* s = ProjectileSystem::of(shooter.scene()))
    s->launch_ball(shooter.position(), e.Hedef, 0, 0, 1, e.hasar, false, e.KalkanAktiflikDurumu, false);
}

void rebuild_tower_plate(KuleKontrol& k) {
  if (k.is_client() && has_started(k)) set_plate(k.game_object().find("OyuncuAdi"), tower_plate(k));
}

}  // namespace

// ---- the registries ----

WorldEntities* WorldEntities::find(const platform::Scene& scene) {
  for (size_t i = 0; i < scene.root_count(); ++i)
    if (GameObject* root = scene.root(i); root && !root->destroyed())
      if (auto* w = root->get_component<WorldEntities>()) return w;
  return nullptr;
}

WorldEntities& WorldEntities::of(platform::Scene& scene) {
  if (WorldEntities* w = find(scene)) return *w;
  return scene.create_object("WorldEntities").add_component<WorldEntities>();
}

template <class T>
void WorldEntities::add(T& entity) {
  auto& l = list<T>();
  for (const auto& e : l)
    if (e.self.get() == &entity) return;
  l.push_back(entry_for(entity));
}

template <class T>
void WorldEntities::remove(T& entity) {
  auto& l = list<T>();
  l.erase(std::remove_if(l.begin(), l.end(), [&](const EntityEntry<T>& e) { return e.self.get() == &entity; }),
          l.end());
}

size_t WorldEntities::size() const {
  return std::apply([](const auto&... l) { return (l.size() + ...); }, kinds_);
}

void WorldEntities::step(float dt) {
  const Player* me = model::my_ship();
  if (!GameManager::gm || !me) return;
  const platform::Vec3 at = me->game_object().position();
  step_all(list<BaronKontrol>(), at, dt);
  step_all(list<EtkinlikSistemGemisiKontrol>(), at, dt);
  step_all(list<SistemGemisiKontrol>(), at, dt);
  step_all(list<SistemYaratikKontrol>(), at, dt);
  step_all(list<TentakelKontrol>(), at, dt);
  step_all(list<KuleKontrol>(), at, dt);
}

void WorldEntities::describe(platform::Fields& f) {
  f.template_ref("BaronSablonu", BaronSablonu, platform::Optional);
  f.template_ref("EtkinlikGemisiSablonu", EtkinlikGemisiSablonu, platform::Optional);
  f.template_ref("SistemGemisiSablonu", SistemGemisiSablonu, platform::Optional);
  f.template_ref("DenizYaratigiSablonu", DenizYaratigiSablonu, platform::Optional);
  f.template_ref("TentakelSablonu", TentakelSablonu, platform::Optional);
  f.template_ref("KuleSablonu", KuleSablonu, platform::Optional);
  f.template_ref("SandikSablonu", SandikSablonu, platform::Optional);
}

void WorldEntities::update() { step(scene().time().delta_time); }

void KuleMenzilKontrol::start() {
  if (auto* c = game_object().get_component<platform::Collider2D>()) scene().destroy(*c);
}

EntityFrame entity_frame(int32_t yon_id) {
  switch (yon_id) {
    case 1: return {1, false};
    case 2: return {1, true};
    case 3:
    case 4: return {0, true};
  }
  return {0, false};
}

bool low_sails(int32_t can, int32_t max_can) {
  return max_can != 0 && static_cast<double>(can) / static_cast<double>(max_can) < 0.3;
}

std::string tower_plate(const KuleKontrol& tower) {
  const std::string tag = tower.filoKisaltmasi ? *tower.filoKisaltmasi : std::string();
  const std::string name = tower.geminame ? *tower.geminame : std::string();
  return "<color=#FFE100>[" + ui::rich_text_safe(tag) + "]" + ui::rich_text_safe(name) + "</color>";
}

// ---- bodies ----

void entity_lifecycle(const on::BaronKontrol::lifecycle& e) { lifecycle<BaronKontrol>(e); }
void entity_lifecycle(const on::EtkinlikSistemGemisiKontrol::lifecycle& e) { lifecycle<EtkinlikSistemGemisiKontrol>(e); }
void entity_lifecycle(const on::SistemGemisiKontrol::lifecycle& e) { lifecycle<SistemGemisiKontrol>(e); }
void entity_lifecycle(const on::SistemYaratikKontrol::lifecycle& e) { lifecycle<SistemYaratikKontrol>(e); }
void entity_lifecycle(const on::TentakelKontrol::lifecycle& e) { lifecycle<TentakelKontrol>(e); }
void entity_lifecycle(const on::KuleKontrol::lifecycle& e) { lifecycle<KuleKontrol>(e); }
void entity_lifecycle(const on::SandikKontrol::lifecycle& e) { lifecycle<SandikKontrol>(e); }

void SyncGemiyiHareketEttir(const on::BaronKontrol::SyncGemiyiHareketEttir& e) { sail(e.self, e.newvalue); }
void SyncGemiyiHareketEttir(const on::EtkinlikSistemGemisiKontrol::SyncGemiyiHareketEttir& e) {
  sail(e.self, e.newvalue);
}
void SyncGemiyiHareketEttir(const on::SistemGemisiKontrol::SyncGemiyiHareketEttir& e) { sail(e.self, e.newvalue); }

void RpcGulleYarat(const on::BaronKontrol::RpcGulleYarat& e) { volley(e); }
void RpcGulleYarat(const on::EtkinlikSistemGemisiKontrol::RpcGulleYarat& e) { volley(e); }
void RpcGulleYarat(const on::SistemGemisiKontrol::RpcGulleYarat& e) { volley(e); }
void RpcGulleYarat(const on::TentakelKontrol::RpcGulleYarat& e) { single_ball(e); }
void RpcGulleYarat(const on::KuleKontrol::RpcGulleYarat& e) { single_ball(e); }

void on_tower_name(const on::KuleKontrol::changed::geminame& e) { rebuild_tower_plate(e.self); }
void on_tower_fleet(const on::KuleKontrol::changed::filoKisaltmasi& e) { rebuild_tower_plate(e.self); }

}  // namespace world
