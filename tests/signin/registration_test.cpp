// Registration and password recovery: the client's checks as one table, the answer codes as one
// table, and the pages they switch.

#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "signin/registration.h"
#include "signin_fixture.h"

namespace signin_test {
namespace {

using platform::net::NetValue;

// Calls the check function directly, with no game running. The first row breaks all four rules at
// once, yet the answer is the agreement's notice: that check comes first and stops the rest. The
// later rows accept the agreement and probe the length limits from both sides.
TEST(Registration, ChecksRunInOrderAndTheFirstFailureNamesItsNotice) {
  // From the second row on, a row replaces at most one of these three valid values, so the
  // expected notice can only come from the value it replaced.
  const std::string ok_name = "kaptan", ok_password = "gizli", ok_mail = "a@b.c";
  const struct {
    bool agreement;
    std::string name, password, mail;
    std::optional<std::string_view> failed;
  } cases[] = {
      {false, "x", "", "", "Kullanicisozlesmesinikabuletmelisiniz."},  // only the agreement is named
      {true, "abc", ok_password, ok_mail, "Kullaniciadi416karakterarasindaolmalidir"},
      {true, "abcd", ok_password, ok_mail, std::nullopt},
      {true, std::string(16, 'a'), ok_password, ok_mail, std::nullopt},
      {true, std::string(17, 'a'), ok_password, ok_mail, "Kullaniciadi416karakterarasindaolmalidir"},
      {true, "ğüşı", ok_password, ok_mail, std::nullopt},  // 4 UTF-16 units, 8 bytes
      {true, "ğüşığüşığ", ok_password, ok_mail, std::nullopt},
      {true, ok_name, "abcd", ok_mail, "sifre520karakterarasindaolmalidir"},
      {true, ok_name, "abcde", ok_mail, std::nullopt},
      {true, ok_name, std::string(20, 'x'), ok_mail, std::nullopt},
      {true, ok_name, std::string(21, 'x'), ok_mail, "sifre520karakterarasindaolmalidir"},
      {true, ok_name, ok_password, "a@bc", "Eposta4karakterdenuzunolmalidir"},
      {true, ok_name, ok_password, "a@b.c", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(registration::first_failed_check(c.agreement, c.name, c.password, c.mail), c.failed)
        << c.name << " / " << c.password << " / " << c.mail;
}

TEST(Registration, AFailedCheckShowsItsNoticeAndSendsNothing) {
  SigninFixture f;
  f.ui.click(f.login("KayitOlButton"));
  EXPECT_TRUE(f.shown("/LoginCanvas/KayitOlPanel"));
  EXPECT_FALSE(f.shown("/LoginCanvas/GirisYapPanel"));
  f.ui.type_into(f.reg("KayitOlKullaniciAdi"), "abc");
  f.ui.click(f.reg("KayitOlGonderButton"));
  EXPECT_EQ(f.notice_title(), f.t("Hata"));
  EXPECT_EQ(f.notice_text(), f.t("Kullanicisozlesmesinikabuletmelisiniz."));
  EXPECT_EQ(f.session.count("KayitOl"), 0);
}

TEST(Registration, ValidInputGoesToTheServerAsTypedWithTheVersion) {
  SigninFixture f;
  f.ui.click(f.login("KayitOlButton"));
  // The spaces must reach the server: the form does not trim the name, which with them is 6
  // characters long and inside the 4 to 16 limit.
  f.ui.type_into(f.reg("KayitOlKullaniciAdi"), " yeni ");
  f.ui.type_into(f.reg("KayitOlSifre"), "gizli1");
  f.ui.type_into(f.reg("KayitOlEposta"), "yeni@ornek.org");
  f.ui.click(f.reg("KayitOlKullaniciSozlesmesi"));
  f.ui.click(f.reg("KayitOlGonderButton"));
  ASSERT_EQ(f.session.count("KayitOl"), 1);
  EXPECT_EQ(*f.session.last("KayitOl"),
            (std::vector<NetValue>{text(" yeni "), text("gizli1"), text("yeni@ornek.org"), text("0.1v")}));
}

TEST(Registration, TheFieldsKeepTheirLimitsAndEnterSendsTheForm) {
  SigninFixture f;
  f.ui.click(f.login("KayitOlButton"));
  f.ui.click(f.reg("KayitOlKullaniciSozlesmesi"));
  // Four characters too many: the field keeps the first 16, so the name passes the length check
  // instead of being refused. The password field does the same with 25 characters, keeping 20.
  f.ui.type_into(f.reg("KayitOlKullaniciAdi"), std::string(20, 'k'));
  f.ui.key(platform::Key::Tab);
  f.ui.type(std::string(25, 's'));
  f.ui.key(platform::Key::Tab);
  f.ui.type("yeni@ornek.org");
  EXPECT_EQ(f.menu().KayitOlKullaniciAdi->text(), std::string(16, 'k'));
  EXPECT_EQ(f.menu().KayitOlSifre->text(), std::string(20, 's'));
  // Two Tabs have moved the focus to the mail field, and Return there sends the form without a
  // click on the button.
  f.ui.key(platform::Key::Return);
  ASSERT_EQ(f.session.count("KayitOl"), 1);
  EXPECT_EQ(*f.session.last("KayitOl"), (std::vector<NetValue>{text(std::string(16, 'k')), text(std::string(20, 's')),
                                                             text("yeni@ornek.org"), text("0.1v")}));
}

TEST(Registration, EachAnswerCodeShowsItsNoticeAndSuccessReturnsToTheLoginPage) {
  const struct {
    int code;
    const char* text;  // nullptr: nothing shown
  } cases[] = {{0, "sistembildirimkayitkekullaniliyoraciklama"},
               {1, "sistembildirimbasarilikayitaciklama"},
               {2, "sistembildirimkayitgecersizepostaaciklama"},
               {3, "sistembildirimkayitkekullaniciadikisaaciklama"},
               {4, "sistembildirimkayitkekullanicisifreaciklama"},
               {5, "sistembildirimkayitkekullanicisifreveyaepostaaciklama"},
               {6, nullptr},
               {-1, nullptr}};
  for (const auto& c : cases) {
    // A new game for each code, since code 1 switches the page and would change the starting point
    // of the codes after it.
    SigninFixture f;
    f.ui.click(f.login("KayitOlButton"));
    // Blanked first, so that for codes 6 and -1 an empty message means the handler left it alone.
    f.menu().MobilBildirimPaneliBaslikText->set_text("");
    f.menu().MobilBildirimPaneliMesajText->set_text("");
    f.deliver("TargetKayitOl", {c.code, text("Sunucudaki_Ad")});
    EXPECT_EQ(f.notice_text(), c.text ? f.t(c.text) : "") << c.code;
    if (c.text) {
      EXPECT_EQ(f.notice_title(), f.t("sistembildirimbaslik"));
    }
    const bool success = c.code == 1;
    EXPECT_EQ(f.shown("/LoginCanvas/GirisYapPanel"), success) << c.code;
    EXPECT_EQ(f.shown("/LoginCanvas/KayitOlPanel"), !success) << c.code;
    // Nothing was typed on either page, so the name can only come from the answer; with the other
    // codes the name it carries is ignored.
    EXPECT_EQ(f.menu().GirisYapKullaniciAdiInputField->text(), success ? "Sunucudaki_Ad" : "") << c.code;
  }
}

TEST(Recovery, AnEmptyMailIsRefusedOnTheClient) {
  SigninFixture f;
  f.ui.click(f.login("SifremiUnuttumButton"));
  f.ui.click("/LoginCanvas/SifremiUnuttumPanel/GonderButton");
  EXPECT_EQ(f.notice_title(), f.t("Hata"));
  EXPECT_EQ(f.notice_text(), f.t("Epostagiriniz."));
  EXPECT_EQ(f.session.count("MailYollaSunucu"), 0);
  // The page stays open after the refusal, unlike after a sent request, so an address can still be
  // entered.
  EXPECT_TRUE(f.shown("/LoginCanvas/SifremiUnuttumPanel"));
}

TEST(Recovery, ThePageClosesAsSoonAsTheRequestIsSentAndTheAnswerShowsANotice) {
  SigninFixture f;
  f.ui.click(f.login("SifremiUnuttumButton"));
  f.ui.type_into("/LoginCanvas/SifremiUnuttumPanel/SifremiUnuttumEposta", "kaptan@ornek.org");
  f.ui.click("/LoginCanvas/SifremiUnuttumPanel/GonderButton");
  EXPECT_EQ(*f.session.last("MailYollaSunucu"), std::vector<NetValue>{text("kaptan@ornek.org")});
  // Checked before the answer is delivered: sending alone returns to the login page.
  EXPECT_TRUE(f.shown("/LoginCanvas/GirisYapPanel"));
  EXPECT_FALSE(f.shown("/LoginCanvas/SifremiUnuttumPanel"));
  f.deliver("TargetSifremiUnuttumSunucu");
  EXPECT_EQ(f.notice_text(), f.t("sistembildirimsifremiunuttumaciklaam"));
}

}  // namespace
}  // namespace signin_test
