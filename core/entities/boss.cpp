#include "core/entities/boss.h"

#include "core/call_sending.h"

const platform::net::SyncFieldTable<BaronKontrol>& BaronKontrol::sync_table() {
  static const auto table =
      platform::net::SyncFieldTable<BaronKontrol>{}
          .field(&BaronKontrol::Can)
          .field(&BaronKontrol::target, &BaronKontrol::SyncGemiyiHareketEttir);
  return table;
}

void BaronKontrol::SyncGemiyiHareketEttir(Vec3 /*oldvalue*/, Vec3 /*newvalue*/) {}

void BaronKontrol::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS BaronKontrol
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS BaronKontrol
#include "core/call_senders.inc"

// Bodies, filled by the boss feature: the volley, the damage ranking and the reward announcement.
void BaronKontrol::RpcGulleYarat(platform::GameObject* /*Hedef*/, int32_t /*hasar*/,
                                 bool /*KalkanAktiflikDurumu*/) {}
void BaronKontrol::SiralamaGuncelle(
    const std::vector<platform::net::NetString>& /*donenOyuncuAdlari*/,
    const std::vector<int32_t>& /*donenOyuncuHasarlari*/) {}
void BaronKontrol::SiralamaOdulleriDagitildiBildirimi(
    const platform::net::NetString& /*siralama1Ad*/,
    const platform::net::NetString& /*siralama2Ad*/,
    const platform::net::NetString& /*siralama3Ad*/,
    const platform::net::NetString& /*siralama4Ad*/,
    const platform::net::NetString& /*siralama5Ad*/,
    const platform::net::NetString& /*siralama6Ad*/,
    const platform::net::NetString& /*siralama7Ad*/,
    const platform::net::NetString& /*siralama8Ad*/,
    const platform::net::NetString& /*siralama9Ad*/,
    const platform::net::NetString& /*siralama10Ad*/) {}
