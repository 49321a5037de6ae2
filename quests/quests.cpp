#include "quests/quests.h"

#include "model/installer.h"
#include "model/player.h"
#include "quests/daily_login.h"
#include "quests/event_scores.h"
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
}
