#pragma once
// Ship designs and the collection bonuses: the bodies of the 16 design pushes and of the special
// ships' push. A flag of 1 recomputes the seven bonuses from every stored flag and, for my ship,
// shows the design's slot on the special-ships page and writes its bonus label; any other value
// has been stored and does nothing more. Damage prevention reads as the plain number whichever
// design wrote it (Jack and Dark alike), as health and harpoon damage do; the fractions read as
// "%" and a hundred times the bonus.

#include "model/call_events.h"

class Player;

namespace progression {

// The seven bonuses the client works out, from the flags as stored.
void KoleksiyonTasarimlariIstatistikleriHesapla(Player& ship);

void TargetSetOyuncuOzelGemi(const on::Player::TargetSetOyuncuOzelGemi& e);
void TargetSetColumbusTasarimi(const on::Player::TargetSetColumbusTasarimi& e);
void TargetSetKuruKafaBombaliTasarimi(const on::Player::TargetSetKuruKafaBombaliTasarimi& e);
void TargetSetKuruKafaliSiyahTasarimi(const on::Player::TargetSetKuruKafaliSiyahTasarimi& e);
void TargetHayaletGemiTasarimi(const on::Player::TargetHayaletGemiTasarimi& e);
void TargetKurbanGemiTasarimi(const on::Player::TargetKurbanGemiTasarimi& e);
void TargetCrusaderKingGemiTasarimi(const on::Player::TargetCrusaderKingGemiTasarimi& e);
void TargetSetSetSultanGemiTasarimi(const on::Player::TargetSetSetSultanGemiTasarimi& e);
void TargetSetValorGemiTasarimi(const on::Player::TargetSetValorGemiTasarimi& e);
void TargetSetArcaTasarimi(const on::Player::TargetSetArcaTasarimi& e);
void TargetSetMacellanTasarimi(const on::Player::TargetSetMacellanTasarimi& e);
void TargetSetInvisibleDragonTasarimi(const on::Player::TargetSetInvisibleDragonTasarimi& e);
void TargetSetPoisonHeartedTasarimi(const on::Player::TargetSetPoisonHeartedTasarimi& e);
void TargetSetZapataTasarimi(const on::Player::TargetSetZapataTasarimi& e);
void TargetSetJackTasarimi(const on::Player::TargetSetJackTasarimi& e);
void TargetSetJesusTasarimi(const on::Player::TargetSetJesusTasarimi& e);
void TargetSetDarkTasarimi(const on::Player::TargetSetDarkTasarimi& e);

}  // namespace progression
