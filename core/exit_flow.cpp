#include "core/exit_flow.h"

#include <string>

#include "core/game_manager.h"
#include "core/my_ship.h"
#include "core/player.h"
#include "platform/device/device.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"

namespace {

void show_exit_screen(bool on) {
  if (MenuManager* mm = MenuManager::menuManager) signin::show(mm->OyundanCikmaEkran, on);
}

bool exit_screen_shown() {
  MenuManager* mm = MenuManager::menuManager;
  return mm && mm->OyundanCikmaEkran && mm->OyundanCikmaEkran->active_self();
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

void GameManager::OyundanCikButton() {
  ExitCountdown& countdown = ExitCountdown::of(*this);
  // A countdown already runs, or the request is out and the screen waits for the answer.
  if (countdown.running() || exit_screen_shown()) return;
  oyundancikiscancel = false;
  countdown.routine = start_routine(OyundanCikis());
}

void GameManager::oyundancikisiiptalet() {
  oyundancikiscancel = true;
  ExitCountdown::of(*this).stop(*this);
  show_exit_screen(false);
}

platform::Routine GameManager::OyundanCikis() {
  // My ship stops where it is: the destination becomes its position, and the move handler runs
  // as it does for a move order.
  if (Player* ship = signin::my_ship()) {
    const platform::Vec3 old_target = ship->target;
    const platform::Vec3 here = ship->game_object().position();
    ship->set_target(here);
    ship->GemiHareketEttir(old_target, here);
  }
  show_exit_screen(true);
  for (int n = ExitCountdown::kSeconds; n >= 1; --n) {
    if (oyundancikiscancel) {
      show_exit_screen(false);
      co_return;
    }
    if (MenuManager* mm = MenuManager::menuManager)
      if (platform::Label* counter = mm->OyundanCikmaSayacText.get()) counter->set_text(std::to_string(n));
    co_await platform::wait_seconds(1);
  }
  // A cancel during the last second still stops the request.
  if (oyundancikiscancel) {
    show_exit_screen(false);
    co_return;
  }
  if (Player* ship = signin::my_ship()) ship->OyuncuOyunuKapatmaDonusSunucuya();
}

void GameManager::OyunuKapat() {
  if (services && services->device) services->device->quit();
}

void signin::exit_answer(Player& /*ship*/, int32_t donus) {
  // Accepted (1): the server removes my ship, and that quits the application.
  if (donus != 1) show_exit_screen(false);
}
