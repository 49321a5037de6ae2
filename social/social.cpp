
/*
 * Registers the social feature with the program. install() hands the installer the component
 * types, two functions that attach scene handlers to GameManager and MenuManager, the bodies that
 * handle incoming calls, and the Player requests the feature makes. Control then runs in a circle:
 * a scene event reaches a handler by its name, the handler may send a request through Player, and
 * the answer comes back to one of the bodies. The work itself is in the functions from the
 * included headers; this code only ties them to names and calls.
 */
#include "model/game_manager.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "social/chat_broadcasts.h"
#include "social/chat_link_click.h"
#include "social/chat_window.h"
#include "social/flag_colour_picker.h"
#include "social/fleet_application_row.h"
#include "social/fleet_diplomacy.h"
#include "social/fleet_join_button.h"
#include "social/fleet_kick_button.h"
#include "social/fleet_lists.h"
#include "social/fleet_membership.h"
#include "social/fleet_panel.h"
#include "social/fleet_role_dropdown.h"
#include "social/island_office.h"
#include "social/islands_overview.h"
#include "social/moderation.h"
#include "social/player_profile.h"
#include "social/rankings.h"
#include "social/social.h"
#include "social/tower_panel.h"
#include "social/tower_place_button.h"
#include "ui/menu_manager.h"

namespace social {

namespace {

// Attaches free functions to GameManager by name, so the class itself need not declare them. The
// string is the key and the pointer is what runs, so the two may differ: "FiloicigenelAc" is bound
// to FiloicigenelAcButton, while the function FiloicigenelAc is the body of a call and is
// registered in install(). Changing a string cuts off whatever looks the handler up by that name;
// renaming a function does not.
void describe_game_manager(const model::Describe<GameManager>& d) {
  // Membership.
  d.f.handler("FiloBasvur", &FiloBasvur);
  d.f.handler("FilodanCik", &FilodanCik);
  d.f.handler("FilodanOyuncuAt", &FilodanOyuncuAt);
  d.f.handler("FiloyaBasvuranOyuncuyuKabulEt", &FiloyaBasvuranOyuncuyuKabulEt);
  d.f.handler("FiloyaBasvuranOyuncuRedEt", &FiloyaBasvuranOyuncuRedEt);
  d.f.handler("FiloAciklamasiniDegistir", &FiloAciklamasiniDegistir);
  d.f.handler("FiloyaBagisYap", &FiloyaBagisYap);
  // The panel's tabs and look.
  d.f.handler("FiloicigenelAc", &FiloicigenelAcButton);
  d.f.handler("FiloiciUyelerAc", &FiloiciUyelerAc);
  d.f.handler("FiloiciAdalarAc", &FiloiciAdalarAc);
  d.f.handler("FiloIciDiplomasiAc", &FiloIciDiplomasiAc);
  d.f.handler("FiloKapa", &FiloKapa);
  d.f.handler("FiloAyarlariIconSec", &FiloAyarlariIconSec);
  // Rankings and the player search.
  d.f.handler("NormalSirlamaAc", &NormalSirlamaAc);
  d.f.handler("RutbeSirlamasiAc", &RutbeSirlamasiAc);
  d.f.handler("OyuncuyuAra", &OyuncuyuAra);
}

// Does the same for MenuManager. A handler takes its manager first and may take one argument more:
// InsaEtmekIcinKuleSec also receives the id of the chosen option, while KuleInsaEtButton and
// KuleTamirEtButton get the manager alone and read the choices stored in it.
void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("FiloKurButton", &FiloKurButton);
  d.f.handler("FiloAraButton", &FiloAraButton);
  d.f.handler("FiloyaSavasAc", &FiloyaSavasAc);
  d.f.handler("FiloyaDostAc", &FiloyaDostAc);
  d.f.handler("FiloyuTarafsizOlarakIsaretle", &FiloyuTarafsizOlarakIsaretle);
  // The administrator's panel.
  d.f.handler("AdminPanelAcKapat", &AdminPanelAcKapat);
  d.f.handler("AdminPanelMenuAc", &AdminPanelMenuAc);
  d.f.handler("KaraborsayaItemiEkle", &KaraborsayaItemiEkle);
  d.f.handler("OyuncuIslemYap", &OyuncuIslemYap);
  d.f.handler("IhaleSifirla", &IhaleSifirla);
  d.f.handler("EtkinligiKapatButton", &EtkinligiKapatButton);
  d.f.handler("PiriltiEtkinligiTest", &PiriltiEtkinligiTest);
  // The tower panel.
  d.f.handler("InsaEtmekIcinKuleSec", &InsaEtmekIcinKuleSec);
  d.f.handler("KuleInsaEtButton", &KuleInsaEtButton);
  d.f.handler("KuleTamirEtButton", &KuleTamirEtButton);
}

}  // namespace

}  // namespace social

// Defined outside the namespace block under its qualified name. The body still looks names up in
// social first, which is how it finds the bodies and the two describe functions of the unnamed
// namespace without a prefix.
void social::install(model::Installer& in) {
  in.component<FiloBasvuruAt>("FiloBasvuruAt");
  in.component<FiloAramaListeleme>("FiloAramaListeleme");
  // The leading :: is needed: social::FilodanOyuncuAt is a function, the handler bound above, and
  // would hide the component class of the same name in the global namespace.
  in.component<::FilodanOyuncuAt>("FilodanOyuncuAt");
  in.component<FiloUYelerYetki>("FiloUYelerYetki");
  in.component<ColorPickerExampleScript>("ColorPickerExampleScript");
  in.component<Chat>("Chat");
  in.component<SohbetEventleri>("SohbetEventleri");
  in.component<FiloAdasiOfisi>("FiloAdasiOfisi");
  in.component<AdaOfisiKuleYonetimi>("AdaOfisiKuleYonetimi");
  // No target is named here: the parameter type, Describe<GameManager> or Describe<MenuManager>,
  // tells the two subscriptions apart.
  in.subscribe(describe_game_manager);
  in.subscribe(describe_menu_manager);

  // Fleet membership and management.
  in.body(TargetFiloKurmaDenemesiDonus);
  // A body is passed without the name of its call. The link is its parameter, as in
  // TargetKuleDik(const on::Player::TargetKuleDik&), so changing that type moves the function to
  // another call.
  in.body(TargetFiloBasvuruAtmaIslemiTamamlandi);
  in.body(TargetFiloyaBasvuranOyuncuyuFiloyaEkle);
  in.body(TargetFiloyaBasvuranOyuncuyuReddet);
  in.body(TargetFilodanOyuncuAt);
  in.body(TargetFilodanCikma);
  in.body(TargetFiloyaBagisYap);
  in.body(TargetSetOyuncuFiloAciklama);
  in.body(TargetSetFiloAltin);
  in.body(TargetSetFiloInci);
  // The method is a template argument, so a request renamed or removed in Player stops the build
  // here instead of failing at run time.
  in.sends<&Player::FiloKurmaIstegiYollaSunucuya>();
  in.sends<&Player::FiloAramaIstegiYolla>();
  in.sends<&Player::FiloBasvuruAtmaIstegiYolla>();
  in.sends<&Player::FiloUyeleriniGoster>();
  in.sends<&Player::FiloBasvurulariniGoster>();
  in.sends<&Player::FiloyaBasvuranOyuncuyuFiloyaEkle>();
  in.sends<&Player::FiloyaBasvuranOyuncuyuReddet>();
  in.sends<&Player::FilodanOyuncuAt>();
  in.sends<&Player::FilodanCikma>();
  in.sends<&Player::YetkiVer>();
  in.sends<&Player::FiloAciklamasiniDegistir>();
  in.sends<&Player::FiloyaBagisYap>();

  // The lists.
  in.body(TargetFiloUyeleriniGoster);
  in.body(TargetFiloBasvurulariniGoster);
  in.body(TargetArananFilolar);
  in.body(TargetFiloBasvurulariGoster);

  // Diplomacy.
  in.body(ClientRpcFiloyaSavasAc);
  in.body(ClientRpcFiloylaDostOl);
  in.body(TargetDusmanFilolariYukle);
  in.body(TargetDostFilolariYukle);
  in.sends<&Player::FiloyaSavasAc>();
  in.sends<&Player::FiloylaDostOl>();
  in.sends<&Player::FiloyuTarafsizOlarakIsaretle>();

  // The panel.
  in.body(FiloicigenelAc);
  in.sends<&Player::FiloIciAdalariYukle>();

  // Fleet islands: the owners, the tower panel and the islands tab.
  in.body(ClienRpcFiloAdalariYukleEleDegistirenAda);
  // Only this reply changes what the places show. The build and repair replies below react to a
  // status and, on status 1, ask for this one again.
  in.body(TargetAdaninKulelerininBilgileriniCekSunucu);
  in.body(TargetKuleDik);
  in.body(TargetKuleTamiret);
  in.body(TargetFiloAltiniYetersiz);
  in.body(TargetFiloInciYetersiz);
  in.body(TargetFiloIciAdalariYukle);
  in.sends<&Player::KuleDik>();
  in.sends<&Player::KuleTamiret>();

  // Chat.
  in.body(oyuncularadonensohbetveri);
  in.body(Filodandonensohbetveri);
  in.body(OzelMesajYolla);
  in.body(Bandurumu);
  in.body(SunucuBildirimleri);
  in.body(SistemSohbetUyariYolla);
  in.body(SistemSohbetinGenelUyarilari);
  in.body(usttenmesajyaz);
  in.body(SohbetLevelYetersizBildirmi);
  in.body(AddMessageToChat);
  // Registered through subscribe like the describe functions, not as the body of a call.
  in.subscribe(note_ship);
  in.sends<&Player::SendMessageGlobal>();
  in.sends<&Player::SendMessageFilo>();
  in.sends<&Player::usttenyaz>();

  // Rankings and the profile.
  in.body(TargetSiralamaYukle);
  in.body(KendiSiramiGoster);
  in.body(TargetFiloSiralamaYukle);
  in.body(TargetProfilYukle);
  in.sends<&Player::SiralamaYukle>();

  // Moderation.
  in.body(TargetCommandKaraborsayaItemEkle);
  in.body(TargetCommandOyuncuyaIslemYap);
  in.body(TargetSetOyunYetkisiDurum);
  in.body(SunucuBildirimleriAdminPanelOyuncuYonetimi);
  in.body(BotTabibiFonk);
  in.sends<&Player::CommandKaraborsayaItemEkle>();
  in.sends<&Player::CommandOyuncuyaIslemYap>();
  in.sends<&Player::CmdIhaleyiKapat>();
  in.sends<&Player::EtkinligiKapat>();
  in.sends<&Player::PiriltiEtkinligiBaslatTest>();
  in.sends<&Player::OyuncuyuAra>();
}
