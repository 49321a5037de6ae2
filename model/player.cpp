// Player's replicated table and template description, made from model/player_fields.def, and its
// calls' senders and receivers, made from model/call_table.def.

#include "model/player.h"

#include "model/call_sending.h"
#include "platform/device/console.h"
#include "platform/scene/fields.h"

using platform::net::SyncFieldTable;

// Built once, on the first call, and then shared by serialize_state and deserialize_state, so both
// directions walk the same entries in the same order.
const SyncFieldTable<Player>& Player::sync_table() {
  static const auto table = [] {
    auto t = SyncFieldTable<Player>{}
#define HANDLER(name, type)
// Each replicated row extends the expression begun above, so the lone semicolon after the include
// ends the whole chain.
#define FIELD(type, name, def, sync, scene) MODEL_ON_SYNC(sync, MODEL_SYNC_ENTRY_)(Player, type, name, sync)
#include "model/player_fields.def"
        ;
    // An incomplete table is only reported; it is still returned and used.
    if (!t.complete()) platform::console::error("Player's replicated fields leave a bit unused");
    return t;
  }();
  return table;
}

void Player::serialize_state(platform::net::Writer& w, bool initial) { sync_table().write(*this, w, initial); }

void Player::deserialize_state(platform::net::Reader& r, bool initial) { sync_table().read(*this, r, initial); }

std::optional<int32_t> Player::gerekliTecrubePuan(int32_t level) const {
  // The range check comes before the subtraction, so level 0 cannot wrap to a huge index. Level 1
  // reads entry 0 (10000), level 14 entry 13 (160000000).
  if (level < 1 || level > static_cast<int32_t>(SeviyelerIcinGerekliTecrubePuan.size())) return std::nullopt;
  return SeviyelerIcinGerekliTecrubePuan[static_cast<size_t>(level - 1)];
}

void Player::describe(platform::Fields& f) {
#define HANDLER(name, type)
// The row's scene word is pasted into the macro name, so a new word needs its own MODEL_DESCRIBE_
// macro.
#define FIELD(type, name, def, sync, scene) MODEL_DESCRIBE_##scene(name)
#include "model/player_fields.def"
}

void Player::register_calls(platform::net::CallRegistry& registry) {
#define MODEL_CALL_CLASS Player
#include "model/call_receivers.inc"
}

#define MODEL_CALL_CLASS Player
#include "model/call_senders.inc"
