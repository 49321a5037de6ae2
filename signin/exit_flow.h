#pragma once
// Leaving the game: the exit button starts a 10-second countdown on the exit screen ("10" down to
// "1", one a second); the screen's cancel button or a drop of my ship's health calls it off; one
// second after "1" the request OyuncuOyunuKapatmaDonusSunucuya goes out. A refusal hides the
// screen; an acceptance waits for the server to remove my ship, which quits the application.
// The quit button quits at once.
//
// Only one countdown runs at a time: the exit button does nothing while the exit screen is up.
// Cancelling stops the countdown at once and hides the screen, up to the moment the request is
// sent. From then on the exit is in the server's hands: the screen's cancel button is hidden and a
// cancel (the button's handler, damage) leaves the screen up, until a refusal hides it and brings
// the button back. ExitCountdown keeps the running countdown; the exit flow adds it to the
// GameManager's object when first needed.

#include "model/call_events.h"
#include "model/hooks.h"
#include "model/local_hooks.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"

class GameManager;
class Player;

namespace on::Player {
struct Destroyed;
}

class ExitCountdown final : public platform::ComponentOf<ExitCountdown> {
 public:
  static constexpr int kSeconds = 10;

  // The countdown routine started on the game manager, or 0.
  platform::RoutineId routine = 0;
  // The request has gone and no refusal has come back.
  bool request_sent = false;

  bool running() const;
  // Stops the running countdown, if any.
  void stop(GameManager& gm);

  static ExitCountdown& of(GameManager& gm);
};

namespace signin {

// GameManager's exit handlers ("OyundanCikButton", "OyunuKapat").
void OyundanCikButton(GameManager& gm);
void OyunuKapat(GameManager& gm);
// The body of GameManager::oyundancikisiiptalet: the countdown stops and the screen hides.
void oyundancikisiiptalet(const on::GameManager::oyundancikisiiptalet& e);
// The answer to the exit request: a refusal hides the exit screen.
void TargetOyuncuOyunuKapatmaDonusSunucuya(const on::Player::TargetOyuncuOyunuKapatmaDonusSunucuya& e);
// Once signed in, losing my ship (the accepted exit, a kick, the connection dropping) quits.
void quit_when_my_ship_goes(const on::Player::Destroyed& e);

}  // namespace signin
