/*
 * Defines the event ship's replicated fields and expands the shared call table into its receivers
 * and senders.
 */
#include "core/entities/event_ship.h"

#include "core/call_sending.h"

const platform::net::SyncFieldTable<EtkinlikSistemGemisiKontrol>&
EtkinlikSistemGemisiKontrol::sync_table() {
  // Built once, on the first call. Field order matters to both ends of the connection, and only
  // target has a change hook.
  static const auto table = platform::net::SyncFieldTable<EtkinlikSistemGemisiKontrol>{}
                                .field(&EtkinlikSistemGemisiKontrol::Can)
                                .field(&EtkinlikSistemGemisiKontrol::target,
                                       &EtkinlikSistemGemisiKontrol::SyncGemiyiHareketEttir);
  return table;
}

void EtkinlikSistemGemisiKontrol::SyncGemiyiHareketEttir(Vec3 /*oldvalue*/, Vec3 /*newvalue*/) {}

void EtkinlikSistemGemisiKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS EtkinlikSistemGemisiKontrol
#include "core/call_receivers.inc"
}

// Selects this class again, now for the sender definitions, which must stand at file scope,
// outside register_calls.
#define CORE_CALL_CLASS EtkinlikSistemGemisiKontrol
#include "core/call_senders.inc"

// Bodies, filled by the event ship feature: the volley.
void EtkinlikSistemGemisiKontrol::RpcGulleYarat(platform::GameObject* /*Hedef*/, int32_t /*hasar*/,
                                                bool /*KalkanAktiflikDurumu*/) {}
