#pragma once
// Leaving the game: the exit button starts a 10-second countdown on the exit screen ("10" down to
// "1", one a second); the screen's cancel button or a drop of my ship's health calls it off; one
// second after "1" the request OyuncuOyunuKapatmaDonusSunucuya goes out. A refusal hides the
// screen; an acceptance waits for the server to remove my ship, which quits the application.
// The quit button quits at once.
//
// Only one countdown runs at a time: the exit button does nothing while the exit screen is up.
// Cancelling stops the countdown at once and hides the screen, up to the moment the request is
// sent. ExitCountdown keeps the running countdown; the exit flow adds it to the GameManager's
// object when first needed.

#include "platform/loop/routine.h"
#include "platform/scene/component.h"

class GameManager;
class Player;

class ExitCountdown final : public platform::ComponentOf<ExitCountdown> {
 public:
  static constexpr int kSeconds = 10;

  // The countdown routine started on the game manager, or 0.
  platform::RoutineId routine = 0;

  bool running() const;
  // Stops the running countdown, if any.
  void stop(GameManager& gm);

  static ExitCountdown& of(GameManager& gm);
};

namespace signin {

// The answer to the exit request (installed as SigninHandlers): a refusal hides the exit screen.
void exit_answer(Player& ship, int32_t donus);

}  // namespace signin
