#pragma once
// The black market, the shop's second tab: the row template's captions (run by KaraBorsaAc), the
// offer list the server sends and the purchase result. A row's buy button is
// KaraborsaEsyaBilgileri (progression/black_market_offer.h).
//
// The list is five parallel arrays and a count: it builds max(0, min(count, every array's length))
// rows, in the server's order. A row shows the item's picture and name by its kind (0 to 11), its
// stock and unit price as plain digits and the currency's icon (code 1 or 2); a kind or currency
// outside those keeps the template's picture and name. A reply that is short or carries such values
// gives one console line.

#include <cstdint>

#include "model/call_events.h"

class MenuManager;

namespace progression {

// Item kinds of the black market (KaraborsaEsyaTipi) and its currency codes.
inline constexpr int32_t kKaraborsaEsyaTipleri = 12;
inline constexpr int32_t kKaraborsaParaBirimleri = 2;
// The purchase result that means bought; it reloads the tab.
inline constexpr int32_t kKaraborsaSatinAlindi = 3;

// The template's captions in the current language, so that rows made later carry it: the
// quantity field's second label gets "sadeadet", the buy button's first label "SatinAl".
void relabel_offer_template(MenuManager& mm);

void TargetCommandKaraBorsaYukle(const on::Player::TargetCommandKaraBorsaYukle& e);
// 1 sold out, 2 not enough money, 3 bought (then the tab opens again: a new list), 4 not enough
// stock; any other code shows nothing.
void KaraborsaSatinAlmaUyarisi(const on::Player::KaraborsaSatinAlmaUyarisi& e);

}  // namespace progression
