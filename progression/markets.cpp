/*
 * Connects the black market, the auction, promotion codes and the referral reward to the game
 * model. install_markets() subscribes the two functions that add the handlers, then registers the
 * component, bodies and requests by group.
 */
#include "progression/markets.h"

#include "model/game_manager.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "progression/auction.h"
#include "progression/black_market.h"
#include "progression/black_market_offer.h"
#include "progression/promotion.h"
#include "ui/menu_manager.h"

namespace progression {

namespace {

void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("PromosyonKoduSunucuyaYollaButton", &PromosyonKoduSunucuyaYollaButton);
}

// TeklifVer is registered on GameManager, while the promotion code's handler is on MenuManager.
void describe_game_manager(const model::Describe<GameManager>& d) { d.f.handler("TeklifVer", &TeklifVer); }

}  // namespace

void install_markets(model::Installer& in) {
  in.subscribe(describe_menu_manager);
  in.subscribe(describe_game_manager);

  // The black market.
  in.component<KaraborsaEsyaBilgileri>("KaraborsaEsyaBilgileri");
  // The request CommandKaraBorsaYukle is registered by install() in progression.cpp, among the
  // shop's.
  in.body(TargetCommandKaraBorsaYukle);
  in.body(KaraborsaSatinAlmaUyarisi);
  in.sends<&Player::CommandKaraborsaEsyaSatinAl>();

  // The auction.
  in.body(TargetSetOyuncuEnYuksekTeklif);
  in.body(TargetSetOyuncuIhaleZaman);
  in.body(RpcSetIhaleOdul);
  in.sends<&Player::SunucuAltinBasIhale>();

  // Promotion codes and the referral reward.
  in.body(TargetPromosyonKoduSunucuyaYolla);
  in.body(TargetReferansBagla);
  in.sends<&Player::PromosyonKoduSunucuyaYolla>();
}

}  // namespace progression
