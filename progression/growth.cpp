/*
 * Connects the ship growth features to the game model. install_growth() registers components by
 * name, subscribes the two functions that add scene handlers, and then registers the push bodies
 * and the player requests. For the level skills, a button reaches a handler, the handler calls a
 * request on my ship, and a push runs the body that updates the labels.
 */
#include "progression/growth.h"

#include "model/game_manager.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "progression/deck.h"
#include "progression/design_lock.h"
#include "progression/designs.h"
#include "progression/experience_bar_text.h"
#include "progression/level_skill_choice.h"
#include "progression/level_skills.h"
#include "progression/rank.h"
#include "progression/shipyard.h"
#include "progression/skills.h"
#include "progression/stat_tooltip.h"
#include "ui/menu_manager.h"

namespace progression {

namespace {

// The text is the name a handler is registered under. It is separate from the function's name, so
// renaming the function leaves the text as it was.
void describe_menu_manager(const model::Describe<MenuManager>& d) {
  // This handler is a member of MenuManager; the others in the list are free functions, such as
  // SeviyeYetenegiSaldiriAc(MenuManager&).
  d.f.handler("BeceriBilgileriniGenislet", &MenuManager::BeceriBilgileriniGenislet);
  d.f.handler("BeceriSeviyesiniYukselt", &BeceriSeviyesiniYukselt);
  d.f.handler("BeceriPuaniSatinAl", &BeceriPuaniSatinAl);
  d.f.handler("TusAcKapatFonksiyonu", &TusAcKapatFonksiyonu);
  d.f.handler("SeviyeYetenegiSaldiriAc", &SeviyeYetenegiSaldiriAc);
  d.f.handler("SeviyeYetenegiSavunmaAc", &SeviyeYetenegiSavunmaAc);
  d.f.handler("SeviyeYetenegiEkonomiAc", &SeviyeYetenegiEkonomiAc);
  // Sends the id that the three openers above store on the description panel, so an opener has to
  // run first to choose the skill.
  d.f.handler("SeviyeYetenegiYukseltButton", &SeviyeYetenegiYukseltButton);
  d.f.handler("TumYetenekleriSifirla", &TumYetenekleriSifirla);
  d.f.handler("GuverteSeviyeYukselt", &GuverteSeviyeYukselt);
}

// Stands apart from the list above because the parameter type names the class being described.
void describe_game_manager(const model::Describe<GameManager>& d) {
  d.f.handler("OzelGemiKullandir", &OzelGemiKullandir);
  d.f.handler("GemiKullanButton", &GemiKullanButton);
}

}  // namespace

void install_growth(model::Installer& in) {
  in.component<TooltipManager>("TooltipManager");
  in.component<SeciliSeviyeYetenegi>("SeciliSeviyeYetenegi");
  in.component<BarViewValueText>("BarViewValueText");
  in.component<TasarimVarsaKilitle>("TasarimVarsaKilitle");
  in.subscribe(describe_menu_manager);
  in.subscribe(describe_game_manager);

  // Skills and skill points.
  in.body(BeceriBilgileriniGenislet);
  // No name is passed with a body: the event type it takes tells which push it answers.
  in.body(TargetSetToplamKullanilabilirBeceriPuani);
  in.body(TargetSetToplamHarcananBeceriPuani);
  in.body(TargetSetBeceriDoldurmaSuresi);
  in.body(TargetSetBeceriKritikIsabetIhtimali);
  in.body(TargetSetBeceriTopYeri);
  in.body(TargetSetBeceriIsabetOlasiligi);
  in.body(TargetSetBeceriRoketHasari);
  in.body(TargetSetBeceriTamir);
  in.body(TargetSetBeceriCan);
  in.body(TargetSetBeceriHasarOnleme);
  in.body(TargetSetBeceriKacinma);
  in.body(TargetSetBeceriRoketHasariOnleme);
  in.body(TargetSetBeceriZipkinHasari);
  in.body(TargetSetBeceriZipkinDoldurmaSuresi);
  in.body(TargetSetBeceriAltinKazanimi);
  in.body(TargetSetBeceriSavasPuaniKazanimi);
  in.body(TargetSetBeceriHiz);
  // Requests are given as member pointers, so removing or renaming the Player method stops the
  // build here.
  in.sends<&Player::BeceriSeviyesiYukselt>();
  in.sends<&Player::BeceriPuaniSatinAl>();

  // Level skills.
  in.body(TargetSetSeviyeYetenegiSaldiri);
  // These three bodies share one routine and differ by id. Each also rewrites the free points:
  // level 10 with 3, 2 and 1 spent leaves 4.
  in.body(TargetSetSeviyeYetenegiSavunma);
  in.body(TargetSetSeviyeYetenegiEkonomi);
  in.sends<&Player::SeviyeYetenegiYukset>();
  // This is the Player method; the menu handler of the same name calls it on my ship.
  in.sends<&Player::TumYetenekleriSifirla>();

  // Rank and experience.
  in.body(TargetRutbeSinirlariniOyuncuyaGonder);
  in.body(TargetSetOyuncuRutbePuan);
  in.body(TargetSetOyuncuTerubePuani);
  in.body(TargetSetElitPuani);
  in.body(TargetSetOyuncuSavasPuani);
  in.body(TargetSetOyuncuSeviye);

  // Ships, class ships and designs.
  in.body(ElitPuanaGoreGemiKullandir);
  in.body(GemiKullan);
  in.sends<&Player::SunucudaGemiDegistir>();
  // This body checks three flags, the sixteen design bodies after it one each.
  in.body(TargetSetOyuncuOzelGemi);
  in.body(TargetSetColumbusTasarimi);
  in.body(TargetSetKuruKafaBombaliTasarimi);
  in.body(TargetSetKuruKafaliSiyahTasarimi);
  in.body(TargetHayaletGemiTasarimi);
  in.body(TargetKurbanGemiTasarimi);
  in.body(TargetCrusaderKingGemiTasarimi);
  in.body(TargetSetSetSultanGemiTasarimi);
  in.body(TargetSetValorGemiTasarimi);
  in.body(TargetSetArcaTasarimi);
  in.body(TargetSetMacellanTasarimi);
  in.body(TargetSetInvisibleDragonTasarimi);
  in.body(TargetSetPoisonHeartedTasarimi);
  in.body(TargetSetZapataTasarimi);
  in.body(TargetSetJackTasarimi);
  in.body(TargetSetJesusTasarimi);
  in.body(TargetSetDarkTasarimi);

  // Deck level.
  in.body(TargetCmdGuverteSeviyesiYukselt);
  in.body(TargetSetGuverteSeviyesi);
  in.body(SyncGuverteSeviyesi);
  in.sends<&Player::CmdGuverteSeviyesiYukselt>();
}

}  // namespace progression
