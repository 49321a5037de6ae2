#pragma once
// The rankings panel: the chooser of the score lists and the rank page, the player-ranking list
// (at most 100 rows), the own line, and the fleet ranking (also shown in the fleet panel's start
// view when my ship has no fleet). The rows are built in the order the server sent them.

#include <cstdint>
#include <string>

#include "model/player.h"

class GameManager;

namespace social {

// Chooses a ranking: ids 0 to 3 show the score page and send SiralamaYukle once (id 0 also puts
// the chooser back on its first option, without a second request); 4 shows the rank page and
// sends nothing; any other id does nothing. Bound to the chooser and the panel's buttons.
void NormalSirlamaAc(GameManager& gm, int acilacakSiralamaId);
void RutbeSirlamasiAc(GameManager& gm);

// One player row: place (Sira, counted up to 100 and beyond), name and the score written "N0".
// A score that is no int32 decimal adds no row and returns false: the caller stops the list there.
bool AddItemsMenuSiralama(GameManager& gm, const std::string& gelenoyuncuadi, const std::string& gelenPuan);
// One fleet row: place, "name   (tag)" and the points shortened (1500 -> "1.5K").
void AddItemsFiloSiralama(GameManager& gm, const std::string& gelenfiloadi, const std::string& gelenFiloKisaltma,
                          float gelenFiloTp);

void TargetSiralamaYukle(const on::Player::TargetSiralamaYukle& e);
void KendiSiramiGoster(const on::Player::KendiSiramiGoster& e);
void TargetFiloSiralamaYukle(const on::Player::TargetFiloSiralamaYukle& e);

}  // namespace social
