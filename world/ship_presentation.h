#pragma once
// How a player ship looks: its sprite by heading and health, and its name plate.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/call_events.h"
#include "model/local_hooks.h"
#include "model/player.h"

namespace world {

// The frame of the ship's sprite list and its mirroring for a heading quadrant (YonId).
struct SpriteFrame {
  int index;
  bool flip;
};
SpriteFrame frame_for(int32_t yon_id, int32_t ship_id);

// The plate text of a ship: the rank badge (only for "Rutbe0" .. "Rutbe14"), the fleet tag in
// its relation's colour and the name, every player-chosen text made safe for rich text (escaped,
// control characters as spaces, so no name breaks the plate's line).
std::string plate_text(const Player& ship, const Player* mine);

void GemiAnimasyonu(const on::Player::GemiAnimasyonu& e);
void SyncOyuncuAdiYazdir(const on::Player::SyncOyuncuAdiYazdir& e);
void SetOyuncuKonum(const on::Player::SetOyuncuKonum& e);
// Plates rebuilt: a ship's rank changed; my enemy or ally list arrived; my ship became known.
void on_rank(const on::Player::changed::RutbeId& e);
void on_enemies(const on::Player::changed::DusmanFilolarKisaAdListesi& e);
void on_allies(const on::Player::changed::DostFilolarKisaAdListesi& e);
void on_started(const on::Player::Started& e);

}  // namespace world
