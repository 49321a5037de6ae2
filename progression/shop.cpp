/*
 * Runs the shop's tabs, category filters and purchases on the client. A tab opener switches the
 * page and, where the page needs it, triggers its data request or setup. Filters only show or hide
 * entries, with one cannonball entry also depending on the running event. Buying sends a product
 * id and a count, and the outcome comes back in separate replies that become notices.
 */
#include "progression/shop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/scene/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "progression/black_market.h"
#include "progression/witch_cauldron.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"

namespace progression {

namespace {

using Entries = std::vector<MenuManager::Object>;

// The purchase's refusals by code.
constexpr ui::CodeNotice kSatinAlmaHataNotices[] = {
    {1, "sistembildirimhataliislembaslik", "sistembildirimhataliislemaciklama"},
    {0, "sistembildirimaltinyetersizbaslik", "sistembildirimaltinyetersizaciklama"},
};

// The cannonball entry offered only during an event.
constexpr int kEventOnlyCannonball = 2;
// The cannonball filter's toggle among MenuManager.MarketToggles.
constexpr int kCannonballToggle = 1;

void show_all(const Entries& entries, bool on) {
  for (const MenuManager::Object& entry : entries) ui::show(entry, on);
}

}  // namespace

// ---- tabs ----

void KaraBorsaAc(MenuManager& mm) {
  // The request goes out before the tab is shown, but the tab does not wait for the answer.
  // Without a ship the tab still opens and no request is sent.
  if (Player* ship = model::my_ship()) ship->CommandKaraBorsaYukle();
  relabel_offer_template(mm);
  mm.show_shop_tab(MenuManager::ShopTab::KaraBorsa);
}

void KeysPanelAc(MenuManager& mm) { mm.show_shop_tab(MenuManager::ShopTab::Keys); }

void IhalePanelAc(MenuManager& mm) {
  if (Player* ship = model::my_ship()) ship->CmdIhaleEnyuksekTeklifVereniGoster();
  mm.show_shop_tab(MenuManager::ShopTab::Ihale);
}

// Here the tab is shown first and the cauldron's own opening step runs after it, the reverse of
// the black market and the auction.
void CadiKazaniPanelAc(MenuManager& mm) {
  mm.show_shop_tab(MenuManager::ShopTab::CadiKazani);
  cauldron_tab_opened(mm);
}

// ---- filters ----

void ToplarFiltre(MenuManager& mm, bool deger) { show_all(mm.MarketToplar, deger); }

void GullelerFiltre(MenuManager& mm, bool deger) {
  show_all(mm.MarketGulleler, deger);
  // A missing GameManager counts as no event. The whole category is shown first and the event
  // entry hidden afterwards, so the order of these two steps matters; when the filter is turned
  // off everything is already hidden.
  const GameManager* gm = GameManager::gm;
  if (deger && !(gm && gm->Etkinlik))
    if (const MenuManager::Object* entry = ui::at(mm.MarketGulleler, kEventOnlyCannonball)) ui::show(*entry, false);
}

void reapply_cannonball_filter(const on::GameManager::changed::Etkinlik& /*e*/) {
  MenuManager* mm = MenuManager::menuManager;
  const MenuManager::Object* holder = mm ? ui::at(mm->MarketToggles, kCannonballToggle) : nullptr;
  platform::GameObject* obj = holder ? holder->get() : nullptr;
  const auto* toggle = obj ? obj->get_component<platform::Toggle>() : nullptr;
  // Only a filter that is on is applied again. Doing it for one that is off would bring up
  // cannonballs the player has filtered out.
  if (toggle && toggle->is_on()) GullelerFiltre(*mm, true);
}

void ZipkinlarFiltre(MenuManager& mm, bool deger) { show_all(mm.MarketZipkinlar, deger); }

void EkMalzemelerFiltre(MenuManager& mm, bool deger) { show_all(mm.MarketEkMalzemeler, deger); }

void EtkinlikEsyalariFiltre(MenuManager& mm, bool deger) { show_all(mm.MarketEtkinlikEsyalar, deger); }

void FiltreleriTemizle(MenuManager& mm) {
  for (const MenuManager::Object& holder : mm.MarketToggles)
    if (platform::GameObject* obj = holder.get())
      if (auto* toggle = obj->get_component<platform::Toggle>()) toggle->set_is_on(false);
}

// ---- buying ----

void SatinAl(MenuManager& mm, int SatinAlinacakObjeID) {
  Player* ship = model::my_ship();
  if (!ship) return;
  const int32_t id = SatinAlinacakObjeID;
  // Checked before the count field is looked up, because these products would otherwise stop at
  // the missing-field warning.
  if (std::ranges::find(kSingleUnitProducts, id) != std::end(kSingleUnitProducts)) {
    ship->SunucuyaSatinAlmaIstegiYolla(id, 1);
    return;
  }
  // The product id is itself the index into the count fields, so the order of that list must
  // follow the ids. Both an index outside the list and an empty entry end in the warning.
  const auto* field = ui::at(mm.SatinAlinacakAdet, id);
  if (!field || !*field) {
    platform::console::warning("no count field for product " + std::to_string(id));
    return;
  }
  // Text that is not a whole number ends the purchase without a notice or a warning.
  if (const std::optional<int32_t> adet = ui::whole_number(field->get())) ship->SunucuyaSatinAlmaIstegiYolla(id, *adet);
}

void SatinAlmaBasariliBildirimi(const on::Player::SatinAlmaBasariliBildirimi& /*e*/) {
  notices::notice("sistembildirimsatinalmabaslik", "sistembildirimsatinalmaaciklama");
}

void TargetRpcHataBildirimi(const on::Player::TargetRpcHataBildirimi& e) {
  ui::notice_for(e.donenBildirim, kSatinAlmaHataNotices);
}

}  // namespace progression
