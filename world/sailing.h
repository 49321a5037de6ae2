#pragma once
// Sailing: the move orders of my ship, the press handling of the sea, and the destination of
// every ship's path follower (the change handler of the replicated field target).
//
// The client never writes target itself: a move order drives my follower and sends the request;
// the server's value of target then reaches every client (mine included) through the handler.

#include <optional>

#include "model/call_events.h"
#include "model/local_hooks.h"
#include "model/player.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class Player;

namespace world {

// Marks a tower's range object: presses on the sea look through it.
class TowerRangeArea final : public platform::ComponentOf<TowerRangeArea> {};

// The change handler of target: the follower's destination; on my ship on a client a new
// destination also calls off a running map-transition countdown.
void GemiHareketEttir(const on::Player::GemiHareketEttir& e);
// The change handler of hiz: the ship's follower sails at the server's speed.
void HizKontrol(const on::Player::HizKontrol& e);
// The press handling of my ship (each frame, from the frame step).
void OyuncuGitmekIstenilenYereTikla(const on::Player::OyuncuGitmekIstenilenYereTikla& e);

// Whether the pointer is over a UI element tagged "UI" (untagged elements do not block).
bool IsPointerOverUIObject(platform::Scene& scene);
// A move order of my ship to p: the request, my follower and the countdown's cancel. snap puts p
// on the nearest walkable node first and shows the move mark. False (with a console line) for a
// point that is not finite.
bool move_order(Player& ship, platform::Vec3 p, bool snap);

}  // namespace world
