/*
 * Connects the cauldron, star maps, cartographer officer, silver case and decorative reel to the
 * game model. install_loot() registers the components and the menu handler, then the bodies,
 * subscribers and requests group by group. The work itself is done in the registered classes and
 * functions.
 */
#include "progression/loot.h"

#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "progression/cartographer_officer.h"
#include "progression/case_centre_line.h"
#include "progression/case_strip.h"
#include "progression/decorative_reel.h"
#include "progression/decorative_reel_cell.h"
#include "progression/silver_case.h"
#include "progression/star_maps.h"
#include "progression/witch_cauldron.h"
#include "ui/menu_manager.h"

namespace progression {

namespace {

void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("HaritaciSubayiGoreveGonder", &HaritaciSubayiGoreveGonder);
}

}  // namespace

void install_loot(model::Installer& in) {
  in.component<CadiKazaniAdetDegistir>("CadiKazaniAdetDegistir");
  in.component<CaseScript>("CaseScript");
  in.component<ScrollScript>("ScrollScript");
  in.component<CenterLine>("CenterLine");
  in.component<CaseScroll>("CaseScroll");
  // The name is a separate text, so renaming the class does not change it.
  in.component<CaseCell>("CaseCell");
  in.subscribe(describe_menu_manager);

  // The witch's cauldron.
  in.body(TargetCmdRitueliBaslat);
  // subscribe() takes these change listeners as well as the describe function above.
  in.subscribe(cauldron_pearls_changed);
  in.subscribe(cauldron_spell_mix_changed);
  in.sends<&Player::CmdRitueliBaslat>();

  // Star maps and hulls.
  in.body(TargetSetOyuncuVegaHaritaParcasi);
  in.body(TargetSetOyuncuVegaGovdesi);
  in.body(TargetSetOyuncuSiriusGovdesi);
  in.body(TargetSetOyuncuCapellaGovdesi);
  in.body(TargetSetOyuncuRegulusGovdesi);

  // The cartographer officer (the shell sends the state and loot requests).
  in.body(TargetSetHaritaciSubayVerileri);
  in.body(TargetHaritaciSubayiGoreveGonder);
  in.body(TargetHaritaciSubayGanimetiTopla);
  // This is the Player method, not the free function of the same name registered as a menu
  // handler.
  in.sends<&Player::HaritaciSubayiGoreveGonder>();

  // The silver case.
  in.body(TargetGumusKasaAc);
  in.sends<&Player::GumusKasaAc>();
}

}  // namespace progression
