// Leaving the game: the countdown's timing, cancel (by the button or by damage), the request and
// both answers, and quitting when my ship goes.

#include <gtest/gtest.h>

#include "signin_fixture.h"

namespace signin_test {
namespace {

constexpr const char* kScreen = "/ExitCanvas/OyundanCikmaEkran";
constexpr const char* kCounter = "/ExitCanvas/OyundanCikmaEkran/Pencere/OyundanCikmaSayacText";
constexpr const char* kCancel = "/ExitCanvas/OyundanCikmaEkran/Pencere/IptalButton";

struct ExitFixture : SigninFixture {
  ExitFixture() {
    login_reply(true, {10, 20}, 1, {}, false, false);
    ui.step();
  }
  // Steps frames of 1/60 s until `seconds` have passed since the exit button.
  void until(double seconds) {
    while (ui.scene().time().time < started + seconds - 1e-6) ui.step();
  }
  void press_exit() {
    call_handler(gm(), "OyundanCikButton");
    started = ui.scene().time().time;
  }
  int requests() const { return session.count("OyuncuOyunuKapatmaDonusSunucuya"); }
  double started = 0;
};

TEST(Exit, CountsDownFromTenOneNumberASecondThenSendsTheRequest) {
  ExitFixture f;
  f.ship->set_target({50, 60, 0});  // a move under way
  f.press_exit();
  EXPECT_TRUE(f.shown(kScreen));
  EXPECT_EQ(f.ui.text(kCounter), "10");
  EXPECT_EQ(f.ship->target, (platform::Vec3{10, 20, 0}));  // my ship stops where it is
  for (int n = 9; n >= 1; --n) {
    f.until(10 - n + 0.05);
    EXPECT_EQ(f.ui.text(kCounter), std::to_string(n));
  }
  f.until(9.95);
  EXPECT_EQ(f.requests(), 0);
  f.until(10.05);
  EXPECT_EQ(f.requests(), 1);
  EXPECT_TRUE(f.shown(kScreen));  // "1" stays up until the answer
}

TEST(Exit, DamageInTheFourthSecondClosesTheScreenBeforeTheNextNumberAndSendsNothing) {
  ExitFixture f;
  f.press_exit();
  f.until(3.5);
  f.gm().oyundancikiscancel = true;  // what a drop of my ship's health does
  f.until(4.05);
  EXPECT_FALSE(f.shown(kScreen));
  EXPECT_EQ(f.ui.text(kCounter), "7");
  f.until(12);
  EXPECT_EQ(f.requests(), 0);
}

TEST(Exit, ACancelInTheLastSecondStillStopsTheRequestAndHidesTheScreen) {
  ExitFixture f;
  f.press_exit();
  f.until(9.5);  // half a second after "1"
  f.ui.click(kCancel);
  EXPECT_FALSE(f.shown(kScreen));
  f.until(12);
  EXPECT_EQ(f.requests(), 0);
}

TEST(Exit, ASecondPressWhileCountingStartsNoSecondCountdown) {
  ExitFixture f;
  f.press_exit();
  f.until(3);
  call_handler(f.gm(), "OyundanCikButton");
  f.until(12);
  EXPECT_EQ(f.requests(), 1);
}

TEST(Exit, ARefusalHidesTheScreenAndTheNextPressStartsAFreshCountdown) {
  ExitFixture f;
  f.press_exit();
  f.until(10.05);
  f.deliver("TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{0}});
  EXPECT_FALSE(f.shown(kScreen));
  f.press_exit();
  EXPECT_EQ(f.ui.text(kCounter), "10");
  f.until(10.05);
  EXPECT_EQ(f.requests(), 2);
}

TEST(Exit, AnAcceptanceWaitsAndLosingMyShipQuits) {
  ExitFixture f;
  f.press_exit();
  f.until(10.05);
  f.deliver("TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{1}});
  EXPECT_TRUE(f.shown(kScreen));
  EXPECT_FALSE(f.fake_device.quit_requested());
  f.ui.scene().destroy(f.ship->game_object());
  EXPECT_TRUE(f.fake_device.quit_requested());
}

TEST(Exit, OnceTheRequestIsOutCancelIsNoLongerOffered) {
  ExitFixture f;
  f.press_exit();
  EXPECT_TRUE(f.shown(kCancel));
  f.until(10.05);
  ASSERT_EQ(f.requests(), 1);
  EXPECT_FALSE(f.shown(kCancel));
  // A cancel now (the handler, as damage calls it) cannot stop the exit: the screen stays up.
  call_handler(f.gm(), "oyundancikisiiptalet");
  EXPECT_TRUE(f.shown(kScreen));
  f.deliver("TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{1}});
  f.ui.scene().destroy(f.ship->game_object());
  EXPECT_TRUE(f.fake_device.quit_requested());
}

TEST(Exit, ARefusalOffersCancelAgainForTheNextCountdown) {
  ExitFixture f;
  f.press_exit();
  f.until(10.05);
  f.deliver("TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{2}});
  EXPECT_FALSE(f.shown(kScreen));
  f.press_exit();
  EXPECT_TRUE(f.shown(kCancel));
  f.until(2);
  f.ui.click(kCancel);
  EXPECT_FALSE(f.shown(kScreen));
  f.until(12);
  EXPECT_EQ(f.requests(), 1);
}

TEST(Exit, BeforeSignInLosingMyShipKeepsTheLoginScreen) {
  SigninFixture f;
  f.ui.scene().destroy(f.ship->game_object());
  f.ui.step();
  EXPECT_FALSE(f.fake_device.quit_requested());
  EXPECT_TRUE(f.shown("/LoginCanvas/GirisYapPanel"));
}

TEST(Exit, TheQuitButtonQuitsAtOnce) {
  ExitFixture f;
  call_handler(f.gm(), "OyunuKapat");
  EXPECT_TRUE(f.fake_device.quit_requested());
  EXPECT_EQ(f.requests(), 0);
}

}  // namespace
}  // namespace signin_test
