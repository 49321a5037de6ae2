// GameManager's core: the start sequence and its order, the game clock (UTC + 3 hours) with the
// auction label, and the per-frame tick.

#include <chrono>

#include "platform/device/console.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/ui/shell/shell_fixture.h"
#include "tests/support/installed_game.h"
#include "ui/shell_text.h"

namespace shell_test {
namespace {

const char* const kAuction = "/ShopCanvas/MagazaPanel/IhalePanel/IhaleKalanZaman";

// The auction label with n minutes left, in the loaded language.
std::string auction(int minutes) { return shell_text("Ihalekalanzaman") + std::to_string(minutes); }

// A version label like the login screen's (another area's scene file), bound before the start.
void add_version_label(Game& f) {
  // Passed to the fixture as its setup hook, so the label exists and is bound when the managers
  // start and the version text is written.
  platform::GameObject& label = f.ui.scene().create_object("GirisYapVersionText", f.ui.find("/Canvas"));
  label.add_component<platform::Label>();
  f.ui.find("/Managers/MenuManager")->get_component<MenuManager>()->GirisYapVersionText =
      label.get_component<platform::Label>();
}

// Uses the whole shell scene and checks what the start sequence leaves behind: the static pointer,
// the version label, the island list, the platform UI and the paused audio.
TEST(GameManagerStart, RunsAfterTheMenuManagerAndSetsUpTheGame) {
  ShellFixture f(add_version_label);
  GameManager& gm = f.gm();
  EXPECT_EQ(GameManager::gm, f.ui.find("/Managers/GameManager")->get_component<GameManager>());
  EXPECT_EQ(f.ui.text("/Canvas/GirisYapVersionText"), "Version : 0.1v");
  // Ten fleet islands, none held: entries that hold no string at all.
  ASSERT_EQ(gm.FiloAdalariSahibiKisaAdlari.size(), 10u);
  // An unset optional differs from an empty string here, so filling the list with "" would fail.
  for (const auto& tag : gm.FiloAdalariSahibiKisaAdlari) EXPECT_FALSE(tag.has_value());
  EXPECT_TRUE(f.ui.at("/Canvas/OyunIciPanel/AndroidSurumUi").active_self());
  EXPECT_FALSE(f.ui.at("/Canvas/OyunIciPanel/WindowsSurumUi").active_self());
  EXPECT_TRUE(platform::RenderSystem::of(f.ui.scene()).audio().paused());
}

// A menu manager alone (no language loads) with a settings store and the controls its start sets.
struct MenuManagerAlone {
  // Declared ahead of prefs, whose initializer builds its path from it. Members are destroyed in
  // reverse order, so the folder goes after the store.
  test_support::TempFolder tmp{"menu-manager"};
  platform::UiHarness ui;
  std::unique_ptr<platform::PrefsStore> prefs = std::make_unique<platform::PrefsStore>(tmp / "prefs.json");
  GameServices services;
  platform::FakeDevice device;
  MenuManager* menu = nullptr;
  platform::Slider* slider = nullptr;
  platform::Toggle* grid_toggle = nullptr;
  platform::GameObject* grids[2] = {};

  MenuManagerAlone() {
    services.prefs = prefs.get();
    services.device = &device;
    platform::GameObject& managers = ui.scene().create_object("Managers");
    // The settings store and the fake device enter this scene through GameManager's services
    // pointer, which must be set before the first step runs the starts.
    ui.scene().create_object("GameManager", &managers).add_component<GameManager>().services = &services;
    menu = &ui.scene().create_object("MenuManager", &managers).add_component<MenuManager>();
    platform::GameObject& canvas = ui.canvas();
    slider = &ui.scene().create_object("Slider", &canvas).add_component<platform::Slider>();
    // The speeds tested are mostly negative, so the range is widened before a value is set. The
    // value -0.7 matches neither the default nor a stored speed that gets applied, which makes an
    // untouched slider recognisable.
    slider->set_min_value(-1);
    slider->set_value_without_notify(-0.7f);
    grid_toggle = &ui.scene().create_object("Toggle", &canvas).add_component<platform::Toggle>();
    menu->KameraKaydirmaSlider = slider;
    menu->KordinatIzgarasiAcmaKapamaToggle = grid_toggle;
    for (int i = 0; i < 2; ++i) {
      grids[i] = &ui.scene().create_object("Izgara" + std::to_string(i));
      // Hidden beforehand, so a visible grid can come only from the start or the toggle handler.
      grids[i]->set_active(false);
      menu->KordinatIzgaralari.emplace_back(grids[i]);
    }
  }
};

TEST(MenuManagerStart, FixedLotNamesAndTheScreenKeptAwake) {
  MenuManagerAlone m;
  // Read before the first step to show that it is the start that turns screen sleep off.
  EXPECT_TRUE(m.device.screen_sleep_allowed());
  m.ui.step();
  EXPECT_EQ(MenuManager::menuManager, m.menu);
  // The size is asserted first because the checks below index up to 11.
  ASSERT_EQ(m.menu->KaraborsaEsyalarAdi.size(), 12u);
  EXPECT_EQ(m.menu->KaraborsaEsyalarAdi[0], "LC-1 (Adet 1)");
  EXPECT_EQ(m.menu->KaraborsaEsyalarAdi[4], "Havai güllesi (Adet 100)");
  EXPECT_EQ(m.menu->KaraborsaEsyalarAdi[11], "Hız taşı (Adet 1)");
  EXPECT_FALSE(m.device.screen_sleep_allowed());
}

// Each row gets a new scene and settings folder, so a stored value can't leak into the next row.
TEST(MenuManagerStart, StoredSettingsReachTheControls) {
  struct Case {
    // An empty optional means the key is never written, which is a different case from a stored
    // zero.
    std::optional<float> speed;
    std::optional<int> grid;
    float slider;  // the slider's value after the start
    bool grid_shown;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, -0.4f, false},  // the default speed is applied
      {0.1f, 1, 0.1f, true},                       // at most 0.1 is applied
      {0.2f, 0, -0.7f, false},                     // above 0.1 the slider keeps its scene value
      {-0.9f, 2, -0.9f, false},                    // a grid flag other than 1 changes nothing
  };
  for (const Case& c : cases) {
    // Here -99 only marks an unset key in the failure message; it is never stored.
    SCOPED_TRACE(testing::Message() << "speed " << c.speed.value_or(-99) << " grid " << c.grid.value_or(-99));
    MenuManagerAlone m;
    // Settings are written before the step because the start reads them. A stored 0.1 is applied,
    // being on the limit, while 0.2 leaves the slider at -0.7.
    if (c.speed) m.prefs->set_float("KameraKaydirmaHizi", *c.speed);
    if (c.grid) m.prefs->set_int("KordinatIzgarasiAcikmi", *c.grid);
    m.ui.step();
    EXPECT_FLOAT_EQ(m.slider->value(), c.slider);
    EXPECT_EQ(m.grids[0]->active_self(), c.grid_shown);
    EXPECT_EQ(m.grids[1]->active_self(), c.grid_shown);
    EXPECT_EQ(m.grid_toggle->is_on(), c.grid_shown);
  }
}

TEST(MenuManagerStart, GridToggleStoresOnlyZeroOrOne) {
  MenuManagerAlone m;
  m.ui.step();
  m.grid_toggle->set_is_on(true);
  // The toggle is set first, then the handler is called directly, and both the stored flag and the
  // two grids must follow it.
  m.menu->KordinatIzgarasiAcikKapaliDurumuGuncelle();
  // The fallback of -1 tells a missing key from a stored 0, which matters for the second half of
  // the test.
  EXPECT_EQ(m.prefs->get_int("KordinatIzgarasiAcikmi", -1), 1);
  EXPECT_TRUE(m.grids[0]->active_self() && m.grids[1]->active_self());
  m.grid_toggle->set_is_on(false);
  m.menu->KordinatIzgarasiAcikKapaliDurumuGuncelle();
  EXPECT_EQ(m.prefs->get_int("KordinatIzgarasiAcikmi", -1), 0);
  EXPECT_FALSE(m.grids[0]->active_self() || m.grids[1]->active_self());
}

// The managers are built on the stack with no scene and no frame, so these values come from
// construction alone and not from a start.
TEST(GameManagerStart, DefaultsThatOtherPartsRelyOn) {
  GameManager gm;
  EXPECT_EQ(gm.Version, "0.1v");
  EXPECT_EQ(gm.kullaniciAdi, "");
  EXPECT_EQ(gm.sifre, "");
  EXPECT_FALSE(gm.OyunaGirisYapildimi);
  EXPECT_FLOAT_EQ(gm.cooldowntimeHiz, 5);
  EXPECT_FLOAT_EQ(gm.cooldowntimerHiz, 5);
  EXPECT_FLOAT_EQ(gm.cooldowntimeSaldiri, 10);
  EXPECT_FLOAT_EQ(gm.cooldowntimerSaldiri, 10);
  EXPECT_TRUE(gm.SeyirDefteriliste.empty());
  EXPECT_FALSE(gm.odulmesajlariisleniyormu);
  MenuManager mm;
  EXPECT_EQ(mm.seciliKuleSeviyesi, -1);
  EXPECT_EQ(mm.seciliKuleHangisi, -1);
}

TEST(GameManagerStart, WithoutAStartedMenuManagerTheSequenceStopsWithAConsoleError) {
  // Created before the step so that it is already listening when the start logs its error.
  platform::ConsoleCapture console;
  platform::UiHarness ui;
  platform::register_render_components(ui.registry());
  test_support::InstalledGame game(ui.registry());
  platform::LoadResult r = ui.load_text(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
      "children": [ { "name": "Zaman", "components": [ { "type": "Label", "text": "eski" } ] },
                    { "name": "Telefon", "active": false }, { "name": "Masaustu", "active": false },
                    { "name": "Bildirim" }, { "name": "B", "components": [ { "type": "Label" } ] },
                    { "name": "Ses", "components": [ { "type": "AudioSource" } ] } ] },
    { "name": "GameManager", "components": [ { "type": "GameManager", "zamanText": "/Canvas/Zaman",
      "AndroidSurumUi": "/Canvas/Telefon", "WindowsSurumUi": "/Canvas/Masaustu", "BildirimPaneli": "/Canvas/Bildirim",
      "BildirimPaneliBaslikText": "/Canvas/B", "BildirimPaneliMesajText": "/Canvas/B",
      "GemiGulleAtmaSesi": "/Canvas/Ses", "GemiZipkinAtmaSesi": "/Canvas/Ses", "ProfilOyuncuId": "/Canvas/B",
      "KayitTarihi": "/Canvas/B", "FiloAna": "/Canvas/Bildirim", "FiloIci": "/Canvas/Bildirim",
      "FiloKurulacakKisim": "/Canvas/Bildirim", "FiloBaslangic": "/Canvas/Bildirim", "FiloArama": "/Canvas/Bildirim",
      "SunucuTahtasiObje": "/Canvas/Bildirim" } ] } ] })");
  ASSERT_TRUE(r.ok()) << r.error_text();
  ui.step();
  EXPECT_TRUE(console.contains_part("GameManager started before MenuManager"));
  EXPECT_TRUE(GameManager::gm->FiloAdalariSahibiKisaAdlari.empty());
  EXPECT_FALSE(ui.at("/Canvas/Telefon").active_self());
  EXPECT_EQ(ui.text("/Canvas/Zaman"), "eski");
}

// The auction label under a clock at a given UTC time and local offset.
struct ClockCase {
  const char* name;
  platform::CivilTime utc;
  int offset_minutes;  // the device's time zone
  // Equals 59 minus the UTC minute, so minute 17 leaves 42 and minute 59 leaves 0.
  int minutes_left;
};

// The UTC+5:30 case is the telling one: local time would be at minute 47 and give 12 instead of
// 42. Offsets of whole hours alone couldn't reveal a label driven by local minutes.
TEST(GameClock, AuctionLabelFollowsUtcPlusThreeWhateverTheTimeZone) {
  const ClockCase cases[] = {
      {"minute 0", {2024, 1, 1, 9, 0, 0}, 0, 59},
      {"minute 59", {2024, 1, 1, 9, 59, 30}, 0, 0},
      {"minute 17, device at UTC-5", {2024, 1, 1, 9, 17, 0}, -300, 42},
      {"minute 17, device at UTC+3", {2024, 1, 1, 9, 17, 0}, 180, 42},
      {"minute 17, device at UTC+5:30", {2024, 1, 1, 9, 17, 0}, 330, 42},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f([&](Game& s) {
      // The clock is set in the setup hook because the start already computes the label from it.
      s.ui.clock().set_utc(c.utc);
      s.ui.clock().set_local_offset(std::chrono::minutes(c.offset_minutes));
    });
    EXPECT_EQ(f.ui.text(kAuction), auction(c.minutes_left));
    const platform::CivilTime turkey = platform::to_civil(f.gm().GetTurkeyTime());
    // Adding 3 without wrapping holds because the cases stay at 9 UTC; an hour of 21 or later
    // would pass midnight.
    EXPECT_EQ(turkey.hour, c.utc.hour + 3);
    EXPECT_EQ(f.gm().lastCheckedMinute, c.utc.minute);
  }
}

// Starts half a second before minute 59, so a single test can watch frames on both sides of the
// change.
TEST(GameClock, LabelChangesOnceAtTheFirstFrameOfANewMinute) {
  ShellFixture f([](Game& s) { s.ui.clock().set_utc(platform::CivilTime{2024, 1, 1, 9, 58, 59, 500}); });
  EXPECT_EQ(f.ui.text(kAuction), auction(1));
  platform::Label& label = f.ui.component<platform::Label>(kAuction);
  label.set_text("x");  // the tick writes only when the minute changes
  // Brings the clock to about 9:58:59.9, still in minute 58, so the marker text must survive.
  f.ui.run_for(0.4f);
  EXPECT_EQ(f.ui.text(kAuction), "x");
  // Crosses into 9:59:00, where 59 - 59 gives 0 minutes left and the marker is overwritten.
  f.ui.run_for(0.2f);
  EXPECT_EQ(f.ui.text(kAuction), auction(0));
  EXPECT_EQ(f.gm().lastCheckedMinute, 59);
}

// UTC only goes from hour 20 to 21 here, so reaching hour 0 proves that the hour is taken after
// the three-hour shift.
TEST(GameClock, MidnightChangesHourAndMinuteInOneFrame) {
  // 23:59:59.9 on the game clock.
  ShellFixture f([](Game& s) { s.ui.clock().set_utc(platform::CivilTime{2024, 1, 1, 20, 59, 59, 950}); });
  EXPECT_EQ(f.gm().lastCheckedHour, 23);
  EXPECT_EQ(f.gm().lastCheckedMinute, 59);
  // Six frames are enough to pass the 50 ms left before the hour; both fields and the label must
  // then have changed together.
  f.ui.step(6);
  EXPECT_EQ(f.gm().lastCheckedHour, 0);
  EXPECT_EQ(f.gm().lastCheckedMinute, 0);
  EXPECT_EQ(f.ui.text(kAuction), auction(59));
}

TEST(GameManagerHandlers, OpenWebsiteAndServerBoard) {
  ShellFixture f;
  test_support::call_handler(f.gm(), "OpenWebsite");
  ASSERT_EQ(f.fake_device.opened_urls.size(), 1u);
  EXPECT_EQ(f.fake_device.opened_urls[0], "https://example.org/");

  // This toggle is created and bound after the start, so the handler has to read the SunucuTahtasi
  // field when it is called.
  platform::GameObject& toggle_obj = f.ui.scene().create_object("SunucuTahtasi", f.ui.find("/Canvas"));
  platform::Toggle& toggle = toggle_obj.add_component<platform::Toggle>();
  f.gm().SunucuTahtasi = &toggle;
  toggle.set_is_on(true);
  test_support::call_handler(f.gm(), "SetSuncuTahtasi");
  EXPECT_TRUE(f.ui.at("/Canvas/OyunIciPanel/AndroidSurumUi/SunucuTahtasiObje").active_self());
  // The handler is run for both states, since it must hide the board as well as show it.
  toggle.set_is_on(false);
  test_support::call_handler(f.gm(), "SetSuncuTahtasi");
  EXPECT_FALSE(f.ui.at("/Canvas/OyunIciPanel/AndroidSurumUi/SunucuTahtasiObje").active_self());
}

}  // namespace
}  // namespace shell_test
