/*
 * Wires the sign-in part into the program: one call to install hands the installer the component
 * types, the button handlers, the functions that run on server answers, and the Player calls this
 * part sends. The two describe functions are passed on as callbacks, so handler names are bound
 * when a GameManager or MenuManager is described. No sign-in logic runs here.
 */
#include "signin/signin.h"

#include "model/game_manager.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "signin/account_manager.h"
#include "signin/account_settings.h"
#include "signin/exit_flow.h"
#include "signin/registration.h"
#include "signin/user_agreement.h"
#include "ui/menu_manager.h"

namespace signin {

namespace {

// The string is the name a screen binds to and the pointer is what runs. The function can be
// renamed freely; a changed string no longer matches the screen's binding.
void describe_game_manager(const model::Describe<GameManager>& d) {
  d.f.handler("OyundanCikButton", &OyundanCikButton);
  d.f.handler("OyunuKapat", &OyunuKapat);
  d.f.handler("AyarlarNickDegistirOnaylaButton", &AyarlarNickDegistirOnaylaButton);
  d.f.handler("AyarlarMailDegistirOnaylaButton", &AyarlarMailDegistirOnaylaButton);
  d.f.handler("AyarlarSifreDegistirButton", &AyarlarSifreDegistirButton);
  d.f.handler("AyarlarHesapSilButton", &AyarlarHesapSilButton);
}

// These are free functions that take the MenuManager, so the class itself needs no member for
// them.
void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("KayitOlmaSayfasiniAc", &KayitOlmaSayfasiniAc);
  d.f.handler("GirisYapmaSayfasiniAc", &GirisYapmaSayfasiniAc);
  d.f.handler("SifremiUnuttumSayfasiniAc", &SifremiUnuttumSayfasiniAc);
  d.f.handler("AyarlarIsimDegistirmePaneliAc", &AyarlarIsimDegistirmePaneliAc);
  d.f.handler("AyarlarSifreDegistirmePaneliAc", &AyarlarSifreDegistirmePaneliAc);
  d.f.handler("AyarlarMailDegistirmePaneliAc", &AyarlarMailDegistirmePaneliAc);
  d.f.handler("AyarlarHesapSilmePaneliAc", &AyarlarHesapSilmePaneliAc);
  d.f.handler("ReferansBaglaButton", &ReferansBaglaButton);
}

}  // namespace

void install(model::Installer& in) {
  in.component<AccountManager>("AccountManager");
  in.component<KullaniciSozlesmesi>("KullaniciSozlesmesi");
  in.subscribe(describe_game_manager);
  in.subscribe(describe_menu_manager);

  // The login.
  in.body(VersionHatamesajiDon);
  // Only the function is given: the event type of its parameter, such as
  // on::Player::TargetKayitOl, tells which answer it belongs to.
  in.body(GirisYapildiVeriDonusu);
  in.body(TargetSetOyuncuId);
  // The Player member is a template argument, so removing or renaming it there stops the build
  // here.
  in.sends<&Player::KullaniciGiris>();
  in.sends<&Player::GetMACAddress>();
  in.sends<&Player::CmdIhaleEnyuksekTeklifVereniGoster>();

  // Registration and recovery.
  in.body(TargetKayitOl);
  in.body(TargetSifremiUnuttumSunucu);
  in.sends<&Player::KayitOl>();
  in.sends<&Player::MailYollaSunucu>();

  // The account pages.
  in.body(TargetAyarlarNickDegistirmeOnayla);
  in.body(TargetAyarlarMailDegistirmeOnayla);
  in.body(TargetAyarlarSifreDegistirme);
  in.body(TargetAyarlarHesapSil);
  in.body(TargetSetHBKitabi);
  in.body(TargetSetReferansId);
  in.body(TargetSetOyuncuKayitTarihi);
  in.sends<&Player::AyarlarNickDegistirmeOnayla>();
  in.sends<&Player::AyarlarMailDegistirmeOnayla>();
  in.sends<&Player::SifreDegistirmeIstegiSunucuyaYolla>();
  in.sends<&Player::ReferansBagla>();

  // Leaving the game.
  in.body(oyundancikisiiptalet);
  in.body(TargetOyuncuOyunuKapatmaDonusSunucuya);
  in.subscribe(quit_when_my_ship_goes);
  in.sends<&Player::OyuncuOyunuKapatmaDonusSunucuya>();
}

}  // namespace signin
