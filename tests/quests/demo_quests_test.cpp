// The demo world's quests with the shipped client over the loopback transport: what a sign-in
// pushes, accepting, the progress timer, claiming with its reward and finished-quest line, the
// server's refusals of requests the panel would not send, and the daily renewal.

#include <gtest/gtest.h>

#include <string>

#include "quest_fixture.h"
#include "tests/support/demo_world.h"

namespace quests_test {
namespace {

using Client = test_support::DemoClient<QuestGame>;
using DemoWorld = test_support::DemoWorld<QuestGame>;

TEST(DemoQuests, ALevel6SignInShowsTheDayAndTheOffersAndQuest4IsFilledAndClaimed) {
  DemoWorld w({{"quests.progress_step_seconds", "1"}, {"quests.progress_step", "10"}});
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("dumenci", "pusula66"));
  ASSERT_TRUE(w.run_until([&] { return c.shown(kPage); }));
  EXPECT_EQ(c.last_log(), "[GunlukGirisOnIki]");
  EXPECT_FALSE(c.ui.at(kPage + "/SagAlan/Content/Gun12/KilitKaranligi").active_self());
  EXPECT_TRUE(c.ui.at(kPage + "/SagAlan/Content/Gun13/KilitKaranligi").active_self());
  c.ui.click(kPage + "/Kapat");

  c.ui.click(kTracker);
  EXPECT_EQ(c.list(),
            "[GunluksistemnpcgorevAlti] / [GunlukseviyeAlti]\n"
            "[GunluksistemyaratikgorevAlti] / [GunlukseviyeAlti]\n"
            "[Piriltitoplagorev] / [PiriltitoplagorevHerkes]\n"
            "[GunluksistembarongorevBaslik] / [PiriltitoplagorevHerkes]\n");
  c.ui.click(kList + "/GunlukBaronaHasarverGorevi");
  c.ui.click(kPane + "/GoreviKabulEtButton");
  ASSERT_TRUE(w.run_until([&] { return c.buttons() == "cancel"; }));
  EXPECT_EQ(c.tracker_line(), "20.000.000 x [gorevbaronhasarver](0/20.000.000)");
  // Ten steps of a twentieth a second.
  ASSERT_TRUE(w.run_until([&] { return c.me().GorevIlerlemeSayisi == 10000000; }, 2));
  EXPECT_EQ(c.tracker_line(), "20.000.000 x [gorevbaronhasarver](10,000,000/20.000.000)");
  ASSERT_TRUE(w.run_until([&] { return c.buttons() == "claim"; }, 2));
  EXPECT_EQ(c.tracker_line(), "20.000.000 x [gorevbaronhasarver](20.000.000/20.000.000)");
  w.run_for(2);
  EXPECT_EQ(c.me().GorevIlerlemeSayisi, 20000000);  // a complete quest counts no further

  c.ui.click(kPane + "/GorevOdulunuAlButton");
  ASSERT_TRUE(w.run_until([&] { return c.last_log() == "[gorevbittiseyirOtuzBir]"; }));
  EXPECT_EQ(w.requests("GorevOdulunuAl"), 1);
  EXPECT_EQ(c.me().oyuncuBuyuKarisimi, 300);
  EXPECT_EQ(c.me().AlinanGorevId, 0);
  EXPECT_EQ(c.buttons(), "");
  EXPECT_FALSE(c.ui.at(kList + "/GunlukBaronaHasarverGorevi").active_self());
  EXPECT_TRUE(c.ui.at(kList + "/GunlukPiriltiToplamaGorevi").active_self());
}

TEST(DemoQuests, TheServerRefusesWhatTheRulesDoNotAllow) {
  DemoWorld w({{"quests.progress_step_seconds", "1"}, {"quests.progress_step", "3"}});
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  Player& me = c.me();
  ASSERT_TRUE(w.run_until([&] { return me.seviye == 3; }));
  me.GorevOdulunuAl();  // nothing held
  me.GoreviKabulEt(5);  // no such quest
  w.run_for(0.5f);
  EXPECT_EQ(me.AlinanGorevId, 0);
  me.GoreviKabulEt(1);
  ASSERT_TRUE(w.run_until([&] { return me.AlinanGorevId == 1; }));
  me.GoreviKabulEt(3);  // one quest at a time
  me.GorevOdulunuAl();  // not complete yet
  // Three counts a second: 18, then 21, past the target.
  ASSERT_TRUE(w.run_until([&] { return me.GorevIlerlemeSayisi == 21; }, 8));
  EXPECT_EQ(c.tracker_line(), "20 x[gorevucsistemgemisibatir](20/20)");  // the complete form at level 3
  EXPECT_EQ(me.AlinanGorevId, 1);
  me.GoreviIptalEt();  // a complete quest is not thrown away
  w.run_for(0.5f);
  EXPECT_EQ(me.AlinanGorevId, 1);
  EXPECT_EQ(me.oyuncuAltin, 25000);

  me.GorevOdulunuAl();
  ASSERT_TRUE(w.run_until([&] { return c.last_log() == "[gorevbittiseyiruc]"; }));
  EXPECT_EQ(me.oyuncuAltin, 25000 + 3500);
  EXPECT_EQ(me.oyuncuTecrubePuan, 4000);
  EXPECT_EQ(me.GunlukSistemGemisiBatirmaGoreviDuruyormu, 0);
  me.GoreviKabulEt(1);  // done for today
  w.run_for(0.5f);
  EXPECT_EQ(me.AlinanGorevId, 0);
}

TEST(DemoQuests, TheRenewalOfANewDayBringsAClaimedQuestBack) {
  DemoWorld w({{"quests.day_seconds", "4"}, {"quests.progress_step_seconds", "1"}});
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("amiral", "dumen1414"));  // holds quest 3 at 18 of 20
  Player& me = c.me();
  ASSERT_TRUE(w.run_until([&] { return me.AlinanGorevId == 3; }));
  EXPECT_EQ(c.tracker_line(), "20 x [gorevpiriltitopla] (18/20)");
  c.ui.click(kPage + "/Kapat");
  c.ui.click(kTracker);
  ASSERT_TRUE(w.run_until([&] { return c.buttons() == "claim"; }, 3));
  c.ui.click(kPane + "/GorevOdulunuAlButton");
  ASSERT_TRUE(w.run_until([&] { return c.last_log() == "[gorevbittiseyiryirmiDokuz]"; }));
  EXPECT_EQ(me.oyuncuBuyuKarisimi, 100);
  EXPECT_FALSE(c.ui.at(kList + "/GunlukPiriltiToplamaGorevi").active_self());
  me.GunlukGorevleriYenile();  // the same day: nothing to renew
  w.run_for(0.5f);
  EXPECT_EQ(me.GunlukPiriltiToplamaGoreviDuruyormu, 0);
  EXPECT_EQ(w.requests("GunlukGorevleriYenile"), 1);

  // The new day's broadcast: the client asks once, the offers come back.
  ASSERT_TRUE(w.run_until([&] { return me.GunlukPiriltiToplamaGoreviDuruyormu == 1; }, 4));
  EXPECT_EQ(w.requests("GunlukGorevleriYenile"), 2);
  EXPECT_EQ(c.notice_text(), "[GorevYenilendi]");
  EXPECT_FALSE(c.ui.at(kList + "/GunlukPiriltiToplamaGorevi").active_self());  // until the list is drawn
  c.ui.click(kTracker);
  EXPECT_TRUE(c.ui.at(kList + "/GunlukPiriltiToplamaGorevi").active_self());
}

}  // namespace
}  // namespace quests_test
