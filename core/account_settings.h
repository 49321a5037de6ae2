#pragma once
// Account settings: the pages of the settings panel's account tab (name, password, mail,
// deletion), the requests of their buttons and the notices of the server's answers, the
// account-information books, the referrer binding and the registration date.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The server's answers to the account pages and the screen of two pushes (installed as
// SigninHandlers).
void nick_answer(Player& ship, int32_t donen);
void mail_answer(Player& ship, const std::string& donen);
void password_answer(Player& ship, int32_t donen);
void deletion_answer(Player& ship, int32_t donen);
// The mail page's note of account-information books left.
void show_hb_kitabi(Player& ship);
// The referral controls for my ship's referansId.
void show_referans_id(Player& ship);

}  // namespace signin
