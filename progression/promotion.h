#pragma once
// Promotion codes and the referral reward. The send button sends the code field's text exactly as
// typed (an empty text too); the server checks the code, credits the reward (the counters follow
// by their own pushes) and answers with an amount and a reward id (-1 to 13), which the client
// turns into a notice, the payment-support notice and a log-book line. The referral bind of the
// account settings is answered with 1 (bound, rewarded) or 0 (no such player id).

#include <cstdint>

#include "model/call_events.h"

class MenuManager;

namespace platform {
class GameObject;
}

namespace progression {

// The send-code button; the scene passes the code's input field.
void PromosyonKoduSunucuyaYollaButton(MenuManager& mm, platform::GameObject* yollanacakPromosyonKodu);

// -1 invalid code: its notice only. 0 to 13: the payment-support notice, the reward's notice and,
// for 1 to 13, a log-book line. Any other id does nothing.
void TargetPromosyonKoduSunucuyaYolla(const on::Player::TargetPromosyonKoduSunucuyaYolla& e);
// 1 "ReferansBaglaOdul", 0 "IDBulunamadı"; any other code shows nothing.
void TargetReferansBagla(const on::Player::TargetReferansBagla& e);

}  // namespace progression
