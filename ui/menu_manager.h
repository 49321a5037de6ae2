#pragma once
// MenuManager: the interface shell. One instance in the scene (on "/Managers/MenuManager") holds
// the references to the panels, labels and slots of the interface; its public handlers are bound
// to the menu buttons in the scene files. Every part of the game reaches it through
// MenuManager::menuManager, which is set when it starts (not when it is created); it starts
// before GameManager, AccountManager and the language selector (model/start_order.h).
//
// Definitions: ui/menu_manager.cpp (start, panel switching), ui/notices.cpp (BildirimOlustur),
// ui/log_book.cpp (the mini log). The features add their own handlers to its scene description
// (subscribers of model::Describe<MenuManager>), and own the bodies of its hooks.
//
// References to objects of other areas' scene files are optional (they are bound once those
// files are part of the main scene); references to the shell's own objects are required.

#include <string>
#include <string_view>
#include <vector>

#include "model/field_macros.h"
#include "model/field_types.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "ui/log_book.h"

namespace platform {
class Animator;
class Dropdown;
class EventSystem;
class Fields;
class GameObject;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class Player;

class MenuManager final : public platform::ComponentOf<MenuManager> {
 public:
  using Object = platform::Handle<platform::GameObject>;
  using Text = platform::Handle<platform::Label>;

  MenuManager() = default;
  MenuManager(const MenuManager&) = default;
  ~MenuManager() override;

  // The scene's menu manager once it has started, else nullptr.
  static MenuManager* menuManager;

  int execution_order() const override;

  // ---- state ----
  std::vector<Message> seyirDefteriMessageList;  // mini-log lines, oldest first
  int seciliKuleSeviyesi = -1;                   // tower level chosen for building; -1 none
  int seciliKuleHangisi = -1;                    // tower slot chosen; -1 none
  // Display names of the twelve black-market lot types, by lot type (0 to 11). Set to fixed
  // Turkish names at start; every language load replaces them with localised ones.
  std::vector<std::string> KaraborsaEsyalarAdi;

  // ---- login, registration and recovery screens (sign-in's scene file) ----
  Text GirisYapVersionText;  // "Version : 0.1v", written by GameManager's start
  Object GirisYapPanel;
  Object KayitOlPanel;
  Object SifremiUnuttumPanel;
  platform::Handle<platform::InputField> GirisYapKullaniciAdiInputField;
  platform::Handle<platform::InputField> GirisYapSifreInputField;
  platform::Handle<platform::Toggle> BeniHatirla;  // remember me
  platform::Handle<platform::InputField> KayitOlKullaniciAdi;
  platform::Handle<platform::InputField> KayitOlSifre;
  platform::Handle<platform::InputField> KayitOlEposta;
  platform::Handle<platform::Toggle> KayitOlKullaniciSozlesmesi;
  platform::Handle<platform::InputField> SifremiUnuttumEposta;

  // ---- the in-game interface (HUD) ----
  Object OyunIciPanel;             // shown by the login
  Text WinMapText;                 // the map label
  Object OyunIciEtkinlikButtonu;   // the in-game event button
  Object PremiumBuff;              // premium icon
  Object TilsimSayac;              // light-talisman map counter
  Object HaritadanCikisObjesi;     // leave-map button
  Object GorevlerObjesi;           // quest block
  Object DunyaBossSiralamaObjesi;  // world-boss damage ranking
  Object MobilSaldirButton;        // attack button (its Image is tinted)
  Object MobilSaldirIptalButton;   // stop-attack button
  Text AndroidTextColldownSaldiri;
  platform::Handle<platform::Image> AndroidImageCooldownSaldiri;
  Text AndroidTextColldownHiz;
  platform::Handle<platform::Image> AndroidImageCooldownHiz;
  Object Chat;                     // the chat window (social's scene file)

  // ---- panels: shop and its tabs ----
  Object MagazaPanel;
  Object EsyalarPanel;
  Object KaraBorsaPanel;
  Object CadiKazaniPanel;
  Object KeysPanel;
  Object IhalePanel;
  Text EsyalarButtonText;
  Text KaraBorsaButtonText;
  Text KeysButtonText;
  Text IhaleButtonText;
  Text CadiKazaniText;

  // ---- panels: the large ones that PanelKapat closes, and the rest ----
  Object EtkinlikPanel;
  Object EtkinlikSiralamasiPanel;
  Object FiloPanel;
  Object SubaylarPanel;
  Object TershanePanel;
  Object DepoPanel;
  Object SH1GunlukGorevlerPanel;
  Object YetenekUstasiPanel;
  Object GuverteciPanel;
  Object KasaSistemiPanel;
  // The five page panels that exclude each other.
  Object ProfilPanel;
  Object SeyirDefteriPanel;
  Object AyarlarPanel;  // the settings panel (the language/settings scene file)
  Object YardimciKaptanPanel;

  // ---- settings controls (the settings scene file) and the grid overlays (the world's) ----
  platform::Handle<platform::Slider> KameraKaydirmaSlider;
  std::vector<Object> KordinatIzgaralari;  // the two coordinate-grid overlays
  platform::Handle<platform::Toggle> KordinatIzgarasiAcmaKapamaToggle;
  // Account pages of the settings panel and their tab labels.
  Object AyarlarIsimDegistermePaneli;
  Object AyarlarSifreDegistirmePaneli;
  Object AyarlarMailDegistirmePaneli;
  Object AyarlarHesapSilmePaneli;
  Text AyarlarIsimDegistermePaneliAcButtonText;
  Text AyarlarSifreDegistirmePaneliAcButtonText;
  Text AyarlarMailDegistirmePaneliAcButtonText;
  Text AyarlarHesapSilmePaneliAcButtonText;
  Text HesabBilgisiDegistirmeNotu;
  Object ReferansPanel;
  Object ReferansBaglaButonu;  // the referrer bind button
  Text KayitliReferansIdText;

  // ---- notices ----
  Object MobilBildirimPaneli;  // the popup; its Animator has the state "Notification In"
  Text MobilBildirimPaneliBaslikText;
  Text MobilBildirimPaneliMesajText;
  platform::Handle<platform::Animator> BildirimPaneliAnimator;  // fetched anew at each notice

  // ---- log book ----
  Object SeyirDefteriContent;      // the table: rows in display order (child 0 date, 1 text)
  Object seyirDefteriTextObject;   // template of one mini-log line (a label)
  Object seyirDefteriPanel;        // the mini log's content; lines are created under it
  Object seyirDefteriScrollView;   // the mini log's scroll view (visibility controller, group)
  Text MobilOdulYazisi;            // the reward ticker

  // ---- exit screen (the exit flow's scene objects) ----
  Object OyundanCikmaEkran;
  Text OyundanCikmaSayacText;
  Object OyundanCikmaIptalButonu;  // its cancel button, offered until the exit request goes

  // ---- shortcut bar, countdown and maps (later features) ----
  std::vector<Object> SkillBarSlotlari;
  Object esyayiKullanHizTasi;
  Object esyayiKullanIsikTilsimi;
  Object SayacObjesi;
  Object BuyukHarita;

  // ---- the features' references, one table each (ui/menu_manager_fields_*.def) ----
#define FIELD(type, name, def, scene) MODEL_FIELD_DECLARATION(type, name, def)
#include "ui/menu_manager_fields_world.def"
#include "ui/menu_manager_fields_progression.def"
#include "ui/menu_manager_fields_social.def"
#include "ui/menu_manager_fields_quests.def"
#undef FIELD

  // ---- handlers: panel switching (ui/menu_manager.cpp) ----
  // Each panel they show comes above every other panel (ui/panel_stack.h).
  void GullePanelAcKapat(platform::GameObject* gullePanel);
  void PanelAc(platform::GameObject* AcilacakPanel);
  // The shop's items tab (show_shop_tab(ShopTab::Esyalar)); PanelAc runs it whenever the shop opens.
  void EsyalarAc();
  void PanelKapat();
  void TershaneAc();
  void DepoAc();
  void SubaylarAc();
  void HaritaciSubayGanimetiTopla();
  void ProfilPanelAc();
  void SH1GunlukGorevlerAc();
  void YetenekUstasiAc();
  void GuverteciAc();
  void KasaSistemiPanelAc();
  void SeyirDefteriPanelAc();
  void AyarlarPanelAc();
  void YardimciKaptanAc();
  void FiloPanelAc();
  void ChatAktiflik();
  void KordinatIzgarasiAcikKapaliDurumuGuncelle();
  void WebMagazaAc();  // the web shop: does nothing
  void SlotAc(platform::GameObject* SoldakiButton);

  // The shop's five tabs, in caption order.
  enum class ShopTab { Esyalar, KaraBorsa, Keys, Ihale, CadiKazani };
  // The one tab rule of the shop, for every tab opener: the chosen tab's caption in green
  // ("<color=green>" + text + "</color>"), the other four plain (the keys caption is the fixed
  // "Keys"), the chosen tab's page shown and the other four hidden.
  void show_shop_tab(ShopTab tab);

  // The panels the menu opens, for Esc (which closes the one drawn on top): the shop, the large
  // ones, the five page panels and the harbour panels, and the game manager's fleet office.
  std::vector<platform::GameObject*> panels() const;

  // ---- notices (ui/notices.cpp) ----
  // Sets the popup's title and text, shows it and plays "Notification In". No queue: a newer
  // notice overwrites the one on screen.
  void BildirimOlustur(const std::string& baslik, const std::string& mesaj);

  // ---- mini log (ui/log_book.cpp) ----
  void SendMessageToSeyirDefteri(const std::string& text);

  // ---- hooks that other features own: each runs the body installed for its event ----
  // Fills the skill-description area for a skill and selects it.
  void BeceriBilgileriniGenislet(int BeceriId);
  // The quest manager's fill of the daily-quest panel.
  void GorevPaneliniYukle();

  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  // Esc closes the panel drawn on top.
  void update() override;

 private:
  // The mini log keeps at most log_book::kMiniLogLines lines.
  void trim_mini_log();

  platform::Handle<platform::EventSystem> events_;  // the scene's, found when started
};

// The events of MenuManager's hooks.
namespace on::MenuManager {
struct BeceriBilgileriniGenislet {
  ::MenuManager& self;
  int BeceriId;
  static constexpr std::string_view event_name = "MenuManager::BeceriBilgileriniGenislet";
};
struct GorevPaneliniYukle {
  ::MenuManager& self;
  static constexpr std::string_view event_name = "MenuManager::GorevPaneliniYukle";
};
}  // namespace on::MenuManager
