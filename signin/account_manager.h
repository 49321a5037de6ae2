#pragma once
// AccountManager: the controller of the login screen (on "/Account/AccountManager"). When it
// starts it moves a password that an older installation left in the settings file into the
// secure credential store and fills the login fields when remember-me is on. Its handlers sign
// in (GirisYap), register (KayitOl) and ask for a recovery mail (SifremiUnuttumButton).
//
// Definitions: signin/account_manager.cpp (start, remember-me, the login and its replies),
// signin/registration.cpp (registration and recovery).
//
// Settings: "beniHatirlaToggle" (1 = remember me), "beniHatirlaToggleKullaniciAdi" (the name).
// The remembered password lives only in the credential store, under kPasswordKey.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/call_events.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {
class Fields;
}

class Player;

class AccountManager final : public platform::ComponentOf<AccountManager> {
 public:
  static constexpr std::string_view kBeniHatirlaToggle = "beniHatirlaToggle";
  static constexpr std::string_view kBeniHatirlaKullaniciAdi = "beniHatirlaToggleKullaniciAdi";
  // Where an older installation kept the password in the clear; moved once and deleted.
  static constexpr std::string_view kLegacyPasswordKey = "beniHatirlaToggleSifre";
  // The credential store's entry of the remembered password.
  static constexpr std::string_view kPasswordKey = "beniHatirlaSifre";

  AccountManager() = default;
  AccountManager(const AccountManager&) = default;
  ~AccountManager() override;

  // The scene's login controller once it has started; nothing reads it.
  static AccountManager* accountManager;

  // The login button: copies the fields into GameManager, sends KullaniciGiris through my ship
  // and locks the camera on it.
  void GirisYap();
  // The registration page's button (signin/registration.cpp).
  void KayitOl();
  // The recovery page's button (signin/registration.cpp).
  void SifremiUnuttumButton();

  // Scene objects that belong to the login screen but live outside its panel (its backdrop): hidden
  // with the login panel at sign-in. And those that belong to the sea view but live in other
  // canvases (the exit buttons): shown with the in-game interface.
  std::vector<platform::Handle<platform::GameObject>> loginScreenExtras;
  std::vector<platform::Handle<platform::GameObject>> inGameExtras;

  // Handlers "GirisYap", "KayitOl", "SifremiUnuttumButton"; the two lists above.
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
};

namespace signin {

// Stores or forgets the login of GameManager (its kullaniciAdi and sifre) as remember-me says:
// on, the name goes to the settings and the password to the credential store (only the name when
// there is none); off, whatever an earlier login remembered is removed. Saves the settings.
void remember_login(bool remember);

// Bodies of the server's answers to the login, and of the player-id push after its store.
void VersionHatamesajiDon(const on::Player::VersionHatamesajiDon& e);
void GirisYapildiVeriDonusu(const on::Player::GirisYapildiVeriDonusu& e);
void TargetSetOyuncuId(const on::Player::TargetSetOyuncuId& e);

}  // namespace signin
