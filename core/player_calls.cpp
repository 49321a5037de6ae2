// Player's request senders, the server-side senders of its broadcasts and owner calls, and the
// registration of its receivers, all generated from core/call_table.def.

#include "core/call_sending.h"
#include "core/player.h"

void Player::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS Player
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS Player
#include "core/call_senders.inc"
