// The quest pane and the HUD tracker: every version of the quest table drawn as the pane, the
// tracker in progress and the tracker complete, with the texts and amounts of the quest table;
// then the state sequences: offer, held, complete and back; an overshoot; a change of the held
// quest; no level; an unknown quest; pushes before the panel's controller registers.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "quest_fixture.h"

namespace quests_test {
namespace {

// ---- the quest table, as written for the quest pane ----

struct Row {
  // Both tables hold one row for each level from 1 to 14. The big test pushes this number as my
  // ship's level before it picks the quest.
  int level;
  // Title, goal and story are language keys, not shown words. The fixture's language shows a key
  // as itself in brackets, so the expected text can be built from the key.
  const char* title;
  const char* goal;
  int reward;  // gold (quest 1) or pearls (quest 2)
  int experience;
  const char* story;
};

// The keys follow no single spelling rule: level 3 ends in Uc, level 13 in OnUc, and the goal of
// level 14 adds OnDort at its end. That is why they are written out and not built from the level.
const Row kQuest1[] = {
    {1, "Gunluksistemnpcgorev", "gorevbirsistemgemisibatir", 900, 1000, "GunlukGorevHikayebir"},
    {2, "GunluksistemnpcgorevIki", "gorevikisistemgemisibatir", 1800, 2000, "GunlukGorevHikayeiki"},
    {3, "GunluksistemnpcgorevUc", "gorevucsistemgemisibatir", 3500, 4000, "GunlukGorevHikayeUc"},
    {4, "GunluksistemnpcgorevDort", "gorevdortsistemgemisibatir", 5000, 8000, "GunlukGorevHikayeDort"},
    {5, "GunluksistemnpcgorevBes", "gorevbessistemgemisibatir", 7000, 10000, "GunlukGorevHikayeBes"},
    {6, "GunluksistemnpcgorevAlti", "gorevaltisistemgemisibatir", 9000, 14000, "GunlukGorevHikayeAlti"},
    {7, "GunluksistemnpcgorevYedi", "gorevyediisistemgemisibatir", 12000, 20000, "GunlukGorevHikayeYedi"},
    {8, "GunluksistemnpcgorevSekiz", "gorevsekizisistemgemisibatir", 17000, 35000, "GunlukGorevHikayeSekiz"},
    {9, "GunluksistemnpcgorevDokuz", "gorevdokuzisistemgemisibatir", 24000, 50000, "GunlukGorevHikayeDokuz"},
    {10, "GunluksistemnpcgorevOn", "gorevonisistemgemisibatir", 30000, 70000, "GunlukGorevHikayeOn"},
    {11, "GunluksistemnpcgorevOnbir", "gorevonbirisistemgemisibatir", 40000, 90000, "GunlukGorevHikayeOnbir"},
    {12, "GunluksistemnpcgorevOniki", "gorevonikiisistemgemisibatir", 50000, 110000, "GunlukGorevHikayeOniki"},
    {13, "GunluksistemnpcgorevOnUc", "gorevonucisistemgemisibatir", 70000, 140000, "GunlukGorevHikayeOnUc"},
    {14, "GunluksistemnpcgorevOnDort", "gorevonucisistemgemisibatirOnDort", 90000, 170000, "GunlukGorevHikayeOnDort"},
};

// The reward here is in pearls. From level 6 on the story keys say Hikay where the first five say
// Hikaye, and at level 14 title and goal differ only by the ending Baslik, so a key copied from a
// neighbouring row will not match.
const Row kQuest2[] = {
    {1, "Gunluksistemyaratikgorev", "gorevbirsistemcanavariyoket", 2000, 1000, "GunlukGorevCanavarHikaye"},
    {2, "Gunluksistemyaratikgoreviki", "gorevikisistemcanavariyoket", 2500, 2000, "GunlukGorevCanavarHikayeiki"},
    {3, "GunluksistemyaratikgorevUc", "gorevucsistemcanavariyoket", 3000, 4000, "GunlukGorevCanavarHikayeUc"},
    {4, "GunluksistemyaratikgorevDort", "gorevdortsistemcanavariyoket", 4000, 8000, "GunlukGorevCanavarHikayeDort"},
    {5, "GunluksistemyaratikgorevBes", "gorevbessistemcanavariyoket", 5000, 10000, "GunlukGorevCanavarHikayeBes"},
    {6, "GunluksistemyaratikgorevAlti", "gorevaltisistemcanavariyoket", 6000, 14000, "GunlukGorevCanavarHikayAlti"},
    {7, "GunluksistemyaratikgorevYedi", "gorevyedisistemcanavariyoket", 7000, 20000, "GunlukGorevCanavarHikayYedi"},
    {8, "GunluksistemyaratikgorevSekiz", "gorevsekizsistemcanavariyoket", 8000, 40000, "GunlukGorevCanavarHikaySekiz"},
    {9, "GunluksistemyaratikgorevDokuz", "gorevdokuzsistemcanavariyoket", 10000, 60000, "GunlukGorevCanavarHikayDokuz"},
    {10, "GunluksistemyaratikgorevOn", "gorevonsistemcanavariyoket", 11000, 80000, "GunlukGorevCanavarHikayOn"},
    {11, "GunluksistemyaratikgorevOnbir", "gorevonbirsistemcanavariyoket", 12000, 100000, "GunlukGorevCanavarHikayOnbir"},
    {12, "GunluksistemyaratikgorevOniki", "gorevonikisistemcanavariyoket", 14000, 120000, "GunlukGorevCanavarHikayOniki"},
    {13, "GunluksistemyaratikgorevOnUc", "gorevonucsistemcanavariyoket", 16000, 150000, "GunlukGorevCanavarHikayOnUc"},
    {14, "GunluksistemyaratikgorevOnDortBaslik", "GunluksistemyaratikgorevOnDort", 18000, 180000, "GunlukGorevCanavarHikayOnDort"},
};

// The goal line's pieces where they differ from the standard ones ("20 x " and " ("): in the
// pane, in the tracker while in progress and in the tracker once complete; an empty piece is the
// standard one. Level 0: every level.
struct Pieces {
  // Replaces the whole start of the line, its trailing space included: "20 x" puts the goal
  // directly after the x, and "20 " drops the x.
  const char* prefix = nullptr;
  // Stands between the goal and the count: "(" leaves no space there and "  (" leaves two.
  const char* opener = nullptr;
};
// One set of deviations, shared by the levels listed. The three forms are independent: quest 1 at
// level 3 has "20 " in the pane, the standard pieces in the running tracker, and "20 x" with "("
// once complete.
struct Variant {
  int quest;
  std::vector<int> levels;
  Pieces pane, tracker, complete;
};
// A pair of quest and level appears at most once, and one that is missing, such as quest 1 at
// level 1, uses the standard pieces in all three forms. Quest 4 has no entry because its lines are
// written out in all_versions().
const Variant kVariants[] = {
    {1, {2}, {}, {"20 x"}, {nullptr, "("}},
    {1, {3}, {"20 "}, {}, {"20 x", "("}},
    {1, {4, 8}, {}, {}, {"20 x"}},
    {1, {5}, {nullptr, "  ("}, {nullptr, "  ("}, {"20 x", "  ("}},
    {1, {6}, {nullptr, "  ("}, {nullptr, "  ("}, {nullptr, "  ("}},
    {1, {13, 14}, {}, {nullptr, "("}, {nullptr, "("}},
    {2, {2}, {"20 x"}, {}, {"20 x"}},
    {2, {3}, {"20 x"}, {"20 x"}, {"20 x"}},
    {2, {4, 9, 11, 12}, {"20 x"}, {}, {}},
    {2, {10}, {"20 x"}, {"20 x"}, {}},
    {2, {13}, {nullptr, "("}, {nullptr, "("}, {}},
    {2, {14}, {nullptr, "("}, {nullptr, "("}, {nullptr, "("}},
    {3, {0}, {"20 x"}, {}, {}},
};

// Selects which of a variant's three Pieces count_line() applies.
enum Form { kPaneForm, kTrackerForm, kCompleteForm };

// Wraps a key just as use_bracketed_language() does, so expected and shown texts agree without
// depending on any translation.
std::string b(const std::string& key) { return "[" + key + "]"; }

// Builds the expected line for the quests that count to 20. Quest 2 at level 13 in the tracker
// with progress 7 keeps the standard prefix and takes "(" as opener, which gives "20 x
// [gorevonucsistemcanavariyoket](7/20)".
std::string count_line(int quest, int level, const std::string& goal, Form form, int progress) {
  Pieces p;
  // The search does not stop at a match, so a later entry for the same quest and level would
  // replace the earlier Pieces as a whole, not piece by piece.
  for (const Variant& v : kVariants)
    for (int l : v.levels)
      if (v.quest == quest && (l == 0 || l == level)) p = form == kPaneForm ? v.pane : form == kTrackerForm ? v.tracker : v.complete;
  return std::string(p.prefix ? p.prefix : "20 x ") + b(goal) + (p.opener ? p.opener : " (") + std::to_string(progress) + "/20)";
}

// What the test expects of one quest at one level. all_versions() fills it by position, so a field
// that is added or moved here must be added or moved in its four push_back calls too.
struct Version {
  int quest, level;  // the level my ship is at
  // Title, story and tracker title are held as shown, brackets included, while the goal is the
  // bare key.
  std::string title, goal, story, badges, tracker_title;
  // The progress that completes the quest: 20 for quests 1 to 3, and 4000000 or 20000000 for quest
  // 4.
  int target;
  // The goal lines at no progress (pane), at `partial` (pane and tracker) and complete (tracker).
  std::string pane_line, partial_pane_line, tracker_line, complete_line;
  // Must lie above zero and below the target, since the test expects the cancel button at this
  // progress.
  int partial;
};

// Gives 14 versions each of quests 1 and 2, one of quest 3 and two of quest 4, 31 in all.
std::vector<Version> all_versions() {
  std::vector<Version> out;
  for (int quest : {1, 2})
    for (const Row& r : quest == 1 ? kQuest1 : kQuest2) {
      // The badge text must follow the order in which badges() walks the pane: gold, experience,
      // pearls. Level 1 gives "AltinOdul 900, TecrubePuaniOdul 1000" for quest 1 and
      // "TecrubePuaniOdul 1000, InciOdul 2000" for quest 2.
      const std::string reward = quest == 1 ? "AltinOdul " + std::to_string(r.reward) : "";
      const std::string pearls = quest == 2 ? ", InciOdul " + std::to_string(r.reward) : "";
      out.push_back({quest, r.level, b(r.title), r.goal, b(r.story),
                     (quest == 1 ? reward + ", " : "") + "TecrubePuaniOdul " + std::to_string(r.experience) + pearls,
                     b(r.title), 20, count_line(quest, r.level, r.goal, kPaneForm, 0),
                     count_line(quest, r.level, r.goal, kPaneForm, 7), count_line(quest, r.level, r.goal, kTrackerForm, 7),
                     count_line(quest, r.level, r.goal, kCompleteForm, 20), 7});
    }
  // Quest 3 has a single version, so level 9 is just a sample; its variant is entered under level
  // 0 to match whatever level is passed. The pane reads "20 x[gorevpiriltitopla] (7/20)", the
  // tracker has a space after the x.
  out.push_back({3, 9, b("Piriltitoplagorev"), "gorevpiriltitopla", b("GunlukGorevPiriltiHikaye"), "BuyuOdul 100",
                 b("Piriltitoplagorev"), 20, count_line(3, 9, "gorevpiriltitopla", kPaneForm, 0),
                 count_line(3, 9, "gorevpiriltitopla", kPaneForm, 7), count_line(3, 9, "gorevpiriltitopla", kTrackerForm, 7),
                 count_line(3, 9, "gorevpiriltitopla", kCompleteForm, 20), 7});
  const std::string baron = b("gorevbaronhasarver");
  // The tracker title is a fixed text, hence no brackets. The two numbers are grouped differently:
  // the target has dots, a running count has commas (1234567 shows as 1,234,567), and a complete
  // quest repeats the dotted target in place of the count.
  out.push_back({4, 5, b("GunluksistembarongorevBaslik"), "gorevbaronhasarver", b("gorevbaronhikaye"), "BuyuOdul 60",
                 "Gücün Sınavı", 4000000, "4.000.000 x " + baron + "(0/4.000.000)",
                 "4.000.000 x " + baron + "(1,234,567/4.000.000)", "4.000.000 x " + baron + "(1,234,567/4.000.000)",
                 "4.000.000 x " + baron + "(4.000.000/4.000.000)", 1234567});
  // Levels 5 and 6 are the two sides of the step in quest 4: the target goes from 4 to 20 million
  // and the reward from 60 to 300.
  out.push_back({4, 6, b("GunluksistembarongorevBaslik"), "gorevbaronhasarver", b("gorevbaronhikaye"), "BuyuOdul 300",
                 "Gücün Sınavı", 20000000, "20.000.000 x " + baron + "(0/20.000.000)",
                 "20.000.000 x " + baron + "(1,234,567/20.000.000)", "20.000.000 x " + baron + "(1,234,567/20.000.000)",
                 "20.000.000 x " + baron + "(20.000.000/20.000.000)", 1234567});
  return out;
}

// All versions run through one game, so a text or amount left over from the version before shows
// up as a mismatch in the next.
TEST(QuestPane, EveryVersionShowsItsTextsBadgesAndGoalLinesInThePaneAndTheTracker) {
  const std::vector<Version> versions = all_versions();
  // Catches a row lost from the tables, which the loop below would otherwise skip without a
  // failure.
  ASSERT_EQ(versions.size(), 31u);
  QuestGame f;
  for (const Version& v : versions) {
    SCOPED_TRACE("quest " + std::to_string(v.quest) + " at level " + std::to_string(v.level));
    f.level(v.level);
    // The previous round ended with its quest held and complete. Releasing it lets the pick below
    // choose the pane's quest, as a held quest can keep the pane to itself.
    f.held(0);
    // Progress is a separate value from the held quest, so the last round's target would otherwise
    // remain and spoil the expected count of 0.
    f.progress(0);
    // Offered: the pane with the accept button; the tracker is empty.
    f.pick(v.quest);
    EXPECT_EQ(f.pane("GorevBasligi"), v.title);
    EXPECT_EQ(f.pane("GorevAciklamasi"), v.pane_line);
    EXPECT_EQ(f.pane("HedeflerText"), "[Hedefler]");
    EXPECT_EQ(f.pane("GorevHikayesi"), v.story);
    // badges() also reports a hidden badge that still has an amount, so this comparison covers the
    // badges that must be empty as well.
    EXPECT_EQ(f.badges(), v.badges);
    EXPECT_EQ(f.buttons(), "accept");
    EXPECT_EQ(f.tracker_title(), "");
    EXPECT_EQ(f.tracker_line(), "");
    // Picking is enough to select a quest; it need not be held.
    EXPECT_EQ(f.quest_manager().SeciliGorevId, v.quest);
    // Held, in progress.
    f.held(v.quest);
    f.progress(v.partial);
    EXPECT_EQ(f.pane("GorevBasligi"), v.title);
    // There is no second pick: the pushes alone have to redraw the pane.
    EXPECT_EQ(f.pane("GorevAciklamasi"), v.partial_pane_line);
    EXPECT_EQ(f.badges(), v.badges);
    EXPECT_EQ(f.tracker_title(), v.tracker_title);
    EXPECT_EQ(f.tracker_line(), v.tracker_line);
    EXPECT_EQ(f.buttons(), "cancel");
    // Complete.
    f.progress(v.target);
    // Progress equal to the target already counts as complete.
    EXPECT_EQ(f.tracker_title(), v.tracker_title);
    EXPECT_EQ(f.tracker_line(), v.complete_line);
    EXPECT_EQ(f.buttons(), "claim");
    EXPECT_EQ(f.ui.text(kPane + "/GorevOdulunuAlButton/OdulunuAlText"), "[GorevOdulunuAl]");
  }
}

// Plays one quest through the real buttons. A click sends a request and the state moves only when
// a push arrives, so the test supplies each server answer itself.
TEST(QuestPane, Quest4AtLevel6GoesFromOfferToHeldToCompleteAndBackToNothing) {
  QuestGame f;
  // The clicks below go through the scene, so the login screen has to give way first.
  f.signed_in();
  f.level(6);
  f.offers(1, 1, 1, 1);
  f.menu().SH1GunlukGorevlerAc();  // the list is drawn when the panel opens
  f.ui.click(kList + "/GunlukBaronaHasarverGorevi");
  EXPECT_EQ(f.pane("GorevAciklamasi"), "20.000.000 x [gorevbaronhasarver](0/20.000.000)");
  EXPECT_EQ(f.badges(), "BuyuOdul 300");
  EXPECT_EQ(f.buttons(), "accept");
  f.ui.click(kPane + "/GoreviKabulEtButton");
  ASSERT_EQ(f.session.count("GoreviKabulEt"), 1);
  // The request carries one value, the number of the quest selected by the click on its list
  // entry.
  EXPECT_EQ(*f.session.last("GoreviKabulEt"), std::vector<platform::net::NetValue>{int32_t{4}});

  f.held(4);
  EXPECT_EQ(f.buttons(), "cancel");
  EXPECT_EQ(f.tracker_title(), "Gücün Sınavı");
  EXPECT_EQ(f.tracker_line(), "20.000.000 x [gorevbaronhasarver](0/20.000.000)");
  // One short of the target, the highest progress that still shows cancel.
  f.progress(19999999);
  EXPECT_EQ(f.buttons(), "cancel");
  f.ui.click(kPane + "/GoreviIptalEtButton");
  EXPECT_EQ(f.session.count("GoreviIptalEt"), 1);
  // The cancel request above changed nothing by itself: the quest is still held, and this push
  // completes it.
  f.progress(20000000);
  EXPECT_EQ(f.buttons(), "claim");  // the cancel button is gone: a complete quest is only claimed
  f.ui.click(kPane + "/GorevOdulunuAlButton");
  EXPECT_EQ(f.session.count("GorevOdulunuAl"), 1);

  f.held(0);
  EXPECT_EQ(f.buttons(), "");
  // Empty here means the amounts are cleared too, not merely that the badges are hidden.
  EXPECT_EQ(f.badges(), "");
  EXPECT_EQ(f.pane("GorevBasligi"), "");
  EXPECT_EQ(f.pane("GorevAciklamasi"), "");
  EXPECT_EQ(f.pane("GorevHikayesi"), "");
  EXPECT_EQ(f.pane("HedeflerText"), "");
  EXPECT_EQ(f.tracker_title(), "");
  EXPECT_EQ(f.tracker_line(), "");
  EXPECT_EQ(f.quest_manager().SeciliGorevId, 0);
  // Nothing shown: accept sends 0, and the server decides.
  f.quest_manager().GoreviKabulEt();
  EXPECT_EQ(*f.session.last("GoreviKabulEt"), std::vector<platform::net::NetValue>{int32_t{0}});
}

// Progress can jump over the target. From 19 to 21 the quest must still become complete, and both
// lines show the count capped at 20.
TEST(QuestPane, Quest1PastItsTargetIsCompleteAndShowsTheTarget) {
  QuestGame f;
  f.level(1);
  f.held(1);
  f.progress(19);
  EXPECT_EQ(f.tracker_line(), "20 x [gorevbirsistemgemisibatir] (19/20)");
  EXPECT_EQ(f.buttons(), "cancel");
  f.progress(21);  // two sinks in one push
  EXPECT_EQ(f.tracker_line(), "20 x [gorevbirsistemgemisibatir] (20/20)");
  EXPECT_EQ(f.pane("GorevAciklamasi"), "20 x [gorevbirsistemgemisibatir] (20/20)");
  EXPECT_EQ(f.buttons(), "claim");
}

// Nothing is picked before the first push: holding a quest is enough to draw it in the pane.
TEST(QuestPane, AnotherHeldQuestLeavesNoBadgeOfTheFirst) {
  QuestGame f;
  f.level(5);
  f.held(1);
  EXPECT_EQ(f.badges(), "AltinOdul 7000, TecrubePuaniOdul 10000");
  f.held(3);
  // Quest 1 filled the gold and experience badges. Had they only been hidden, badges() would list
  // their old amounts here.
  EXPECT_EQ(f.badges(), "BuyuOdul 100");
  EXPECT_EQ(f.pane("GorevBasligi"), "[Piriltitoplagorev]");
  // While quest 3 is held the pane stays on it, whatever entry is picked.
  f.pick(1);
  EXPECT_EQ(f.pane("GorevBasligi"), "[Piriltitoplagorev]");
  EXPECT_EQ(f.quest_manager().SeciliGorevId, 3);
  // A held quest the table does not know draws nothing and empties nothing.
  f.held(7);
  // Number 7 leaves the drawing of quest 3 as it was, whereas held(0) in the test above empties
  // the pane.
  EXPECT_EQ(f.pane("GorevBasligi"), "[Piriltitoplagorev]");
  EXPECT_EQ(f.badges(), "BuyuOdul 100");
  EXPECT_EQ(f.buttons(), "cancel");
}

// Quests 1 and 2 have rows for levels 1 to 14 only, so level 0 finds none. Quest 4 has just a
// lower and an upper version and draws at either extreme.
TEST(QuestPane, BeforeTheFirstLevelPushOnlyQuests3And4Draw) {
  QuestGame f;  // seviye is still 0
  for (int quest : {1, 2}) {
    f.pick(quest);
    EXPECT_EQ(f.pane("GorevBasligi"), "") << quest;
    EXPECT_EQ(f.buttons(), "") << quest;
  }
  f.pick(4);
  // Level 0 falls on the lower side of the step at level 6, hence 4 million and not 20.
  EXPECT_EQ(f.pane("GorevAciklamasi"), "4.000.000 x [gorevbaronhasarver](0/4.000.000)");
  EXPECT_EQ(f.badges(), "BuyuOdul 60");
  f.level(15);
  f.pick(2);  // a level past 14: no version, the pane is emptied
  EXPECT_EQ(f.pane("GorevBasligi"), "");
  f.pick(4);
  // The upper version has no end at level 14: level 15 still gets the reward of 300.
  EXPECT_EQ(f.badges(), "BuyuOdul 300");
}

// The hook switches the controller's object off before the scene starts, so pushes arrive while
// questManager is still null.
TEST(QuestPane, PushesBeforeTheControllerRegistersOnlyStoreAndItsStartDrawsThem) {
  QuestGame f({.before_start = [](test_support::ShippedGame& g) { g.ui.at("/QuestCanvas/QuestManager").set_active(false); }});
  EXPECT_FALSE(QuestManager::questManager);
  f.level(2);
  f.held(2);
  f.progress(5);
  // The ship keeps the pushed values, which is what the controller can draw from later.
  EXPECT_EQ(f.ship->AlinanGorevId, 2);
  EXPECT_EQ(f.tracker_line(), "");
  f.deliver("GorevOdulMesaji", {int32_t{1}});  // its line is logged, no list is drawn
  EXPECT_EQ(f.last_log(), "[gorevbittiseyir]");

  f.ui.at("/QuestCanvas/QuestManager").set_active(true);
  // The frame in which the newly active controller starts; the stored pushes are not sent again.
  f.ui.step();
  ASSERT_TRUE(QuestManager::questManager);
  EXPECT_EQ(f.tracker_title(), "[Gunluksistemyaratikgoreviki]");
  // Level 2, quest 2 and progress 5 all come from the early pushes, so one that was lost would
  // change this line.
  EXPECT_EQ(f.tracker_line(), "20 x [gorevikisistemcanavariyoket] (5/20)");
  EXPECT_EQ(f.buttons(), "cancel");
}

}  // namespace
}  // namespace quests_test
