// GameManager's calls into features that are not built yet: empty hooks until each feature fills
// its own (and moves it into the feature's file).

#include "core/game_manager.h"

// Fleets (social): fills and shows the fleet panel's overview tab.
void GameManager::FiloicigenelAc() {}

// Ships (progression): prepares the shipyard's class-ship tab and its slot locks.
void GameManager::ElitPuanaGoreGemiKullandir() {}

// Combat HUD (world): select the cannonball and harpoon kinds; the target and attacker panels
// that the frame step runs once signed in.
void GameManager::GulleDegistir(int32_t /*gulleId*/) {}
void GameManager::ZipkinDegistir(int32_t /*zipkinId*/) {}
void GameManager::SoldakiSaldiriBilgiMenusu() {}
void GameManager::BanasaldiranBilgiMenusu() {}
