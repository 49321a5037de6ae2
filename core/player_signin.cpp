// Player's bodies of the sign-in, registration, account and exit answers, and the pushes of the
// player id, the account-information books and the referrer. Each stores what the server sent;
// what the client shows is in the installed handlers (core/signin_handlers.h).

#include <string>

#include "core/game_manager.h"
#include "core/player.h"
#include "core/signin_handlers.h"
#include "platform/device/device.h"

SigninHandlers& signin_handlers() {
  static SigninHandlers handlers;
  return handlers;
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

void Player::VersionHatamesajiDon() {
  if (auto fn = signin_handlers().version_refused) fn(*this);
}

void Player::GirisYapildiVeriDonusu(bool girisYapilmaDurumu, platform::Vec2 baslangickonumu, int32_t donenHarita,
                                    const std::vector<std::string>& AdaSahibiFiloKisaAdlari, bool donenEtkinlik,
                                    bool donenPiriltiEtkinligi) {
  if (auto fn = signin_handlers().login_result)
    fn(*this, girisYapilmaDurumu, baslangickonumu, donenHarita, AdaSahibiFiloKisaAdlari, donenEtkinlik,
       donenPiriltiEtkinligi);
}

void Player::SetOyuncuId(int32_t deger) {
  set_oyuncuId(deger);
  if (!is_local_player()) return;
  GameManager* gm = GameManager::gm;
  const platform::Device* device = gm && gm->services ? gm->services->device : nullptr;
  const std::string address = device ? device_identifier(*device) : std::string();
  if (!address.empty()) GetMACAddress(address);
  CmdIhaleEnyuksekTeklifVereniGoster();
  if (auto fn = signin_handlers().player_id) fn(*this);
}

void Player::TargetKayitOl(int32_t donusKayitOlma, const std::string& donenkullaniciadi) {
  if (auto fn = signin_handlers().registration_answer) fn(*this, donusKayitOlma, donenkullaniciadi);
}

void Player::TargetSifremiUnuttumSunucu() {
  if (auto fn = signin_handlers().recovery_answer) fn(*this);
}

void Player::TargetAyarlarNickDegistirmeOnayla(int32_t donen) {
  if (auto fn = signin_handlers().nick_answer) fn(*this, donen);
}

void Player::TargetAyarlarMailDegistirmeOnayla(const std::string& donen) {
  if (auto fn = signin_handlers().mail_answer) fn(*this, donen);
}

void Player::TargetAyarlarSifreDegistirme(int32_t donen) {
  if (auto fn = signin_handlers().password_answer) fn(*this, donen);
}

void Player::TargetAyarlarHesapSil(int32_t donen) {
  if (auto fn = signin_handlers().deletion_answer) fn(*this, donen);
}

void Player::TargetOyuncuOyunuKapatmaDonusSunucuya(int32_t donus) {
  if (auto fn = signin_handlers().exit_answer) fn(*this, donus);
}

void Player::SetHBKitabi(int32_t deger) {
  hbKitabi = deger;
  if (!is_local_player()) return;
  if (auto fn = signin_handlers().hb_kitabi) fn(*this);
}

void Player::SetReferansId(int32_t deger) {
  referansId = deger;
  if (!is_local_player()) return;
  if (auto fn = signin_handlers().referans_id) fn(*this);
}
