// The features' shared panel helpers: lists rebuilt from a template, and notices by code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_harness.h"
#include "tests/ui/shell/shell_fixture.h"
#include "ui/feature_support.h"

namespace shell_test {
namespace {

TEST(RebuiltRows, EachRebuildLeavesOnlyItsRows) {
  platform::UiHarness ui;
  platform::GameObject& canvas = ui.canvas();
  platform::GameObject& content = ui.object(canvas, "Content");
  // A row template (hidden) with a name label.
  platform::GameObject& row = ui.object(canvas, "Row", {0, 0}, {200, 40});
  ui.label(row, "Ad", {0, 0}, {100, 40}, "");
  row.set_active(false);
  const platform::Handle<platform::GameObject> tmpl = &row;

  const std::vector<std::string> first = {"a", "b", "c"}, second = {"d"};
  for (const auto* names : {&first, &second}) {
    ui::rebuild_rows(content, tmpl, names->size(), [&](platform::GameObject& r, size_t i) {
      if (auto* name = ui::child<platform::Label>(r, "Ad")) name->set_text((*names)[i]);
    });
  }
  ASSERT_EQ(content.child_count(), 1u);
  EXPECT_EQ(content.child(0)->find("Ad")->get_component<platform::Label>()->text(), "d");
  EXPECT_TRUE(content.child(0)->active_self());

  // No template: the list is emptied and nothing is made.
  ui::rebuild_rows(content, {}, 2, [](platform::GameObject&, size_t) { FAIL(); });
  EXPECT_EQ(content.child_count(), 0u);

  // A missing child path is skipped with one line.
  platform::ConsoleCapture log;
  EXPECT_EQ(ui::child<platform::Label>(row, "Yok"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(NoticesByCode, AKnownCodeShowsItsNoticeAndAnUnknownOneNothing) {
  ShellFixture f;
  static constexpr ui::CodeNotice kTable[] = {{1, "sistembildirimbaslik", "SatinAlmaBasarili"}, {0, "Hata", "AltinYetersiz"}};
  EXPECT_TRUE(ui::notice_for(0, kTable));
  EXPECT_EQ(f.notice_title(), f.t("Hata"));
  EXPECT_EQ(f.notice_text(), f.t("AltinYetersiz"));
  f.menu().MobilBildirimPaneliMesajText->set_text("");
  EXPECT_FALSE(ui::notice_for(7, kTable));
  EXPECT_EQ(f.notice_text(), "");
}

}  // namespace
}  // namespace shell_test
