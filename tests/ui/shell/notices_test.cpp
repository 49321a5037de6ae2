// Notices: the menu manager's popup, the game manager's older panel, and the player's throttled
// notice.

#include "platform/render/animator.h"
#include "tests/ui/shell/shell_fixture.h"
#include "ui/notices.h"

// Reads the throttle flag of a player object (Player names this class its friend).
class PlayerTestPeer {
 public:
  static bool throttled(const Player& p) { return p.bildirimGosteriliyor; }
};

namespace shell_test {
namespace {

const char* const kPopup = "/PopupCanvas/MobilBildirimPaneli";

std::string popup_title(Game& f) { return f.ui.text(std::string(kPopup) + "/BaslikText"); }
std::string popup_text(Game& f) { return f.ui.text(std::string(kPopup) + "/MesajText"); }

TEST(Notices, TheNewestNoticeOverwritesTheOneShown) {
  ShellFixture f;
  EXPECT_FALSE(f.shown(kPopup));
  f.menu().BildirimOlustur("Baslik 1", "Mesaj 1");
  f.menu().BildirimOlustur("Baslik 2", "Mesaj 2");  // same frame: no queue
  EXPECT_TRUE(f.shown(kPopup));
  EXPECT_EQ(popup_title(f), "Baslik 2");
  EXPECT_EQ(popup_text(f), "Mesaj 2");
  auto* animator = f.ui.at(kPopup).get_component<platform::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(f.menu().BildirimPaneliAnimator.get(), animator);
  EXPECT_EQ(animator->current_state(), "Notification In");

  // The popup's button closes it; the next notice shows it again and replays the entry.
  f.ui.run_for(1);
  EXPECT_GT(animator->state_time(), 0.9f);
  f.ui.click(std::string(kPopup) + "/TamamButton");
  EXPECT_FALSE(f.shown(kPopup));
  f.menu().BildirimOlustur("Baslik 3", "Mesaj 3");
  EXPECT_TRUE(f.shown(kPopup));
  EXPECT_EQ(animator->current_state(), "Notification In");
  EXPECT_LT(animator->state_time(), 0.1f);
}

TEST(Notices, TheOlderPanelShowsWithoutAnimation) {
  ShellFixture f;
  f.gm().BildirimOlustur("Kule", "Tamir edildi");
  EXPECT_TRUE(f.shown("/PopupCanvas/BildirimPaneli"));
  EXPECT_EQ(f.ui.text("/PopupCanvas/BildirimPaneli/BaslikText"), "Kule");
  EXPECT_EQ(f.ui.text("/PopupCanvas/BildirimPaneli/MesajText"), "Tamir edildi");
  EXPECT_FALSE(f.shown(kPopup));
}

// A caller that wants a notice every frame, as the map-jump check does while its condition holds.
struct ThrottledCaller {
  Player& player;
  int started = 0;
  void frame() {
    if (PlayerTestPeer::throttled(player)) return;
    ++started;
    player.start_routine(notices::GosterBildirim(player, "Uyari", "Harita " + std::to_string(started)));
  }
};

TEST(Notices, ThrottledNoticeShowsAtMostOnceEveryFiveSeconds) {
  ShellFixture f;
  Player& ship = f.add_my_ship();
  f.ui.step();
  ThrottledCaller caller{ship};
  const float dt = f.ui.dt;
  const int frames_per_second = static_cast<int>(1 / dt + 0.5f);
  for (int i = 0; i < 12 * frames_per_second; ++i) {  // 12 seconds of frames
    caller.frame();
    f.ui.step();
  }
  // At 0 s, 5 s and 10 s.
  EXPECT_EQ(caller.started, 3);
  EXPECT_EQ(popup_text(f), "Harita 3");
  EXPECT_TRUE(PlayerTestPeer::throttled(ship));

  // Another notice during the 5 seconds shows at once and replaces the throttled one's texts.
  f.menu().BildirimOlustur("Diger", "Baska bir bildirim");
  EXPECT_EQ(popup_title(f), "Diger");
  caller.frame();
  EXPECT_EQ(caller.started, 3);
  f.ui.run_for(3.5f);
  EXPECT_FALSE(PlayerTestPeer::throttled(ship));
}

TEST(Notices, ThrottleEndsWithItsPlayerObject) {
  ShellFixture f;
  Player& ship = f.add_my_ship();
  f.ui.step();
  const platform::RoutineId routine = ship.start_routine(notices::GosterBildirim(ship, "a", "b"));
  EXPECT_TRUE(PlayerTestPeer::throttled(ship));
  EXPECT_TRUE(f.ui.scene().routines().running(routine));
  f.ui.scene().destroy(ship.game_object());
  f.ui.step();
  EXPECT_FALSE(f.ui.scene().routines().running(routine)) << "the throttle's routine stops with its player object";
  f.ui.run_for(6);  // nothing resumes on the freed player (the sanitiser preset checks the memory)
  EXPECT_EQ(popup_text(f), "b");
}

}  // namespace
}  // namespace shell_test
