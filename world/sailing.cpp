/*
 * Turns a press on the sea into a harbour panel, a new target, an island office request or a move
 * order. OyuncuGitmekIstenilenYereTikla filters the press, converts it to a world point, looks up
 * the colliders there and ends in move_order when nothing claims the press. A move order and the
 * server's replicated target both set the follower's destination, so GemiHareketEttir has to tell
 * a new destination from a repeated one. The selected target is shared state, kept in the game
 * manager's hedefgemi.
 */
#include "world/sailing.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/path_follower.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/value_bar.h"
#include "ui/menu_manager.h"

namespace {

using platform::GameObject;
using platform::Vec3;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The move mark hides 0.1 s after the last move order: one timer on the game manager, restarted
// by each order.
void show_move_mark(GameManager& gm, Vec3 p) {
  GameObject* mark = gm.Cursor.get();
  if (!mark) return;
  mark->set_position({p.x, p.y, 0});
  mark->set_active(true);
  // With orders at 0.00 s and 0.06 s, the first timer would otherwise hide the mark at 0.10 s,
  // only 0.04 s into the second order.
  gm.cancel_invoke(gm.cursorKapaTimer);
  // The callback keeps a handle instead of the raw pointer, so it looks the mark up again when it
  // fires and does nothing if that gives null.
  platform::Handle<GameObject> h(mark);
  gm.cursorKapaTimer = gm.invoke(0.1f, [h] {
    if (GameObject* m = h.get()) m->set_active(false);
  });
}

void show_ring(GameObject& target, bool on) {
  if (GameObject* ring = target.find("OyuncuCanvas/Cember")) ring->set_active(on);
}

bool tagged(const GameObject& o, std::initializer_list<std::string_view> tags) {
  for (std::string_view t : tags)
    if (o.tag() == t) return true;
  return false;
}

// The harbour characters: a primary press on one ends the press; the named one opens its panel.
bool harbour_character(GameObject& h) {
  MenuManager* mm = MenuManager::menuManager;
  GameManager* gm = GameManager::gm;
  struct Row {
    const char* tag;
    const char* name;
    void (*open)(MenuManager*, GameManager*);
  };
  static const Row rows[] = {
      {"GorevVerici", "GorevVericiSH1", [](MenuManager* m, GameManager*) { if (m) m->SH1GunlukGorevlerAc(); }},
      {"YetenekUstasi", "YetenekUstasi", [](MenuManager* m, GameManager*) { if (m) m->YetenekUstasiAc(); }},
      {"EtkinlikHaritalarinaGirisUstasi", "EtkinlikHaritalarinaGirisUstasi",
       [](MenuManager*, GameManager* g) { if (g) g->EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat(); }},
      {"KasaSistemiUstasi", "KasaSistemiUstasi", [](MenuManager* m, GameManager*) { if (m) m->KasaSistemiPanelAc(); }},
      {"Guverteci", "Guverteci", [](MenuManager* m, GameManager*) { if (m) m->GuverteciAc(); }},
  };
  for (const Row& r : rows) {
    if (h.tag() != r.tag) continue;
    // A "GorevVerici" object under another name opens nothing but still returns true, so the press
    // neither selects a target nor moves the ship.
    if (h.name() == r.name) r.open(mm, gm);
    return true;
  }
  return false;
}

// A press on a ship, creature, tower or chest. Returns true: the press ends here.
void select(Player& ship, GameManager& gm, GameObject& h) {
  GameObject& mine = ship.game_object();
  GameObject* e = &h;
  if (h.tag() == "Merkez" && h.parent()) e = h.parent();
  // The caller compares only the hit object with my ship. A press on my own "Merkez" child gets
  // past that test and is stopped here, after the step to its parent.
  if (e == &mine) return;
  // The caller's tag list has no "Sandik", so a chest arrives here as the parent of a "Merkez"
  // child.
  if (e->tag() == "Sandik") {
    // To the chest: my ship sails there; the current target and its ring stay.
    world::move_order(ship, {e->position().x, e->position().y, -10.08f}, false);
    return;
  }
  // The old ring has to go off before hedefgemi is overwritten below, which drops the link to the
  // old target.
  if (GameObject* old = gm.hedefgemi.get()) show_ring(*old, false);
  // The branches differ in the id they pass on: seciligulleid through GulleDegistir here and for
  // "Oyuncu", seciliZipkinId through ZipkinDegistir for "DenizYaratigi".
  if (tagged(*e, {"SistemGemisi", "EtkinlikGemisi", "Baron", "Tentakel", "Tower"})) {
    gm.GulleDegistir(ship.seciligulleid);
    gm.SaldiriDurdur();
    gm.hedefgemi = e;
    show_ring(*e, true);
  } else if (e->tag() == "DenizYaratigi") {
    gm.ZipkinDegistir(ship.seciliZipkinId);
    gm.SaldiriDurdur();
    gm.hedefgemi = e;
    show_ring(*e, true);
  } else if (e->tag() == "Oyuncu") {
    gm.GulleDegistir(ship.seciligulleid);
    gm.SaldiriDurdur();
    gm.hedefgemi = e;
    const Player* other = e->get_component<Player>();
    MenuManager* mm = MenuManager::menuManager;
    GameObject* bar_object = mm ? mm->BenimSaldirdigimCanSlider.get() : nullptr;
    // A missing bar or Player component skips only the bar update; the target is still set and its
    // ring shown.
    if (auto* bar = bar_object ? bar_object->get_component<platform::ValueBar>() : nullptr; bar && other) {
      // The number view counts up to the target's maximum; the bar shows its health of it.
      if (GameObject* view = bar_object->find(platform::ValueBar::kNumberViewPath))
        if (auto* text = view->get_component<platform::ValueBarText>()) text->max_value = static_cast<float>(other->MaksCan);
      bar->set_value(static_cast<float>(other->Can), static_cast<float>(other->MaksCan));
    }
    // A player's ring is coloured red before it is shown; the other branches leave the ring's
    // colour alone.
    if (GameObject* ring = e->find("OyuncuCanvas/Cember"))
      if (auto* g = ring->get_component<platform::Graphic>()) g->set_color({1, 0, 0, 1});
    show_ring(*e, true);
  }
}

}  // namespace

namespace world {

void GemiHareketEttir(const on::Player::GemiHareketEttir& e) {
  Player& ship = e.self;
  if (!finite(e.newvalue)) {
    platform::console::warning("GemiHareketEttir: dropped a target that is not finite");
    return;
  }
  platform::nav::PathFollower* f = ship.follower();
  // Must be worked out before set_destination replaces the old value. With destination (5, 3, 0),
  // a repeated (5, 3, 0) gives false and a running countdown survives. A ship with no follower or
  // no destination counts as changed.
  const bool changed = !f || !f->has_destination() || !(f->destination() == e.newvalue);
  if (f) f->set_destination(e.newvalue);
  // The server's echo of my own order (or of a countdown's stop) is no new destination.
  if (changed && !ship.is_server_only() && model::is_my_ship(ship))
    if (GameManager* gm = GameManager::gm) gm->SayacIptalEt();
}

void HizKontrol(const on::Player::HizKontrol& e) {
  // Zero is accepted. NaN needs the isfinite test, because NaN < 0 is false and the second test
  // alone would let it through.
  if (!std::isfinite(e.newvalue) || e.newvalue < 0) {
    platform::console::warning("HizKontrol: dropped a speed that is negative or not finite");
    return;
  }
  if (platform::nav::PathFollower* f = e.self.follower()) f->speed = e.newvalue;
}

bool IsPointerOverUIObject(platform::Scene& scene) {
  platform::EventSystem* es = platform::EventSystem::find(scene);
  if (!es) return false;
  // All hits are tested, not only the topmost, so a "UI" element beneath an untagged one still
  // blocks the press.
  for (const platform::RaycastResult& hit : es->pointer_hits())
    if (hit.object && hit.tag() == "UI") return true;
  return false;
}

bool move_order(Player& ship, Vec3 p, bool snap) {
  if (!finite(p)) {
    platform::console::warning("move order: dropped a point that is not finite");
    return false;
  }
  GameManager* gm = GameManager::gm;
  if (snap) {
    // When no walkable node is found, the order still goes out with the original point, but the
    // mark is not shown. A node replaces only x and y; z stays as given.
    if (const auto node = platform::nav::NavWorld::of(ship.scene()).nearest_walkable(p.xy())) {
      p = {node->x, node->y, p.z};
      if (gm) show_move_mark(*gm, p);
    }
  } else if (gm) {
    // Without snapping the mark is moved but neither shown nor given a timer.
    if (GameObject* mark = gm->Cursor.get()) mark->set_position({p.x, p.y, 0});
  }
  ship.Sunucugemigezdir(p);
  // Starts my follower without waiting for the server. ship.target is only passed as the old
  // value; when the server later sends the same point, the handler finds the destination
  // unchanged.
  ship.GemiHareketEttir(ship.target, p);
  return true;
}

void OyuncuGitmekIstenilenYereTikla(const on::Player::OyuncuGitmekIstenilenYereTikla& e) {
  Player& ship = e.self;
  platform::Scene& scene = ship.scene();
  platform::EventSystem* es = platform::EventSystem::find(scene);
  GameManager* gm = GameManager::gm;
  if (!es || !gm) return;
  const platform::Input& input = es->input();
  const bool primary = input.button_down(platform::PointerButton::Left);
  const bool secondary = input.button_down(platform::PointerButton::Right);
  // The UI test stands after the button tests, so the pointer's hits are walked only on frames
  // with a press.
  if (!ship.GemiHareketEtsin || !(primary || secondary) || !ship.OyunaGirisYapildimi ||
      IsPointerOverUIObject(scene) || ship.YardimciKaptanAktifmi)
    return;
  platform::Camera* camera = platform::Camera::main(scene);
  if (!camera) return;
  const platform::Vec2 screen = input.pointer_position();
  const Vec3 camera_at = camera->game_object().position();
  // The depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10.
  const Vec3 p = camera->screen_to_world({screen.x, screen.y, -camera_at.z});

  // What lies under the press: the first hit that is not a tower's range.
  const std::vector<platform::Collider2D*> hits = platform::PhysicsWorld2D::of(scene).point_query(p.xy());
  // Starting from the front hit means that h is a range object, not null, when nothing but tower
  // ranges lies under the press.
  GameObject* h = hits.empty() ? nullptr : &hits.front()->game_object();
  for (platform::Collider2D* c : hits)
    if (!c->game_object().get_component<TowerRangeArea>()) {
      h = &c->game_object();
      break;
    }

  // A secondary press alone skips this block, so it orders a move even on top of a ship or a
  // harbour character.
  if (h && primary) {
    if (harbour_character(*h)) return;
    // A direct hit on my own ship is no selection and goes on to the move order.
    if (tagged(*h, {"Tentakel", "SistemGemisi", "EtkinlikGemisi", "Baron", "Merkez", "Tower", "DenizYaratigi",
                    "Oyuncu"}) &&
        h != &ship.game_object()) {
      select(ship, *gm, *h);
      return;
    }
    // An office whose object name equals my oyuncuadi is not opened, and the press becomes a move
    // order. An unset oyuncuadi counts as different.
    if (h->tag() == "AdaOfisi" && (!ship.oyuncuadi || h->name() != *ship.oyuncuadi)) {
      if (GameObject* office = gm->FiloOfisi.get()) office->set_active(true);
      ship.AdaninKulelerininBilgileriniCekSunucu();
      return;
    }
  }
  move_order(ship, p, true);
}

}  // namespace world
