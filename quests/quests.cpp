#include "quests/quests.h"

#include "model/installer.h"
#include "model/player.h"
#include "quests/daily_login.h"
#include "quests/event_broadcasts.h"
#include "quests/event_map_panel.h"
#include "quests/event_scores.h"
#include "quests/light_talisman.h"
#include "quests/quest_calls.h"
#include "quests/quest_panel.h"

void quests::install(model::Installer& in) {
  in.component<QuestManager>("QuestManager");

  // The quest pane, its tracker and the list.
  in.body(TargetSetAlinanGorevId);
  in.body(TargetSetGorevIlerlemeSayisi);
  in.body(GorevOdulMesaji);
  in.body(GorevPaneliniYukle);
  in.sends<&Player::GoreviKabulEt>();
  in.sends<&Player::GoreviIptalEt>();
  in.sends<&Player::GorevOdulunuAl>();

  // The daily renewal of the offers.
  in.body(GunlukGorevleriYenile);
  in.sends<&Player::GunlukGorevleriYenile>();

  // The daily login reward.
  in.body(TargetGunlukGiris);

  // The event counters, reward tiers and the event ranking.
  in.body(TargetSetEtkinlikKalanLC4);
  in.body(TargetSetOyuncuEtkinlikGemilerineVerilenZarar);
  in.body(TargetEtkinlikSiralamasiYukle);

  // Events: the broadcasts, the event-map entry panel and the light talisman.
  in.body(EtkinlikSonaErdiBildirimiSohbet);
  in.body(PoseidonHaritasinaGirislerAcildiBildirimi);
  in.body(PoseidonHaritasinaGirislerKapandiBildirimi);
  in.body(DunyaBossHaritasinaGirislerAcildiBildirimi);
  in.body(DunyaPatronuHaritasinaGirislerKapandiBildirimi);
  in.body(PiriltiEtkinligiAcildiBildirimi);
  in.body(PiriltiEtkinligiKapandiBildirimi);
  in.body(ClientRpcEtkinlikSync);
  in.component<EtkinlikHaritalarinaGirisPanel>("EtkinlikHaritalarinaGirisPanel");
  in.body(EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat);
  in.body(TargetEtkinlikHaritalariGirisPanelYukle);
  in.sends<&Player::EtkinlikHaritalariGirisPanelYukle>();
  in.sends<&Player::PoseidonEtkinligiBaslat>();
  in.body(TargetSunucuIsikTilsimiKullan);
}
