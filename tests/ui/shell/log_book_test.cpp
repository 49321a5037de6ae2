// The log book: the 19-entry table with dates, the mini log with its time stamps, visibility and
// fade, and the reward ticker at 10 seconds a line.

#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "tests/ui/shell/shell_fixture.h"

namespace shell_test {
namespace {

const std::string kTable = "/Canvas/SeyirDefteriPanel/SeyirDefteriContent/";
const std::string kMiniLog = "/Canvas/OyunIciPanel/AndroidSurumUi/MiniSeyirDefteri";
const std::string kTicker = "/Canvas/OyunIciPanel/AndroidSurumUi/MobilOdulYazisi";

// 2024-03-05 21:07:09 local (UTC 18:07:09, offset +3 h).
void set_clock(Game& f) {
  f.ui.clock().set_utc(platform::CivilTime{2024, 3, 5, 18, 7, 9, 0, 2});
  f.ui.clock().set_local_offset(std::chrono::hours(3));
}

std::string row_date(Game& f, int row) { return f.ui.text(kTable + "Satir" + std::to_string(row) + "/Tarih"); }
std::string row_text(Game& f, int row) { return f.ui.text(kTable + "Satir" + std::to_string(row) + "/Icerik"); }
float mini_log_alpha(Game& f) { return f.ui.component<platform::CanvasGroup>(kMiniLog).alpha; }

TEST(LogBook, KeepsTheNineteenNewestEntriesNewestFirstWithTheirDates) {
  ShellFixture f(set_clock);
  for (int i = 1; i <= 20; ++i) f.gm().AddItemsSeyirDefteri("Satir " + std::to_string(i));
  ASSERT_EQ(f.gm().SeyirDefteriliste.size(), 19u);
  ASSERT_EQ(f.gm().SeyirDefteriTarihlerliste.size(), 19u);
  EXPECT_EQ(f.gm().SeyirDefteriliste.front(), "Satir 20");
  EXPECT_EQ(f.gm().SeyirDefteriliste.back(), "Satir 2");  // the oldest was dropped
  EXPECT_EQ(row_text(f, 1), "Satir 20");
  EXPECT_EQ(row_text(f, 19), "Satir 2");
  EXPECT_EQ(row_date(f, 1), "05.03.2024 21:07:09");  // local date and time
}

TEST(LogBook, RowsBeyondTheEntriesKeepWhatTheyShow) {
  ShellFixture f(set_clock);
  f.ui.at(kTable + "Satir3/Icerik").get_component<platform::Label>()->set_text("eski");
  f.gm().AddItemsSeyirDefteri("bir");
  f.gm().AddItemsSeyirDefteri("iki");
  EXPECT_EQ(row_text(f, 1), "iki");
  EXPECT_EQ(row_text(f, 2), "bir");
  EXPECT_EQ(row_text(f, 3), "eski");
}

TEST(LogBook, MiniLogLinesCarryTheLocalTime) {
  ShellFixture f(set_clock);
  f.gm().AddItemsSeyirDefteri("Sandik acildi");
  ASSERT_EQ(f.menu().seyirDefteriMessageList.size(), 1u);
  const Message& m = f.menu().seyirDefteriMessageList[0];
  EXPECT_EQ(m.text, "21:07: Sandik acildi");
  ASSERT_TRUE(m.textObject);
  EXPECT_EQ(m.textObject->text(), "21:07: Sandik acildi");
  EXPECT_EQ(m.textObject->game_object().parent(), f.menu().seyirDefteriPanel.get());
}

TEST(LogBook, MiniLogKeepsABoundedNumberOfLines) {
  ShellFixture f;
  for (int i = 0; i < 60; ++i) f.menu().SendMessageToSeyirDefteri("satir " + std::to_string(i));
  f.ui.step();
  ASSERT_EQ(f.menu().seyirDefteriMessageList.size(), log_book::kMiniLogLines);
  EXPECT_EQ(f.menu().seyirDefteriPanel->child_count(), log_book::kMiniLogLines);
  EXPECT_NE(f.menu().seyirDefteriMessageList.front().text.find("satir 10"), std::string::npos);
  EXPECT_EQ(f.menu().seyirDefteriPanel->child(0)->get_component<platform::Label>()->text(),
            f.menu().seyirDefteriMessageList.front().text);
  // The view shows the newest line, at the bottom.
  EXPECT_FLOAT_EQ(f.ui.component<platform::ScrollView>(kMiniLog).vertical_normalized_position(), 0);
}

TEST(LogBook, MiniLogFadesOutTwentySecondsAfterItsLastLine) {
  ShellFixture f;
  f.ui.at("/Canvas/OyunIciPanel").set_active(true);
  // Visible during the first 20 seconds after start.
  f.ui.run_for(19);
  EXPECT_FLOAT_EQ(mini_log_alpha(f), 1);
  f.ui.run_for(5);
  EXPECT_LT(mini_log_alpha(f), 0.1f);

  // A line fades it back in quickly.
  f.gm().AddItemsSeyirDefteri("yeni");
  f.ui.run_for(4);
  EXPECT_GT(mini_log_alpha(f), 0.9f);
  // A line 5 seconds before it would fade keeps it for another 20 seconds.
  f.ui.run_for(11);
  f.gm().AddItemsSeyirDefteri("bir daha");
  f.ui.run_for(19);
  EXPECT_GT(mini_log_alpha(f), 0.99f);
  f.ui.run_for(4);
  EXPECT_LT(mini_log_alpha(f), 0.1f);
}

TEST(LogBook, TickerShowsQueuedLinesOldestFirstTenSecondsEach) {
  ShellFixture f;
  f.gm().AddItemsSeyirDefteri("bir");
  f.gm().AddItemsSeyirDefteri("iki");
  f.gm().AddItemsSeyirDefteri("uc");
  EXPECT_EQ(f.ui.text(kTicker), "bir");
  EXPECT_EQ(row_text(f, 1), "uc");  // the log book is newest first
  f.ui.run_for(9.9f);
  EXPECT_EQ(f.ui.text(kTicker), "bir");
  f.ui.run_for(0.2f);
  EXPECT_EQ(f.ui.text(kTicker), "iki");
  // A line queued while the ticker runs waits for its turn.
  f.gm().AddItemsSeyirDefteri("dort");
  f.ui.run_for(10);
  EXPECT_EQ(f.ui.text(kTicker), "uc");
  f.ui.run_for(10);
  EXPECT_EQ(f.ui.text(kTicker), "dort");
  EXPECT_TRUE(f.gm().odulmesajlariisleniyormu);
  f.ui.run_for(10);
  EXPECT_EQ(f.ui.text(kTicker), "");
  EXPECT_FALSE(f.gm().odulmesajlariisleniyormu);
  EXPECT_TRUE(f.gm().odulmesajlari.empty());

  // Once idle, the next line starts the ticker again.
  f.gm().AddItemsSeyirDefteri("bes");
  EXPECT_EQ(f.ui.text(kTicker), "bes");
}

}  // namespace
}  // namespace shell_test
