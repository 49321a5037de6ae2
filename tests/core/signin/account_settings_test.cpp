// Account settings: the page tabs, the requests of the four pages, the notices of their answers,
// the account-information books, the referrer and account deletion.

#include <gtest/gtest.h>

#include <functional>

#include "core/account_settings.h"
#include "signin_fixture.h"

namespace signin_test {
namespace {

using platform::net::NetValue;

// Tests the account settings on the started client of SigninFixture, without a server. The helpers
// here create a control on an extra canvas and bind it to a manager's handle, so a test makes the
// controls it needs before it calls the code that uses them. Button handlers are called directly,
// and their requests are read back, decoded, from the session. Answers are played by calling the
// ship's Target methods, and their effects are read from the notice popup, the controls and the
// fake device. Since nothing replies to a request, a test has to give each answer itself.
struct AccountFixture : SigninFixture {
  // Initialized after the SigninFixture base is complete, so the client has already started and
  // stepped one frame before these controls exist.
  platform::GameObject& canvas = ui.canvas("AccountTest", 200);
  // Rebinds the handle to the new control, whatever it pointed at before. The shared position and
  // size do no harm, because these tests set texts and call handlers without clicking.
  platform::InputField& field(platform::Handle<platform::InputField>& ref, const char* name) {
    platform::InputField& f = ui.input_field(canvas, name, {0, 0}, {10, 10});
    ref = &f;
    return f;
  }
  platform::Label& label(platform::Handle<platform::Label>& ref, const char* name) {
    platform::Label& l = ui.label(canvas, name, {0, 0}, {10, 10}, "");
    ref = &l;
    return l;
  }
  platform::GameObject& object(platform::Handle<platform::GameObject>& ref, const char* name) {
    platform::GameObject& o = ui.object(canvas, name);
    ref = &o;
    return o;
  }
};

TEST(AccountPages, EachTabShowsItsPageAndMarksItsLabelGreen) {
  AccountFixture f;
  MenuManager& mm = f.menu();
  // The four arrays run in parallel: index i is the same page in pages, tabs, keys and open.
  platform::GameObject* pages[] = {&f.object(mm.AyarlarIsimDegistermePaneli, "Isim"),
                                   &f.object(mm.AyarlarSifreDegistirmePaneli, "Sifre"),
                                   &f.object(mm.AyarlarMailDegistirmePaneli, "Mail"),
                                   &f.object(mm.AyarlarHesapSilmePaneli, "HesapSil")};
  platform::Label* tabs[] = {&f.label(mm.AyarlarIsimDegistermePaneliAcButtonText, "IsimTab"),
                             &f.label(mm.AyarlarSifreDegistirmePaneliAcButtonText, "SifreTab"),
                             &f.label(mm.AyarlarMailDegistirmePaneliAcButtonText, "MailTab"),
                             &f.label(mm.AyarlarHesapSilmePaneliAcButtonText, "HesapSilTab")};
  const char* keys[] = {"KullaniciAdiAyarlar", "SifreDegistir", "MailDegistir", "HesapSil"};
  const std::function<void()> open[] = {[&] { mm.AyarlarIsimDegistirmePaneliAc(); },
                                        [&] { mm.AyarlarSifreDegistirmePaneliAc(); },
                                        [&] { mm.AyarlarMailDegistirmePaneliAc(); },
                                        [&] { mm.AyarlarHesapSilmePaneliAc(); }};
  // The pages are opened one after another without a reset, so each round also checks that the
  // page before was hidden and its label lost the colour.
  for (int chosen = 0; chosen < 4; ++chosen) {
    open[chosen]();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pages[i]->active_self(), i == chosen) << chosen << " " << i;
      const std::string plain = f.t(keys[i]);
      // The whole text is compared, so a colour tag left over or added twice fails. With tab 1
      // chosen, tabs[1] is its plain text inside the green tag and the other three are plain.
      EXPECT_EQ(tabs[i]->text(), i == chosen ? "<color=green>" + plain + "</color>" : plain) << chosen << " " << i;
    }
  }
}

TEST(AccountPages, NameMailAndPasswordRequestsCarryThePageInputs) {
  AccountFixture f;
  GameManager& gm = f.gm();
  f.field(gm.AyarlarIsimDegistirYeniNickTXT, "Nick").set_text("YeniAd");
  f.field(gm.AyarlarIsimDegistirMailText, "NickMail").set_text("a@b.c");
  f.field(gm.AyarlarMailDegistirmeEskiMail, "Eski").set_text("eski@b.c");
  f.field(gm.AyarlarMailDegistirmeYeniMail, "Yeni").set_text("yeni@b.c");
  // Both password fields stay empty for the first round.
  f.field(gm.SifreDegistirSifre, "S1");
  f.field(gm.SifreDegistirTekrarSifre, "S2");
  f.field(gm.AyarlarSifreDegistirMail, "SMail").set_text("a@b.c");
  gm.AyarlarNickDegistirOnaylaButton();
  gm.AyarlarMailDegistirOnaylaButton();
  gm.AyarlarSifreDegistirButton();  // two empty password fields are equal
  // Arguments are compared in the order they were sent: the new name before the mail, and below,
  // the old mail before the new one.
  EXPECT_EQ(*f.session.last("AyarlarNickDegistirmeOnayla"), (std::vector<NetValue>{text("YeniAd"), text("a@b.c")}));
  EXPECT_EQ(*f.session.last("AyarlarMailDegistirmeOnayla"), (std::vector<NetValue>{text("eski@b.c"), text("yeni@b.c")}));
  // The password travels once, with the mail; the repeated entry is compared in the client and not
  // sent.
  EXPECT_EQ(*f.session.last("SifreDegistirmeIstegiSunucuyaYolla"), (std::vector<NetValue>{text(""), text("a@b.c")}));

  gm.SifreDegistirSifre->set_text("Gizli1");
  gm.SifreDegistirTekrarSifre->set_text("gizli1");  // differs in case only
  gm.AyarlarSifreDegistirButton();
  // Still the one request from the first press: a mismatch is answered by a local notice and sends
  // nothing.
  EXPECT_EQ(f.session.count("SifreDegistirmeIstegiSunucuyaYolla"), 1);
  EXPECT_EQ(f.notice_text(), f.t("SifreUyusmuyor"));
}

// Answer codes without a notice of their own, such as nick 4 or password 7, must leave the popup
// texts alone, and the mail answers are matched with case. Code 1 of password and deletion is
// absent here because it does more than show a notice; the tests below cover it.
TEST(AccountPages, AnswersShowTheirNoticesAndOthersShowNothing) {
  const struct {
    const char* name;
    std::function<void(Player&)> answer;
    const char* title;  // nullptr: nothing shown
    // Both columns hold keys for shell_text, not the words on screen.
    const char* text;
  } cases[] = {
      {"nick 0", [](Player& p) { p.TargetAyarlarNickDegistirmeOnayla(0); }, "Hata", "SistemHataBilgi"},
      {"nick 1", [](Player& p) { p.TargetAyarlarNickDegistirmeOnayla(1); }, "SistemMesajBasarili", "SistemNickDegisti"},
      {"nick 2", [](Player& p) { p.TargetAyarlarNickDegistirmeOnayla(2); }, "Hata", "SistemInciYetersiz"},
      {"nick 3", [](Player& p) { p.TargetAyarlarNickDegistirmeOnayla(3); }, "Hata", "SistemKullaniciAdi"},
      {"nick 4", [](Player& p) { p.TargetAyarlarNickDegistirmeOnayla(4); }, nullptr, nullptr},
      {"mail none left", [](Player& p) { p.TargetAyarlarMailDegistirmeOnayla("hbKitabiYok"); }, "sistembildirimbaslik", "YeterliHBkitabYok"},
      {"mail empty", [](Player& p) { p.TargetAyarlarMailDegistirmeOnayla("mailGiriniz"); }, "sistembildirimbaslik", "MailGiriniz"},
      {"mail taken", [](Player& p) { p.TargetAyarlarMailDegistirmeOnayla("buMailKullaniliyor"); }, "sistembildirimbaslik", "KayitliMail"},
      {"mail other", [](Player& p) { p.TargetAyarlarMailDegistirmeOnayla("mailinizHesabinizlaEslesmiyor"); }, "sistembildirimbaslik", "AyniMailDegil"},
      {"mail done", [](Player& p) { p.TargetAyarlarMailDegistirmeOnayla("mailDegistirmeBasarili"); }, "sistembildirimbaslik", "MailDegistirmeBasarili"},
      {"mail case", [](Player& p) { p.TargetAyarlarMailDegistirmeOnayla("MAILGIRINIZ"); }, nullptr, nullptr},
      {"password 0", [](Player& p) { p.TargetAyarlarSifreDegistirme(0); }, "Hata", "SifreDegistirmedi"},
      {"password 2", [](Player& p) { p.TargetAyarlarSifreDegistirme(2); }, "Hata", "SifreDegistirKisit"},
      {"password 7", [](Player& p) { p.TargetAyarlarSifreDegistirme(7); }, nullptr, nullptr},
      {"deletion 0", [](Player& p) { p.TargetAyarlarHesapSil(0); }, "Hata", "Epostayanlis"},
      {"deletion 5", [](Player& p) { p.TargetAyarlarHesapSil(5); }, nullptr, nullptr},
  };
  AccountFixture f;
  for (const auto& c : cases) {
    // One fixture serves all the cases, so without this a case that expects nothing would find the
    // notice of the case before.
    f.clear_notice();
    c.answer(*f.ship);
    // The empty string is what clear_notice left behind, so it stands for "not written".
    EXPECT_EQ(f.notice_title(), c.title ? f.t(c.title) : "") << c.name;
    EXPECT_EQ(f.notice_text(), c.text ? f.t(c.text) : "") << c.name;
  }
  // None of the answers above asks the client to quit, not even the two deletion answers.
  EXPECT_FALSE(f.fake_device.quit_requested());
}

TEST(AccountPages, AChangedPasswordEmptiesThePasswordPage) {
  AccountFixture f;
  GameManager& gm = f.gm();
  f.field(gm.SifreDegistirSifre, "S1").set_text("Gizli1");
  f.field(gm.SifreDegistirTekrarSifre, "S2").set_text("Gizli1");
  f.field(gm.AyarlarSifreDegistirMail, "SMail").set_text("a@b.c");
  // Code 1 means the change was accepted. The fields are filled beforehand so that finding them
  // empty proves they were cleared.
  f.ship->TargetAyarlarSifreDegistirme(1);
  EXPECT_EQ(f.notice_text(), f.t("SifreDegistir"));
  EXPECT_EQ(gm.SifreDegistirSifre->text(), "");
  EXPECT_EQ(gm.SifreDegistirTekrarSifre->text(), "");
  EXPECT_EQ(gm.AyarlarSifreDegistirMail->text(), "");
}

TEST(AccountDeletion, TheButtonSaysDeletionGoesThroughSupportAndAnAcceptedDeletionQuits) {
  AccountFixture f;
  f.field(f.gm().AyarlarHesapSilMailText, "SilMail").set_text("a@b.c");
  // Counts all requests instead of looking for one name, so a request of any kind would be
  // noticed.
  const size_t before = f.session.sent.size();
  f.gm().AyarlarHesapSilButton();
  EXPECT_EQ(f.session.sent.size(), before);  // there is no request for it
  EXPECT_EQ(f.notice_text(), f.t(account_settings::kHesapSilmeDestekAciklama));
  // The answer is still handled although the button sends nothing: code 1 quits the client, unlike
  // codes 0 and 5 in the table above.
  f.ship->TargetAyarlarHesapSil(1);
  EXPECT_TRUE(f.fake_device.quit_requested());
}

TEST(AccountBooks, TheNoteCountsTheBooksLeft) {
  AccountFixture f;
  platform::Label& note = f.label(f.menu().HesabBilgisiDegistirmeNotu, "Not");
  // One answer does two things: it stores the count on the ship and rewrites the note.
  f.ship->TargetSetHBKitabi(3);
  EXPECT_EQ(f.ship->hbKitabi, 3);
  // The count stands between two spaces on each side, and the comparison is exact.
  EXPECT_EQ(note.text(), f.t("MailDegistirmeBilgisi") + "  3  " + f.t("Adetvar"));
}

TEST(Referral, BindsAWholeNumberAndShowsTheBoundId) {
  AccountFixture f;
  MenuManager& mm = f.menu();
  // The handle merely gives the helper something to bind; the button handler receives the input's
  // object as its argument and reads the text from there.
  platform::InputField& friend_id = f.field(mm.KayitOlEposta /* any handle */, "ArkadasId");
  const struct {
    const char* typed;
    // The whole text must be a number that fits an int32: "12x" has a letter left over and
    // 99999999999 is above 2147483647, so neither sends anything.
    int sent;
  } cases[] = {{"", 0}, {"abc", 0}, {"12x", 0}, {"99999999999", 0}, {"12", 1}};
  for (const auto& c : cases) {
    friend_id.set_text(c.typed);
    // The session keeps the requests of earlier rows, so each row is judged by the difference.
    const int before = f.session.count("ReferansBagla");
    mm.ReferansBaglaButton(&friend_id.game_object());
    EXPECT_EQ(f.session.count("ReferansBagla") - before, c.sent) << c.typed;
  }
  // The typed text arrives as an int32 value, not as a string.
  EXPECT_EQ(*f.session.last("ReferansBagla"), std::vector<NetValue>{NetValue(int32_t{12})});

  platform::GameObject& panel = f.object(mm.ReferansPanel, "ReferansPanel");
  platform::GameObject& bind = f.object(mm.ReferansBaglaButonu, "Bagla");
  platform::Label& bound = f.label(mm.KayitliReferansIdText, "Kayitli");
  // An id other than 0 counts as bound: the panel and the bind button go away and the label shows
  // the id.
  f.ship->TargetSetReferansId(5);
  EXPECT_FALSE(panel.active_self());
  EXPECT_FALSE(bind.active_self());
  EXPECT_TRUE(bound.game_object().active_self());
  EXPECT_EQ(bound.text(), "Referans ID: 5");
  // An id of 0 means none is bound, so the button comes back and the label is hidden again.
  f.ship->TargetSetReferansId(0);
  EXPECT_TRUE(bind.active_self());
  EXPECT_FALSE(bound.game_object().active_self());
}

}  // namespace
}  // namespace signin_test
