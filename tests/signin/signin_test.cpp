// Sign-in: the user-agreement gate, remember-me with the one-time move of the old password key,
// the login request and both answers with the success path, and the player-id push.

#include <gtest/gtest.h>

#include "app/game_composition.h"
#include "platform/ui/input.h"
#include "signin/account_manager.h"
#include "platform/render/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "signin_fixture.h"
#include "world/drag_camera.h"

namespace signin_test {
namespace {

using platform::net::NetValue;

constexpr const char* kAgreementPanel = "/LoginCanvas/KullaniciSozlesmesiPanel";

TEST(Agreement, ShowsUntilAcceptedOnceAndTheLinkOpensTheTermsPage) {
  // Shared by both games below, so the second one starts from the settings file the first one
  // wrote. The inner scope ends the first game before the second begins.
  Device device;
  {
    SigninFixture f(device, {.agreement_accepted = false});
    EXPECT_TRUE(f.shown(kAgreementPanel));
    f.ui.click(std::string(kAgreementPanel) + "/YonlendirmeLinkButton");
    EXPECT_EQ(f.fake_device.opened_urls, std::vector<std::string>{"https://example.org/genelislemvekosullar.php"});
    f.ui.click(std::string(kAgreementPanel) + "/KabulEtButton");
    EXPECT_FALSE(f.shown(kAgreementPanel));
    // Written to disk at once.
    EXPECT_EQ(platform::PrefsStore(device.prefs_file()).get_int("KullaniciSozlesmesi"), 1);
  }
  // The option asks once more for an agreement not yet accepted, but the 1 stored by the first
  // game wins and the panel stays hidden.
  SigninFixture again(device, {.agreement_accepted = false});
  EXPECT_FALSE(again.shown(kAgreementPanel));
}

TEST(Agreement, TheSupportTabOpensTheSiteOfTheSettings) {
  SigninFixture f;
  f.menu().AyarlarPanelAc();
  f.ui.run_for(1);  // the panel's opening animation
  f.ui.click("/SettingsCanvas/AyarlarPanel/DestekButton");
  f.ui.click("/SettingsCanvas/AyarlarPanel/AyarlarDestek/WebSitesiButton");
  EXPECT_EQ(f.fake_device.opened_urls, std::vector<std::string>{std::string(game::kDefaultSiteUrl)});
}

TEST(Login, SendsTheFieldsAsTypedWithTheVersionAndLocksTheCamera) {
  SigninFixture f;
  f.sign_in("", "");  // empty fields are sent as they are
  f.sign_in("kaptan", "gizli sifre");
  // Both requests left although no reply came between them: the client neither refuses empty
  // fields nor waits for the first answer.
  ASSERT_EQ(f.session.count("KullaniciGiris"), 2);
  EXPECT_EQ(*f.session.last("KullaniciGiris"),
            (std::vector<NetValue>{text("kaptan"), text("gizli sifre"), text("0.1v")}));
  EXPECT_EQ(f.gm().kullaniciAdi, "kaptan");
  Kavrel* camera = f.gm().Kamera->get_component<Kavrel>();
  ASSERT_TRUE(camera);
  // No login reply has been delivered, so the camera already follows my ship while the request is
  // still open.
  EXPECT_EQ(camera->followTarget.get(), &f.ship->game_object());
}

TEST(Login, TabMovesBetweenTheFieldsAndEnterSignsIn) {
  SigninFixture f;
  f.ui.type_into(f.login("GirisYapKullaniciAdiInputField"), "kaptan");
  f.ui.key(platform::Key::Tab);
  f.ui.type("denizci42");
  EXPECT_EQ(f.menu().GirisYapKullaniciAdiInputField->text(), "kaptan") << "no password in the name field";
  // The label shows one star for each of the nine characters of "denizci42", while the field
  // itself keeps the real text, as the request below shows.
  EXPECT_EQ(f.ui.text(f.login("GirisYapSifreInputField/Text")), "*********");
  // Shift has to stay down while Tab is pressed, so it is pressed and released separately; left
  // down, it would still be held when Return comes.
  f.ui.input().press_key(platform::Key::Shift);
  f.ui.key(platform::Key::Tab);
  f.ui.input().release_key(platform::Key::Shift);
  EXPECT_TRUE(f.menu().GirisYapKullaniciAdiInputField->is_focused()) << "Shift+Tab goes back";
  EXPECT_EQ(f.session.count("KullaniciGiris"), 0);
  f.ui.key(platform::Key::Return);
  ASSERT_EQ(f.session.count("KullaniciGiris"), 1);
  EXPECT_EQ(*f.session.last("KullaniciGiris"), (std::vector<NetValue>{text("kaptan"), text("denizci42"), text("0.1v")}));
  // Enter in the password field sends too.
  f.ui.click(f.login("GirisYapSifreInputField"));
  f.ui.key(platform::Key::Return);
  EXPECT_EQ(f.session.count("KullaniciGiris"), 2);
}

TEST(Login, AWrongPasswordShowsItsNoticeAndLeavesTheLoginScreenAsItWas) {
  SigninFixture f;
  f.sign_in("kaptan", "yanlis");
  f.login_reply(false, {}, 0, {}, false, false);
  EXPECT_EQ(f.notice_title(), f.t("sistembildirimbaslik"));
  EXPECT_EQ(f.notice_text(), f.t("sistembilidirmaciklamakullaniciadisifrehatali"));
  EXPECT_TRUE(f.shown("/LoginCanvas/GirisYapPanel"));
  EXPECT_FALSE(f.gm().OyunaGirisYapildimi);
  // Two copies of the password are told apart here: the field keeps what was typed, while the
  // manager's own copy is emptied.
  EXPECT_EQ(f.menu().GirisYapSifreInputField->text(), "yanlis");
  EXPECT_TRUE(f.gm().sifre.empty());  // the reply was handled: the password is dropped
}

TEST(Login, ARefusedVersionShowsItsNotice) {
  SigninFixture f;
  f.sign_in("kaptan", "gizli");
  // A refused version comes as a message of its own instead of a login reply, so this path has to
  // drop the password too, which the last check covers.
  f.deliver("VersionHatamesajiDon");
  EXPECT_EQ(f.notice_title(), f.t("sistembilidirmbaslikversiyonhatasi"));
  EXPECT_EQ(f.notice_text(), f.t("sistembilidirmaciklamaversiyonhtasi"));
  EXPECT_TRUE(f.shown("/LoginCanvas/GirisYapPanel"));
  EXPECT_TRUE(f.gm().sifre.empty());
}

TEST(Login, SuccessTakesThePlayerToTheSea) {
  SigninFixture f;
  // Stored before the reply arrives; the slider and both sound sources must show this value after
  // the login, which the 0.7 checks further down confirm.
  f.prefs->set_float("audioVolumeGulle", 0.7f);
  f.ship->seviye = 3;
  f.sign_in("kaptan", "gizli");
  f.login_reply(true, {100, 280}, 3, {"ABC", "", "XYZ"}, true, true);
  f.ui.step();

  EXPECT_TRUE(f.gm().Etkinlik);
  EXPECT_TRUE(f.gm().PiriltiEtkinligi);
  EXPECT_TRUE(f.menu().OyunIciEtkinlikButtonu->active_self());
  // Ten islands whatever the reply holds: those past its end have no owner.
  ASSERT_EQ(f.gm().FiloAdalariSahibiKisaAdlari.size(), 10u);
  // The entries are optionals, and "-" stands in for one without a value. The reply holds three
  // names, so index 2 is the last of them and index 3 is the first island without an owner.
  EXPECT_EQ(f.gm().FiloAdalariSahibiKisaAdlari[2].value_or("-"), "XYZ");
  EXPECT_EQ(f.gm().FiloAdalariSahibiKisaAdlari[3].value_or("-"), "-");
  EXPECT_TRUE(f.gm().OyunaGirisYapildimi);
  EXPECT_TRUE(f.ship->OyunaGirisYapildimi);
  EXPECT_EQ(f.ship->harita, 3);
  EXPECT_EQ(f.ship->game_object().position(), (platform::Vec3{100, 280, 0}));
  // The camera stood at (100, 280, -10) and follows my ship from there.
  const platform::Vec3 cam = f.gm().MainCamera->position();
  // x and y have a tolerance because a frame has passed since the reply and the camera follows the
  // ship. z must stay at -10: following does not pull the camera to the ship's own z of 0.
  EXPECT_NEAR(cam.x, 100, 0.1f);
  EXPECT_NEAR(cam.y, 280, 0.1f);
  EXPECT_FLOAT_EQ(cam.z, -10);
  // The minimap camera stands 3.6 below the ship: 280 - 3.6 = 276.4.
  EXPECT_FLOAT_EQ(f.gm().MiniMapCamera->position().y, 276.4f);
  platform::GameObject* ring = f.ship->game_object().find("OyuncuCanvas/Cember");
  ASSERT_TRUE(ring);
  EXPECT_TRUE(ring->active_self());
  EXPECT_EQ(ring->get_component<platform::Image>()->color(), (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(f.menu().WinMapText->text(), "(3)");
  EXPECT_FLOAT_EQ(f.gm().SesSlider->value(), 0.7f);
  EXPECT_FLOAT_EQ(f.gm().GemiGulleAtmaSesi->volume(), 0.7f);
  EXPECT_FLOAT_EQ(f.gm().GemiZipkinAtmaSesi->volume(), 0.7f);
  EXPECT_FALSE(f.shown("/LoginCanvas/GirisYapPanel"));
  EXPECT_TRUE(f.menu().OyunIciPanel->active_self());
  EXPECT_TRUE(f.gm().sifre.empty());
}

TEST(Login, TheMapLabelFollowsTheTableAndKeepsItsTextForOtherIds) {
  SigninFixture f;
  // The rows share one game and their order matters: 100 has no label of its own, so it must leave
  // the "(7)" of the row before it. Moved elsewhere, that row would need another expected text.
  const struct {
    int harita;
    std::string label;
  } cases[] = {{7, "(7)"}, {100, "(7)"}, {102, "SH-2"}, {201, f.t("IsikTilsimBildirim")}, {200, f.t("IsikTilsimBildirim")},
               {301, f.t("PoseidonHaritasi")}, {302, f.t("DunyaPatronIni")}};
  for (const auto& c : cases) {
    f.login_reply(true, {0, 0}, c.harita, {}, false, false);
    EXPECT_EQ(f.menu().WinMapText->text(), c.label) << c.harita;
  }
}

// ---- remember-me ----

TEST(RememberMe, ASuccessfulLoginWithTheToggleOnFillsTheFieldsAtTheNextStart) {
  Device device;
  {
    SigninFixture f(device);
    f.sign_in("kaptan", "gizli", /*remember=*/true);
    f.login_reply(true, {0, 0}, 1, {}, false, false);
    EXPECT_EQ(f.prefs->get_int("beniHatirlaToggle"), 1);
    EXPECT_EQ(f.prefs->get_string("beniHatirlaToggleKullaniciAdi"), "kaptan");
    EXPECT_FALSE(f.prefs->has_key("beniHatirlaToggleSifre"));  // never in the settings file
    // The secret store belongs to the device, not to the game, so the password outlives this
    // scope. at() throws when the key is missing, which fails the test.
    EXPECT_EQ(device.secrets.secrets.at(std::string(AccountManager::kPasswordKey)), "gizli");
  }
  SigninFixture next(device);
  EXPECT_TRUE(next.menu().BeniHatirla->is_on());
  EXPECT_EQ(next.menu().GirisYapKullaniciAdiInputField->text(), "kaptan");
  EXPECT_EQ(next.menu().GirisYapSifreInputField->text(), "gizli");
}

TEST(RememberMe, ALoginWithTheToggleOffForgetsWhatAnEarlierLoginRemembered) {
  Device device;
  {
    SigninFixture f(device);
    f.sign_in("kaptan", "gizli", true);
    f.login_reply(true, {0, 0}, 1, {}, false, false);
  }
  {
    SigninFixture f(device);
    // This game starts with what the first one remembered; a successful login with the toggle off
    // has to forget both the name and the password.
    f.sign_in("kaptan", "gizli", /*remember=*/false);
    f.login_reply(true, {0, 0}, 1, {}, false, false);
  }
  EXPECT_TRUE(device.secrets.secrets.empty());
  SigninFixture next(device);
  EXPECT_FALSE(next.menu().BeniHatirla->is_on());
  EXPECT_EQ(next.menu().GirisYapKullaniciAdiInputField->text(), "");
  EXPECT_EQ(next.menu().GirisYapSifreInputField->text(), "");
}

TEST(RememberMe, WithoutASecretStoreOnlyTheNameIsRemembered) {
  Device device;
  {
    SigninFixture f(device, {.secret_store = false});
    f.sign_in("kaptan", "gizli", true);
    f.login_reply(true, {0, 0}, 1, {}, false, false);
  }
  EXPECT_TRUE(device.secrets.secrets.empty());
  SigninFixture next(device, {.secret_store = false});
  EXPECT_EQ(next.menu().GirisYapKullaniciAdiInputField->text(), "kaptan");
  // The name is back but the password is not: with no secret store, it is not kept anywhere the
  // next start would read it.
  EXPECT_EQ(next.menu().GirisYapSifreInputField->text(), "");
}

TEST(RememberMe, ThePasswordAnOlderInstallationLeftInTheSettingsMovesToTheSecretStore) {
  Device device;
  {
    // Writes the old layout, password included, straight into the settings file. The scope closes
    // this store before the game opens the same file.
    platform::PrefsStore old(device.prefs_file());
    old.set_int("beniHatirlaToggle", 1);
    old.set_string("beniHatirlaToggleKullaniciAdi", "kaptan");
    old.set_string("beniHatirlaToggleSifre", "eski sifre");
  }
  SigninFixture f(device);
  // The move happens at start, without a sign-in: the password reaches the field and the secret
  // store in the same run.
  EXPECT_EQ(f.menu().GirisYapSifreInputField->text(), "eski sifre");
  EXPECT_EQ(device.secrets.secrets.at(std::string(AccountManager::kPasswordKey)), "eski sifre");
  // Gone from the file on disk, not only from memory.
  EXPECT_FALSE(platform::PrefsStore(device.prefs_file()).has_key("beniHatirlaToggleSifre"));
}

// ---- the player-id push ----

TEST(PlayerId, ReportsTheFirstWiredOrWirelessAddressAsksForTopBiddersAndShowsTheId) {
  // The full list of sent calls is compared, so order counts and extra calls fail. Among Ethernet
  // and wireless interfaces, the place in the list decides: with wlan0 before eth0, wlan0's
  // address is sent. In the last row wwan0 has an address too, but its kind is Other, so no
  // address is reported, and the request for the top bidders still goes out.
  const struct {
    const char* name;
    std::vector<platform::NetworkInterface> interfaces;
    std::vector<std::string> sent;
    std::string address;
  } cases[] = {
      {"ethernet", {{"lo", platform::InterfaceKind::Other, ""}, {"eth0", platform::InterfaceKind::Ethernet, "0A1B2C3D4E5F"}},
       {"GetMACAddress", "CmdIhaleEnyuksekTeklifVereniGoster"}, "0A1B2C3D4E5F"},
      {"wireless_first",
       {{"wlan0", platform::InterfaceKind::Wireless80211, "AABBCCDDEEFF"}, {"eth0", platform::InterfaceKind::Ethernet, "0A1B2C3D4E5F"}},
       {"GetMACAddress", "CmdIhaleEnyuksekTeklifVereniGoster"}, "AABBCCDDEEFF"},
      {"mobile_data_only", {{"lo", platform::InterfaceKind::Other, ""}, {"wwan0", platform::InterfaceKind::Other, "112233"}},
       {"CmdIhaleEnyuksekTeklifVereniGoster"}, ""},
  };
  for (const auto& c : cases) {
    SigninFixture f({.interfaces = c.interfaces});
    f.deliver("TargetSetOyuncuId", {int32_t{42}});
    EXPECT_EQ(f.ship->oyuncuId, 42) << c.name;
    EXPECT_EQ(f.session.names(), c.sent) << c.name;
    // Without a wired or wireless interface there is no GetMACAddress call, so last() would have
    // nothing to compare.
    if (!c.address.empty()) {
      EXPECT_EQ(*f.session.last("GetMACAddress"), std::vector<NetValue>{text(c.address)});
    }
    EXPECT_EQ(f.gm().ProfilOyuncuId->text(), "ID: 42") << c.name;
  }
}

}  // namespace
}  // namespace signin_test

namespace signin_test {
namespace {

TEST(ShippedScenes, TheSignInWorldAndExitScenesAndTheShipTemplateBindEveryRequiredReference) {
  SigninFixture f;
  std::string unbound;
  // Collects the missing references into one text, so a failure prints the full list instead of
  // stopping at the first.
  for (const auto& u : platform::find_unbound_references(f.ui.scene(), f.game->registry)) unbound += u.text() + "\n";
  EXPECT_EQ(unbound, "");
  EXPECT_EQ(f.ui.text(f.login("GirisYapVersionText")), "Version : 0.1v");
  EXPECT_EQ(f.gm().BenimGemim.get(), &f.ship->game_object());  // my ship registered when it started
}

}  // namespace
}  // namespace signin_test
