// The settings panel: tab pages, the sound volume and the full-screen switch.

#include <gtest/gtest.h>

#include "platform/device/fake_device.h"
#include "platform/render/audio_source.h"
#include "platform/ui/slider.h"
#include "tests/support/handlers.h"
#include "tests/support/installed_game.h"
#include "tests/ui/lang/lang_fixture.h"
#include "ui/settings_panel.h"

namespace lang_test {
namespace {

// Builds the settings panel's objects by hand in a fixture scene and drives them through the game
// manager's handlers. The constructor binds the pages, the slider and two audio sources to gm, so
// the tests can move a control and read the outcome from page flags, volumes and stored
// preferences. Tabs are opened by handler name, while volume changes go through the slider's
// listener. The full-screen test instead adds its own component and reads the wish left on a fake
// device.
class Settings : public LangFixture {
 protected:
  // The shell's handlers on GameManager, reached as the scene's buttons reach them.
  platform::ComponentRegistry registry;
  // Declared after the registry because members are built in declaration order and this one takes
  // the registry.
  test_support::InstalledGame installed{registry};

  Settings() {
    platform::GameObject& panel = f.scene.create_object("AyarlarPanel", canvas);
    for (auto page : kPages) {
      platform::GameObject& obj = f.scene.create_object("Page", &panel);
      gm->*page = &obj;
    }
    gm->AyarlarGrafik->set_active(true);
    // Starts at 1 because entry 0, AyarlarGrafik, is the page left open.
    for (size_t i = 1; i < std::size(kPages); ++i) (gm->*kPages[i])->set_active(false);
    slider = &f.scene.create_object("SesSlider", &panel).add_component<platform::Slider>();
    slider->on_value_changed.add_listener([this] { test_support::call_handler(*gm, "SesDegistirmeKontrol"); });
    gm->SesSlider = slider;
    auto& sounds = f.scene.create_object("Sounds");
    gm->GemiGulleAtmaSesi = &f.scene.create_object("Gulle", &sounds).add_component<platform::AudioSource>();
    gm->GemiZipkinAtmaSesi = &f.scene.create_object("Zipkin", &sounds).add_component<platform::AudioSource>();
    // 0.5 differs from the volumes the tests set, so a source the handler missed would show up.
    gm->GemiGulleAtmaSesi->set_volume(0.5f);
    gm->GemiZipkinAtmaSesi->set_volume(0.5f);
  }
  // Index of the one visible page, -1 when none or several are.
  int visible_page() const {
    int found = -1;
    for (size_t i = 0; i < std::size(kPages); ++i)
      if ((gm->*kPages[i])->active_self()) {
        // A second active page ends the search: with pages 2 and 5 both on, found is 2 when 5 is
        // reached, and the result is -1.
        if (found >= 0) return -1;
        found = static_cast<int>(i);
      }
    return found;
  }
  float cannon() const { return gm->GemiGulleAtmaSesi->volume(); }
  float harpoon() const { return gm->GemiZipkinAtmaSesi->volume(); }

  // The order fixes the page numbers expected by the tab test, from 0 for AyarlarGrafik to 5 for
  // AyarlarHesapAyarlari.
  static constexpr GameManager::Object GameManager::*kPages[] = {
      &GameManager::AyarlarGrafik,  &GameManager::AyarlarDil,    &GameManager::AyarlarSes,
      &GameManager::AyarlarKontrol, &GameManager::AyarlarDestek, &GameManager::AyarlarHesapAyarlari};
  platform::Slider* slider = nullptr;
};

TEST_F(Settings, EachTabShowsItsPageAloneAndHidesTheAccountPage) {
  struct Case {
    const char* tab;
    int page;
  };
  // The repeated Grafik opens a page that is already showing, so only the account page has to go.
  const Case cases[] = {{"Ses", 2}, {"Dil", 1}, {"Kontrol", 3}, {"Destek", 4}, {"Grafik", 0}, {"Grafik", 0}};
  auto open = [&](std::string_view tab) {
    // "Ses" gives the handler name "AyarlarSesAc".
    test_support::call_handler(*gm, "Ayarlar" + std::string(tab) + "Ac");
  };
  for (const Case& c : cases) {
    // The account tab shows its page directly, on top of whatever was open.
    gm->AyarlarHesapAyarlari->set_active(true);
    open(c.tab);
    EXPECT_EQ(visible_page(), c.page) << c.tab;
  }
}

TEST_F(Settings, VolumeDrivesBothSoundsAndStoresOnlyAudibleValues) {
  EXPECT_FALSE(prefs->has_key("audioVolumeGulle")) << "absent until the slider is moved";
  slider->set_value(0.6f);
  EXPECT_FLOAT_EQ(cannon(), 0.6f);
  EXPECT_FLOAT_EQ(harpoon(), 0.6f);
  // The fallback of -1 can't be mistaken for a stored volume, so a missing key fails here.
  EXPECT_FLOAT_EQ(prefs->get_float("audioVolumeGulle", -1), 0.6f);

  slider->set_value(0);
  EXPECT_FLOAT_EQ(cannon(), 0);
  EXPECT_FLOAT_EQ(harpoon(), 0);
  EXPECT_FLOAT_EQ(prefs->get_float("audioVolumeGulle", -1), 0.6f) << "muting stores nothing";

  slider->set_value(0.25f);
  EXPECT_FLOAT_EQ(cannon(), 0.25f);
  EXPECT_FLOAT_EQ(harpoon(), 0.25f);
  EXPECT_FLOAT_EQ(prefs->get_float("audioVolumeGulle", -1), 0.25f);
}

TEST_F(Settings, VolumeBelowZeroDoesNothing) {
  // Lowers the minimum so that -0.5 lies within the slider's range.
  slider->set_min_value(-1);
  slider->set_value(0.3f);
  slider->set_value(-0.5f);
  // Unlike zero, which silences both sources, a negative value leaves them at the 0.3 set just
  // before.
  EXPECT_FLOAT_EQ(cannon(), 0.3f);
  EXPECT_FLOAT_EQ(harpoon(), 0.3f);
  EXPECT_FLOAT_EQ(prefs->get_float("audioVolumeGulle", -1), 0.3f);
}

TEST_F(Settings, FullScreenSwitchAsksTheDeviceOnce) {
  platform::FakeDevice device;
  services.device = &device;
  auto& settings = f.scene.create_object("Grafik").add_component<GrapichSettings>();
  EXPECT_EQ(device.take_fullscreen_wish(), -1) << "no wish before the switch moves";
  settings.SetFullScreen(true);
  // Reading a wish also clears it: 1 asks for full screen, 0 for leaving it, and -1 means nothing
  // is waiting.
  EXPECT_EQ(device.take_fullscreen_wish(), 1);
  EXPECT_EQ(device.take_fullscreen_wish(), -1) << "the front end takes a wish once";
  settings.SetFullScreen(false);
  EXPECT_EQ(device.take_fullscreen_wish(), 0);
}

}  // namespace
}  // namespace lang_test
