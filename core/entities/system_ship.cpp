#include "core/entities/system_ship.h"

#include "core/call_sending.h"

const platform::net::SyncFieldTable<SistemGemisiKontrol>& SistemGemisiKontrol::sync_table() {
  static const auto table =
      platform::net::SyncFieldTable<SistemGemisiKontrol>{}
          .field(&SistemGemisiKontrol::Can)
          .field(&SistemGemisiKontrol::target, &SistemGemisiKontrol::SyncGemiyiHareketEttir);
  return table;
}

void SistemGemisiKontrol::SyncGemiyiHareketEttir(Vec3 /*oldvalue*/, Vec3 /*newvalue*/) {}

void SistemGemisiKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS SistemGemisiKontrol
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS SistemGemisiKontrol
#include "core/call_senders.inc"

// Bodies, filled by the system ship feature: the volley and the reward lines.
void SistemGemisiKontrol::RpcGulleYarat(platform::GameObject* /*Hedef*/, int32_t /*hasar*/,
                                        bool /*KalkanAktiflikDurumu*/) {}
void SistemGemisiKontrol::TargetOdulDonusuAltinVeExp(int32_t /*OdulTp*/, int32_t /*OdulAltin*/) {}
void SistemGemisiKontrol::TargetIsikTilsimiNpcOldur(int32_t /*OdulTp*/, int32_t /*OdulInci*/,
                                                    int32_t /*donenOdulEp*/) {}
