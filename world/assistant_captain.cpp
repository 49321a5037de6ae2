// The assistant captain: the start/stop button with the four target toggles, the button's state,
// the day's time left, the head icon, the daily refresh, and the choice of the next target while
// the captain roams (a step of my ship's frame).
//
// The toggles are locked while the captain runs: the server took the choice with the start
// request, so the panel shows what the server uses.

#include <cstdio>
#include <limits>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"
#include "world/world_entities.h"

namespace world {

namespace {

using platform::GameObject;

// yardimciKaptanNeYapiyor while the captain roams, looking for a target.
constexpr int32_t kRoaming = 1;
constexpr int32_t kAdministrator = 99;

bool on(const platform::Handle<platform::Toggle>& t) {
  const platform::Toggle* toggle = t.get();
  return toggle && toggle->is_on();
}

void lock(const platform::Handle<platform::Toggle>& t, bool locked) {
  if (platform::Toggle* toggle = t.get()) toggle->set_interactable(!locked);
}

float spatial(platform::Vec3 a, platform::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;  // squared: the order is the same
}

template <class T>
void nearest(const WorldEntities& w, platform::Vec3 from, bool alive_only, GameObject*& best, float& best_d) {
  for (const EntityEntry<T>& e : w.all<T>()) {
    const T* c = e.self.get();
    GameObject* o = e.object.get();
    if (!c || !o) continue;
    const float d = spatial(from, o->position());
    if (d >= best_d) continue;
    if constexpr (!std::is_same_v<T, SandikKontrol>)
      if (alive_only && c->Can < 1) continue;
    best = o;
    best_d = d;
  }
}

}  // namespace

GameObject* captain_choice(const WorldEntities& w, platform::Vec3 from, CaptainChoice c) {
  GameObject* best = nullptr;
  float best_d = std::numeric_limits<float>::infinity();
  if (c.system_ships) nearest<SistemGemisiKontrol>(w, from, true, best, best_d);
  if (c.tentacles) nearest<TentakelKontrol>(w, from, true, best, best_d);
  if (c.creatures) nearest<SistemYaratikKontrol>(w, from, true, best, best_d);
  if (c.chests) nearest<SandikKontrol>(w, from, false, best, best_d);
  return best;
}

std::string captain_time_left(int32_t minutes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
  return buf;
}

void frame_assistant_target(const on::Player::frame_assistant_target& e) {
  Player& me = e.self;
  GameManager* gm = GameManager::gm;
  if (!gm || !me.YardimciKaptanAktifmi || me.yardimciKaptanNeYapiyor != kRoaming || gm->hedefgemi.get()) return;
  const CaptainChoice choice{on(gm->YardimciKaptanSistemGemilerineSaldir), on(gm->YardimciKaptanTentakellereSaldir),
                             on(gm->YardimciKaptanDenizYaratiklarinaSaldir), on(gm->YardimciKaptanPiriltiTopla)};
  const WorldEntities* registries = WorldEntities::find(me.scene());
  GameObject* best = registries ? captain_choice(*registries, me.game_object().position(), choice) : nullptr;
  if (!best) return;
  gm->hedefgemi = best;
  if (best->tag() != "Sandik")
    if (GameObject* ring = best->find("OyuncuCanvas/Cember")) ring->set_active(true);
  me.CmdYardimciKaptaninHedefGemisiniBelirle(best);
}

void YardimciKaptanBaslatDurdurButtonKodu(GameManager& gm) {
  if (Player* me = model::my_ship())
    me->YardimciKaptaniBaslatDurdur(on(gm.YardimciKaptanSistemGemilerineSaldir), on(gm.YardimciKaptanPiriltiTopla),
                                    on(gm.YardimciKaptanDenizYaratiklarinaSaldir),
                                    on(gm.YardimciKaptanTentakellereSaldir));
}

void TargetYardimciKaptaniBaslat(const on::Player::TargetYardimciKaptaniBaslat& e) {
  if (GameManager* gm = GameManager::gm) {
    lock(gm->YardimciKaptanSistemGemilerineSaldir, e.donen);
    lock(gm->YardimciKaptanTentakellereSaldir, e.donen);
    lock(gm->YardimciKaptanDenizYaratiklarinaSaldir, e.donen);
    lock(gm->YardimciKaptanPiriltiTopla, e.donen);
  }
  MenuManager* mm = MenuManager::menuManager;
  GameObject* button = mm ? mm->YardimciKaptanBaslatDurdurButton.get() : nullptr;
  if (!button) return;
  if (auto* g = button->get_component<platform::Graphic>())
    g->set_color(e.donen ? platform::Color{1, 0.30588236f, 0.3137255f, 1} : platform::Color{0.34509805f, 1, 0.30588236f, 1});
  if (GameObject* text = button->find("Text"))
    if (auto* l = text->get_component<platform::Label>())
      l->set_text(shell_text(e.donen ? "YardimciKaptanDurdur" : "YardimciKaptanBaslat"));
}

// The model has stored both values; my ship's label shows the time left.
void TargetSetOyuncuYardimciKaptanDurumu(const on::Player::TargetSetOyuncuYardimciKaptanDurumu& e) {
  if (e.self.is_server() || !model::is_my_ship(e.self)) return;
  if (MenuManager* mm = MenuManager::menuManager)
    ui::set_text(mm->YardimciKaptanGunlukKalanDakika, captain_time_left(e.self.yardimciKaptanKalanDakika));
}

// Only an administrator's client shows the captain's head over the ships that run one.
void SyncYardimciKaptanKafasiGoster(const on::Player::SyncYardimciKaptanKafasiGoster& e) {
  const Player* me = model::my_ship();
  if (!me || me->oyunYetkisiDurum != kAdministrator) return;
  if (GameObject* head = e.self.game_object().find("Gemi/YardimciKaptanKafasi")) head->set_active(e.newvalue);
}

void YardimciKaptanGunlukGuncelleme(const on::GameManager::YardimciKaptanGunlukGuncelleme& /*e*/) {
  if (Player* me = model::my_ship()) me->YardimciKaptanGunlukYenileme();
}

}  // namespace world
