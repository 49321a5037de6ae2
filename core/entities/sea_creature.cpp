/*
 * Defines the sea creature's replicated fields and expands the shared call table into its
 * receivers and senders.
 */
#include "core/entities/sea_creature.h"

#include "core/call_sending.h"

const platform::net::SyncFieldTable<SistemYaratikKontrol>& SistemYaratikKontrol::sync_table() {
  // One table serves every creature, since it holds member pointers rather than values. Neither
  // field names a change hook.
  static const auto table = platform::net::SyncFieldTable<SistemYaratikKontrol>{}
                                .field(&SistemYaratikKontrol::Can)
                                .field(&SistemYaratikKontrol::olmeDurumu);
  return table;
}

void SistemYaratikKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS SistemYaratikKontrol
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS SistemYaratikKontrol
#include "core/call_senders.inc"

// Bodies, filled by the sea creature feature: the reward line.
void SistemYaratikKontrol::TargetOdulDonusu(int32_t /*OdulTp*/, int32_t /*OdulInci*/,
                                            int32_t /*odulElitPuan*/) {}
