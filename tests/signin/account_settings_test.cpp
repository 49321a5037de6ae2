// Account settings: the page tabs, the requests of the four pages, the notices of their answers,
// the account-information books, the referrer and account deletion.

#include <gtest/gtest.h>

#include <functional>

#include "signin/account_settings.h"
#include "signin_fixture.h"

namespace signin_test {
namespace {

using platform::net::NetValue;

// The account pages as the shipped settings scene holds them.
using AccountFixture = SigninFixture;

// Opens the four tabs one after another in the same game, so each step must also close the page
// before it and take the green off its label.
TEST(AccountPages, EachTabShowsItsPageAndMarksItsLabelGreen) {
  AccountFixture f;
  MenuManager& mm = f.menu();
  // The four arrays here are parallel: index i is the same tab in pages, tabs, keys and handlers,
  // so an entry must be moved in all of them together.
  platform::GameObject* pages[] = {mm.AyarlarIsimDegistermePaneli.get(), mm.AyarlarSifreDegistirmePaneli.get(),
                                   mm.AyarlarMailDegistirmePaneli.get(), mm.AyarlarHesapSilmePaneli.get()};
  platform::Label* tabs[] = {mm.AyarlarIsimDegistermePaneliAcButtonText.get(),
                             mm.AyarlarSifreDegistirmePaneliAcButtonText.get(),
                             mm.AyarlarMailDegistirmePaneliAcButtonText.get(),
                             mm.AyarlarHesapSilmePaneliAcButtonText.get()};
  // Stops the test before the loops below dereference a missing page or label.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(pages[i] && tabs[i]) << i;
  const char* keys[] = {"KullaniciAdiAyarlar", "SifreDegistir", "MailDegistir", "HesapSil"};
  const char* handlers[] = {"AyarlarIsimDegistirmePaneliAc", "AyarlarSifreDegistirmePaneliAc",
                            "AyarlarMailDegistirmePaneliAc", "AyarlarHesapSilmePaneliAc"};
  for (int chosen = 0; chosen < 4; ++chosen) {
    call_handler(mm, handlers[chosen]);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pages[i]->active_self(), i == chosen) << chosen << " " << i;
      const std::string plain = f.t(keys[i]);
      // The comparison is exact, so an unselected tab must hold the bare text again, with no
      // markup left around it.
      EXPECT_EQ(tabs[i]->text(), i == chosen ? "<color=green>" + plain + "</color>" : plain) << chosen << " " << i;
    }
  }
}

// Fills the inputs directly and presses the confirm buttons through their handlers, then compares
// the values sent, order included.
TEST(AccountPages, NameMailAndPasswordRequestsCarryThePageInputs) {
  AccountFixture f;
  GameManager& gm = f.gm();
  gm.AyarlarIsimDegistirYeniNickTXT->set_text("YeniAd");
  gm.AyarlarIsimDegistirMailText->set_text("a@b.c");
  gm.AyarlarMailDegistirmeEskiMail->set_text("eski@b.c");
  gm.AyarlarMailDegistirmeYeniMail->set_text("yeni@b.c");
  gm.AyarlarSifreDegistirMail->set_text("a@b.c");
  call_handler(gm, "AyarlarNickDegistirOnaylaButton");
  call_handler(gm, "AyarlarMailDegistirOnaylaButton");
  call_handler(gm, "AyarlarSifreDegistirButton");  // two empty password fields are equal
  // The order of the values matters: new name then mail, old mail then new mail, password then
  // mail. The repeated password is compared on the client and is not sent.
  EXPECT_EQ(*f.session.last("AyarlarNickDegistirmeOnayla"), (std::vector<NetValue>{text("YeniAd"), text("a@b.c")}));
  EXPECT_EQ(*f.session.last("AyarlarMailDegistirmeOnayla"), (std::vector<NetValue>{text("eski@b.c"), text("yeni@b.c")}));
  EXPECT_EQ(*f.session.last("SifreDegistirmeIstegiSunucuyaYolla"), (std::vector<NetValue>{text(""), text("a@b.c")}));

  gm.SifreDegistirSifre->set_text("Gizli1");
  gm.SifreDegistirTekrarSifre->set_text("gizli1");  // differs in case only
  call_handler(gm, "AyarlarSifreDegistirButton");
  // The count is still 1 from the first press, so the mismatch was stopped before a request went
  // out.
  EXPECT_EQ(f.session.count("SifreDegistirmeIstegiSunucuyaYolla"), 1);
  EXPECT_EQ(f.notice_text(), f.t("SifreUyusmuyor"));
}

// Each row pushes one server answer. Name, password and deletion answers are numbers, mail answers
// are words compared with their case: "mailGiriniz" gives a notice and "MAILGIRINIZ" none.
TEST(AccountPages, AnswersShowTheirNoticesAndOthersShowNothing) {
  const struct {
    const char* name;
    const char* call;
    // Must have the type the receiver takes, int32 or text, as it is passed on unchanged.
    NetValue value;
    const char* title;  // nullptr: nothing shown
    const char* text;
  } cases[] = {
      {"nick 0", "TargetAyarlarNickDegistirmeOnayla", NetValue(int32_t{0}), "Hata", "SistemHataBilgi"},
      {"nick 1", "TargetAyarlarNickDegistirmeOnayla", NetValue(int32_t{1}), "SistemMesajBasarili", "SistemNickDegisti"},
      {"nick 2", "TargetAyarlarNickDegistirmeOnayla", NetValue(int32_t{2}), "Hata", "SistemInciYetersiz"},
      {"nick 3", "TargetAyarlarNickDegistirmeOnayla", NetValue(int32_t{3}), "Hata", "SistemKullaniciAdi"},
      {"nick 4", "TargetAyarlarNickDegistirmeOnayla", NetValue(int32_t{4}), nullptr, nullptr},
      {"mail none left", "TargetAyarlarMailDegistirmeOnayla", text("hbKitabiYok"), "sistembildirimbaslik", "YeterliHBkitabYok"},
      {"mail empty", "TargetAyarlarMailDegistirmeOnayla", text("mailGiriniz"), "sistembildirimbaslik", "MailGiriniz"},
      {"mail taken", "TargetAyarlarMailDegistirmeOnayla", text("buMailKullaniliyor"), "sistembildirimbaslik", "KayitliMail"},
      {"mail other", "TargetAyarlarMailDegistirmeOnayla", text("mailinizHesabinizlaEslesmiyor"), "sistembildirimbaslik", "AyniMailDegil"},
      {"mail done", "TargetAyarlarMailDegistirmeOnayla", text("mailDegistirmeBasarili"), "sistembildirimbaslik", "MailDegistirmeBasarili"},
      {"mail case", "TargetAyarlarMailDegistirmeOnayla", text("MAILGIRINIZ"), nullptr, nullptr},
      {"password 0", "TargetAyarlarSifreDegistirme", NetValue(int32_t{0}), "Hata", "SifreDegistirmedi"},
      {"password 2", "TargetAyarlarSifreDegistirme", NetValue(int32_t{2}), "Hata", "SifreDegistirKisit"},
      {"password 7", "TargetAyarlarSifreDegistirme", NetValue(int32_t{7}), nullptr, nullptr},
      {"deletion 0", "TargetAyarlarHesapSil", NetValue(int32_t{0}), "Hata", "Epostayanlis"},
      {"deletion 5", "TargetAyarlarHesapSil", NetValue(int32_t{5}), nullptr, nullptr},
  };
  AccountFixture f;
  for (const auto& c : cases) {
    // Both labels are emptied before each push. Otherwise the notice of the row before would still
    // stand there and a row that expects nothing would fail.
    f.menu().MobilBildirimPaneliBaslikText->set_text("");
    f.menu().MobilBildirimPaneliMesajText->set_text("");
    f.deliver(c.call, {c.value});
    // For a row without a title the expected text is empty, meaning the push left the cleared
    // label alone.
    EXPECT_EQ(f.notice_title(), c.title ? f.t(c.title) : "") << c.name;
    EXPECT_EQ(f.notice_text(), c.text ? f.t(c.text) : "") << c.name;
  }
  // The table includes deletion answers 0 and 5, and neither may end the application; answer 1,
  // which does, has its own test.
  EXPECT_FALSE(f.fake_device.quit_requested());
}

// Answer 1 is kept out of the table above because it does more than show a notice: it also clears
// all three inputs of the page.
TEST(AccountPages, AChangedPasswordEmptiesThePasswordPage) {
  AccountFixture f;
  GameManager& gm = f.gm();
  gm.SifreDegistirSifre->set_text("Gizli1");
  gm.SifreDegistirTekrarSifre->set_text("Gizli1");
  gm.AyarlarSifreDegistirMail->set_text("a@b.c");
  f.deliver("TargetAyarlarSifreDegistirme", {int32_t{1}});
  EXPECT_EQ(f.notice_text(), f.t("SifreDegistir"));
  EXPECT_EQ(gm.SifreDegistirSifre->text(), "");
  EXPECT_EQ(gm.SifreDegistirTekrarSifre->text(), "");
  EXPECT_EQ(gm.AyarlarSifreDegistirMail->text(), "");
}

// Covers both halves of deletion separately: the button, which only informs, and the server's
// answer, which the client obeys even though it sent no request.
TEST(AccountDeletion, TheButtonSaysDeletionGoesThroughSupportAndAnAcceptedDeletionQuits) {
  AccountFixture f;
  f.gm().AyarlarHesapSilMailText->set_text("a@b.c");
  // Counting everything sent, and not one named request, makes the check fail whatever the button
  // might send.
  const size_t before = f.session.sent.size();
  call_handler(f.gm(), "AyarlarHesapSilButton");
  EXPECT_EQ(f.session.sent.size(), before);  // there is no request for it
  EXPECT_EQ(f.notice_text(), f.t(account_settings::kHesapSilmeDestekAciklama));
  f.deliver("TargetAyarlarHesapSil", {int32_t{1}});
  EXPECT_TRUE(f.fake_device.quit_requested());
}

TEST(AccountBooks, TheNoteCountsTheBooksLeft) {
  AccountFixture f;
  // The note is a label of the menu, while the number of books is kept on the ship; one push has
  // to update both.
  platform::Label& note = *f.menu().HesabBilgisiDegistirmeNotu;
  f.deliver("TargetSetHBKitabi", {int32_t{3}});
  EXPECT_EQ(f.ship->hbKitabi, 3);
  // The number stands between two translated texts with two spaces on each side, so 3 books read
  // as "  3  " in the middle.
  EXPECT_EQ(note.text(), f.t("MailDegistirmeBilgisi") + "  3  " + f.t("Adetvar"));
}

// First the requests for typed ids, then the display for pushed ones: a bound id replaces the bind
// button with a label, and 0 brings the button back.
TEST(Referral, BindsAWholeNumberAndShowsTheBoundId) {
  AccountFixture f;
  MenuManager& mm = f.menu();
  platform::InputField& friend_id =
      *f.ui.at("/SettingsCanvas/AyarlarPanel/AyarlarHesapAyarlari/ReferansPanel/ArkadasIdInputField")
           .get_component<platform::InputField>();
  const struct {
    const char* typed;
    // How many requests this press adds. "abc" leaves the field empty, 99999999999 is above the
    // int32 limit of 2147483647, and "12x" is reduced to 12 and sent.
    int sent;
  } cases[] = {{"", 0}, {"abc", 0}, {"99999999999", 0}, {"12x", 1}};  // the field keeps digits only
  for (const auto& c : cases) {
    friend_id.set_text(c.typed);
    // The session's count keeps growing over the rows, so each row compares against its own
    // starting point.
    const int before = f.session.count("ReferansBagla");
    // The handler receives the input's game object as its argument and reads the typed id from
    // there.
    call_handler(mm, "ReferansBaglaButton", platform::HandlerArg::of(&friend_id.game_object()));
    EXPECT_EQ(f.session.count("ReferansBagla") - before, c.sent) << c.typed;
  }
  // The id travels as an int32, not as the typed text.
  EXPECT_EQ(*f.session.last("ReferansBagla"), std::vector<NetValue>{NetValue(int32_t{12})});

  platform::GameObject& panel = *mm.ReferansPanel;
  platform::GameObject& bind = *mm.ReferansBaglaButonu;
  platform::Label& bound = *mm.KayitliReferansIdText;
  f.deliver("TargetSetReferansId", {int32_t{5}});
  EXPECT_FALSE(panel.active_self());
  EXPECT_FALSE(bind.active_self());
  EXPECT_TRUE(bound.game_object().active_self());
  EXPECT_EQ(bound.text(), "Referans ID: 5");
  // Zero stands for no bound id, so the label has to disappear and not read "Referans ID: 0".
  f.deliver("TargetSetReferansId", {int32_t{0}});
  EXPECT_TRUE(bind.active_self());
  EXPECT_FALSE(bound.game_object().active_self());
}

}  // namespace
}  // namespace signin_test
