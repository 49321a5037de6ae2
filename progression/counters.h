#pragma once
// The inventory counters' value pushes: the bodies that, for my ship, write each counter's labels
// on the HUD and the shop's pages (the model has stored the value). Counts show with thousands
// separators, the spell mix as plain digits, the event essence as its caption and the count on
// two lines, and the premium status shows or hides the premium icon. The healing cannonballs
// have no label (their push only stores).

#include "model/call_events.h"

namespace progression {

void TargetSetOyuncuAltin(const on::Player::TargetSetOyuncuAltin& e);
void TargetSetOyuncuInci(const on::Player::TargetSetOyuncuInci& e);
void TargetSetOyuncuKristal(const on::Player::TargetSetOyuncuKristal& e);
void TargetSetOyuncuEtkinlikOzu(const on::Player::TargetSetOyuncuEtkinlikOzu& e);
void TargetSetBuyuKarisimi(const on::Player::TargetSetBuyuKarisimi& e);
void TargetSetOyuncuGumusAnahtar(const on::Player::TargetSetOyuncuGumusAnahtar& e);
void TargetSetOyuncuAlevGullesi(const on::Player::TargetSetOyuncuAlevGullesi& e);
void TargetSetOyuncuHavaiFisek(const on::Player::TargetSetOyuncuHavaiFisek& e);
void TargetSetOyuncuKabakGulle(const on::Player::TargetSetOyuncuKabakGulle& e);
void TargetSetOyuncuGumusZipkin(const on::Player::TargetSetOyuncuGumusZipkin& e);
void TargetSetOyuncuAltinZipkin(const on::Player::TargetSetOyuncuAltinZipkin& e);
void TargetOyuncuYildirimRoket(const on::Player::TargetOyuncuYildirimRoket& e);
void TargetSetOyuncuBarut(const on::Player::TargetSetOyuncuBarut& e);
void TargetSetOyuncuKalkan(const on::Player::TargetSetOyuncuKalkan& e);
void TargetSetOyuncuHiztasi(const on::Player::TargetSetOyuncuHiztasi& e);
void TargetSetOyuncuIsikTilsimi(const on::Player::TargetSetOyuncuIsikTilsimi& e);
void TargetSetOyuncuIsinlanmaTasi(const on::Player::TargetSetOyuncuIsinlanmaTasi& e);
void TargetSetOyuncuPremiumDurumu(const on::Player::TargetSetOyuncuPremiumDurumu& e);

}  // namespace progression
