#pragma once
// The sign-in tests run on the shipped game (tests/support/shipped_game.h).

#include "tests/support/handlers.h"
#include "tests/support/shipped_game.h"

namespace signin_test {

using SigninFixture = test_support::ShippedGame;
using Options = test_support::GameOptions;
using Device = test_support::Device;
using test_support::call_handler;
using test_support::MemoryCredentialStore;
using test_support::text;

}  // namespace signin_test
