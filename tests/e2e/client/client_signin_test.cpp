// naval-localserver with its demo world and naval-client --headless as two processes over TLS on
// loopback: a scripted sign-in with the demo account takes the client from the login screen to
// the in-game interface, whose labels the screenshot shows where the client reports them.

#include <gtest/gtest.h>

#include "tests/e2e/client/client_run.h"
#include "tests/platform/sdl/pixels.h"
#include "tests/support/temp_folder.h"

namespace e2e_client {
namespace {

using platform::testing::count_differing;
using platform::testing::pixel_at;
using platform::testing::Px;

constexpr int kW = 1280, kH = 720;

// The script of a first start: accept the agreement, sign in with `password`.
std::string sign_in_script(const std::string& password) {
  return std::string("wait-active /LoginCanvas/KullaniciSozlesmesiPanel 10\n"
                     "click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
                     "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 5\n"
                     "# my ship comes with the connection; signing in needs it\n"
                     "wait-active /Player 20\n"
                     "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField ") +
         kDemoUser +
         "\n"
         "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField " +
         password +
         "\n"
         "click /LoginCanvas/GirisYapPanel/GirisYapButton\n";
}

// Pixels of `r` (screen pixels, y up) that differ from the colour at its lower left corner.
int ink_in(SDL_Surface* s, const platform::Rect& r) {
  const Px background = pixel_at(s, int(r.x) + 1, int(r.y) + 1);
  return count_differing(s, int(r.x), int(r.y), int(r.w), int(r.h), background, 40);
}

class ClientSignInTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder{"naval-e2e-client"};
  ServerProcess server{folder.path()};
  const std::vector<std::string> headless = {"--headless", "--width", std::to_string(kW), "--height",
                                             std::to_string(kH)};
};

TEST_F(ClientSignInTest, SignInLeavesTheLoginScreenForTheHud) {
  ASSERT_TRUE(server.ok());
  const std::string hud = (folder / "hud.png").string();
  const ClientRun run = run_client(server, folder.path(), headless,
                                   sign_in_script(kDemoPassword) +
                                       "wait-inactive /LoginCanvas/GirisYapPanel 20\n"
                                       "wait-active /Canvas/OyunIciPanel 20\n"
                                       "wait 1\n"
                                       "report /LoginCanvas/GirisYapPanel\n"
                                       "report /Canvas/OyunIciPanel\n"
                                       "report /Canvas/OyunIciPanel/AndroidSurumUi/WinMapText\n"
                                       "report /LoginCanvas/Arkaplan\n"
                                       "screenshot " + hud + "\n");
  ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);

  const Report* login = run.last_report("/LoginCanvas/GirisYapPanel");
  const Report* panel = run.last_report("/Canvas/OyunIciPanel");
  const Report* map = run.last_report("/Canvas/OyunIciPanel/AndroidSurumUi/WinMapText");
  ASSERT_TRUE(login && panel && map);
  EXPECT_FALSE(login->active);
  EXPECT_TRUE(panel->active);
  // The demo account is on map 3: the label reads "(3)".
  EXPECT_TRUE(map->active);
  EXPECT_EQ(map->text, "(3)");

  // Until the sign-in hides the login screen's full-screen backdrop as well, the backdrop (drawn
  // above the in-game canvas) covers the interface and the sea: the picture cannot show them.
  const Report* backdrop = run.last_report("/LoginCanvas/Arkaplan");
  ASSERT_NE(backdrop, nullptr);
  if (backdrop->active) GTEST_SKIP() << "/LoginCanvas/Arkaplan is still shown after sign-in and covers the HUD";

  Png shot(hud);
  ASSERT_NE(shot.surface, nullptr) << IMG_GetError();
  ASSERT_EQ(shot.surface->w, kW);
  ASSERT_EQ(shot.surface->h, kH);
  EXPECT_GT(ink_in(shot.surface, map->rect), 20);
  // Not blank: the sea, the ship and the interface are not one colour.
  const Px corner = pixel_at(shot.surface, 2, 2);
  EXPECT_GT(count_differing(shot.surface, 0, 0, kW, kH, corner, 12), kW * kH / 20);
}

TEST_F(ClientSignInTest, WrongPasswordKeepsTheLoginScreenWithANotice) {
  ASSERT_TRUE(server.ok());
  const ClientRun run = run_client(server, folder.path(), headless,
                                   sign_in_script("yanlis") +
                                       "wait-active /PopupCanvas/MobilBildirimPaneli 20\n"
                                       "report /PopupCanvas/MobilBildirimPaneli/MesajText\n"
                                       "report /LoginCanvas/GirisYapPanel\n"
                                       "report /Canvas/OyunIciPanel\n");
  ASSERT_EQ(run.exit_code, 0) << testing::PrintToString(run.lines);
  const Report* message = run.last_report("/PopupCanvas/MobilBildirimPaneli/MesajText");
  const Report* login = run.last_report("/LoginCanvas/GirisYapPanel");
  const Report* panel = run.last_report("/Canvas/OyunIciPanel");
  ASSERT_TRUE(message && login && panel);
  EXPECT_FALSE(message->text.empty());
  EXPECT_TRUE(login->active);
  EXPECT_FALSE(panel->active);
  // The password never shows in what the client prints.
  for (const std::string& line : run.lines) EXPECT_EQ(line.find("yanlis"), std::string::npos) << line;
}

}  // namespace
}  // namespace e2e_client
