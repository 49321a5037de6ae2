/*
 * Counts down ten seconds before a map transition, then makes the Player call that belongs to it.
 * Buttons ask GameManager for a start, and the hook bodies pass the request to the countdown
 * component, which they find through MenuManager. SayaciBaslat records the transition id, update()
 * counts and acts on that id at zero, and SayacIptalEt ends the run early. SayacCalisiyormu gates
 * both counting and cancelling.
 */
#include "world/transition_countdown.h"

#include <string>

#include "model/game_manager.h"
#include "model/maps.h"
#include "model/player.h"
#include "platform/nav/path_follower.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"
#include "ui/widgets/cooldown_ui.h"

namespace world {

namespace {

// The null result doubles as the validity test: SayaciBaslat rejects an id that has no text here,
// so a new transition needs a case here as well as in update().
const char* text_key(int32_t id) {
  switch (id) {
    case 1: return "TilsimHaritasınaGecis";
    case 2: return "TilsimHaritasindanCisik";
    case 3: return "Isinlaniyor";
    case 4: return "PoseidonHaritasiIsinlanma";
    case 5: return "DunyaPatronHaritasiIsinlanma";
  }
  return nullptr;
}

void set_child_text(platform::GameObject& o, const char* name, const std::string& text) {
  if (platform::GameObject* c = o.find(name))
    if (auto* l = c->get_component<platform::Label>()) l->set_text(text);
}

// Null when the menu manager, its countdown object or the component is missing; the hook bodies
// then leave the countdown alone.
SayacGeriSayma* countdown() {
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* o = mm ? mm->SayacObjesi.get() : nullptr;
  return o ? o->get_component<SayacGeriSayma>() : nullptr;
}

}  // namespace

void SayacGeriSayma::describe(platform::Fields& f) {
  f.boolean("SayacCalisiyormu", SayacCalisiyormu);
  f.integer("sayac", sayac);
}

void SayacGeriSayma::set_seconds_label() {
  set_child_text(game_object(), "GorevBasligi", shell_text("Kalansaniye") + std::to_string(sayac));
}

void SayacGeriSayma::SayaciBaslat(int32_t sayacId) {
  const char* key = text_key(sayacId);
  if (!key) return;  // an unknown id leaves a running countdown as it is
  calisanSayacId = sayacId;
  // My ship stops for real: its follower where it stands, and the server is told the same place.
  if (Player* ship = model::my_ship()) {
    if (platform::nav::PathFollower* f = ship->follower()) f->stop();
    ship->Sunucugemigezdir(ship->game_object().position());
  }
  // Resetting both values makes a start during a run begin again at a full ten seconds.
  gecenSure = 0;
  sayac = 10;
  set_child_text(game_object(), "GorevlerText", shell_text(key));
  set_seconds_label();
  SayacCalisiyormu = true;
  MenuManager* mm = MenuManager::menuManager;
  if (sayacId == 2 && mm) ui::show(mm->HaritadanCikisObjesi, false);
  game_object().set_active(true);
}

void SayacGeriSayma::update() {
  if (!SayacCalisiyormu) return;
  gecenSure += scene().time().delta_time;
  if (gecenSure < 1.0f) return;
  --sayac;
  set_seconds_label();
  // Time beyond the full second is dropped, so one frame lowers the count by at most one: at 0.25
  // s a frame, the fourth frame takes 10 to 9, and a single 3 s frame does the same.
  gecenSure = 0;
  if (sayac > 0) return;
  // Cleared before the call goes out, so a later refusal of the exit finds no running countdown
  // and goes straight to restoring the HUD.
  SayacCalisiyormu = false;
  if (Player* ship = model::my_ship()) {
    switch (calisanSayacId) {
      case 1: ship->SunucuIsikTilsimiKullan(); break;
      case 2: ship->HaritadanCikisYap(); break;
      case 3: {
        MenuManager* mm = MenuManager::menuManager;
        platform::GameObject* big = mm ? mm->BuyukHarita.get() : nullptr;
        const auto* pick = big ? big->get_component<BuyukHaritaNasilAcildi>() : nullptr;
        // The destination is read at zero, not at the start; without the big map or its component
        // it is map 1.
        ship->HaritalarArasiIsinlan(pick ? pick->TiklanilanHarita : 1);
        break;
      }
      case 4: ship->SunucuPoseidonHaritasinaGirisYap(); break;
      case 5: ship->SunucuDunyaPatronuHaritasinaGirisYap(); break;
      default: break;
    }
  }
  game_object().set_active(false);
}

void SayacGeriSayma::SayacIptalEt() {
  // Without this test, a cancel while idle would still add a line to the log book.
  if (!SayacCalisiyormu) return;
  gecenSure = 0;
  sayac = 10;
  calisanSayacId = 0;
  SayacCalisiyormu = false;
  game_object().set_active(false);
  if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(shell_text("HaritaAtlamaIptal"));
  if (Player* ship = model::my_ship()) ship->MiniMapKameraAyarla();
}

void BuyukHaritaNasilAcildi::describe(platform::Fields& f) {
  f.handler("OyuncuIsinlanmaTasiKullandiveHaritaSecti", &BuyukHaritaNasilAcildi::OyuncuIsinlanmaTasiKullandiveHaritaSecti);
}

void BuyukHaritaNasilAcildi::OyuncuIsinlanmaTasiKullandiveHaritaSecti(int harita) {
  if (!BuyukHaritaIsinlanmaIleAcildi) return;
  const Player* ship = model::my_ship();
  if (!ship) return;
  if (model::teleport_allowed(harita, ship->seviye)) {
    if (GameManager* gm = GameManager::gm) gm->SayaciBaslat(3);
    game_object().set_active(false);
    // Setting this after the start is early enough, because update() reads it only when the count
    // reaches zero.
    TiklanilanHarita = harita;
  } else if (MenuManager* mm = MenuManager::menuManager) {
    mm->BildirimOlustur(shell_text("sistembildirimbaslik"), "Seviyeniz yetersiz");
  }
}

void SayaciBaslat(const on::GameManager::SayaciBaslat& e) {
  if (SayacGeriSayma* c = countdown()) c->SayaciBaslat(e.sayacId);
}

void SayacIptalEt(const on::GameManager::SayacIptalEt& /*e*/) {
  if (SayacGeriSayma* c = countdown()) c->SayacIptalEt();
}

// The exit was refused: a running countdown is called off, and the map's HUD (the leave button
// hidden when the countdown started) comes back even when none runs any more.
void HaritadanCikisYapmaBasarisiz(const on::Player::HaritadanCikisYapmaBasarisiz& e) {
  SayacGeriSayma* c = countdown();
  const bool running = c && c->SayacCalisiyormu;
  // SayacIptalEt restores the HUD itself, so the other branch is needed only when nothing runs.
  if (running) c->SayacIptalEt();
  else e.self.MiniMapKameraAyarla();
}

void TargetSunucuIsinlanmaKullan(const on::Player::TargetSunucuIsinlanmaKullan& /*e*/) {
  MenuManager* mm = MenuManager::menuManager;
  if (CooldownUI* c = mm ? item_cooldown(mm->esyayiKullanIsinlanmaTasi) : nullptr) c->Kullan();
}

void HaritadanCikisYapButton(MenuManager& /*mm*/) {
  if (GameManager* gm = GameManager::gm) gm->SayaciBaslat(2);
}

void BuyukHaritaAcButton(MenuManager& mm) {
  platform::GameObject* big = mm.BuyukHarita.get();
  if (!big) return;
  big->set_active(true);
  // Opened by this button, the map is only for viewing: with the flag off, a click on a map
  // returns before the level check, even if the map was in teleport mode earlier.
  if (auto* pick = big->get_component<BuyukHaritaNasilAcildi>()) pick->BuyukHaritaIsinlanmaIleAcildi = false;
}

void BuyukHaritaKapat(MenuManager& mm) { ui::show(mm.BuyukHarita, false); }

}  // namespace world
