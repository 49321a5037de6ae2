#pragma once
// The profile page's answer: the name, experience and war points, my level, the fleet and the
// registration date. (The elite points, the id line and the date push have their own writers.)

#include "model/player.h"

namespace social {

void TargetProfilYukle(const on::Player::TargetProfilYukle& e);

}  // namespace social
