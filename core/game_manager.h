#pragma once
// GameManager: the scene's single game controller, reached through GameManager::gm (set when it
// is created, before anything in the scene starts). It holds the shared state of the running game
// (my ship, the current target, the signed-in flag, the login's user name and password, the
// client version), the game-wide lists (log book, reward ticker) and the references to scene
// objects that the features use. It is a networked scene object so that the server's world-wide
// broadcasts reach it; it has no replicated fields and sends no requests.
//
// The class lives in core_calls, which the local server and the call tests link without any of
// the interface. So everything that needs the interface is a feature the client adds once at
// start-up (GameManager::add_feature): its scene fields and handlers (describe), what it does when
// the game manager starts, and its per-frame step. The shell's feature (ui/game_manager_shell.cpp)
// describes every field below and runs the start sequence and the clock; other areas add their
// own handlers the same way.
//
// Definitions: core/game_manager.cpp (singleton, features, calls), core/game_manager_pending.cpp
// (broadcast bodies of later features), ui/game_manager_shell.cpp (start, clock, tick, shell
// handlers), ui/notices.cpp (BildirimOlustur), ui/log_book.cpp (AddItemsSeyirDefteri, ticker),
// ui/game_manager_feature_hooks.cpp (calls into features not built yet); other methods in the file
// named beside them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/call_args.h"
#include "core/call_macros.h"
#include "core/game_services.h"
#include "core/start_order.h"
#include "platform/loop/routine.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/call_registry.h"
#include "platform/net/codec.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
class Dropdown;
class Fields;
class GameObject;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class GameManager final : public platform::ComponentOf<GameManager, platform::net::NetworkBehaviour> {
 public:
  using Object = platform::Handle<platform::GameObject>;
  using Text = platform::Handle<platform::Label>;

  GameManager() = default;
  GameManager(const GameManager&) = default;
  ~GameManager() override;

  // The scene's game controller while it exists (set when it is created), else nullptr.
  static GameManager* gm;

  // ---- features: the parts of GameManager that the client adds ----
  // Each member may be null. describe() runs every feature's describe in the order added, start()
  // every start, update() every update. Adding a feature whose three functions equal an added
  // one's does nothing, so an area may add its feature from its registration function each time.
  struct Feature {
    void (*describe)(GameManager&, platform::Fields&) = nullptr;
    void (*start)(GameManager&) = nullptr;
    void (*update)(GameManager&) = nullptr;
  };
  static void add_feature(const Feature& feature);

  int execution_order() const override { return start_order::kGameManager; }

  // The program's services (settings, secrets, device, resources, audio, connection); not owned.
  // The composition sets it before the first frame; null in tests that need none.
  GameServices* services = nullptr;

  // ---- core state ----
  std::string Version = "0.1v";  // client version: sent with login and registration, shown
  std::string kullaniciAdi;      // user name of the last login attempt
  std::string sifre;             // password of the last login attempt; never logged
  Object BenimGemim;             // my ship: the object of the local player's Player
  Object hedefgemi;              // the current target; none = no target
  bool OyunaGirisYapildimi = false;  // signed in; never cleared
  bool Etkinlik = false;                   // an event is running
  bool PiriltiEtkinligi = false;           // the sparkle event is running
  bool PoseidonEtkinlikHaritasi = false;   // the Poseidon event map is open
  bool DunyaBossEtkinlikHaritasi = false;  // the world-boss map is open

  // ---- game clock (UTC + 3 hours) ----
  platform::SystemTime turkeyTime{};  // the last reading
  int32_t lastCheckedHour = 0;
  int32_t lastCheckedMinute = 0;
  Text zamanText;  // the auction's remaining-minutes label

  // Owner fleet tag of each of the ten fleet islands (by island index); an entry without a
  // string is no tag at all, not even an empty one. Ten such entries from start.
  std::vector<platform::net::NetString> FiloAdalariSahibiKisaAdlari;

  // ---- interface layouts ----
  Object AndroidSurumUi;  // the phone layout of the in-game interface (the one in use)
  Object WindowsSurumUi;  // the desktop layout; nothing shows it

  // ---- cooldowns ----
  bool isCooldownHiz = false;
  float cooldowntimeHiz = 5;
  float cooldowntimerHiz = 5;
  bool isCooldownSaldiri = false;
  float cooldowntimeSaldiri = 10;
  float cooldowntimerSaldiri = 10;

  // ---- log book and reward ticker ----
  std::vector<std::string> SeyirDefteriliste;          // newest first, at most 19
  std::vector<std::string> SeyirDefteriTarihlerliste;  // their dates, same order
  std::vector<std::string> odulmesajlari;              // ticker queue, oldest first
  bool odulmesajlariisleniyormu = false;               // the ticker routine runs

  // ---- older notice panel ----
  Object BildirimPaneli;
  Text BildirimPaneliBaslikText;
  Text BildirimPaneliMesajText;

  // ---- exit ----
  bool oyundancikiscancel = false;  // the exit countdown was called off

  // ---- scene references of the features (optional unless the shell's scene has them) ----
  // Camera, world and minimap.
  Object Kamera;      // the main camera's object
  Object MainCamera;  // the same camera, as the login places it
  Object MiniMapCamera;
  platform::Handle<platform::Image> WinMiniMapArkaPlan;
  std::vector<std::string> miniMapArkaPlanlar;                    // sprites, maps 1 to 14
  std::vector<std::string> miniMapSHArkaPlanlar;                  // maps 101 to 103
  std::vector<std::string> miniMapTilsimArkaPlanlar;              // map 201
  std::vector<std::string> miniMapEtkinlikHaritalariArkaPlanlar;  // maps 301, 302
  std::vector<Object> BuyukMapStGemiIcon;   // "BuyukMapSt1GemiIcon" .. "BuyukMapSt14GemiIcon"
  std::vector<Object> BuyukMapSHGemiIcon;   // "BuyukMapSH1GemiIcon" .. "BuyukMapSH3GemiIcon"
  std::vector<Object> SeviyeMiniHaritaSrite;  // "Seviye2MiniHaritaSrite" .. "Seviye14MiniHaritaSrite"
  std::vector<Text> miniHaritaFiloKisaAdlari;  // minimap owner tags, one per fleet island
  std::vector<Object> kameraLimitleri;
  std::vector<Object> SHkameraLimitleri;
  std::vector<Object> TilsimKameraLimitleri;
  std::vector<Object> EtkinlikHaritalariKameraLimitleri;
  // Sound.
  platform::Handle<platform::Slider> SesSlider;
  platform::Handle<platform::AudioSource> GemiGulleAtmaSesi;
  platform::Handle<platform::AudioSource> GemiZipkinAtmaSesi;
  // Settings tab pages and controls.
  Object AyarlarGrafik;
  Object AyarlarDil;
  Object AyarlarSes;
  Object AyarlarKontrol;
  Object AyarlarDestek;
  Object AyarlarHesapAyarlari;
  platform::Handle<platform::Dropdown> otoRoketDropDown;
  platform::Handle<platform::InputField> AyarlarIsimDegistirYeniNickTXT;
  platform::Handle<platform::InputField> AyarlarIsimDegistirMailText;
  platform::Handle<platform::InputField> AyarlarMailDegistirmeEskiMail;
  platform::Handle<platform::InputField> AyarlarMailDegistirmeYeniMail;
  platform::Handle<platform::InputField> SifreDegistirSifre;
  platform::Handle<platform::InputField> SifreDegistirTekrarSifre;
  platform::Handle<platform::InputField> AyarlarSifreDegistirMail;
  platform::Handle<platform::InputField> AyarlarHesapSilMailText;
  // Profile.
  Text ProfilOyuncuId;  // "ID: n"
  Text KayitTarihi;     // registration date
  // Fleet panel parts and the fleet office.
  Object FiloAna;
  Object FiloIci;
  Object FiloKurulacakKisim;
  Object FiloBaslangic;
  Object FiloArama;
  Object FiloOfisi;
  // Shipyard.
  Object SinifGemileri;
  Object OzelGemiler;
  // Server board.
  Object SunucuTahtasiObje;
  platform::Handle<platform::Toggle> SunucuTahtasi;
  // Death and respawn.
  Object oyuncuOlduPanel;
  Text dogmaSaniye;
  Object YenidenisinlanTXT;
  Object YenidenisinlanBTN;
  // Assistant captain.
  platform::Handle<platform::Toggle> YardimciKaptanSistemGemilerineSaldir;
  platform::Handle<platform::Toggle> YardimciKaptanTentakellereSaldir;
  platform::Handle<platform::Toggle> YardimciKaptanDenizYaratiklarinaSaldir;
  platform::Handle<platform::Toggle> YardimciKaptanPiriltiTopla;
  // Ammunition panels.
  Object GullePanel;
  Object WindowsGullePanel;
  Object WindowsZipkinPanel;
  // Chat and player search.
  Object Chat;
  platform::Handle<platform::InputField> winchatinputfield;
  platform::Handle<platform::InputField> casusInputFields;

  // ---- clock (ui/game_manager_shell.cpp) ----
  // The game clock: UTC now plus 3 hours; the device's time zone plays no part.
  platform::SystemTime GetTurkeyTime() const;
  // The auction label: GetText("Ihalekalanzaman") and 59 - the minute.
  void OnMinuteChanged(int32_t currentMinute);
  void OnHourChanged(int32_t currentHour);  // the hourly hook: does nothing

  // ---- shell handlers (ui/game_manager_shell.cpp) ----
  void OpenWebsite();      // the site's start page in the browser
  void SetSuncuTahtasi();  // the server board shows while its toggle is on

  // ---- notices (ui/notices.cpp) ----
  // The older plain notice panel: title and text set, panel shown; no animation.
  void BildirimOlustur(const std::string& baslik, const std::string& mesaj);

  // ---- log book (ui/log_book.cpp) ----
  // Records one finished line into the log book, the mini log and the reward ticker.
  void AddItemsSeyirDefteri(const std::string& gelenVeriler);
  // The reward ticker: shows the queued lines one after another, 10 seconds each.
  platform::Routine MobilOdulYazisiEkle();

  // ---- calls into features not built yet (ui/game_manager_feature_hooks.cpp) ----
  void FiloicigenelAc();              // fleet panel overview tab
  void ElitPuanaGoreGemiKullandir();  // class-ship locks of the shipyard
  void GulleDegistir(int32_t gulleId);    // select a cannonball kind
  void ZipkinDegistir(int32_t zipkinId);  // select a harpoon kind
  void SoldakiSaldiriBilgiMenusu();       // target info panel, each frame once signed in
  void BanasaldiranBilgiMenusu();         // attacker panel, each frame once signed in

  // ---- sign-in, exit and account (defined by those features) ----
  void KameraOyuncuyaKilitlensin();  // core/account_manager.cpp or world/: lock the camera on my ship
  void OyundanCikButton();           // core/exit_flow.cpp
  void oyundancikisiiptalet();       // core/exit_flow.cpp
  platform::Routine OyundanCikis();  // core/exit_flow.cpp
  void OyunuKapat();                 // core/exit_flow.cpp
  void AyarlarNickDegistirOnaylaButton();  // core/account_settings.cpp
  void AyarlarMailDegistirOnaylaButton();  // core/account_settings.cpp
  void AyarlarSifreDegistirButton();       // core/account_settings.cpp
  void AyarlarHesapSilButton();            // core/account_settings.cpp
  // ---- settings panel (ui/settings_panel.cpp) ----
  void AyarlarGrafikAc();
  void AyarlarDilAc();
  void AyarlarSesAc();
  void AyarlarKontrolAc();
  void AyarlarDestekAc();
  void SesDegistirmeKontrol();

  static void register_calls(platform::net::CallRegistry& registry);

  // Broadcasts: void <Name>(arguments) is the body; bool send_<Name>(arguments) sends it.
#define CALL(kind, cls, name, id, flag, ...) \
  CORE_IF(CORE_SAME_CLASS(cls, GameManager))(CORE_CAT(CORE_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "core/call_table.def"

  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
  void start() override;
  void update() override;
};
