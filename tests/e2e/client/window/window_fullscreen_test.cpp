// Runs under a virtual X display (xvfb-run): the settings' full-screen switch lays the interface
// out for the new size at once, the menu column at the right edge drawn inside the screen, and
// leaving full screen lays it out for the window again.

#include <gtest/gtest.h>

#include "tests/e2e/client/client_run.h"
#include "tests/platform/sdl/pixels.h"
#include "tests/support/temp_folder.h"

namespace e2e_client {
namespace {

constexpr int kWindowW = 1024, kWindowH = 600;
constexpr const char* kColumn = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari";
constexpr const char* kToggle = "/SettingsCanvas/AyarlarPanel/AyarlarGrafik/TamEkranToggle";

// The reports of the menu column after the switch: the frames right after it, then one later.
std::string reports_after_switch(const std::string& shot) {
  std::string s;
  for (int frame = 0; frame < 3; ++frame) s += std::string("wait 0.017\nreport ") + kColumn + "\n";
  return s + "wait 0.5\nreport " + kColumn + "\nscreenshot " + shot + "\n";
}

TEST(ClientWindow, FullScreenLaysTheInterfaceOutForTheNewSizeAtOnce) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  test_support::TempFolder folder("naval-e2e-fullscreen");
  ServerProcess server(folder.path());
  ASSERT_TRUE(server.ok());
  const std::string on = (folder / "on.png").string(), off = (folder / "off.png").string();
  const std::string script = std::string(
                                 "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
                                 "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
                                 "wait-active /Player 20\n"
                                 "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField ") +
                             kDemoUser + "\ntype /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + kDemoPassword +
                             "\nclick /LoginCanvas/GirisYapPanel/GirisYapButton\n"
                             "wait-active /Canvas/OyunIciPanel 20\n"
                             "click /Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/AyarlarButton\n"
                             "wait 1\n"
                             "click " + kToggle + "\n" + reports_after_switch(on) +
                             "click " + kToggle + "\n" + reports_after_switch(off);
  const ClientRun run = run_client(server, folder.path(), {"--width", std::to_string(kWindowW), "--height",
                                                           std::to_string(kWindowH)},
                                   script, 150);
  ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);
  std::vector<Report> column;
  for (const Report& r : run.reports)
    if (r.path == kColumn) column.push_back(r);
  ASSERT_EQ(column.size(), 8u);

  // Full screen: the picture has the screen's size; within three frames of the switch the column
  // is laid out for it, ends inside it and is drawn there.
  Png full(on);
  ASSERT_NE(full.surface, nullptr);
  const float screen_w = float(full.surface->w);
  ASSERT_GT(screen_w, kWindowW) << "the virtual screen is wider than the window";
  const Report& settled = column[3];
  EXPECT_LE(settled.rect.x + settled.rect.w, screen_w);
  EXPECT_GT(settled.rect.x + settled.rect.w, screen_w - 60) << "the column stands at the right edge of the screen";
  EXPECT_EQ(column[2].rect, settled.rect) << "laid out for the new size within three frames";
  const platform::testing::Px sea = platform::testing::pixel_at(full.surface, int(screen_w) - 4, 4);
  EXPECT_GT(platform::testing::count_differing(full.surface, int(settled.rect.x), int(settled.rect.y),
                                               int(settled.rect.w), int(settled.rect.h), sea, 40),
            200)
      << "the column is drawn";

  // Back in the window.
  Png window(off);
  ASSERT_NE(window.surface, nullptr);
  ASSERT_EQ(window.surface->w, kWindowW) << "the window's own size is back after leaving full screen";
  const Report& back = column[7];
  EXPECT_LE(back.rect.x + back.rect.w, float(kWindowW));
  EXPECT_EQ(column[6].rect, back.rect) << "laid out for the window within three frames";
}

}  // namespace
}  // namespace e2e_client
