#include "signin/exit_flow.h"

#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"

namespace {

void show_exit_screen(bool on) {
  if (MenuManager* mm = MenuManager::menuManager) ui::show(mm->OyundanCikmaEkran, on);
}

// The exit screen's cancel button is offered only until the request goes.
void offer_cancel(bool on) {
  if (MenuManager* mm = MenuManager::menuManager) ui::show(mm->OyundanCikmaIptalButonu, on);
}

bool exit_screen_shown() {
  MenuManager* mm = MenuManager::menuManager;
  return mm && mm->OyundanCikmaEkran && mm->OyundanCikmaEkran->active_self();
}

void quit() {
  GameServices* services = model::services();
  if (services && services->device) services->device->quit();
}

platform::Routine OyundanCikis(GameManager& gm) {
  // My ship stops where it is: the destination becomes its position, and the move handler runs
  // as it does for a move order.
  if (Player* ship = gm.my_player()) {
    const platform::Vec3 old_target = ship->target;
    const platform::Vec3 here = ship->game_object().position();
    ship->set_target(here);
    ship->GemiHareketEttir(old_target, here);
  }
  show_exit_screen(true);
  for (int n = ExitCountdown::kSeconds; n >= 1; --n) {
    if (gm.oyundancikiscancel) {
      show_exit_screen(false);
      co_return;
    }
    if (MenuManager* mm = MenuManager::menuManager) ui::set_text(mm->OyundanCikmaSayacText, std::to_string(n));
    co_await platform::wait_seconds(1);
  }
  // A cancel during the last second still stops the request.
  if (gm.oyundancikiscancel) {
    show_exit_screen(false);
    co_return;
  }
  Player* ship = gm.my_player();
  if (!ship) co_return;
  ExitCountdown::of(gm).request_sent = true;
  offer_cancel(false);
  ship->OyuncuOyunuKapatmaDonusSunucuya();
}

}  // namespace

bool ExitCountdown::running() const { return routine != 0 && scene().routines().running(routine); }

void ExitCountdown::stop(GameManager& gm) {
  if (routine != 0) gm.stop_routine(routine);
  routine = 0;
}

ExitCountdown& ExitCountdown::of(GameManager& gm) {
  if (ExitCountdown* c = gm.game_object().get_component<ExitCountdown>()) return *c;
  return gm.game_object().add_component<ExitCountdown>();
}

namespace signin {

void OyundanCikButton(GameManager& gm) {
  ExitCountdown& countdown = ExitCountdown::of(gm);
  // A countdown already runs, or the request is out and the screen waits for the answer.
  if (countdown.running() || exit_screen_shown()) return;
  gm.oyundancikiscancel = false;
  countdown.request_sent = false;
  offer_cancel(true);
  countdown.routine = gm.start_routine(OyundanCikis(gm));
}

void oyundancikisiiptalet(const on::GameManager::oyundancikisiiptalet& e) {
  e.self.oyundancikiscancel = true;
  ExitCountdown& countdown = ExitCountdown::of(e.self);
  // Once the request is out an accepted exit quits whatever the client shows: the screen stays,
  // so that it does not look called off.
  if (countdown.request_sent) return;
  countdown.stop(e.self);
  show_exit_screen(false);
}

void OyunuKapat(GameManager&) { quit(); }

void TargetOyuncuOyunuKapatmaDonusSunucuya(const on::Player::TargetOyuncuOyunuKapatmaDonusSunucuya& e) {
  // Accepted (1): the server removes my ship, and that quits the application.
  if (e.donus == 1) return;
  if (GameManager* gm = GameManager::gm) ExitCountdown::of(*gm).request_sent = false;
  show_exit_screen(false);
  offer_cancel(true);
}

// Before sign-in the login screen stays: the client's connection shows why and connects again,
// and the server gives a new ship.
void quit_when_my_ship_goes(const on::Player::Destroyed& e) {
  if (!e.self.is_local_player()) return;
  GameManager* gm = GameManager::gm;
  if (!gm || !gm->OyunaGirisYapildimi) return;
  platform::console::info("My ship is gone; the application quits.");
  quit();
}

}  // namespace signin
