#pragma once
// The shell tests run on the shipped game (tests/support/shipped_game.h), without my ship until a
// test spawns it.
//
//   ShellFixture f;          // loaded and started (one frame stepped)
//   test_support::call_handler(f.menu(), "PanelAc", platform::HandlerArg::of(panel));

#include <utility>

#include "tests/support/handlers.h"
#include "tests/support/shipped_game.h"

namespace shell_test {

using Game = test_support::ShippedGame;

struct ShellFixture : Game {
  ShellFixture() : Game(test_support::GameOptions{.with_ship = false}) {}
  // `before_start` takes the Game& after the load and before the first frame.
  template <class Before>
  explicit ShellFixture(Before before_start)
      : Game(test_support::GameOptions{.with_ship = false, .before_start = before_start}) {}

  // My ship, spawned and started (one frame stepped): GameManager knows it.
  Player& add_my_ship() {
    Player& p = spawn_my_ship();
    ui.step();
    return p;
  }
};

}  // namespace shell_test
