#include "core/entities/tentacle.h"

#include "core/call_sending.h"

const platform::net::SyncFieldTable<TentakelKontrol>& TentakelKontrol::sync_table() {
  static const auto table =
      platform::net::SyncFieldTable<TentakelKontrol>{}.field(&TentakelKontrol::Can);
  return table;
}

void TentakelKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS TentakelKontrol
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS TentakelKontrol
#include "core/call_senders.inc"

// Bodies, filled by the tentacle feature: the single ball and the reward line.
void TentakelKontrol::RpcGulleYarat(platform::GameObject* /*Hedef*/, int32_t /*hasar*/,
                                    bool /*KalkanAktiflikDurumu*/) {}
void TentakelKontrol::TargetOdulDonusu(int32_t /*OdulTp*/, int32_t /*odulInci*/) {}
