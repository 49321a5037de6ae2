#pragma once
// GameManager's shell (ui/game_manager_shell.cpp): the start sequence, the game clock with the
// auction label, the per-frame tick, and the shell's handlers on GameManager.

#include <cstdint>

#include "model/game_manager.h"
#include "model/hooks.h"

namespace game_manager_shell {

// The auction label: GetText("Ihalekalanzaman") and 59 - the minute.
void OnMinuteChanged(GameManager& gm, int32_t currentMinute);

// Subscribers the shell installs.
void describe(const model::Describe<GameManager>& d);  // "OpenWebsite", "SetSuncuTahtasi"
void start(const on::GameManager::Start& e);
void update(const on::GameManager::Update& e);

}  // namespace game_manager_shell
