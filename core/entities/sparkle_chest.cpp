#include "core/entities/sparkle_chest.h"

#include "core/call_sending.h"

void SandikKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS SandikKontrol
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS SandikKontrol
#include "core/call_senders.inc"

// Bodies, filled by the sparkle chest feature: the reward line.
void SandikKontrol::TargetSandikDonus(int32_t /*donenVeriOdul*/, int32_t /*donenVeriOdulTipi*/,
                                      bool /*gorevYapildimi*/) {}
