#include "signin/account_manager.h"

#include <optional>
#include <string>

#include "model/game_manager.h"
#include "model/maps.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/render/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/store/credential_store.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/fleet_gates.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

AccountManager* AccountManager::accountManager = nullptr;

namespace {

constexpr const char* kAudioVolumeGulle = "audioVolumeGulle";
constexpr const char* kOtoRoketDurumu = "otoRoketDurumu";

using model::services;
using notices::notice;
using ui::show;

platform::PrefsStore* prefs() {
  GameServices* s = services();
  return s ? s->prefs : nullptr;
}
platform::CredentialStore* credentials() {
  GameServices* s = services();
  return s ? s->credentials : nullptr;
}

// The password an older installation kept in the settings file goes to the credential store
// (when there is one) and leaves the file at once.
void move_legacy_password(platform::PrefsStore& p) {
  if (!p.has_key(AccountManager::kLegacyPasswordKey)) return;
  std::string secret = p.get_string(AccountManager::kLegacyPasswordKey);
  platform::CredentialStore* store = credentials();
  if (!secret.empty() && !(store && store->store(AccountManager::kPasswordKey, secret)))
    platform::console::warning("No secure store for the remembered password; it is dropped.");
  platform::wipe_secret(secret);
  p.delete_key(AccountManager::kLegacyPasswordKey);
  p.save();
}

}  // namespace

AccountManager::~AccountManager() {
  if (accountManager == this) accountManager = nullptr;
}

void AccountManager::describe(platform::Fields& f) {
  f.handler("GirisYap", &AccountManager::GirisYap);
  f.handler("KayitOl", &AccountManager::KayitOl);
  f.handler("SifremiUnuttumButton", &AccountManager::SifremiUnuttumButton);
  f.refs("loginScreenExtras", loginScreenExtras);
  f.refs("inGameExtras", inGameExtras);
}

void AccountManager::start() {
  accountManager = this;
  platform::PrefsStore* p = prefs();
  if (!p) return;
  move_legacy_password(*p);
  if (p->get_int(kBeniHatirlaToggle, 0) != 1) return;
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  if (platform::Toggle* t = mm->BeniHatirla.get()) t->set_is_on(true);
  if (platform::InputField* name = mm->GirisYapKullaniciAdiInputField.get())
    name->set_text(p->get_string(kBeniHatirlaKullaniciAdi, ""));
  if (platform::InputField* password = mm->GirisYapSifreInputField.get()) {
    platform::CredentialStore* store = credentials();
    std::optional<std::string> secret = store ? store->lookup(kPasswordKey) : std::nullopt;
    password->set_text(secret ? *secret : std::string());
    if (secret) platform::wipe_secret(*secret);
  }
}

void AccountManager::GirisYap() {
  GameManager* gm = GameManager::gm;
  MenuManager* mm = MenuManager::menuManager;
  if (!gm || !mm) return;
  const platform::InputField* name = mm->GirisYapKullaniciAdiInputField.get();
  const platform::InputField* password = mm->GirisYapSifreInputField.get();
  gm->kullaniciAdi = name ? name->text() : std::string();
  platform::wipe_secret(gm->sifre);
  gm->sifre = password ? password->text() : std::string();
  Player* ship = gm->my_player();
  if (!ship) {
    // No connection yet: the server gives my ship once it is reached.
    notice("sistembildirimbaslik", "SunucuyaBaglanilamiyor");
    platform::wipe_secret(gm->sifre);
    return;
  }
  ship->KullaniciGiris(gm->kullaniciAdi, gm->sifre, gm->Version);
  gm->KameraOyuncuyaKilitlensin();
}

void signin::remember_login(bool remember) {
  GameManager* gm = GameManager::gm;
  platform::PrefsStore* p = prefs();
  if (!gm || !p) return;
  platform::CredentialStore* store = credentials();
  if (remember) {
    p->set_int(AccountManager::kBeniHatirlaToggle, 1);
    p->set_string(AccountManager::kBeniHatirlaKullaniciAdi, gm->kullaniciAdi);
    if (!(store && store->store(AccountManager::kPasswordKey, gm->sifre)))
      platform::console::info("No secure store: remember-me keeps the user name only.");
  } else {
    p->set_int(AccountManager::kBeniHatirlaToggle, 0);
    p->delete_key(AccountManager::kBeniHatirlaKullaniciAdi);
    if (store) store->erase(AccountManager::kPasswordKey);
  }
  p->save_if_dirty();
}

// ---- the server's answers to the login ----

void signin::VersionHatamesajiDon(const on::Player::VersionHatamesajiDon&) {
  notice("sistembilidirmbaslikversiyonhatasi", "sistembilidirmaciklamaversiyonhtasi");
  if (GameManager* gm = GameManager::gm) platform::wipe_secret(gm->sifre);
}

void signin::GirisYapildiVeriDonusu(const on::Player::GirisYapildiVeriDonusu& e) {
  Player& ship = e.self;
  GameManager* gm = GameManager::gm;
  MenuManager* mm = MenuManager::menuManager;
  if (!e.girisYapilmaDurumu) {
    notice("sistembildirimbaslik", "sistembilidirmaciklamakullaniciadisifrehatali");
    if (gm) platform::wipe_secret(gm->sifre);
    return;
  }
  if (!gm) return;

  // 1. Event flags.
  gm->set_Etkinlik(e.donenEtkinlik);
  gm->PiriltiEtkinligi = e.donenPiriltiEtkinligi;
  if (e.donenPiriltiEtkinligi && mm) show(mm->OyunIciEtkinlikButtonu, true);

  // 2. The owners of the fleet islands, and their tags on the minimap.
  ui::fleet::set_island_owners(*gm, e.AdaSahibiFiloKisaAdlari);

  // 3. Signed in.
  gm->OyunaGirisYapildimi = true;
  ship.set_OyunaGirisYapildimi(true);

  // 4. Remember-me, then the password is no longer needed.
  const platform::Toggle* remember = mm ? mm->BeniHatirla.get() : nullptr;
  remember_login(remember && remember->is_on());
  platform::wipe_secret(gm->sifre);
  if (mm)
    if (platform::InputField* password = mm->GirisYapSifreInputField.get()) password->set_text_without_notify("");

  // 5. The main camera over the start position.
  const float x = e.baslangickonumu.x, y = e.baslangickonumu.y;
  if (platform::GameObject* camera = gm->MainCamera.get()) camera->set_position({x, y, -10});

  // 6. The map, its minimap and HUD, and the level locks.
  ship.set_harita(e.donenHarita);
  ship.MiniMapKameraAyarla();
  ship.SeviyeKacSpriteAcKapat();

  // 7. My ship stands at the start position (no path to follow).
  ship.teleport({x, y, 0});

  // 8. The ring under my ship: white, opaque, shown.
  if (platform::GameObject* ring = ship.game_object().find("OyuncuCanvas/Cember")) {
    if (auto* graphic = ring->get_component<platform::Graphic>()) graphic->set_color({1, 1, 1, 1});
    if (auto* sprite = ring->get_component<platform::SpriteRenderer>()) sprite->set_color({1, 1, 1, 1});
    ring->set_active(true);
  }

  // 9. The map label.
  if (mm)
    if (auto text = model::map_label(ship.harita, [](std::string_view key) { return shell_text(key); }))
      ui::set_text(mm->WinMapText, *text);

  // 10. Plain harpoon and plain cannonball.
  gm->ZipkinDegistir(0);
  gm->GulleDegistir(0);

  // 11. The effects volume.
  platform::PrefsStore* p = prefs();
  const float volume = p ? p->get_float(kAudioVolumeGulle, 0) : 0;
  if (platform::Slider* slider = gm->SesSlider.get()) slider->set_value_without_notify(volume);
  if (platform::AudioSource* s = gm->GemiGulleAtmaSesi.get()) s->set_volume(volume);
  if (platform::AudioSource* s = gm->GemiZipkinAtmaSesi.get()) s->set_volume(volume);

  // 12. From the login screen to the sea.
  if (mm) {
    show(mm->GirisYapPanel, false);
    show(mm->OyunIciPanel, true);
  }
  if (AccountManager* am = AccountManager::accountManager) {
    for (auto& o : am->loginScreenExtras) show(o, false);
    for (auto& o : am->inGameExtras) show(o, true);
  }

  // 13. The auto-rocket mode chosen earlier (its drop-down tells the server when it changes).
  const int32_t oto_roket = p ? p->get_int(kOtoRoketDurumu, 0) : 0;
  if (oto_roket > 0)
    if (platform::Dropdown* d = gm->otoRoketDropDown.get()) d->set_value(oto_roket);
}

namespace {

// The hardware address of the first Ethernet or wireless interface, in the platform's order;
// empty when there is none.
std::string device_identifier(const platform::Device& device) {
  for (const platform::NetworkInterface& i : device.network_interfaces())
    if (i.kind == platform::InterfaceKind::Ethernet || i.kind == platform::InterfaceKind::Wireless80211)
      return i.hardware_address;
  return {};
}

}  // namespace

// My ship's player id is known: the device is reported, the auction's top bidders asked for, and
// the profile shows the id.
void signin::TargetSetOyuncuId(const on::Player::TargetSetOyuncuId& e) {
  Player& ship = e.self;
  if (!ship.is_local_player()) return;
  GameServices* s = services();
  const std::string address = s && s->device ? device_identifier(*s->device) : std::string();
  if (!address.empty()) ship.GetMACAddress(address);
  ship.CmdIhaleEnyuksekTeklifVereniGoster();
  if (GameManager* gm = GameManager::gm) ui::set_text(gm->ProfilOyuncuId, "ID: " + std::to_string(ship.oyuncuId));
}
