// Runs under a virtual X display (xvfb-run): naval-client opens its window on the shipped scene
// and a scripted click on the login button, SDL mouse events through the window's event queue
// and the input mapping, signs in against naval-localserver's demo world.

#include <gtest/gtest.h>

#include "tests/e2e/client/client_run.h"
#include "tests/platform/sdl/pixels.h"
#include "tests/support/temp_folder.h"

namespace e2e_client {
namespace {

TEST(ClientWindow, ScriptedClickOnTheLoginButtonSignsIn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  test_support::TempFolder folder("naval-e2e-window");
  ServerProcess server(folder.path());
  ASSERT_TRUE(server.ok());
  const std::string login = (folder / "login.png").string(), hud = (folder / "hud.png").string();
  const std::string script = std::string(
                                 "wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
                                 "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
                                 "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
                                 "wait-active /Player 20\n"
                                 "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField ") +
                             kDemoUser + "\ntype /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " + kDemoPassword +
                             "\nreport /LoginCanvas/GirisYapPanel/GirisYapVersionText\n"
                             "screenshot " + login + "\n"
                             "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
                             "wait-inactive /LoginCanvas/GirisYapPanel 20\n"
                             "wait-active /Canvas/OyunIciPanel 20\n"
                             "wait 0.5\n"
                             "report /LoginCanvas/GirisYapPanel\n"
                             "report /Canvas/OyunIciPanel/AndroidSurumUi/WinMapText\n"
                             "screenshot " + hud + "\n";
  const ClientRun run = run_client(server, folder.path(), {"--width", "1024", "--height", "600"}, script, 150);
  ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);

  // The window showed the shipped login screen: the version label drawn in its rect.
  const Report* version = run.last_report("/LoginCanvas/GirisYapPanel/GirisYapVersionText");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text, "Version : 0.1v");
  Png before(login);
  ASSERT_NE(before.surface, nullptr);
  EXPECT_EQ(before.surface->w, 1024);
  EXPECT_EQ(before.surface->h, 600);
  const platform::testing::Px panel =
      platform::testing::pixel_at(before.surface, int(version->rect.x) + 1, int(version->rect.y) + 1);
  EXPECT_GT(platform::testing::count_differing(before.surface, int(version->rect.x), int(version->rect.y),
                                               int(version->rect.w), int(version->rect.h), panel, 40),
            40);

  // After the click: signed in, the login screen gone, the map labelled.
  const Report* login_panel = run.last_report("/LoginCanvas/GirisYapPanel");
  const Report* map = run.last_report("/Canvas/OyunIciPanel/AndroidSurumUi/WinMapText");
  ASSERT_TRUE(login_panel && map);
  EXPECT_FALSE(login_panel->active);
  EXPECT_EQ(map->text, "(3)");
  Png after(hud);
  ASSERT_NE(after.surface, nullptr);
  EXPECT_EQ(after.surface->w, 1024);
}

}  // namespace
}  // namespace e2e_client
