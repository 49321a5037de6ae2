#pragma once
// Registration and password recovery: the client's checks of a new account, in the order they
// are made, and the notices of the server's answers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/call_events.h"

class MenuManager;
class Player;

namespace registration {

// The localisation key of the first check a registration fails (shown titled "Hata"), or none
// when every check passes. Lengths count UTF-16 code units.
//   the agreement is not accepted        "Kullanicisozlesmesinikabuletmelisiniz."
//   user name shorter than 4 or over 16  "Kullaniciadi416karakterarasindaolmalidir"
//   password shorter than 5 or over 20   "sifre520karakterarasindaolmalidir"
//   e-mail of 4 characters or fewer      "Eposta4karakterdenuzunolmalidir"
std::optional<std::string_view> first_failed_check(bool agreement, std::string_view kullaniciAdi,
                                                   std::string_view sifre, std::string_view eposta);

// The notice text key of a TargetKayitOl answer (titled "sistembildirimbaslik"), or none for a
// code without a meaning.
std::optional<std::string_view> answer_text(int32_t donusKayitOlma);

}  // namespace registration

namespace signin {

// The login screen's page handlers on MenuManager.
void KayitOlmaSayfasiniAc(MenuManager& mm);
void GirisYapmaSayfasiniAc(MenuManager& mm);
void SifremiUnuttumSayfasiniAc(MenuManager& mm);

// Bodies of the server's answers: TargetKayitOl and TargetSifremiUnuttumSunucu.
void TargetKayitOl(const on::Player::TargetKayitOl& e);
void TargetSifremiUnuttumSunucu(const on::Player::TargetSifremiUnuttumSunucu& e);

}  // namespace signin
