#pragma once
// The shop: the four tab openers beside the shell's EsyalarAc (all through the shell's one tab
// rule, MenuManager::show_shop_tab), the items tab's category filters, the buy handler and the
// two purchase replies. The server decides price, balance and stock; the new counters arrive as
// value pushes (progression/counters.h).

#include <cstdint>

#include "model/call_events.h"
#include "model/game_manager.h"

class MenuManager;

namespace progression {

// Product ids (MagazaUrunId) sold one at a time: no count field is read for them.
inline constexpr int32_t kSingleUnitProducts[] = {12, 17, 18, 19};

// Tab openers: the black market and the auction first ask the server for their page's data.
void KaraBorsaAc(MenuManager& mm);
void KeysPanelAc(MenuManager& mm);
void IhalePanelAc(MenuManager& mm);
void CadiKazaniPanelAc(MenuManager& mm);

// Category filters: each shows (true) or hides (false) every entry of its category. The
// cannonball filter offers its third entry only while an event runs.
void ToplarFiltre(MenuManager& mm, bool deger);
void GullelerFiltre(MenuManager& mm, bool deger);
// While the cannonball filter is on, it is applied again whenever an event starts or ends.
void reapply_cannonball_filter(const on::GameManager::changed::Etkinlik& e);
void ZipkinlarFiltre(MenuManager& mm, bool deger);
void EkMalzemelerFiltre(MenuManager& mm, bool deger);
void EtkinlikEsyalariFiltre(MenuManager& mm, bool deger);
// Turns every filter toggle off; their change handlers then run as for a click.
void FiltreleriTemizle(MenuManager& mm);

// Sends SunucuyaSatinAlmaIstegiYolla(id, count): count 1 for a single-unit product, else the
// product's count field read as a whole number. An id without a count field, or a count field
// that does not hold a whole number ("", "-", 11 digits), sends nothing.
void SatinAl(MenuManager& mm, int SatinAlinacakObjeID);

void SatinAlmaBasariliBildirimi(const on::Player::SatinAlmaBasariliBildirimi& e);
// 1 invalid operation, 0 not enough gold; any other code shows nothing.
void TargetRpcHataBildirimi(const on::Player::TargetRpcHataBildirimi& e);

}  // namespace progression
