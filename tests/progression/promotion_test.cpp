// Promotion codes and the referral reward: the code goes out as typed, every reply id shows its
// notice, the payment-support notice and its log-book line (or none), and the referral replies.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "progression_fixture.h"

namespace progression_test {
namespace {

// Checks both directions of promotion codes, the request that carries the typed text and the reply
// that turns an amount and an id into messages, and then the simpler referral reply. A promotion
// reply can touch three places independently: the popup notice, the payment-support notice and the
// log book. The reply table therefore states what is expected of each place separately, and every
// row starts a new game so that nothing shown for one id is left over for the next.
const std::string kKeys = kShop + "/KeysPanel";
const std::string kSupport = "/ShopCanvas/OdemeIcinDestekBildirimi";

TEST(PromotionCode, TheButtonSendsTheFieldExactlyAsTypedEvenEmpty) {
  ProgressionFixture f;
  f.ui.click(kHud + "/MenuButonlari/MagazaButton");
  f.ui.click(kShop + "/KeysButton");
  // The spaces around and inside the second code must survive, and an empty field is sent too
  // instead of being held back.
  for (const char* typed : {"INCI250", " kod 1 ", ""}) {
    f.retype(kKeys + "/PromosyonKoduInputField", typed);
    f.ui.click(kKeys + "/PromosyonKoduYollaButton");
    const std::vector<NetValue>* sent = f.session.last("PromosyonKoduSunucuyaYolla");
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::get<platform::net::NetString>(sent->at(0)), platform::net::NetString(typed));
  }
  EXPECT_EQ(f.session.count("PromosyonKoduSunucuyaYolla"), 3);
}

TEST(PromotionCode, EveryRewardIdShowsItsNoticeSupportAndLogLine) {
  // A text is `fixed`, then the text of `key` (when given), then `tail`.
  struct Text {
    std::string fixed{};
    // Null when the text consists of fixed words alone; no lookup is made then.
    const char* key = nullptr;
    std::string tail{};
    std::string in(const ProgressionFixture& f) const { return fixed + (key ? f.t(key) : "") + tail; }
  };
  const std::string gold = "Kod başarıyla kullanıldı kazandın:\r\n\tAltin:";
  const struct {
    // Ids 1 and 9 put the amount into their texts: 250 ends the text of id 1 and 5000 that of id
    // 9.
    int32_t amount, id;
    std::optional<Text> notice;  // none: nothing at all
    bool support;
    // Kept apart from the notice because ids -1 and 0 show a notice without logging, and ids 10
    // and 13 log other words than they show.
    std::optional<Text> log;
  } cases[] = {
      {0, -1, Text{"", "GecersizKod"}, false, {}},
      {0, 0, Text{"", "Burasarimasahipsiniz"}, true, {}},
      {250, 1, Text{"", "InciPaket", "250"}, true, Text{"", "InciPaket", "250"}},
      {0, 2, Text{"", "PremiıumPaket"}, true, Text{"", "PremiıumPaket"}},
      {0, 3, Text{"Deadlus ", "tasarimkazandiniz"}, true, Text{"Deadlus ", "tasarimkazandiniz"}},
      {0, 4, Text{"Red Baron", "tasarimkazandiniz"}, true, Text{"Red Baron", "tasarimkazandiniz"}},
      {0, 5, Text{"Curse of the Seas", "tasarimkazandiniz"}, true, Text{"Curse of the Seas", "tasarimkazandiniz"}},
      {0, 6, Text{"1 Adet yardımcı kaptan kazandınız"}, true, Text{"1 Adet yardımcı kaptan kazandınız"}},
      {0, 7, Text{"1 Adet Black shadow"}, true, Text{"1 Adet Black shadow"}},
      {0, 8, Text{"1 Adet Black Queen"}, true, Text{"1 Adet Black Queen"}},
      {0, 9, Text{gold + "0"}, true, Text{gold + "0"}},
      {5000, 9, Text{gold + "5000"}, true, Text{gold + "5000"}},
      {1, 10, Text{"Kod başarıyla kullanıldı kazandın"}, true, Text{"Kod başarıyla kullanıldı"}},
      {0, 11, Text{"1 Adet Zapata"}, true, Text{"1 Adet Zapata"}},
      {0, 12, Text{"1x Jesus"}, true, Text{"1x Jesus"}},
      {1, 13, Text{"1x HB Kitabı"}, true, Text{"1x Kitabı"}},
      {5, 14, {}, false, {}},
      {5, -2, {}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + ", " + std::to_string(c.id));
    ProgressionFixture f;
    // Counted before the reply, so lines already in the book do not matter.
    const size_t lines = f.gm().SeyirDefteriliste.size();
    f.deliver("TargetPromosyonKoduSunucuyaYolla", {NetValue(c.amount), NetValue(c.id)});
    EXPECT_EQ(f.ui.at(kSupport).active_self(), c.support);
    EXPECT_EQ(f.shown("/PopupCanvas/MobilBildirimPaneli"), c.notice.has_value());
    if (c.notice) {
      EXPECT_EQ(f.notice_title(), f.t("sistembildirimbaslik"));
      EXPECT_EQ(f.notice_text(), c.notice->in(f));
    }
    // Fatal because front() below must not be called on an empty list. An id without a log text
    // must leave the count unchanged.
    ASSERT_EQ(f.gm().SeyirDefteriliste.size(), lines + (c.log ? 1 : 0));
    if (c.log) {
      EXPECT_EQ(f.gm().SeyirDefteriliste.front(), c.log->in(f));
    }
    EXPECT_EQ(f.ship->oyuncuInci, 0);  // the reward's counters come by their own pushes
  }
  // The gold reward's notice is two lines, the second indented by a tab.
  ProgressionFixture f;
  f.deliver("TargetPromosyonKoduSunucuyaYolla", {NetValue(int32_t{0}), NetValue(int32_t{9})});
  EXPECT_EQ(f.notice_text(), "Kod başarıyla kullanıldı kazandın:\r\n\tAltin:0");
  // The table builds its expected texts with this same lookup, so this confirms that InciPaket
  // yields a text and not just its own key.
  EXPECT_NE(f.t("InciPaket"), "InciPaket");
}

TEST(PromotionCode, ThePaymentSupportNoticeClosesByItsOwnButton) {
  ProgressionFixture f;
  f.deliver("TargetPromosyonKoduSunucuyaYolla", {NetValue(int32_t{250}), NetValue(int32_t{1})});
  // The popup is dismissed first: the support notice has to outlast it and go only when its own
  // button is clicked.
  f.dismiss_notice();
  ASSERT_TRUE(f.shown(kSupport));
  f.ui.click(kSupport + "/Kapat");
  EXPECT_FALSE(f.shown(kSupport));
}

TEST(ReferralReward, OneAndZeroShowTheirNoticesAndOtherCodesNothing) {
  const struct {
    int32_t code;
    // Null where no notice may appear; codes 2 and -1 lie just outside the two known ones.
    const char* text;
  } cases[] = {{1, "ReferansBaglaOdul"}, {0, "IDBulunamadı"}, {2, nullptr}, {-1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ProgressionFixture f;
    f.push("TargetReferansBagla", c.code);
    EXPECT_EQ(f.shown("/PopupCanvas/MobilBildirimPaneli"), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(f.notice_title(), f.t("sistembildirimbaslik"));
      EXPECT_EQ(f.notice_text(), f.t(c.text));
    }
  }
}

}  // namespace
}  // namespace progression_test
