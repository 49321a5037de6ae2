#pragma once
// Account settings: the pages of the settings panel's account tab (name, password, mail,
// deletion), the requests of their buttons and the notices of the server's answers, the
// account-information books, the referrer binding and the registration date.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/call_events.h"

namespace platform {
class GameObject;
}
class GameManager;
class MenuManager;
class Player;

namespace account_settings {

struct NoticeKeys {
  std::string_view title;
  std::string_view text;
};

// The notice of each answer, or none for a value without a meaning.
std::optional<NoticeKeys> nick_answer(int32_t donen);              // TargetAyarlarNickDegistirmeOnayla
std::optional<std::string_view> mail_answer(std::string_view donen);  // TargetAyarlarMailDegistirmeOnayla
std::optional<NoticeKeys> password_answer(int32_t donen);          // TargetAyarlarSifreDegistirme

// Deleting an account has no request: it is done by support, and the player is told so.
inline constexpr std::string_view kHesapSilmeDestekAciklama = "HesapSilmeDestekAciklama";

}  // namespace account_settings

namespace signin {

// The account pages' tabs (handlers on MenuManager) and the referral bind button, which the scene
// passes the friend-id input field's object.
void AyarlarIsimDegistirmePaneliAc(MenuManager& mm);
void AyarlarSifreDegistirmePaneliAc(MenuManager& mm);
void AyarlarMailDegistirmePaneliAc(MenuManager& mm);
void AyarlarHesapSilmePaneliAc(MenuManager& mm);
void ReferansBaglaButton(MenuManager& mm, platform::GameObject* ArkadasIdInputField);

// The account pages' buttons (handlers on GameManager).
void AyarlarNickDegistirOnaylaButton(GameManager& gm);
void AyarlarMailDegistirOnaylaButton(GameManager& gm);
void AyarlarSifreDegistirButton(GameManager& gm);
void AyarlarHesapSilButton(GameManager& gm);
// The account-deletion page's action. No request reaches the server for it: the player is told
// that accounts are deleted through support.
void AyarlarHesapSil(Player& ship, const std::string& email);

// Bodies of the server's answers to the account pages, and of three pushes after their store: the
// mail page's note of account-information books left, the referral controls, and the profile's
// registration date (GameManager's label KayitTarihi).
void TargetAyarlarNickDegistirmeOnayla(const on::Player::TargetAyarlarNickDegistirmeOnayla& e);
void TargetAyarlarMailDegistirmeOnayla(const on::Player::TargetAyarlarMailDegistirmeOnayla& e);
void TargetAyarlarSifreDegistirme(const on::Player::TargetAyarlarSifreDegistirme& e);
void TargetAyarlarHesapSil(const on::Player::TargetAyarlarHesapSil& e);
void TargetSetHBKitabi(const on::Player::TargetSetHBKitabi& e);
void TargetSetReferansId(const on::Player::TargetSetReferansId& e);
void TargetSetOyuncuKayitTarihi(const on::Player::TargetSetOyuncuKayitTarihi& e);

}  // namespace signin
