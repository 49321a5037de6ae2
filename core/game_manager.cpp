#include "core/game_manager.h"

#include "core/call_sending.h"

GameManager* GameManager::gm = nullptr;

GameManager::~GameManager() {
  if (gm == this) gm = nullptr;
}

void GameManager::awake() { gm = this; }

void GameManager::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS GameManager
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS GameManager
#include "core/call_senders.inc"
