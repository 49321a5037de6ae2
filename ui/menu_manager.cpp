/*
 * Opens, closes and layers the in-game panels in answer to the scene's button handlers. An opener
 * typically asks my ship or GameManager for data, brings its panel to the front with open and
 * hides the panels it replaces with show; both helpers skip an unbound reference. PanelKapat
 * clears one group of panels, while the five page panels hide one another in their own openers.
 * Escape works separately: update picks its target from the list that panels() builds. At start
 * the menu publishes itself through menuManager and applies the stored settings, and describe ties
 * members and handlers to the names used by the scene.
 */
#include "ui/menu_manager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "model/game_manager.h"
#include "model/hooks.h"
#include "model/player.h"
#include "model/start_order.h"
#include "platform/device/device.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/panel_stack.h"
#include "ui/shell_text.h"

MenuManager* MenuManager::menuManager = nullptr;

namespace {

// Settings keys read and written here.
constexpr const char* kKameraKaydirmaHizi = "KameraKaydirmaHizi";
constexpr float kKameraKaydirmaHiziDefault = -0.4f;
constexpr float kKameraKaydirmaHiziMax = 0.1f;  // a larger stored speed is not applied
constexpr const char* kKordinatIzgarasiAcikmi = "KordinatIzgarasiAcikmi";

// Changes only whether the object is active, not its place in the drawing order; a panel that must
// end up on top goes through open.
void show(const MenuManager::Object& o, bool on) {
  if (platform::GameObject* obj = o.get()) obj->set_active(on);
}
// Shows a panel drawn above every other one (ui/panel_stack.h).
void open(platform::GameObject* panel) {
  if (!panel) return;
  panel->set_active(true);
  ui::bring_to_front(*panel);
}
void open(const MenuManager::Object& o) { open(o.get()); }
void set_text(const MenuManager::Text& label, std::string_view text) {
  if (platform::Label* l = label.get()) l->set_text(text);
}

using model::services;

}  // namespace

MenuManager::~MenuManager() {
  // Only the published menu clears the pointer, so destroying an older one leaves its successor
  // registered.
  if (menuManager == this) menuManager = nullptr;
}

// This start must run before Dildegistirme's: the first language load there writes the
// black-market names, and a later start here would overwrite them with the fixed list.
int MenuManager::execution_order() const { return start_order::kMenuManager; }

void MenuManager::BeceriBilgileriniGenislet(int BeceriId) {
  // Only forwards: the work is done by the body installed for this hook, which receives the menu
  // and the id.
  model::run(on::MenuManager::BeceriBilgileriniGenislet{*this, BeceriId});
}

void MenuManager::GorevPaneliniYukle() { model::run(on::MenuManager::GorevPaneliniYukle{*this}); }

// ---- start ---------------------------------------------------------------------------------

void MenuManager::start() {
  // Set without a check, so the menu that starts last holds the pointer, unlike LanguagesManager,
  // where the first one keeps it.
  menuManager = this;

  // Twelve names by lot index, in use until a language load replaces them. The order has to agree
  // with InterfaceLabels::black_market_names.
  KaraborsaEsyalarAdi = {"LC-1 (Adet 1)",           "LC-2 (Adet 1)",         "MC-1 (Adet 1)",
                         "LC-3 (Adet 1)",           "Havai güllesi (Adet 100)", "Alev güllesi (Adet 100)",
                         "Roket (Adet 1)",          "Barut (Adet 1)",        "Kalkan (Adet 1)",
                         "Gümüş zıpkın (Adet 1)",   "Altın zıpkın (Adet 1)", "Hız taşı (Adet 1)"};

  GameServices* s = services();
  if (platform::PrefsStore* p = s ? s->prefs : nullptr) {
    const float speed = p->get_float(kKameraKaydirmaHizi, kKameraKaydirmaHiziDefault);
    // Only the upper end is checked: the default of -0.4 passes, while a stored 0.3 leaves the
    // slider as the scene set it.
    if (speed <= kKameraKaydirmaHiziMax && KameraKaydirmaSlider) KameraKaydirmaSlider->set_value(speed);
    // A missing setting reads as 0, and then the grids and the toggle stay as the scene has them;
    // only a stored 1 changes anything.
    if (p->get_int(kKordinatIzgarasiAcikmi, 0) == 1) {
      for (const Object& grid : KordinatIzgaralari) show(grid, true);
      if (KordinatIzgarasiAcmaKapamaToggle) KordinatIzgarasiAcmaKapamaToggle->set_is_on(true);
    }
  }
  // The screen never dims or locks while the game runs.
  if (platform::Device* d = s ? s->device : nullptr) d->set_screen_sleep(false);
  // Looked up once. If the scene has no event system the handle stays empty and update returns at
  // once.
  events_ = platform::EventSystem::find(scene());
}

void MenuManager::update() {
  platform::EventSystem* events = events_.get();
  if (!events || !events->input().key_down(platform::Key::Escape)) return;
  // Hides at most one panel per call, so stacked panels close one by one.
  if (platform::GameObject* top = ui::top_panel(panels(), *events)) top->set_active(false);
}

std::vector<platform::GameObject*> MenuManager::panels() const {
  std::vector<platform::GameObject*> out;
  // Escape can close only what is listed here, so a new panel needs an entry. The shop's tab pages
  // are left out: they belong to MagazaPanel and are switched by show_shop_tab.
  for (const Object* o : {&MagazaPanel, &EtkinlikPanel, &EtkinlikSiralamasiPanel, &FiloPanel, &SubaylarPanel,
                          &TershanePanel, &DepoPanel, &SH1GunlukGorevlerPanel, &YetenekUstasiPanel, &GuverteciPanel,
                          &KasaSistemiPanel, &ProfilPanel, &SeyirDefteriPanel, &AyarlarPanel, &YardimciKaptanPanel})
    if (platform::GameObject* panel = o->get()) out.push_back(panel);
  // FiloOfisi is held by GameManager, not by this class, so it joins the list only while a
  // GameManager exists.
  if (GameManager* gm = GameManager::gm)
    if (platform::GameObject* office = gm->FiloOfisi.get()) out.push_back(office);
  return out;
}

// ---- panel switching -----------------------------------------------------------------------

void MenuManager::GullePanelAcKapat(platform::GameObject* gullePanel) {
  if (gullePanel) gullePanel->set_active(!gullePanel->active_self());
}

void MenuManager::PanelAc(platform::GameObject* AcilacakPanel) {
  // The null test matters: a null argument would otherwise equal an unbound MagazaPanel. The shop
  // opens on the Esyalar tab, whichever tab was chosen last.
  if (AcilacakPanel && AcilacakPanel == MagazaPanel.get()) EsyalarAc();
  if (AcilacakPanel && AcilacakPanel == EtkinlikSiralamasiPanel.get()) {
    // Without a ship nothing is requested, but the panel still opens below.
    if (Player* p = model::my_ship()) p->EtkinlikSiralamasiYukle();
  }
  // Must come before open: the panel to open may belong to the group that PanelKapat hides, and
  // the reverse order would close it again.
  PanelKapat();
  open(AcilacakPanel);
}

void MenuManager::EsyalarAc() { show_shop_tab(ShopTab::Esyalar); }

void MenuManager::show_shop_tab(ShopTab tab) {
  // Caption, its key (none: the fixed "Keys") and page of each tab, in ShopTab order.
  const struct {
    const Text& caption;
    std::string_view key;
    const Object& page;
  } tabs[] = {{EsyalarButtonText, "Esyalar", EsyalarPanel},
              {KaraBorsaButtonText, "KaraBorsa", KaraBorsaPanel},
              {KeysButtonText, {}, KeysPanel},
              {IhaleButtonText, "IhaleBaslik", IhalePanel},
              {CadiKazaniText, "CadikazaniBaslik", CadiKazaniPanel}};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    // The enum's value serves as the row index, so a new tab needs its row at the matching
    // position.
    const bool chosen = i == static_cast<size_t>(tab);
    // The text is fetched on every call, so a tab change after a language load also brings the
    // captions up to date.
    const std::string text = tabs[i].key.empty() ? std::string("Keys") : shell_text(tabs[i].key);
    // Every caption is rewritten, not just the chosen one, which takes the green off the tab
    // chosen before.
    set_text(tabs[i].caption, chosen ? "<color=green>" + text + "</color>" : text);
    show(tabs[i].page, chosen);
  }
}

// Hides the group that PanelAc and FiloPanelAc clear before opening their own panel.
// TershanePanel, DepoPanel and the page panels other than FiloPanel are not part of it and stay as
// they are.
void MenuManager::PanelKapat() {
  show(FiloPanel, false);
  show(MagazaPanel, false);
  show(SubaylarPanel, false);
  show(EtkinlikPanel, false);
  show(EtkinlikSiralamasiPanel, false);
  if (GameManager* gm = GameManager::gm) show(gm->FiloOfisi, false);
}

void MenuManager::TershaneAc() {
  // Runs before the panel is shown; without a GameManager the panel opens all the same.
  if (GameManager* gm = GameManager::gm) gm->ElitPuanaGoreGemiKullandir();
  open(TershanePanel);
}

void MenuManager::DepoAc() {
  // DepoPanel takes the place of TershanePanel and SubaylarPanel. TershaneAc, by contrast, hides
  // nothing, so a DepoPanel opened earlier stays active beneath TershanePanel.
  show(TershanePanel, false);
  open(DepoPanel);
  show(SubaylarPanel, false);
}

void MenuManager::SubaylarAc() {
  // The server's answer fills and opens the officers panel.
  if (Player* p = model::my_ship()) p->HaritaciSubayVerileriniYukle();
}

void MenuManager::HaritaciSubayGanimetiTopla() {
  if (Player* p = model::my_ship()) p->HaritaciSubayGanimetiTopla();
}

void MenuManager::ProfilPanelAc() {
  if (Player* p = model::my_ship()) p->ProfilYukle();
  open(ProfilPanel);
  // Each of the five page openers hides the other four by name. A sixth page would have to be
  // added to all of them, or two pages could be active together.
  show(SeyirDefteriPanel, false);
  show(AyarlarPanel, false);
  show(FiloPanel, false);
  show(YardimciKaptanPanel, false);
}

void MenuManager::SH1GunlukGorevlerAc() {
  open(SH1GunlukGorevlerPanel);
  GorevPaneliniYukle();
}

void MenuManager::YetenekUstasiAc() {
  open(YetenekUstasiPanel);
  // Starts on id 1 each time, whichever one was expanded when the panel was last closed.
  BeceriBilgileriniGenislet(1);
}

void MenuManager::GuverteciAc() { open(GuverteciPanel); }

void MenuManager::KasaSistemiPanelAc() { open(KasaSistemiPanel); }

void MenuManager::SeyirDefteriPanelAc() {
  open(SeyirDefteriPanel);
  show(ProfilPanel, false);
  show(AyarlarPanel, false);
  show(FiloPanel, false);
  show(YardimciKaptanPanel, false);
}

void MenuManager::AyarlarPanelAc() {
  open(AyarlarPanel);
  show(ProfilPanel, false);
  show(SeyirDefteriPanel, false);
  show(FiloPanel, false);
  show(YardimciKaptanPanel, false);
}

void MenuManager::YardimciKaptanAc() {
  show(AyarlarPanel, false);
  show(ProfilPanel, false);
  show(SeyirDefteriPanel, false);
  show(FiloPanel, false);
  open(YardimciKaptanPanel);
}

void MenuManager::FiloPanelAc() {
  // PanelKapat hides FiloPanel as well, so it has to run before the panel is opened.
  PanelKapat();
  open(FiloPanel);
  // The fleet panel is one of the five page panels, so it hides the other four like their
  // openers hide it.
  show(ProfilPanel, false);
  show(SeyirDefteriPanel, false);
  show(AyarlarPanel, false);
  show(YardimciKaptanPanel, false);
  GameManager* gm = GameManager::gm;
  Player* p = model::my_ship();
  // An id of 1 or more means membership: id 7 shows FiloIci, while id 0, a negative id or a
  // missing ship falls through to the ranking below.
  if (p && p->oyuncuFiloId >= 1) {
    if (gm) {
      show(gm->FiloAna, true);
      show(gm->FiloIci, true);
      show(gm->FiloKurulacakKisim, false);
      gm->FiloicigenelAc();
    }
    // Outside the GameManager test, so a fleet member never triggers the ranking request, even
    // when there is no GameManager to show the views.
    return;
  }
  // No fleet (or no ship yet): the fleet ranking, every time the button is pressed.
  if (p) p->FiloSiralamasi();
  if (gm) {
    show(gm->FiloKurulacakKisim, true);
    show(gm->FiloAna, true);
    show(gm->FiloIci, false);
    // Puts this view back to its first page: FiloArama is hidden again even if it was left open
    // last time. The member branch touches neither of the two.
    show(gm->FiloBaslangic, true);
    show(gm->FiloArama, false);
  }
}

void MenuManager::ChatAktiflik() {
  if (platform::GameObject* c = Chat.get()) c->set_active(!c->active_self());
}

void MenuManager::KordinatIzgarasiAcikKapaliDurumuGuncelle() {
  // The toggle is the source of the state, so without it neither the setting nor the grids change.
  if (!KordinatIzgarasiAcmaKapamaToggle) return;
  const bool on = KordinatIzgarasiAcmaKapamaToggle->is_on();
  // Written as the 1 or 0 that start() compares with. Without a settings store the grids still
  // follow the toggle, but only for this run.
  if (GameServices* s = services(); s && s->prefs) s->prefs->set_int(kKordinatIzgarasiAcikmi, on ? 1 : 0);
  for (const Object& grid : KordinatIzgaralari) show(grid, on);
}

void MenuManager::WebMagazaAc() {}

void MenuManager::SlotAc(platform::GameObject* SoldakiButton) {
  if (SoldakiButton) SoldakiButton->set_active(!SoldakiButton->active_self());
}

// ---- scene description ---------------------------------------------------------------------

void MenuManager::describe(platform::Fields& f) {
  using platform::Optional;
  using platform::Required;

  // Login, registration and recovery screens.
  f.ref("GirisYapVersionText", GirisYapVersionText, Optional);
  // The quoted string is the name that scene data uses for the member, so changing it means
  // changing the scenes that bind it.
  f.ref("GirisYapPanel", GirisYapPanel, Optional);
  f.ref("KayitOlPanel", KayitOlPanel, Optional);
  f.ref("SifremiUnuttumPanel", SifremiUnuttumPanel, Optional);
  f.ref("GirisYapKullaniciAdiInputField", GirisYapKullaniciAdiInputField, Optional);
  f.ref("GirisYapSifreInputField", GirisYapSifreInputField, Optional);
  f.ref("BeniHatirla", BeniHatirla, Optional);
  f.ref("KayitOlKullaniciAdi", KayitOlKullaniciAdi, Optional);
  f.ref("KayitOlSifre", KayitOlSifre, Optional);
  f.ref("KayitOlEposta", KayitOlEposta, Optional);
  f.ref("KayitOlKullaniciSozlesmesi", KayitOlKullaniciSozlesmesi, Optional);
  f.ref("SifremiUnuttumEposta", SifremiUnuttumEposta, Optional);

  // In-game interface.
  f.ref("OyunIciPanel", OyunIciPanel, Required);
  f.ref("WinMapText", WinMapText, Required);
  f.ref("OyunIciEtkinlikButtonu", OyunIciEtkinlikButtonu, Required);
  f.ref("PremiumBuff", PremiumBuff, Required);
  f.ref("TilsimSayac", TilsimSayac, Required);
  f.ref("HaritadanCikisObjesi", HaritadanCikisObjesi, Required);
  f.ref("GorevlerObjesi", GorevlerObjesi, Required);
  f.ref("DunyaBossSiralamaObjesi", DunyaBossSiralamaObjesi, Required);
  f.ref("MobilSaldirButton", MobilSaldirButton, Required);
  f.ref("MobilSaldirIptalButton", MobilSaldirIptalButton, Required);
  f.ref("AndroidTextColldownSaldiri", AndroidTextColldownSaldiri, Required);
  f.ref("AndroidImageCooldownSaldiri", AndroidImageCooldownSaldiri, Required);
  f.ref("AndroidTextColldownHiz", AndroidTextColldownHiz, Required);
  f.ref("AndroidImageCooldownHiz", AndroidImageCooldownHiz, Required);
  // May stay unbound: ChatAktiflik tests the handle before toggling.
  f.ref("Chat", Chat, Optional);

  // Shop and its tabs.
  f.ref("MagazaPanel", MagazaPanel, Required);
  f.ref("EsyalarPanel", EsyalarPanel, Required);
  f.ref("KaraBorsaPanel", KaraBorsaPanel, Required);
  f.ref("CadiKazaniPanel", CadiKazaniPanel, Required);
  f.ref("KeysPanel", KeysPanel, Required);
  f.ref("IhalePanel", IhalePanel, Required);
  f.ref("EsyalarButtonText", EsyalarButtonText, Required);
  f.ref("KaraBorsaButtonText", KaraBorsaButtonText, Required);
  f.ref("KeysButtonText", KeysButtonText, Required);
  f.ref("IhaleButtonText", IhaleButtonText, Required);
  f.ref("CadiKazaniText", CadiKazaniText, Required);

  // Other panels.
  f.ref("EtkinlikPanel", EtkinlikPanel, Required);
  f.ref("EtkinlikSiralamasiPanel", EtkinlikSiralamasiPanel, Required);
  f.ref("FiloPanel", FiloPanel, Required);
  f.ref("SubaylarPanel", SubaylarPanel, Required);
  f.ref("TershanePanel", TershanePanel, Required);
  f.ref("DepoPanel", DepoPanel, Required);
  f.ref("SH1GunlukGorevlerPanel", SH1GunlukGorevlerPanel, Required);
  f.ref("YetenekUstasiPanel", YetenekUstasiPanel, Required);
  f.ref("GuverteciPanel", GuverteciPanel, Required);
  f.ref("KasaSistemiPanel", KasaSistemiPanel, Required);
  f.ref("ProfilPanel", ProfilPanel, Required);
  f.ref("SeyirDefteriPanel", SeyirDefteriPanel, Required);
  // The only one of the five page panels that is optional. Its opener and the other pages' hiding
  // calls go through open and show, which skip an empty handle.
  f.ref("AyarlarPanel", AyarlarPanel, Optional);
  f.ref("YardimciKaptanPanel", YardimciKaptanPanel, Required);

  // Settings controls, account pages, grid overlays.
  f.ref("KameraKaydirmaSlider", KameraKaydirmaSlider, Optional);
  // Binds a list of any length; start() and the toggle handler treat its grids alike, so adding
  // one needs no code.
  f.refs("KordinatIzgaralari", KordinatIzgaralari);
  f.ref("KordinatIzgarasiAcmaKapamaToggle", KordinatIzgarasiAcmaKapamaToggle, Optional);
  f.ref("AyarlarIsimDegistermePaneli", AyarlarIsimDegistermePaneli, Optional);
  f.ref("AyarlarSifreDegistirmePaneli", AyarlarSifreDegistirmePaneli, Optional);
  f.ref("AyarlarMailDegistirmePaneli", AyarlarMailDegistirmePaneli, Optional);
  f.ref("AyarlarHesapSilmePaneli", AyarlarHesapSilmePaneli, Optional);
  f.ref("AyarlarIsimDegistermePaneliAcButtonText", AyarlarIsimDegistermePaneliAcButtonText, Optional);
  f.ref("AyarlarSifreDegistirmePaneliAcButtonText", AyarlarSifreDegistirmePaneliAcButtonText, Optional);
  f.ref("AyarlarMailDegistirmePaneliAcButtonText", AyarlarMailDegistirmePaneliAcButtonText, Optional);
  f.ref("AyarlarHesapSilmePaneliAcButtonText", AyarlarHesapSilmePaneliAcButtonText, Optional);
  f.ref("HesabBilgisiDegistirmeNotu", HesabBilgisiDegistirmeNotu, Optional);
  f.ref("ReferansPanel", ReferansPanel, Optional);
  f.ref("ReferansBaglaButonu", ReferansBaglaButonu, Optional);
  f.ref("KayitliReferansIdText", KayitliReferansIdText, Optional);

  // Notices.
  f.ref("MobilBildirimPaneli", MobilBildirimPaneli, Required);
  f.ref("MobilBildirimPaneliBaslikText", MobilBildirimPaneliBaslikText, Required);
  f.ref("MobilBildirimPaneliMesajText", MobilBildirimPaneliMesajText, Required);

  // Log book.
  f.ref("SeyirDefteriContent", SeyirDefteriContent, Required);
  // A template, unlike its neighbours: SendMessageToSeyirDefteri makes a copy of it for each line
  // and puts the text on the copy.
  f.template_ref("seyirDefteriTextObject", seyirDefteriTextObject, Required);
  f.ref("seyirDefteriPanel", seyirDefteriPanel, Required);
  f.ref("seyirDefteriScrollView", seyirDefteriScrollView, Required);
  f.ref("MobilOdulYazisi", MobilOdulYazisi, Required);

  // Exit screen, shortcut bar, countdown, world map.
  f.ref("OyundanCikmaEkran", OyundanCikmaEkran, Optional);
  f.ref("OyundanCikmaSayacText", OyundanCikmaSayacText, Optional);
  f.ref("OyundanCikmaIptalButonu", OyundanCikmaIptalButonu, Optional);
  f.refs("SkillBarSlotlari", SkillBarSlotlari);
  f.ref("esyayiKullanHizTasi", esyayiKullanHizTasi, Optional);
  f.ref("esyayiKullanIsikTilsimi", esyayiKullanIsikTilsimi, Optional);
  f.ref("SayacObjesi", SayacObjesi, Optional);
  f.ref("BuyukHarita", BuyukHarita, Optional);

  // Handlers of the shell.
  f.handler("GullePanelAcKapat", &MenuManager::GullePanelAcKapat);
  // Takes the panel as an argument, so several buttons can share this handler, each naming its own
  // panel.
  f.handler("PanelAc", &MenuManager::PanelAc);
  // The only tab opener registered in this list; show_shop_tab itself is not exposed to the scene
  // here.
  f.handler("EsyalarAc", &MenuManager::EsyalarAc);
  f.handler("PanelKapat", &MenuManager::PanelKapat);
  f.handler("TershaneAc", &MenuManager::TershaneAc);
  f.handler("DepoAc", &MenuManager::DepoAc);
  f.handler("SubaylarAc", &MenuManager::SubaylarAc);
  f.handler("HaritaciSubayGanimetiTopla", &MenuManager::HaritaciSubayGanimetiTopla);
  f.handler("ProfilPanelAc", &MenuManager::ProfilPanelAc);
  f.handler("SH1GunlukGorevlerAc", &MenuManager::SH1GunlukGorevlerAc);
  f.handler("YetenekUstasiAc", &MenuManager::YetenekUstasiAc);
  f.handler("GuverteciAc", &MenuManager::GuverteciAc);
  f.handler("KasaSistemiPanelAc", &MenuManager::KasaSistemiPanelAc);
  f.handler("SeyirDefteriPanelAc", &MenuManager::SeyirDefteriPanelAc);
  f.handler("AyarlarPanelAc", &MenuManager::AyarlarPanelAc);
  f.handler("YardimciKaptanAc", &MenuManager::YardimciKaptanAc);
  f.handler("FiloPanelAc", &MenuManager::FiloPanelAc);
  f.handler("ChatAktiflik", &MenuManager::ChatAktiflik);
  f.handler("KordinatIzgarasiAcikKapaliDurumuGuncelle", &MenuManager::KordinatIzgarasiAcikKapaliDurumuGuncelle);
  f.handler("WebMagazaAc", &MenuManager::WebMagazaAc);
  f.handler("SlotAc", &MenuManager::SlotAc);

  // The features' references.
#define FIELD(type, name, def, scene) MODEL_DESCRIBE_MEMBER_##scene(name)
#include "ui/menu_manager_fields_world.def"
#include "ui/menu_manager_fields_progression.def"
#include "ui/menu_manager_fields_social.def"
#include "ui/menu_manager_fields_quests.def"
#undef FIELD

  // Handlers that the features add.
  model::raise(model::Describe<MenuManager>{*this, f});
}
