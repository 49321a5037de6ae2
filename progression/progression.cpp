/*
 * Registers the whole progression feature with the game model. install() registers its own
 * component, menu handlers, counters, cannons and shop, then passes the same installer to
 * install_markets(), install_growth() and install_loot(). Handlers are added through the
 * subscribed describe function, while bodies and requests go to the installer directly.
 */
#include "progression/progression.h"

#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "progression/cannon_slot.h"
#include "progression/cannons.h"
#include "progression/counters.h"
#include "progression/growth.h"
#include "progression/loot.h"
#include "progression/markets.h"
#include "progression/shop.h"
#include "ui/menu_manager.h"

namespace progression {

namespace {

// Other install files define a function of this name too; the anonymous namespace keeps them from
// clashing at link time, and each adds its own handlers.
void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("KaraBorsaAc", &KaraBorsaAc);
  d.f.handler("KeysPanelAc", &KeysPanelAc);
  d.f.handler("IhalePanelAc", &IhalePanelAc);
  d.f.handler("CadiKazaniPanelAc", &CadiKazaniPanelAc);
  d.f.handler("ToplarFiltre", &ToplarFiltre);
  d.f.handler("GullelerFiltre", &GullelerFiltre);
  d.f.handler("ZipkinlarFiltre", &ZipkinlarFiltre);
  d.f.handler("EkMalzemelerFiltre", &EkMalzemelerFiltre);
  d.f.handler("EtkinlikEsyalariFiltre", &EtkinlikEsyalariFiltre);
  d.f.handler("FiltreleriTemizle", &FiltreleriTemizle);
  d.f.handler("SatinAl", &SatinAl);
}

}  // namespace

void install(model::Installer& in) {
  in.component<TopYuvasi>("TopYuvasi");
  in.subscribe(describe_menu_manager);

  // Counters.
  in.body(TargetSetOyuncuAltin);
  // Including the header only declares a body; it has to be listed here to be registered.
  in.body(TargetSetOyuncuInci);
  in.body(TargetSetOyuncuKristal);
  in.body(TargetSetOyuncuEtkinlikOzu);
  in.body(TargetSetBuyuKarisimi);
  in.body(TargetSetOyuncuGumusAnahtar);
  in.body(TargetSetOyuncuAlevGullesi);
  in.body(TargetSetOyuncuHavaiFisek);
  in.body(TargetSetOyuncuKabakGulle);
  in.body(TargetSetOyuncuGumusZipkin);
  in.body(TargetSetOyuncuAltinZipkin);
  in.body(TargetOyuncuYildirimRoket);
  in.body(TargetSetOyuncuBarut);
  in.body(TargetSetOyuncuKalkan);
  in.body(TargetSetOyuncuHiztasi);
  in.body(TargetSetOyuncuIsikTilsimi);
  in.body(TargetSetOyuncuIsinlanmaTasi);
  in.body(TargetSetOyuncuPremiumDurumu);

  // Cannons in the depot and on the ship.
  in.body(TargetSetLC1Depo);
  in.body(TargetSetMC1Depo);
  in.body(TargetSetLC2Depo);
  in.body(TargetSetLC3Depo);
  in.body(TargetSetLC4Depo);
  in.body(TargetSetLC1Gemi);
  in.body(TargetSetMC1Gemi);
  in.body(TargetSetLC2Gemi);
  // Stands where the depot list above has LC3.
  in.body(TargetSetOtuzKilolukTopGemi);
  in.body(TargetSetLC4Gemi);
  in.body(TargetSetMaksTopYuvasi);
  in.body(TargetSetDonanilmisTopsayisi);
  in.sends<&Player::TopAktar>();

  // The shop.
  in.body(SatinAlmaBasariliBildirimi);
  // A listener given to subscribe(), not the body of a push.
  in.subscribe(reapply_cannonball_filter);
  in.body(TargetRpcHataBildirimi);
  in.sends<&Player::SunucuyaSatinAlmaIstegiYolla>();
  // The body TargetCommandKaraBorsaYukle and the auction's bodies are registered in
  // install_markets().
  in.sends<&Player::CommandKaraBorsaYukle>();
  in.sends<&Player::CmdIhaleEnyuksekTeklifVereniGoster>();

  // The black market, the auction, promotion codes and the referral reward.
  install_markets(in);

  // Ship growth: skills, rank and experience, ships and designs, deck level.
  install_growth(in);

  // Loot and reels.
  install_loot(in);
}

}  // namespace progression
