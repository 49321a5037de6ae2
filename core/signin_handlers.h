#pragma once
// What the client does with the server's answers to sign-in, registration, recovery, the account
// pages and the exit request, and with the pushes of the player id, the account-information
// books and the referrer.
//
// Player lives in core_calls, which the local server and the call tests link without any of the
// interface, so its bodies for these calls (core/player_signin.cpp) store the data and hand the
// rest to these handlers. The client installs them at start-up (register_core_components); where
// none is installed a body only stores.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/math.h"

class Player;

struct SigninHandlers {
  // VersionHatamesajiDon.
  void (*version_refused)(Player& ship) = nullptr;
  // GirisYapildiVeriDonusu.
  void (*login_result)(Player& ship, bool ok, platform::Vec2 start, int32_t harita,
                       const std::vector<std::string>& island_owners, bool event, bool sparkle_event) = nullptr;
  // After my ship's oyuncuId was stored and reported.
  void (*player_id)(Player& ship) = nullptr;
  // TargetKayitOl, TargetSifremiUnuttumSunucu.
  void (*registration_answer)(Player& ship, int32_t code, const std::string& name) = nullptr;
  void (*recovery_answer)(Player& ship) = nullptr;
  // The account pages' answers.
  void (*nick_answer)(Player& ship, int32_t code) = nullptr;
  void (*mail_answer)(Player& ship, const std::string& code) = nullptr;
  void (*password_answer)(Player& ship, int32_t code) = nullptr;
  void (*deletion_answer)(Player& ship, int32_t code) = nullptr;
  // TargetOyuncuOyunuKapatmaDonusSunucuya.
  void (*exit_answer)(Player& ship, int32_t donus) = nullptr;
  // After my ship's hbKitabi or referansId was stored.
  void (*hb_kitabi)(Player& ship) = nullptr;
  void (*referans_id)(Player& ship) = nullptr;
};

// The process's handlers (code, installed once at start-up like the call registry).
SigninHandlers& signin_handlers();
