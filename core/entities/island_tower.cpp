/*
 * Defines the fleet-island tower's replicated fields and expands the shared call table into its
 * receivers and senders.
 */
#include "core/entities/island_tower.h"

#include "core/call_sending.h"

const platform::net::SyncFieldTable<KuleKontrol>& KuleKontrol::sync_table() {
  // The order of the field calls must match the bits noted in the header: geminame comes first as
  // bit 0, Can fourth as bit 3. No field has a change hook.
  static const auto table = platform::net::SyncFieldTable<KuleKontrol>{}
                                .field(&KuleKontrol::geminame)
                                .field(&KuleKontrol::filoKisaltmasi)
                                .field(&KuleKontrol::HaritaKac)
                                .field(&KuleKontrol::Can)
                                .field(&KuleKontrol::MaxCan)
                                .field(&KuleKontrol::hangiKule);
  return table;
}

void KuleKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS KuleKontrol
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS KuleKontrol
#include "core/call_senders.inc"

// Bodies, filled by the fleet-island tower feature: the single ball.
void KuleKontrol::RpcGulleYarat(platform::GameObject* /*Hedef*/, int32_t /*hasar*/,
                                bool /*KalkanAktiflikDurumu*/) {}
