// Health, death and respawn: the health bars follow the replicated Can and MaksCan, a drop of my
// health calls off the exit and map-transition countdowns, the sunk panel counts down, the
// respawn reply restores my ship, and the log book names the killer and the kill.
//
// A ship whose Can rises from 0 or below to above 0 has been respawned by the server: every
// client restores the parts the wreck presentation hid, not only its owner.

#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"
#include "world/combat.h"
#include "world/drag_camera.h"

namespace world {

namespace {

using platform::GameObject;

void bars(Player& ship) {
  if (model::is_my_ship(ship))
    if (MenuManager* mm = MenuManager::menuManager)
      set_bar(mm->AndroidCanSlider.get(), static_cast<float>(ship.Can), static_cast<float>(ship.MaksCan));
  if (!ship.is_server_only())
    set_bar(ship.game_object().find("OyuncuCanvas/Can"), static_cast<float>(ship.Can), static_cast<float>(ship.MaksCan));
}

// Whether this client shows the ship as a wreck (its body transparent).
bool wrecked(GameObject& ship) {
  GameObject* gemi = ship.find("Gemi");
  const auto* r = gemi ? gemi->get_component<platform::SpriteRenderer>() : nullptr;
  return r && r->color().a == 0;
}

// Undoes the wreck presentation: plate, health bar and minimap icon shown, the body opaque.
void restore(GameObject& ship) {
  for (const char* child : {"OyuncuRutbe", "OyuncuCanvas", "MiniMapIcon"})
    if (GameObject* c = ship.find(child)) c->set_active(true);
  if (GameObject* gemi = ship.find("Gemi"))
    if (auto* r = gemi->get_component<platform::SpriteRenderer>()) {
      platform::Color c = r->color();
      c.a = 1;
      r->set_color(c);
    }
}

void set_active(const GameManager::Object& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}

// Ends my ship's death countdown: the timer back to 10, the death panel and its respawn offer hidden.
void end_death_countdown(Player& me) {
  me.olmeTimer = 10;
  if (GameManager* gm = GameManager::gm) {
    set_active(gm->YenidenisinlanBTN, false);
    set_active(gm->YenidenisinlanTXT, false);
    set_active(gm->oyuncuOlduPanel, false);
  }
}

}  // namespace

void CanKontrol(const on::Player::CanKontrol& e) {
  Player& ship = e.self;
  bars(ship);
  if (model::is_my_ship(ship) && e.newvalue < e.oldvalue)
    if (GameManager* gm = GameManager::gm) {
      gm->oyundancikiscancel = true;
      gm->SayacIptalEt();
    }
  if (e.oldvalue <= 0 && e.newvalue > 0 && !ship.is_server_only() && wrecked(ship.game_object()))
    restore(ship.game_object());
  // The respawn reply comes before the new health; when a frame runs between the two, the frame
  // step has started the countdown again, and the health coming back must end it.
  if (model::is_my_ship(ship) && e.oldvalue <= 0 && e.newvalue > 0) end_death_countdown(ship);
}

void MaksCanKontrol(const on::Player::MaksCanKontrol& e) { bars(e.self); }

void frame_death_countdown(const on::Player::frame_death_countdown& e) {
  Player& me = e.self;
  GameManager* gm = GameManager::gm;
  if (!gm || !(me.Can < 1 || me.olmeTimer < 10)) return;
  set_active(gm->oyuncuOlduPanel, true);
  me.olmeTimer -= me.scene().time().delta_time;
  if (platform::Label* l = gm->dogmaSaniye.get()) l->set_text(std::to_string(static_cast<int>(me.olmeTimer)));
  if (me.olmeTimer <= 0) {
    set_active(gm->YenidenisinlanTXT, true);
    set_active(gm->YenidenisinlanBTN, true);
    me.olmeTimer = 10;
  }
}

void TargetSunucuOyuncuyuYenidenDogur(const on::Player::TargetSunucuOyuncuyuYenidenDogur& e) {
  Player& me = e.self;
  end_death_countdown(me);
  restore(me.game_object());
  me.teleport({e.konum.x, e.konum.y, 0});
  if (GameManager* gm = GameManager::gm) gm->KameraOyuncuyaKilitlensin();
}

void OyuncuIsinla(const on::Player::OyuncuIsinla& e) {
  Player& me = e.self;
  GameManager* gm = GameManager::gm;
  if (me.Can <= 0 && gm)
    if (GameObject* camera = gm->Kamera.get())
      if (auto* k = camera->get_component<Kavrel>()) k->followTarget = nullptr;
  me.teleport({e.konum.x, e.konum.y, 0});
  if (gm) gm->AddItemsSeyirDefteri(e.oldurenOyuncuAdi + " tarafından batırıldın");
}

void OldurenKisiyeOdulVer(const on::Player::OldurenKisiyeOdulVer& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  std::string line = e.donenOyuncuAdi + " " + shell_text("SistemGemisiBatirdin");
  if (e.kazanilanSavasPuani > 0) line += " " + std::to_string(e.kazanilanSavasPuani) + shell_text("SistemOyuncuPuan");
  gm->AddItemsSeyirDefteri(line);
}

}  // namespace world
