// The list of today's quests, the finished-quest line and the daily renewal.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "quest_fixture.h"

namespace quests_test {
namespace {

// Offers are given in quest order 1 to 4, which is also the order of the list. Quests 1 and 2 take
// their title and level text from the player's level, while 3 and 4 use the same text for
// everyone.
TEST(QuestList, AllFourOfferedAtLevel14ShowTheirEntries) {
  QuestGame f;
  f.signed_in();
  f.level(14);
  f.offers(1, 1, 1, 1);
  f.ui.click(kTracker);  // the HUD's quest box opens the panel
  EXPECT_TRUE(f.shown(kPanel));
  EXPECT_EQ(f.list(),
            "[GunluksistemnpcgorevOnDort] / [GunlukseviyeOnDort]\n"
            "[GunluksistemyaratikgorevOnDort] / [GunlukseviyeOnDort]\n"
            "[Piriltitoplagorev] / [PiriltitoplagorevHerkes]\n"
            "[GunluksistembarongorevBaslik] / [PiriltitoplagorevHerkes]\n");
  // An entry's button draws its quest in the pane.
  f.ui.click(kList + "/GunlukDenizYaratigiBatirmaGorevi");
  EXPECT_EQ(f.pane("GorevBasligi"), "[GunluksistemyaratikgorevOnDortBaslik]");
}

// Both conditions must hold for quests 1 and 2. At level 3 the flags 1, 2, 1, -1 list only quests
// 1 and 3, because 2 and -1 do not count as an offer. At levels 0 and 15 the first two vanish
// although their flags are 1, while 3 and 4 ignore the level.
TEST(QuestList, OnlyTheValue1OffersAndQuests1And2NeedALevelOf1To14) {
  struct Case {
    int32_t level;
    int32_t flags[4];
    std::string list;
  };
  const Case cases[] = {
      {3, {1, 2, 1, -1}, "[GunluksistemnpcgorevUc] / [GunlukseviyeUc]\n[Piriltitoplagorev] / [PiriltitoplagorevHerkes]\n"},
      {0, {1, 1, 1, 1}, "[Piriltitoplagorev] / [PiriltitoplagorevHerkes]\n[GunluksistembarongorevBaslik] / [PiriltitoplagorevHerkes]\n"},
      {15, {1, 1, 0, 1}, "[GunluksistembarongorevBaslik] / [PiriltitoplagorevHerkes]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // A fresh game for each case, so no offer or level carries over from the one before.
    QuestGame f;
    f.level(c.level);
    f.offers(c.flags[0], c.flags[1], c.flags[2], c.flags[3]);
    f.menu().SH1GunlukGorevlerAc();
    EXPECT_EQ(f.list(), c.list);
  }
}

TEST(QuestList, OffersPushedWhileTheListIsOpenShowWhenItIsDrawnAgain) {
  QuestGame f;
  f.level(2);
  f.offers(1, 1, 1, 1);
  f.menu().SH1GunlukGorevlerAc();
  const std::string all = f.list();
  // Withdraws quest 1 while the list is open. The push only stores the flag, so the entry stays
  // until the panel is opened again.
  f.offers(0, 1, 1, 1);
  EXPECT_EQ(f.list(), all);
  f.menu().SH1GunlukGorevlerAc();
  EXPECT_EQ(f.list(), "[Gunluksistemyaratikgoreviki] / [GunlukseviyeIki]\n"
                      "[Piriltitoplagorev] / [PiriltitoplagorevHerkes]\n"
                      "[GunluksistembarongorevBaslik] / [PiriltitoplagorevHerkes]\n");
}

TEST(FinishedQuest, Numbers1To31LogTheirLineAndRedrawTheListOthersDoNothing) {
  QuestGame f;
  f.level(2);
  f.offers(1, 1, 1, 1);
  f.menu().SH1GunlukGorevlerAc();
  const struct {
    int32_t n;
    const char* line;
  } logged[] = {{1, "[gorevbittiseyir]"}, {29, "[gorevbittiseyiryirmiDokuz]"}, {31, "[gorevbittiseyirOtuzBir]"}};
  // Starts at 1 to match the offers above, then flips to 0, 1 and 0. The entry can match each time
  // only if that very message redrew the list.
  int32_t offered = 1;
  for (const auto& c : logged) {
    offered = 1 - offered;  // each message finds a changed offer of quest 3 to draw
    f.deliver("TargetSetGunlukPiriltiToplama", {offered});
    f.deliver("GorevOdulMesaji", {c.n});
    EXPECT_EQ(f.last_log(), c.line) << c.n;
    EXPECT_EQ(f.ui.at(kList + "/GunlukPiriltiToplamaGorevi").active_self(), offered == 1) << c.n;
  }
  const size_t lines = f.log_lines();
  const std::string list = f.list();
  // Leaves a changed offer waiting, so a redraw caused by one of the ignored numbers would alter
  // the list and fail the last check.
  f.deliver("TargetSetGunlukPiriltiToplama", {1 - offered});
  for (int32_t n : {0, 32, -1}) f.deliver("GorevOdulMesaji", {n});
  EXPECT_EQ(f.log_lines(), lines);
  EXPECT_EQ(f.list(), list);
}

// Having a ship is not enough: the request and the notice both wait for the sign-in. After it, one
// broadcast sends exactly one request.
TEST(DailyRenewal, AtTheLoginScreenItSendsAndShowsNothingSignedInItAsksOnceWithANotice) {
  {
    QuestGame f({.with_ship = false});
    f.broadcast("GunlukGorevleriYenile");
    EXPECT_FALSE(f.shown("/PopupCanvas/MobilBildirimPaneli"));
  }
  QuestGame f;  // my ship is there, the player has not signed in
  f.broadcast("GunlukGorevleriYenile");
  EXPECT_EQ(f.session.count("GunlukGorevleriYenile"), 0);
  EXPECT_FALSE(f.shown("/PopupCanvas/MobilBildirimPaneli"));

  f.signed_in();
  f.broadcast("GunlukGorevleriYenile");
  EXPECT_EQ(f.session.count("GunlukGorevleriYenile"), 1);
  EXPECT_TRUE(f.shown("/PopupCanvas/MobilBildirimPaneli"));
  EXPECT_EQ(f.notice_title(), "[Gorevler]");
  EXPECT_EQ(f.notice_text(), "[GorevYenilendi]");
}

}  // namespace
}  // namespace quests_test
