// GameManager's core: the start sequence and its order, the game clock (UTC + 3 hours) with the
// auction label, and the per-frame tick.

#include <chrono>

#include "platform/device/console.h"
#include "platform/render/render_system.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "tests/ui/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Runs GameManager's start, clock and handlers, and reads the outcome from labels, active flags
// and public fields. The callback given to ShellFixture runs before the start, which is how a
// label, the time or the time zone is in place when the start sequence needs it. The clock cases
// then move time forward by frames. Two cases do without that fixture: one looks at bare objects
// for their default values, the other loads a small scene without a MenuManager to see the
// sequence stop.
const char* const kAuction = "/Canvas/MagazaPanel/IhalePanel/IhaleKalanZaman";

// A version label like the login screen's (another area's scene file), bound before the start.
void add_version_label(ShellFixture& f) {
  platform::GameObject& label = f.ui.scene().create_object("GirisYapVersionText", f.ui.find("/Canvas"));
  label.add_component<platform::Label>();
  // The start writes the version through this reference, so it has to be bound in the callback and
  // not after the fixture is built.
  f.ui.find("/Managers/MenuManager")->get_component<MenuManager>()->GirisYapVersionText =
      label.get_component<platform::Label>();
}

TEST(GameManagerStart, RunsAfterTheMenuManagerAndSetsUpTheGame) {
  ShellFixture f(add_version_label);
  GameManager& gm = f.gm();
  // The static pointer must be the component of the scene, since other code reaches the manager
  // through it.
  EXPECT_EQ(GameManager::gm, f.ui.find("/Managers/GameManager")->get_component<GameManager>());
  EXPECT_EQ(f.ui.text("/Canvas/GirisYapVersionText"), "Version : 0.1v");
  // Ten fleet islands, none held: entries that hold no string at all.
  ASSERT_EQ(gm.FiloAdalariSahibiKisaAdlari.size(), 10u);
  for (const auto& tag : gm.FiloAdalariSahibiKisaAdlari) EXPECT_FALSE(tag.has_value());
  EXPECT_TRUE(f.ui.at("/Canvas/OyunIciPanel/AndroidSurumUi").active_self());
  EXPECT_FALSE(f.ui.at("/Canvas/OyunIciPanel/WindowsSurumUi").active_self());
  EXPECT_TRUE(platform::RenderSystem::of(f.ui.scene()).audio().paused());
  // The menu manager's start ran first: its lot names are in place.
  ASSERT_EQ(f.menu().KaraborsaEsyalarAdi.size(), 12u);
  EXPECT_EQ(f.menu().KaraborsaEsyalarAdi[4], "Havai güllesi (Adet 100)");
  EXPECT_EQ(f.menu().KaraborsaEsyalarAdi[11], "Hız taşı (Adet 1)");
}

// The objects are built outside any scene and never started, so these values come from
// construction alone and not from the start sequence.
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
  // Opened before the scene is loaded and stepped, so that the message logged by the start is
  // caught.
  platform::ConsoleCapture console;
  platform::UiHarness ui;
  platform::register_render_components(ui.registry());
  register_shell_components(ui.registry());
  // Both version panels begin inactive and the clock label holds a known text, so any work done
  // past the stop would show. Several references share one object because this case needs them
  // bound, not distinct.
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
  // The static pointer is set even though the sequence stopped, while the island list, ten entries
  // after a full start, is still empty.
  EXPECT_TRUE(GameManager::gm->FiloAdalariSahibiKisaAdlari.empty());
  // A full start switches this panel on.
  EXPECT_FALSE(ui.at("/Canvas/Telefon").active_self());
  EXPECT_EQ(ui.text("/Canvas/Zaman"), "eski");
}

// The auction label under a clock at a given UTC time and local offset.
struct ClockCase {
  const char* name;
  platform::CivilTime utc;
  // Minutes rather than hours, so that half-hour zones fit: 330 is UTC+5:30 and -300 is UTC-5.
  int offset_minutes;  // the device's time zone
  const char* label;
};

// The label ends in 59 minus the current minute: minute 17 gives 42, minute 0 gives 59. Seconds do
// not count, so 9:59:30 gives 0. An offset of three whole hours leaves the minute as it is in UTC.
TEST(GameClock, AuctionLabelFollowsUtcPlusThreeWhateverTheTimeZone) {
  const ClockCase cases[] = {
      {"minute 0", {2024, 1, 1, 9, 0, 0}, 0, "Ihalekalanzaman59"},
      {"minute 59", {2024, 1, 1, 9, 59, 30}, 0, "Ihalekalanzaman0"},
      {"minute 17, device at UTC-5", {2024, 1, 1, 9, 17, 0}, -300, "Ihalekalanzaman42"},
      {"minute 17, device at UTC+3", {2024, 1, 1, 9, 17, 0}, 180, "Ihalekalanzaman42"},
      {"minute 17, device at UTC+5:30", {2024, 1, 1, 9, 17, 0}, 330, "Ihalekalanzaman42"},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f([&](ShellFixture& s) {
      s.ui.clock().set_utc(c.utc);
      s.ui.clock().set_local_offset(std::chrono::minutes(c.offset_minutes));
    });
    EXPECT_EQ(f.ui.text(kAuction), c.label);
    const platform::CivilTime turkey = platform::to_civil(f.gm().GetTurkeyTime());
    // Adding without a wrap holds because the cases start at 9 UTC, which gives 12; a case from 21
    // UTC on would need modulo 24.
    EXPECT_EQ(turkey.hour, c.utc.hour + 3);
    EXPECT_EQ(f.gm().lastCheckedMinute, c.utc.minute);
  }
}

TEST(GameClock, LabelChangesOnceAtTheFirstFrameOfANewMinute) {
  ShellFixture f([](ShellFixture& s) { s.ui.clock().set_utc(platform::CivilTime{2024, 1, 1, 9, 58, 59, 500}); });
  EXPECT_EQ(f.ui.text(kAuction), "Ihalekalanzaman1");
  // The label is overwritten by hand so that a write by the tick can be told from a text that was
  // there already.
  platform::Label& label = f.ui.component<platform::Label>(kAuction);
  label.set_text("x");  // the tick writes only when the minute changes
  // Half a second is left in minute 58 at the start, so 0.4 seconds stay within it and the next
  // 0.2 cross into minute 59.
  f.ui.run_for(0.4f);
  EXPECT_EQ(f.ui.text(kAuction), "x");
  f.ui.run_for(0.2f);
  EXPECT_EQ(f.ui.text(kAuction), "Ihalekalanzaman0");
  EXPECT_EQ(f.gm().lastCheckedMinute, 59);
}

TEST(GameClock, MidnightChangesHourAndMinuteInOneFrame) {
  // 23:59:59.9 on the game clock.
  ShellFixture f([](ShellFixture& s) { s.ui.clock().set_utc(platform::CivilTime{2024, 1, 1, 20, 59, 59, 950}); });
  // The hour is kept on the game clock: 20 UTC plus 3 is 23.
  EXPECT_EQ(f.gm().lastCheckedHour, 23);
  EXPECT_EQ(f.gm().lastCheckedMinute, 59);
  // Enough frames to use up what is left of the last 50 ms before midnight.
  f.ui.step(6);
  // The hour wraps to 0 instead of reaching 24.
  EXPECT_EQ(f.gm().lastCheckedHour, 0);
  EXPECT_EQ(f.gm().lastCheckedMinute, 0);
  EXPECT_EQ(f.ui.text(kAuction), "Ihalekalanzaman59");
}

TEST(GameManagerHandlers, OpenWebsiteAndServerBoard) {
  ShellFixture f;
  f.gm().OpenWebsite();
  ASSERT_EQ(f.device.opened_urls.size(), 1u);
  // The fake device records the address, so no browser is opened.
  EXPECT_EQ(f.device.opened_urls[0], "https://example.org/");

  platform::GameObject& toggle_obj = f.ui.scene().create_object("SunucuTahtasi", f.ui.find("/Canvas"));
  platform::Toggle& toggle = toggle_obj.add_component<platform::Toggle>();
  // The scene has no such toggle bound here, so the test supplies one; the handler reads its
  // state.
  f.gm().SunucuTahtasi = &toggle;
  toggle.set_is_on(true);
  // Called by hand after each change: the handler copies the toggle's state to the board's active
  // flag, in both directions.
  f.gm().SetSuncuTahtasi();
  EXPECT_TRUE(f.ui.at("/Canvas/OyunIciPanel/AndroidSurumUi/SunucuTahtasiObje").active_self());
  toggle.set_is_on(false);
  f.gm().SetSuncuTahtasi();
  EXPECT_FALSE(f.ui.at("/Canvas/OyunIciPanel/AndroidSurumUi/SunucuTahtasiObje").active_self());
}

}  // namespace
}  // namespace shell_test
