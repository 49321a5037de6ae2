// Fleet membership: the create and search checks, every reply code with its notice and follow-up
// requests, the donation fields, and the treasury and description pushes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "social/fleet_membership.h"
#include "tests/social/fleet_fixture.h"
#include "ui/menu_manager.h"

namespace social_test {
namespace {

// A name of n UTF-16 units: "Çağ" (3 units) or an emoji (2 units) in front, then 'a's.
std::string name_of(size_t units, const std::string& head = "Çağ", size_t head_units = 3) {
  // The head's length is passed in because a std::string's size counts UTF-8 bytes: "Çağ" is 5
  // bytes but 3 units. For example, name_of(25, emoji, 2) is the emoji and 23 'a's, 24 characters
  // in all. units must be at least head_units, or the unsigned subtraction wraps round.
  return head + std::string(units - head_units, 'a');
}

// Pairs each of the seven names with each of the five short names in a new game, 35 runs, so both
// outcomes of the one check meet both outcomes of the other.
TEST(FleetCreate, NameLengthsThenTheShortNameInUtf16Units) {
  const std::string emoji = "😀";  // one character, two UTF-16 units
  struct Name {
    std::string text;
    bool ok;
  };
  // Names of 3 to 25 units pass. The 26-unit name with the emoji has only 25 characters, so a
  // check that counted characters would wrongly accept it.
  const Name names[] = {{"Ab", false},           {name_of(3), true},  {name_of(25), true},
                        {name_of(26), false},    {name_of(25, emoji, 2), true}, {name_of(26, emoji, 2), false},
                        {emoji + "a", true}};     // 3 units, 2 characters
  struct Tag {
    std::string text;
    bool ok;
  };
  // A short name must be exactly 3 units. "Çağ" passes although it is 5 bytes, "A" with an emoji
  // passes with 2 characters, and two emojis fail with 4 units.
  const Tag tags[] = {{"AB", false}, {"Çağ", true}, {"ABCD", false}, {"A" + emoji, true}, {emoji + emoji, false}};
  for (const Name& n : names)
    for (const Tag& t : tags) {
      SCOPED_TRACE("name " + n.text + ", tag " + t.text);
      FleetGame f;
      f.field(kBaslangic + "/FiloKurAdi").set_text(n.text);
      f.field(kBaslangic + "/FiloKurKisaAdi").set_text(t.text);
      call_handler(f.menu(), "FiloKurButton");
      const std::string notice = f.take_notice();
      // The name is judged before the short name: when both are wrong, as with "Ab" and "AB", the
      // name's notice is the one expected.
      if (!n.ok) EXPECT_EQ(notice, f.t("FiloAdiBildirimBaslik") + " / " + f.t("FiloBildirimAciklamaHata"));
      else if (!t.ok) EXPECT_EQ(notice, f.t("FiloBildirimBaslik") + " / " + f.t("FiloBildirimAciklama"));
      else EXPECT_EQ(notice, "");
      const bool sent = n.ok && t.ok;
      // This has to stop the test on a wrong count, because the result of last() is dereferenced
      // just below.
      ASSERT_EQ(f.session.count("FiloKurmaIstegiYollaSunucuya"), sent ? 1 : 0);
      if (sent) {
        EXPECT_EQ(*f.session.last("FiloKurmaIstegiYollaSunucuya"), (std::vector{text(n.text), text(t.text)}));
      }
      // The fields keep what was typed.
      EXPECT_EQ(f.field(kBaslangic + "/FiloKurAdi").text(), n.text);
    }
}

// The number sent after the text tells the server which kind of name it is searching for: 0 for
// the short name, 1 for the full name.
TEST(FleetSearch, TheShortNameWinsThenTheFullNameElseANotice) {
  struct Case {
    std::string tag, name;
    std::vector<net::NetValue> sent;  // empty: a notice and nothing sent
  };
  // With both fields filled the full name is left out of the request altogether. The "<b>" case
  // shows that a short name which looks like markup is sent unchanged.
  const Case cases[] = {{"ABC", "Deniz", {text("ABC"), int32_t{0}}},
                        {"", "Deniz", {text("Deniz"), int32_t{1}}},
                        {"<b>", "", {text("<b>"), int32_t{0}}},
                        {"", "", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag + "|" + c.name);
    FleetGame f;
    f.field(kArama + "/FiloAraKisaAdi").set_text(c.tag);
    // Both fields are filled before the panel opens, so the case also relies on the texts
    // surviving the opening and the change of page.
    f.field(kArama + "/FiloAraAdiInputField").set_text(c.name);
    // The search page, as the start page's search button opens it.
    if (auto* login = f.ui.find("/LoginCanvas")) login->set_active(false);
    // The game has no membership set here, so the panel opens on the start view, where the button
    // to the search page is.
    f.menu().FiloPanelAc();
    f.ui.step();
    f.ui.click(kBaslangic + "/FiloAramayaGecButton");
    ASSERT_TRUE(f.shown(kArama));
    // Opening the panel without a fleet sends a request of its own, the ranking, which must not be
    // counted with the search.
    f.take_requests();
    f.ui.click(kArama + "/FiloAraButtonObje");  // the scene's button reaches the handler
    if (c.sent.empty()) {
      EXPECT_EQ(f.take_notice(), f.t("FiloArama") + " / " + f.t("FiloKısaAdVeyaUzunAd"));
      EXPECT_EQ(f.session.count("FiloAramaIstegiYolla"), 0);
    } else {
      ASSERT_EQ(f.session.count("FiloAramaIstegiYolla"), 1);
      EXPECT_EQ(*f.session.last("FiloAramaIstegiYolla"), c.sent);
    }
  }
}

// Every reply of membership by code (and my role where it matters): the notice, then the
// requests sent after it, in order.
TEST(FleetReplies, EachCodeShowsItsNoticeAndSendsItsFollowUpsInOrder) {
  struct Case {
    std::string reply;
    std::vector<net::NetValue> args;
    int32_t my_role;
    std::string title, text;            // keys; empty: no notice
    std::vector<std::string> requests;  // in order
  };
  // Applications come before members. The lists are compared as whole vectors, so the same two
  // requests in the other order would fail.
  const std::vector<std::string> both = {"FiloBasvurulariniGoster", "FiloUyeleriniGoster"};
  const std::vector<std::string> members = {"FiloUyeleriniGoster"};
  // Accepting an applicant (code 1) reloads both lists for roles 1 and 2 but only the members for
  // other roles. Codes outside the known ones are silent for founding, applying and accepting,
  // while a donation treats everything except 1 as a failure, hence its rows for 2 and -1.
  const Case cases[] = {
      {"TargetFiloKurmaDenemesiDonus", {int32_t{1}}, -1, "sistembildirimfilokurmabaslik", "sistembildirimfilokurmaaciklama", {}},
      {"TargetFiloKurmaDenemesiDonus", {int32_t{0}}, -1, "", "", {}},
      {"TargetFiloKurmaDenemesiDonus", {int32_t{2}}, -1, "", "", {}},
      {"TargetFiloBasvuruAtmaIslemiTamamlandi", {int32_t{1}}, -1, "sistembildirimfilobasvurubaslik", "sistembildirimfilobasvurubasariliaciklama", {}},
      {"TargetFiloBasvuruAtmaIslemiTamamlandi", {int32_t{0}}, -1, "sistembildirimfilobasvurubaslik", "sistembildirimfilobasvuruaciklama", {}},
      {"TargetFiloBasvuruAtmaIslemiTamamlandi", {int32_t{3}}, -1, "", "", {}},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{0}}, 3, "FiloBaslik", "FiloLiderveyaYardimci", {}},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{2}}, 1, "FiloBaslik", "FiloMaks", {}},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{1}}, 1, "", "", both},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{1}}, 2, "", "", both},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{1}}, 3, "", "", members},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{1}}, -1, "", "", members},
      {"TargetFiloyaBasvuranOyuncuyuFiloyaEkle", {int32_t{4}}, 1, "", "", {}},
      {"TargetFiloyaBasvuranOyuncuyuReddet", {}, 1, "", "", {"FiloBasvurulariniGoster"}},
      {"TargetFiloyaBasvuranOyuncuyuReddet", {}, 2, "", "", {"FiloBasvurulariniGoster"}},
      {"TargetFiloyaBasvuranOyuncuyuReddet", {}, 3, "", "", {}},
      {"TargetFiloyaBasvuranOyuncuyuReddet", {}, -1, "", "", {}},  // no role never asks
      {"TargetFilodanOyuncuAt", {int32_t{1}}, 1, "", "", members},
      {"TargetFilodanOyuncuAt", {int32_t{0}}, 1, "", "", {}},
      {"TargetFilodanCikma", {int32_t{2}}, 1, "FiloSohbet", "filoliderifiloyuterkedemz", {}},
      {"TargetFilodanCikma", {int32_t{1}}, 4, "", "", members},
      {"TargetFilodanCikma", {int32_t{0}}, 4, "", "", {}},
      {"TargetFiloyaBagisYap", {int32_t{1}}, 4, "sistembildirimbaslik", "sistembildirimbagisbasariliaciklama", {}},
      {"TargetFiloyaBagisYap", {int32_t{0}}, 4, "sistembildirimbaslik", "sistembildirimbagisbasarisiz", {}},
      {"TargetFiloyaBagisYap", {int32_t{2}}, 4, "sistembildirimbaslik", "sistembildirimbagisbasarisiz", {}},
      {"TargetFiloyaBagisYap", {int32_t{-1}}, 4, "sistembildirimbaslik", "sistembildirimbagisbasarisiz", {}},
  };
  for (const Case& c : cases) {
    // The rejection reply carries no arguments, so its trace prints 0 instead of reading a first
    // element that does not exist.
    SCOPED_TRACE(testing::Message() << c.reply << " " << (c.args.empty() ? 0 : std::get<int32_t>(c.args[0]))
                                    << " as role " << c.my_role);
    FleetGame f;
    f.member(c.my_role);
    f.menu().FiloPanelAc();
    // Opening the panel may send requests, so they are dropped here and the later comparison sees
    // just what the reply caused.
    f.take_requests();
    f.deliver(c.reply, c.args);
    // Rows without a title are checked too: an unexpected notice on a silent code fails the case.
    EXPECT_EQ(f.take_notice(), c.title.empty() ? "" : f.t(c.title) + " / " + f.t(c.text));
    EXPECT_EQ(f.take_requests(), c.requests);
  }
}

// The three replies go to one game in turn, so each step starts from the view the previous one
// left.
TEST(FleetReplies, AFoundedFleetClosesThePanelsAndALeaveHidesOnlyTheMainView) {
  FleetGame f;
  // My role is 4 here, not the leader's 1, so it is the reply's code 2 that keeps the view open,
  // not the role the client holds.
  f.member(4);
  f.menu().FiloPanelAc();
  f.deliver("TargetFilodanCikma", {int32_t{2}});  // the leader cannot leave: the view stays
  EXPECT_TRUE(f.shown(kPanel + "/FiloAna"));
  f.deliver("TargetFilodanCikma", {int32_t{1}});
  // Leaving hides the main view inside the panel, while the panel object itself stays active. Only
  // the founding reply below switches the panel off.
  EXPECT_FALSE(f.shown(kPanel + "/FiloAna"));
  EXPECT_TRUE(f.ui.at(kPanel).active_self());
  // The fleet id stays at the fixture's 7 after the leave reply. It changes when the server pushes
  // a new one.
  EXPECT_EQ(f.gm().my_player()->oyuncuFiloId, 7);  // the client never clears membership itself
  f.deliver("TargetFiloKurmaDenemesiDonus", {int32_t{1}});
  EXPECT_FALSE(f.ui.at(kPanel).active_self());
}

TEST(FleetDonation, OnlyAWholeNumberAboveZeroIsSentAndThatFieldIsEmptied) {
  struct Case {
    std::string gold, pearls;
    std::vector<std::vector<net::NetValue>> sent;
  };
  // Each sent pair is the amount and then the kind, 0 for gold and 1 for pearls, with gold first
  // when both go. 2147483647 is the largest int32_t and is still accepted, whereas 12345678901
  // does not fit. A space before or after the digits also makes a field unreadable.
  const Case cases[] = {
      {"150", "", {{int32_t{150}, int32_t{0}}}},
      {"0", "50", {{int32_t{50}, int32_t{1}}}},
      {"12", "34", {{int32_t{12}, int32_t{0}}, {int32_t{34}, int32_t{1}}}},
      {"", "-", {}},
      {"abc", "-5", {}},
      {"12345678901", "2147483647", {{int32_t{2147483647}, int32_t{1}}}},  // 11 digits do not read
      {" 7", "7 ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold + "|" + c.pearls);
    FleetGame f;
    f.member(4);
    f.field(kGenel + "/FiloyaBagisAltinInputField").set_text(c.gold);
    f.field(kGenel + "/FiloyaBagisInciInputField").set_text(c.pearls);
    f.take_requests();
    // One call handles both fields independently: in the "0" and "50" case the gold is passed over
    // and the pearls still go.
    call_handler(f.gm(), "FiloyaBagisYap");
    std::vector<std::vector<net::NetValue>> sent;
    for (const auto& call : f.session.sent) {
      EXPECT_EQ(call.call->name, "FiloyaBagisYap");
      sent.push_back(call.args);
    }
    EXPECT_EQ(sent, c.sent);
    // A field that sent is emptied; one that did not keeps its text.
    const bool gold_sent = !sent.empty() && std::get<int32_t>(sent[0][1]) == 0;
    // Gold can only be the first call and pearls only the last. With a single call, first and last
    // are the same one and its kind decides: for "0" and "50" the kind is 1, so just the pearl
    // field counts as sent. The empty() test comes first because back() on an empty vector is
    // undefined.
    const bool pearls_sent = !sent.empty() && std::get<int32_t>(sent.back()[1]) == 1;
    EXPECT_EQ(f.field(kGenel + "/FiloyaBagisAltinInputField").text(), gold_sent ? "" : c.gold);
    EXPECT_EQ(f.field(kGenel + "/FiloyaBagisInciInputField").text(), pearls_sent ? "" : c.pearls);
  }
}

// The requests gather in one session without being cleared, so the comparison of names checks
// their order and also that no action sends a second request.
TEST(FleetRequests, EachButtonSendsItsOneRequestAsTyped) {
  FleetGame f;
  f.member(1);
  f.field(kGenel + "/FiloiciGenelBakisAciklama").set_text("");
  call_handler(f.gm(), "FiloAciklamasiniDegistir");  // an empty description is sent too
  call_handler(f.gm(), "FilodanCik");
  // These four take the player's name or the fleet's id as an argument, so they are called
  // directly. The two above are run by handler name, and the description is read from its field.
  social::FilodanOyuncuAt(f.gm(), "gemici");
  social::FiloyaBasvuranOyuncuyuKabulEt(f.gm(), "yolcu");
  social::FiloyaBasvuranOyuncuRedEt(f.gm(), "yolcu");
  social::FiloBasvur(f.gm(), 3);
  const std::vector<std::string> expected = {"FiloAciklamasiniDegistir", "FilodanCikma", "FilodanOyuncuAt",
                                             "FiloyaBasvuranOyuncuyuFiloyaEkle", "FiloyaBasvuranOyuncuyuReddet",
                                             "FiloBasvuruAtmaIstegiYolla"};
  EXPECT_EQ(f.session.names(), expected);
  EXPECT_EQ(*f.session.last("FiloAciklamasiniDegistir"), std::vector{text("")});
  EXPECT_EQ(*f.session.last("FilodanOyuncuAt"), std::vector{text("gemici")});
  EXPECT_EQ(*f.session.last("FiloBasvuruAtmaIstegiYolla"), std::vector<net::NetValue>{int32_t{3}});
}

// The amounts have no thousands separators, unlike the levels in the member list, and a negative
// amount keeps its sign.
TEST(FleetPushes, TreasuryAsPlainDecimalsAndTheDescriptionInItsField) {
  FleetGame f;
  f.deliver("TargetSetFiloAltin", {int32_t{1234567}});
  f.deliver("TargetSetFiloInci", {int32_t{-3}});
  f.deliver("TargetSetOyuncuFiloAciklama", {text("<b>bold?</b> second")});
  EXPECT_EQ(f.ui.text(kGenel + "/FiloKasasiAltinTxt"), "1234567");
  EXPECT_EQ(f.ui.text(kGenel + "/FiloKasasiInciText"), "-3");
  EXPECT_EQ(f.field(kGenel + "/FiloiciGenelBakisAciklama").text(), "<b>bold?</b> second");
  // The gold push updates the player's stored amount as well as the label, so the two have to stay
  // in step.
  EXPECT_EQ(f.gm().my_player()->FiloAltin, 1234567);
}

}  // namespace
}  // namespace social_test
