/*
 * Ties the client core to the scene system and to the network answers. Component types go into the
 * registry by name, the functions of the signin namespace go into the one table that Player's call
 * bodies read, and two describe functions give GameManager and MenuManager their named handlers.
 * The table has to be filled before an answer arrives, since Player skips an entry that is null.
 */
#include "core/register_core_components.h"

#include "core/account_manager.h"
#include "core/account_settings.h"
#include "core/exit_flow.h"
#include "core/game_manager.h"
#include "core/kullanici_sozlesmesi.h"
#include "core/player.h"
#include "core/registration.h"
#include "core/signin_handlers.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "ui/menu_manager.h"

namespace {

// The check is by name, not by type: whatever is already registered under the name stays, and T is
// then not added.
template <class T>
void add_once(platform::ComponentRegistry& registry, const char* name) {
  if (!registry.find(name)) registry.add<T>(name);
}

void describe_game_manager(GameManager&, platform::Fields& f) {
  f.handler("OyundanCikButton", &GameManager::OyundanCikButton);
  f.handler("oyundancikisiiptalet", &GameManager::oyundancikisiiptalet);
  f.handler("OyunuKapat", &GameManager::OyunuKapat);
  f.handler("AyarlarNickDegistirOnaylaButton", &GameManager::AyarlarNickDegistirOnaylaButton);
  f.handler("AyarlarMailDegistirOnaylaButton", &GameManager::AyarlarMailDegistirOnaylaButton);
  f.handler("AyarlarSifreDegistirButton", &GameManager::AyarlarSifreDegistirButton);
  f.handler("AyarlarHesapSilButton", &GameManager::AyarlarHesapSilButton);
  f.handler("KameraOyuncuyaKilitlensin", &GameManager::KameraOyuncuyaKilitlensin);
}

// The first three handlers switch the login screen's pages; their bodies are in
// core/registration.cpp.
void describe_menu_manager(MenuManager&, platform::Fields& f) {
  f.handler("KayitOlmaSayfasiniAc", &MenuManager::KayitOlmaSayfasiniAc);
  f.handler("GirisYapmaSayfasiniAc", &MenuManager::GirisYapmaSayfasiniAc);
  f.handler("SifremiUnuttumSayfasiniAc", &MenuManager::SifremiUnuttumSayfasiniAc);
  f.handler("AyarlarIsimDegistirmePaneliAc", &MenuManager::AyarlarIsimDegistirmePaneliAc);
  f.handler("AyarlarSifreDegistirmePaneliAc", &MenuManager::AyarlarSifreDegistirmePaneliAc);
  f.handler("AyarlarMailDegistirmePaneliAc", &MenuManager::AyarlarMailDegistirmePaneliAc);
  f.handler("AyarlarHesapSilmePaneliAc", &MenuManager::AyarlarHesapSilmePaneliAc);
  f.handler("ReferansBaglaButton", &MenuManager::ReferansBaglaButton);
}

// Plain assignments, so a second run writes the same pointers again. An entry added to
// SigninHandlers needs a line here too: left out, it stays null and its answer is dropped without
// an error.
void install_signin_handlers() {
  SigninHandlers& h = signin_handlers();
  h.version_refused = &signin::version_refused;
  h.login_result = &signin::login_result;
  h.player_id = &signin::show_player_id;
  h.registration_answer = &signin::registration_answer;
  h.recovery_answer = &signin::recovery_answer;
  h.nick_answer = &signin::nick_answer;
  h.mail_answer = &signin::mail_answer;
  h.password_answer = &signin::password_answer;
  h.deletion_answer = &signin::deletion_answer;
  h.exit_answer = &signin::exit_answer;
  h.hb_kitabi = &signin::show_hb_kitabi;
  h.referans_id = &signin::show_referans_id;
}

}  // namespace

void register_core_components(platform::ComponentRegistry& registry) {
  add_once<Player>(registry, "Player");
  add_once<AccountManager>(registry, "AccountManager");
  add_once<KullaniciSozlesmesi>(registry, "KullaniciSozlesmesi");
  install_signin_handlers();
  // Only the describe function is supplied; the other two entries are null.
  GameManager::add_feature({&describe_game_manager, nullptr, nullptr});
  menu_manager_extensions::add(&describe_menu_manager);
}
