// The daily login reward: the day's line, the lock shades of the days reached, the page; outside
// day numbers, the number's upper bound and a page with missing cells.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/device/console.h"
#include "platform/scene/scene.h"
#include "quest_fixture.h"

namespace quests_test {
namespace {

std::string cell(int day) { return kPage + "/SagAlan/Content/Gun" + std::to_string(day); }
std::string shade(int day) { return cell(day) + "/KilitKaranligi"; }

// The days whose shade is hidden, as "1-7" runs ("" for none).
std::string unlocked(QuestGame& f) {
  std::string out;
  int from = 0;
  for (int d = 1; d <= 33; ++d) {
    platform::GameObject* s = f.ui.find(shade(d));
    const bool open = s && !s->active_self();
    if (open && !from) from = d;
    if (!open && from) {
      out += (out.empty() ? "" : ",") + std::to_string(from) + (d - 1 > from ? "-" + std::to_string(d - 1) : "");
      from = 0;
    }
  }
  return out;
}

TEST(DailyLogin, TheDayLogsItsLineUnlocksTheDaysReachedAndShowsThePage) {
  QuestGame f;
  EXPECT_FALSE(f.shown(kPage));
  EXPECT_EQ(unlocked(f), "");
  f.deliver("TargetGunlukGiris", {int32_t{5}});
  EXPECT_EQ(f.last_log(), "[GunlukGirisBes]");
  EXPECT_EQ(unlocked(f), "1-5");
  EXPECT_TRUE(f.shown(kPage));
  // A smaller day later on locks nothing again.
  f.ui.click(kPage + "/Kapat");
  EXPECT_FALSE(f.shown(kPage));
  f.deliver("TargetGunlukGiris", {int32_t{1}});
  EXPECT_EQ(f.last_log(), "[GunlukGirisBir]");
  EXPECT_EQ(unlocked(f), "1-5");
  EXPECT_TRUE(f.shown(kPage));
  f.deliver("TargetGunlukGiris", {int32_t{7}});
  EXPECT_EQ(f.last_log(), "[GunlukGirisYedi]");
  EXPECT_EQ(unlocked(f), "1-7");
}

TEST(DailyLogin, DaysOutside1To31LogNothingAndStillShowThePage) {
  struct Case {
    int32_t day;
    std::string unlocked;
  };
  for (const Case& c : {Case{0, ""}, Case{-3, ""}, Case{32, "1-31"}}) {
    SCOPED_TRACE(c.day);
    QuestGame f;
    const size_t lines = f.log_lines();
    f.deliver("TargetGunlukGiris", {c.day});
    EXPECT_EQ(f.log_lines(), lines);
    EXPECT_EQ(unlocked(f), c.unlocked);
    EXPECT_TRUE(f.shown(kPage));
  }
}

TEST(DailyLogin, TheLargestDayNumberTouchesNoMoreThanTheThirtyOneCells) {
  QuestGame f;
  // A cell past the last day: the number never reaches it.
  platform::GameObject& extra = f.ui.scene().instantiate(f.ui.at(cell(31)), &f.ui.at(kPage + "/SagAlan/Content"));
  extra.set_name("Gun32");
  platform::ConsoleCapture console;
  f.deliver("TargetGunlukGiris", {std::numeric_limits<int32_t>::max()});
  EXPECT_EQ(unlocked(f), "1-31");
  EXPECT_TRUE(f.ui.at(shade(32)).active_self());
  EXPECT_EQ(console.count(platform::LogLevel::Warning), 0u);
  EXPECT_TRUE(f.shown(kPage));
}

TEST(DailyLogin, APageWithoutSomeCellsUnlocksTheOthers) {
  QuestGame f;
  f.ui.scene().destroy(f.ui.at(cell(3)));
  f.ui.scene().destroy(f.ui.at(shade(5)));
  platform::ConsoleCapture console;
  f.deliver("TargetGunlukGiris", {int32_t{6}});
  EXPECT_EQ(unlocked(f), "1-2,4,6");
  EXPECT_TRUE(console.contains_part("SagAlan/Content/Gun3/KilitKaranligi"));
  EXPECT_TRUE(f.shown(kPage));
  EXPECT_EQ(f.last_log(), "[GunlukGirisAlti]");
}

}  // namespace
}  // namespace quests_test
