// The client program in process, headless, on the shipped scene, pointed at a port where no
// server listens: the first start tells that the server cannot be reached and shows the user
// agreement; once both are dismissed (scripted clicks through the input mapping) the login
// screen's labels are drawn where the scene puts them, read from the scene at run time.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "app/client_script.h"
#include "app/game_client.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "tests/platform/sdl/pixels.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

using platform::testing::count_differing;
using platform::testing::pixel_at;
using platform::testing::Px;

constexpr int kW = 1600, kH = 900;

// Pixels of `r` that differ from the colour just inside its lower left corner (the panel or
// button under the label).
int ink_in(SDL_Surface* s, const platform::Rect& r) {
  const Px background = pixel_at(s, int(r.x) + 1, int(r.y) + 1);
  return count_differing(s, int(r.x), int(r.y), int(r.w), int(r.h), background, 40);
}

// A loopback port that refuses connections for as long as this lives: bound, never listening.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
      port_ = ntohs(a.sin_port);
  }
  ~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

constexpr const char* kDismissNotice =
    "wait-active /PopupCanvas/MobilBildirimPaneli 5\n"
    "click /PopupCanvas/MobilBildirimPaneli/TamamButton\n"
    "wait-inactive /PopupCanvas/MobilBildirimPaneli 5\n";

class ShippedScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(refusing_.port(), 0);
    // The settings file of a first start, in a folder of this test's own.
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1), 0);
    ClientOptions o;
    o.headless = true;
    o.width = kW;
    o.height = kH;
    o.assets_dir = NAVAL_ASSETS_DIR;
    o.host = "127.0.0.1";
    o.port = refusing_.port();
    std::string error;
    client_ = GameClient::open(o, &error);
    ASSERT_TRUE(client_) << error;
    player_ = std::make_unique<ScriptPlayer>(client_->front_end(), client_->scene(), client_->runner());
  }
  void TearDown() override {
    player_.reset();
    client_.reset();
  }

  void play(std::string_view script) {
    std::string error;
    auto steps = parse_script(script, &error);
    ASSERT_TRUE(steps) << error;
    ASSERT_TRUE(player_->play(*steps, &error)) << error;
  }
  bool shown(const char* path) {
    const platform::GameObject* o = client_->scene().find(path);
    return o && o->active_in_hierarchy();
  }
  SDL_Surface* screenshot() {
    const std::string path = (shots_ / "shot.png").string();
    EXPECT_TRUE(client_->front_end().save_screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    return loaded;
  }
  // The run of the last frame that drew this text, or null.
  const platform::DrawCommand* run_of(std::string_view text) const {
    for (const platform::DrawCommand& c : client_->runner().last_frame().commands())
      if (c.kind == platform::DrawKind::Text && c.text == text) return &c;
    return nullptr;
  }
  bool drawn(std::string_view text) const { return run_of(text) != nullptr; }

  RefusingPort refusing_;
  test_support::TempFolder config_{"naval-client-config"};
  test_support::TempFolder shots_{"naval-client-shots"};
  std::unique_ptr<GameClient> client_;
  std::unique_ptr<ScriptPlayer> player_;
};

TEST_F(ShippedScreensTest, FirstStartShowsTheAgreementThenTheLoginScreen) {
  play("wait-active /PopupCanvas/MobilBildirimPaneli 5");
  EXPECT_TRUE(shown("/LoginCanvas/KullaniciSozlesmesiPanel"));
  const auto* notice =
      client_->scene().find("/PopupCanvas/MobilBildirimPaneli/MesajText")->get_component<platform::Label>();
  EXPECT_FALSE(notice->text().empty());
  EXPECT_TRUE(drawn(notice->text()));
  play(kDismissNotice);

  play("click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
       "wait-inactive /LoginCanvas/KullaniciSozlesmesiPanel 2\n"
       "wait 0.2\n");
  ASSERT_TRUE(shown("/LoginCanvas/GirisYapPanel"));
  EXPECT_FALSE(shown("/Canvas/OyunIciPanel"));

  SDL_Surface* shot = screenshot();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, kW);
  ASSERT_EQ(shot->h, kH);
  // Not blank: the backdrop covers the screen and the panel sits on it.
  const Px backdrop = pixel_at(shot, 5, 5);
  EXPECT_GT(count_differing(shot, 0, 0, kW, kH, backdrop, 12), kW * kH / 10);

  // Each label: its text was drawn as a run inside the label's rect, and the frame shows ink
  // there.
  const char* labels[] = {
      "/LoginCanvas/GirisYapPanel/GirisYapVersionText",
      "/LoginCanvas/GirisYapPanel/Baslik",
      "/LoginCanvas/GirisYapPanel/KullaniciAdi",
      "/LoginCanvas/GirisYapPanel/GirisYapButton/GirisYap",
  };
  for (const char* path : labels) {
    SCOPED_TRACE(path);
    platform::GameObject* obj = client_->scene().find(path);
    ASSERT_NE(obj, nullptr);
    const auto* label = obj->get_component<platform::Label>();
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->text().empty());
    const platform::DrawCommand* run = run_of(label->text());
    ASSERT_NE(run, nullptr) << label->text();
    platform::Rect r;
    ASSERT_TRUE(platform::screen_rect(*obj, r));
    EXPECT_GE(run->rect.x, r.x - 1);
    EXPECT_LE(run->rect.right(), r.right() + 1);
    EXPECT_GT(run->baseline, r.y);
    EXPECT_LT(run->baseline, r.top());
    EXPECT_GT(ink_in(shot, r), 60);
  }
  const auto* version =
      client_->scene().find("/LoginCanvas/GirisYapPanel/GirisYapVersionText")->get_component<platform::Label>();
  EXPECT_EQ(version->text(), "Version : 0.1v");
  SDL_FreeSurface(shot);
}

TEST_F(ShippedScreensTest, TypedFieldsShowTheirTextAndThePasswordMasked) {
  play(kDismissNotice);
  play("click /LoginCanvas/KullaniciSozlesmesiPanel/KabulEtButton\n"
       "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField Kaptan Şükrü\n"
       "type /LoginCanvas/GirisYapPanel/GirisYapSifreInputField gizli\n"
       "wait 0.1\n");
  EXPECT_TRUE(drawn("Kaptan Şükrü"));
  EXPECT_TRUE(drawn("*****"));
  EXPECT_FALSE(drawn("gizli"));
  // Typing again replaces the text.
  play("type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField demo\nwait 0.1\n");
  EXPECT_TRUE(drawn("demo"));
  EXPECT_FALSE(drawn("Kaptan Şükrü"));
}

TEST_F(ShippedScreensTest, StepsThatCannotBeDoneNameTheirLine) {
  std::string error;
  auto steps = parse_script("wait 0.05\nclick /LoginCanvas/NoSuchPanel\n", &error);
  ASSERT_TRUE(steps);
  EXPECT_FALSE(player_->play(*steps, &error));
  EXPECT_EQ(error, "line 2: no object /LoginCanvas/NoSuchPanel");
  // Hidden objects take no clicks; a time-out is a failure, not a hang.
  steps = parse_script("click /LoginCanvas/KayitOlPanel/GeriButton\n", &error);
  EXPECT_FALSE(player_->play(*steps, &error));
  EXPECT_EQ(error, "line 1: /LoginCanvas/KayitOlPanel/GeriButton is not shown");
  steps = parse_script("wait-active /LoginCanvas/KayitOlPanel 0.2\n", &error);
  EXPECT_FALSE(player_->play(*steps, &error));
  EXPECT_EQ(error, "line 1: /LoginCanvas/KayitOlPanel was not shown within the time-out");
  steps = parse_script("type /LoginCanvas/GirisYapPanel/GirisYapButton x\n", &error);
  EXPECT_FALSE(player_->play(*steps, &error));
  EXPECT_EQ(error, "line 1: /LoginCanvas/GirisYapPanel/GirisYapButton is not a text field");
}

}  // namespace
}  // namespace app
