/*
 * Registers the interface with the model's installer and keeps the shop prices in step with my
 * ship's premium state. install() hands over component types, functions that listen to events, two
 * bodies, and the Player requests the interface sends. Apart from follow_premium, the registered
 * functions live in other modules, so this is the place where they are tied to the model.
 */
#include "ui/shell.h"

#include "model/installer.h"
#include "model/player.h"
#include "ui/game_manager_shell.h"
#include "ui/keyed_text.h"
#include "ui/language_selector.h"
#include "ui/languages_manager.h"
#include "ui/log_book.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/settings_panel.h"
#include "ui/widgets/cooldown_ui.h"
#include "ui/widgets/drag_window.h"
#include "ui/widgets/fps_logger.h"
#include "ui/widgets/hover_menu.h"
#include "ui/widgets/panel_scale_up.h"
#include "ui/widgets/pointer_follower.h"
#include "ui/widgets/self_clearing_label.h"
#include "ui/widgets/sub_menu_bar.h"
#include "ui/widgets/turn_animation.h"

namespace ui {

namespace {

// The shop's prices follow my ship's premium state (one push of OyuncuPremiumDurumu or another).
void follow_premium(const on::Player::changed::OyuncuPremiumDurumu& e) {
  // The event carries the ship it concerns, and a change on another player's ship must not touch
  // my shop's prices. Instance is tested first because it can be null.
  if (LanguagesManager* lm = LanguagesManager::Instance; lm && &e.self == model::my_ship())
    lm->follow_premium_state();
}

}  // namespace

void install(model::Installer& in) {
  // Each type is registered under its own class name, but the compiler does not link the two:
  // renaming a class leaves its string as it was.
  in.component<MenuManager>("MenuManager");
  in.component<MiniSeyirDefteriGorunurlukKontrolu>("MiniSeyirDefteriGorunurlukKontrolu");
  in.component<LanguagesManager>("LanguagesManager");
  in.component<Dildegistirme>("Dildegistirme");
  in.component<KeyedText>("KeyedText");
  in.component<GrapichSettings>("GrapichSettings");
  in.component<ShowHide>("ShowHide");
  in.component<CooldownUI>("CooldownUI");
  in.component<Drag>("Drag");
  in.component<AltMenuAcmaKapama>("AltMenuAcmaKapama");
  in.component<MenuKaydirici>("MenuKaydirici");
  in.component<MenuleriListele>("MenuleriListele");
  in.component<DondurmeAnimasyonu>("DondurmeAnimasyonu");
  in.component<FpsDebuger>("FpsDebuger");
  in.component<PanelAcilisAnimasyonu>("PanelAcilisAnimasyonu");
  in.component<TextIciBosalt>("TextIciBosalt");

  // subscribe gets only the function, so the event must follow from its parameter type.
  in.subscribe(game_manager_shell::start);
  in.subscribe(game_manager_shell::update);
  in.subscribe(game_manager_shell::describe);
  in.subscribe(settings_panel::describe_game_manager);
  in.body(notices::BildirimOlustur);
  in.body(log_book::AddItemsSeyirDefteri);
  in.subscribe(follow_premium);

  // The menu's openers that ask the server for their panel's data.
  in.sends<&Player::EtkinlikSiralamasiYukle>();
  // Requests are named by member pointer, so renaming one of these Player methods breaks the build
  // here.
  in.sends<&Player::HaritaciSubayVerileriniYukle>();
  in.sends<&Player::HaritaciSubayGanimetiTopla>();
  in.sends<&Player::ProfilYukle>();
  in.sends<&Player::FiloSiralamasi>();
}

}  // namespace ui
