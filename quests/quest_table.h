#pragma once
// The quest table: the 31 versions of the four daily quests (quest 1 sink system ships and quest 2
// destroy sea creatures in one version per level 1 to 14, quest 3 collect sparkles in one, quest 4
// damage the Baron in one up to level 5 and one from level 6), the pieces their goal lines are
// made of, and the keys of the finished-quest lines and of the daily-login days.
//
// Every text here is a localisation key, except in kGoalLineVariants and kBaronTargets, which
// hold the fixed pieces the goal lines are joined from. A version's number (its place in
// kQuestVersionKeys, from 1) is the number the server gives the finished-quest line of that
// version.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace quests {

inline constexpr int32_t kAnyLevelBelow = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kAnyLevelAbove = std::numeric_limits<int32_t>::max();
// Quests 1 to 3 count to 20.
inline constexpr int32_t kCountTarget = 20;

struct QuestVersion {
  int32_t gorevId;
  int32_t min_level, max_level;  // the levels (Player::seviye) this version serves
  std::string_view title;        // pane title; also the tracker title of quests 1 to 3
  std::string_view goal;         // the goal text inside the goal line
  std::string_view story;
  std::string_view entry_title;  // the list entry's title and sub-line
  std::string_view entry_line;
  // Reward badge amounts, shown as plain digits; 0: the version has no such badge.
  int32_t altin, tecrube, inci, buyu;
  int32_t target;  // progress at which the quest is complete
};

// clang-format off
inline constexpr QuestVersion kQuestVersionKeys[31] = {
    // Quest 1: gold and experience.
    {1, 1, 1, "Gunluksistemnpcgorev", "gorevbirsistemgemisibatir", "GunlukGorevHikayebir", "Gunluksistemnpcgorev", "GunlukseviyeBir", 900, 1000, 0, 0, kCountTarget},
    {1, 2, 2, "GunluksistemnpcgorevIki", "gorevikisistemgemisibatir", "GunlukGorevHikayeiki", "GunluksistemnpcgorevIki", "GunlukseviyeIki", 1800, 2000, 0, 0, kCountTarget},
    {1, 3, 3, "GunluksistemnpcgorevUc", "gorevucsistemgemisibatir", "GunlukGorevHikayeUc", "GunluksistemnpcgorevUc", "GunlukseviyeUc", 3500, 4000, 0, 0, kCountTarget},
    {1, 4, 4, "GunluksistemnpcgorevDort", "gorevdortsistemgemisibatir", "GunlukGorevHikayeDort", "GunluksistemnpcgorevDort", "GunlukseviyeDort", 5000, 8000, 0, 0, kCountTarget},
    {1, 5, 5, "GunluksistemnpcgorevBes", "gorevbessistemgemisibatir", "GunlukGorevHikayeBes", "GunluksistemnpcgorevBes", "GunlukseviyeBes", 7000, 10000, 0, 0, kCountTarget},
    {1, 6, 6, "GunluksistemnpcgorevAlti", "gorevaltisistemgemisibatir", "GunlukGorevHikayeAlti", "GunluksistemnpcgorevAlti", "GunlukseviyeAlti", 9000, 14000, 0, 0, kCountTarget},
    {1, 7, 7, "GunluksistemnpcgorevYedi", "gorevyediisistemgemisibatir", "GunlukGorevHikayeYedi", "GunluksistemnpcgorevYedi", "GunlukseviyeYedi", 12000, 20000, 0, 0, kCountTarget},
    {1, 8, 8, "GunluksistemnpcgorevSekiz", "gorevsekizisistemgemisibatir", "GunlukGorevHikayeSekiz", "GunluksistemnpcgorevSekiz", "GunlukseviyeSekiz", 17000, 35000, 0, 0, kCountTarget},
    {1, 9, 9, "GunluksistemnpcgorevDokuz", "gorevdokuzisistemgemisibatir", "GunlukGorevHikayeDokuz", "GunluksistemnpcgorevDokuz", "GunlukseviyeDokuz", 24000, 50000, 0, 0, kCountTarget},
    {1, 10, 10, "GunluksistemnpcgorevOn", "gorevonisistemgemisibatir", "GunlukGorevHikayeOn", "GunluksistemnpcgorevOn", "GunlukseviyeOn", 30000, 70000, 0, 0, kCountTarget},
    {1, 11, 11, "GunluksistemnpcgorevOnbir", "gorevonbirisistemgemisibatir", "GunlukGorevHikayeOnbir", "GunluksistemnpcgorevOnbir", "GunlukseviyeOnbir", 40000, 90000, 0, 0, kCountTarget},
    {1, 12, 12, "GunluksistemnpcgorevOniki", "gorevonikiisistemgemisibatir", "GunlukGorevHikayeOniki", "GunluksistemnpcgorevOniki", "GunlukseviyeOniki", 50000, 110000, 0, 0, kCountTarget},
    {1, 13, 13, "GunluksistemnpcgorevOnUc", "gorevonucisistemgemisibatir", "GunlukGorevHikayeOnUc", "GunluksistemnpcgorevOnUc", "GunlukseviyeOnUc", 70000, 140000, 0, 0, kCountTarget},
    {1, 14, 14, "GunluksistemnpcgorevOnDort", "gorevonucisistemgemisibatirOnDort", "GunlukGorevHikayeOnDort", "GunluksistemnpcgorevOnDort", "GunlukseviyeOnDort", 90000, 170000, 0, 0, kCountTarget},
    // Quest 2: pearls and experience; the level-14 entry has a title of its own.
    {2, 1, 1, "Gunluksistemyaratikgorev", "gorevbirsistemcanavariyoket", "GunlukGorevCanavarHikaye", "Gunluksistemyaratikgorev", "GunlukseviyeBir", 0, 1000, 2000, 0, kCountTarget},
    {2, 2, 2, "Gunluksistemyaratikgoreviki", "gorevikisistemcanavariyoket", "GunlukGorevCanavarHikayeiki", "Gunluksistemyaratikgoreviki", "GunlukseviyeIki", 0, 2000, 2500, 0, kCountTarget},
    {2, 3, 3, "GunluksistemyaratikgorevUc", "gorevucsistemcanavariyoket", "GunlukGorevCanavarHikayeUc", "GunluksistemyaratikgorevUc", "GunlukseviyeUc", 0, 4000, 3000, 0, kCountTarget},
    {2, 4, 4, "GunluksistemyaratikgorevDort", "gorevdortsistemcanavariyoket", "GunlukGorevCanavarHikayeDort", "GunluksistemyaratikgorevDort", "GunlukseviyeDort", 0, 8000, 4000, 0, kCountTarget},
    {2, 5, 5, "GunluksistemyaratikgorevBes", "gorevbessistemcanavariyoket", "GunlukGorevCanavarHikayeBes", "GunluksistemyaratikgorevBes", "GunlukseviyeBes", 0, 10000, 5000, 0, kCountTarget},
    {2, 6, 6, "GunluksistemyaratikgorevAlti", "gorevaltisistemcanavariyoket", "GunlukGorevCanavarHikayAlti", "GunluksistemyaratikgorevAlti", "GunlukseviyeAlti", 0, 14000, 6000, 0, kCountTarget},
    {2, 7, 7, "GunluksistemyaratikgorevYedi", "gorevyedisistemcanavariyoket", "GunlukGorevCanavarHikayYedi", "GunluksistemyaratikgorevYedi", "GunlukseviyeYedi", 0, 20000, 7000, 0, kCountTarget},
    {2, 8, 8, "GunluksistemyaratikgorevSekiz", "gorevsekizsistemcanavariyoket", "GunlukGorevCanavarHikaySekiz", "GunluksistemyaratikgorevSekiz", "GunlukseviyeSekiz", 0, 40000, 8000, 0, kCountTarget},
    {2, 9, 9, "GunluksistemyaratikgorevDokuz", "gorevdokuzsistemcanavariyoket", "GunlukGorevCanavarHikayDokuz", "GunluksistemyaratikgorevDokuz", "GunlukseviyeDokuz", 0, 60000, 10000, 0, kCountTarget},
    {2, 10, 10, "GunluksistemyaratikgorevOn", "gorevonsistemcanavariyoket", "GunlukGorevCanavarHikayOn", "GunluksistemyaratikgorevOn", "GunlukseviyeOn", 0, 80000, 11000, 0, kCountTarget},
    {2, 11, 11, "GunluksistemyaratikgorevOnbir", "gorevonbirsistemcanavariyoket", "GunlukGorevCanavarHikayOnbir", "GunluksistemyaratikgorevOnbir", "GunlukseviyeOnbir", 0, 100000, 12000, 0, kCountTarget},
    {2, 12, 12, "GunluksistemyaratikgorevOniki", "gorevonikisistemcanavariyoket", "GunlukGorevCanavarHikayOniki", "GunluksistemyaratikgorevOniki", "GunlukseviyeOniki", 0, 120000, 14000, 0, kCountTarget},
    {2, 13, 13, "GunluksistemyaratikgorevOnUc", "gorevonucsistemcanavariyoket", "GunlukGorevCanavarHikayOnUc", "GunluksistemyaratikgorevOnUc", "GunlukseviyeOnUc", 0, 150000, 16000, 0, kCountTarget},
    {2, 14, 14, "GunluksistemyaratikgorevOnDortBaslik", "GunluksistemyaratikgorevOnDort", "GunlukGorevCanavarHikayOnDort", "GunluksistemyaratikgorevOnDort", "GunlukseviyeOnDort", 0, 180000, 18000, 0, kCountTarget},
    // Quest 3: spell mix, every level.
    {3, kAnyLevelBelow, kAnyLevelAbove, "Piriltitoplagorev", "gorevpiriltitopla", "GunlukGorevPiriltiHikaye", "Piriltitoplagorev", "PiriltitoplagorevHerkes", 0, 0, 0, 100, kCountTarget},
    // Quest 4: spell mix; one version up to level 5 (and before the first level push), one from 6.
    {4, kAnyLevelBelow, 5, "GunluksistembarongorevBaslik", "gorevbaronhasarver", "gorevbaronhikaye", "GunluksistembarongorevBaslik", "PiriltitoplagorevHerkes", 0, 0, 0, 60, 4000000},
    {4, 6, kAnyLevelAbove, "GunluksistembarongorevBaslik", "gorevbaronhasarver", "gorevbaronhikaye", "GunluksistembarongorevBaslik", "PiriltitoplagorevHerkes", 0, 0, 0, 300, 20000000},
};
// clang-format on

// The version of quest `gorevId` at level `seviye`, or nullptr (an id outside 1 to 4, or quests 1
// and 2 at a level outside 1 to 14).
const QuestVersion* find_version(int32_t gorevId, int32_t seviye);
// A version's number, 1 to 31.
size_t version_number(const QuestVersion& v);

// ---- goal lines of quests 1 to 3: prefix, goal text, opener, progress, "/20)" ----

struct GoalLineForm {
  std::string_view prefix;
  std::string_view opener;
};
inline constexpr GoalLineForm kStandardForm{"20 x ", " ("};

// Where a quest's goal line differs from the standard form: in the pane, in the tracker while in
// progress, in the tracker once complete. Level 0 stands for every level.
struct GoalLineVariant {
  int32_t gorevId;
  int32_t level;
  GoalLineForm pane, tracker, complete;
};

inline constexpr GoalLineForm kPrefixNoSpace{"20 x", " ("};
inline constexpr GoalLineForm kTightOpener{"20 x ", "("};
inline constexpr GoalLineForm kWideOpener{"20 x ", "  ("};

inline constexpr GoalLineVariant kGoalLineVariants[] = {
    {1, 2, kStandardForm, kPrefixNoSpace, kTightOpener},
    {1, 3, {"20 ", " ("}, kStandardForm, {"20 x", "("}},
    {1, 4, kStandardForm, kStandardForm, kPrefixNoSpace},
    {1, 8, kStandardForm, kStandardForm, kPrefixNoSpace},
    {1, 5, kWideOpener, kWideOpener, {"20 x", "  ("}},
    {1, 6, kWideOpener, kWideOpener, kWideOpener},
    {1, 13, kStandardForm, kTightOpener, kTightOpener},
    {1, 14, kStandardForm, kTightOpener, kTightOpener},
    {2, 2, kPrefixNoSpace, kStandardForm, kPrefixNoSpace},
    {2, 3, kPrefixNoSpace, kPrefixNoSpace, kPrefixNoSpace},
    {2, 4, kPrefixNoSpace, kStandardForm, kStandardForm},
    {2, 9, kPrefixNoSpace, kStandardForm, kStandardForm},
    {2, 11, kPrefixNoSpace, kStandardForm, kStandardForm},
    {2, 12, kPrefixNoSpace, kStandardForm, kStandardForm},
    {2, 10, kPrefixNoSpace, kPrefixNoSpace, kStandardForm},
    {2, 13, kTightOpener, kTightOpener, kStandardForm},
    {2, 14, kTightOpener, kTightOpener, kTightOpener},
    {3, 0, kPrefixNoSpace, kStandardForm, kStandardForm},
};

// The three forms of a version's goal line (the standard form where the table has no row).
GoalLineVariant goal_line_forms(const QuestVersion& v);

// ---- goal lines of quest 4: its target written out ----

struct BaronTarget {
  int32_t target;
  std::string_view digits;  // the target as the line writes it
};
inline constexpr BaronTarget kBaronTargets[] = {{4000000, "4.000.000"}, {20000000, "20.000.000"}};

// The tracker title of quest 4, a fixed text.
inline constexpr std::string_view kBaronTrackerTitle = "Gücün Sınavı";

// ---- the finished-quest lines (by the server's number 1 to 31) and the daily-login days ----

inline constexpr std::string_view kFinishedQuestKeys[31] = {
    "gorevbittiseyir",          "gorevbittiseyiriki",        "gorevbittiseyiruc",
    "gorevbittiseyirdort",      "gorevbittiseyirbes",        "gorevbittiseyiralti",
    "gorevbittiseyiryedi",      "gorevbittiseyirsekiz",      "gorevbittiseyirdokuz",
    "gorevbittiseyiron",        "gorevbittiseyironbir",      "gorevbittiseyironiki",
    "gorevbittiseyironuc",      "gorevbittiseyirondort",     "gorevbittiseyironbes",
    "gorevbittiseyironalti",    "gorevbittiseyironyedi",     "gorevbittiseyironsekiz",
    "gorevbittiseyirondokuz",   "gorevbittiseyiryirmi",      "gorevbittiseyiryirmibir",
    "gorevbittiseyiryirmiiki",  "gorevbittiseyiryirmiuc",    "gorevbittiseyiryirmidort",
    "gorevbittiseyiryirmibes",  "gorevbittiseyiryirmialti",  "gorevbittiseyiryirmiyedi",
    "gorevbittiseyiryirmisekiz", "gorevbittiseyiryirmiDokuz", "gorevbittiseyirOtuz",
    "gorevbittiseyirOtuzBir"};

inline constexpr std::string_view kDailyLoginKeys[31] = {
    "GunlukGirisBir",        "GunlukGirisIki",        "GunlukGirisUc",        "GunlukGirisDort",
    "GunlukGirisBes",        "GunlukGirisAlti",       "GunlukGirisYedi",      "GunlukGirisSekiz",
    "GunlukGirisDokuz",      "GunlukGirisOn",         "GunlukGirisOnBir",     "GunlukGirisOnIki",
    "GunlukGirisOnUc",       "GunlukGirisOnDort",     "GunlukGirisOnBes",     "GunlukGirisOnAlti",
    "GunlukGirisOnYedi",     "GunlukGirisOnSekiz",    "GunlukGirisOnDokuz",   "GunlukGirisYirmi",
    "GunlukGirisYirmiBir",   "GunlukGirisYirmiIki",   "GunlukGirisYirmiUc",   "GunlukGirisYirmiDort",
    "GunlukGirisYirmiBes",   "GunlukGirisYirmiAlti",  "GunlukGirisYirmiYedi", "GunlukGirisYirmiSekiz",
    "GunlukGirisYirmiDokuz", "GunlukGirisOtuz",       "GunlukGirisOtuzBir"};

}  // namespace quests
