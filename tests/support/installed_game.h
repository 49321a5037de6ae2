#pragma once
// Every feature of the game installed into a registry that already has the platform's types (a
// UI harness's), with the hooks active while this lives: for tests that build a small scene of
// their own on the game's components.
//
//   platform::UiHarness ui;
//   test_support::InstalledGame game(ui.registry());
//   ui.load_text(R"({ "objects": [ { "name": "GameManager", ... } ] })");

#include "app/game_composition.h"
#include "model/hooks.h"
#include "platform/scene/component_registry.h"

namespace test_support {

struct InstalledGame {
  model::Hooks hooks;
  model::Hooks::Active active{hooks};
  explicit InstalledGame(platform::ComponentRegistry& registry) { game::install_features(registry, hooks); }
};

}  // namespace test_support
