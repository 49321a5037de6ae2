// The black market: the offer list over well-formed and malformed replies, each row's buy reading
// its own quantity field, the quantity rule, the purchase results and the row template's captions.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "progression/black_market_offer.h"
#include "progression_fixture.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

using Ints = std::vector<int32_t>;
const std::string kBlackMarket = kShop + "/KaraBorsaPanel";
// The pictures a row has before an offer fills it in. A row whose kind or currency is out of range
// must still show them.
const std::string kTemplatePicture = "sprites/icons/chest.png";
const std::string kTemplateIcon = "sprites/icons/gold.png";

// Five parallel arrays: index i in each describes offer i. The count is sent separately, so a case
// can make it disagree with the array lengths.
struct Offers {
  Ints ids, kinds, stocks, prices, currencies;
  int32_t count;
};

struct BlackMarket : ProgressionFixture {
  BlackMarket() {
    ui.click(kHud + "/MenuButonlari/MagazaButton");
    ui.click(kShop + "/KaraBorsaButton");
  }
  // The order of the arguments is the message's own: ids, kinds, stocks, prices, currencies,
  // count. The step after it lets the interface run once before a test reads the rows.
  void list(const Offers& o) {
    auto a = [](const Ints& v) { return NetValue(platform::net::NetArray<int32_t>(v)); };
    deliver("TargetCommandKaraBorsaYukle", {a(o.ids), a(o.kinds), a(o.stocks), a(o.prices), a(o.currencies), NetValue(o.count)});
    ui.step();
  }
  // Rows are the panel's direct children, in the order of the reply, so a row index doubles as an
  // offer index.
  size_t rows() { return menu().KaraborsaEsyalarPanel->child_count(); }
  platform::GameObject& row(size_t i) { return *menu().KaraborsaEsyalarPanel->child(i); }
  std::string label(size_t i, std::string_view child) {
    return row(i).find(child)->get_component<platform::Label>()->text();
  }
  std::string picture(size_t i, std::string_view child) {
    return row(i).find(child)->get_component<platform::Image>()->sprite();
  }
  // The offer id is kept on the buy button, not on the row, which is how a press knows what to
  // buy.
  int32_t offer_id(size_t i) { return row(i).find("SatinAlButton")->get_component<KaraborsaEsyaBilgileri>()->Id; }
  // Types into a row's quantity field as a player does, then presses its buy button.
  void buy(size_t i, std::string_view typed) {
    // Clears away a notice from an earlier step, so that one seen afterwards belongs to this
    // purchase.
    dismiss_notice();
    platform::GameObject& field = *row(i).find("SatinAlinacakAdet/Input Field");
    // The field is emptied first, because typing into one that holds "4" could give "49" instead
    // of "9". The click then puts the focus on it before the keys arrive.
    field.get_component<platform::InputField>()->set_text("");
    ui.click(field);
    ui.type(typed);
    ui.click(*row(i).find("SatinAlButton"));
  }
};

// Covers both currencies and the highest kind, 11. The first price has five digits, so a thousands
// separator would be noticed.
const Offers kThree = {{11, 12, 13}, {3, 4, 11}, {5, 20, 1}, {15000, 40, 2500}, {1, 2, 1}, 3};

TEST(BlackMarketList, EachRowShowsItsOwnOfferAndASecondReplyReplacesTheRows) {
  BlackMarket f;
  f.list(kThree);
  ASSERT_EQ(f.rows(), 3u);
  const MenuManager& mm = f.menu();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto kind = static_cast<size_t>(kThree.kinds[i]);
    EXPECT_EQ(f.offer_id(i), kThree.ids[i]);
    EXPECT_EQ(f.label(i, "Ad"), mm.KaraborsaEsyalarAdi[kind]);
    EXPECT_EQ(f.picture(i, "EsyaResmi"), mm.KaraborsaEsyalarSprite[kind]);
    EXPECT_EQ(f.label(i, "StokMiktari"), std::to_string(kThree.stocks[i]));
    // Kinds count from 0 but currencies from 1, hence the minus one. The second offer has currency
    // 2, so its icon is at index 1, the pearl.
    EXPECT_EQ(f.picture(i, "SatinAlinacakAdet/Input Field/Icon"),
              mm.KaraborsaParaBirimiSprite[static_cast<size_t>(kThree.currencies[i] - 1)]);
  }
  EXPECT_EQ(f.label(0, "Fiyat"), "15000");  // plain digits, no separators
  EXPECT_EQ(f.picture(1, "SatinAlinacakAdet/Input Field/Icon"), "sprites/icons/pearl.png");

  // Appending instead of replacing would leave four rows here. The empty reply after it must clear
  // the list too.
  f.list({{7}, {0}, {9}, {100}, {2}, 1});
  ASSERT_EQ(f.rows(), 1u);
  EXPECT_EQ(f.offer_id(0), 7);
  EXPECT_EQ(f.label(0, "Ad"), mm.KaraborsaEsyalarAdi[0]);
  f.list({{}, {}, {}, {}, {}, 0});
  EXPECT_EQ(f.rows(), 0u);
}

// The number of rows is the smallest of the count and the five array lengths, and none for a
// negative count. With a count of 5 and only two currencies, two rows are built. A bad kind or
// currency does not drop its row; it only leaves that picture alone. Two bad values in one reply
// still give a single warning.
TEST(BlackMarketList, MalformedRepliesBuildOnlyWhatTheArraysHoldAndKeepTheTemplatePictures) {
  const int32_t most = std::numeric_limits<int32_t>::max();
  const struct {
    const char* name;
    Offers offers;
    size_t rows;
    bool logged;
  } cases[] = {
      {"well formed", kThree, 3, false},
      {"a count longer than the arrays", {{1, 2, 3}, {0, 1, 2}, {1, 1, 1}, {1, 1, 1}, {1, 1}, 5}, 2, true},
      {"the largest count", {{1}, {0}, {1}, {1}, {1}, most}, 1, true},
      {"a negative count", {{1}, {0}, {1}, {1}, {1}, -3}, 0, false},
      {"an empty array", {{1, 2}, {}, {1, 1}, {1, 1}, {1, 1}, 2}, 0, true},
      {"kinds 12 and -1", {{1, 2}, {12, -1}, {1, 1}, {1, 1}, {1, 1}, 2}, 2, true},
      {"currencies 0 and 3", {{1, 2}, {0, 0}, {1, 1}, {1, 1}, {0, 3}, 2}, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BlackMarket f;
    // Created after the fixture, so anything logged while the game starts is not counted.
    platform::ConsoleCapture console;
    f.list(c.offers);
    EXPECT_EQ(f.rows(), c.rows);
    EXPECT_EQ(console.count(platform::LogLevel::Warning), c.logged ? 1u : 0u);
    // Indexing the offer arrays by row relies on there being no more rows than the shortest array
    // has entries.
    for (size_t i = 0; i < f.rows(); ++i) {
      const int32_t kind = c.offers.kinds[i], currency = c.offers.currencies[i];
      if (kind < 0 || kind > 11) {
        EXPECT_EQ(f.picture(i, "EsyaResmi"), kTemplatePicture);
        EXPECT_EQ(f.label(i, "Ad"), "");
      }
      if (currency < 1 || currency > 2) {
        EXPECT_EQ(f.picture(i, "SatinAlinacakAdet/Input Field/Icon"), kTemplateIcon);
      }
    }
  }
}

// Buys from the last row and then the first, so a button tied to a fixed row or to the latest one
// would send the wrong id. The command carries the offer id first, then the quantity.
TEST(BlackMarketBuying, EachRowsButtonReadsItsOwnField) {
  BlackMarket f;
  f.list(kThree);
  f.buy(2, "4");
  EXPECT_EQ(f.last_ints("CommandKaraborsaEsyaSatinAl"), (Ints{13, 4}));
  f.buy(0, "9");
  EXPECT_EQ(f.last_ints("CommandKaraborsaEsyaSatinAl"), (Ints{11, 9}));
  // The third row's field still holds its own quantity.
  f.dismiss_notice();
  f.ui.click(*f.row(2).find("SatinAlButton"));
  EXPECT_EQ(f.last_ints("CommandKaraborsaEsyaSatinAl"), (Ints{13, 4}));
  // Three presses, three commands: no press set off a second row as well.
  EXPECT_EQ(f.session.count("CommandKaraborsaEsyaSatinAl"), 3);
}

// The stock is 1 in every case, yet 9999 is sent: the client checks only the range and leaves
// stock to the reply. An offer id of 0 or below is refused even with a good quantity, and
// 12345678901 does not fit 32 bits.
TEST(BlackMarketBuying, AQuantityFrom1To9999IsSentAndAnythingElseShowsHata) {
  const struct {
    const char* typed;
    int32_t offer;
    std::optional<int32_t> sent;
  } cases[] = {
      {"9999", 5, 9999}, {"1", 5, 1},        {"10000", 5, {}}, {"0", 5, {}},           {"-1", 5, {}}, {"", 5, {}},
      {"-", 5, {}},      {"12345678901", 5, {}}, {"3x", 5, {}},  {"3", 0, {}},         {"3", -4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "' on offer " + std::to_string(c.offer));
    BlackMarket f;
    f.list({{c.offer}, {0}, {1}, {1}, {1}, 1});
    f.buy(0, c.typed);
    if (c.sent) {
      EXPECT_EQ(f.last_ints("CommandKaraborsaEsyaSatinAl"), (Ints{c.offer, *c.sent}));
      EXPECT_FALSE(f.shown("/PopupCanvas/MobilBildirimPaneli"));
    } else {
      EXPECT_EQ(f.session.count("CommandKaraborsaEsyaSatinAl"), 0);
      EXPECT_EQ(f.notice_title(), f.t("Hata"));
      EXPECT_EQ(f.notice_text(), f.t("sistembildirimHataAciklama"));
    }
  }
}

TEST(BlackMarketBuying, EachResultShowsItsNoticeAndOnlyASuccessReloads) {
  const struct {
    int32_t code;
    const char* text;  // nullptr: nothing shown
  } cases[] = {{1, "sistembildirimkaraborsaitemstok"},
               {2, "sistembildirimkaraborsaitemyetersizpara"},
               {3, "sistembildirimkaraborsaitembasarili"},
               {4, "sistembildirimkaraborsaitemyeteersizstok"},
               {5, nullptr},
               {0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    BlackMarket f;
    f.list(kThree);
    f.ui.click(kShop + "/KeysButton");  // a success opens the black market again
    // Opening the tab may have asked for the list already, so only the increase from here on is
    // compared.
    const int asked = f.session.count("CommandKaraBorsaYukle");
    f.push("KaraborsaSatinAlmaUyarisi", c.code);
    EXPECT_EQ(f.shown("/PopupCanvas/MobilBildirimPaneli"), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(f.notice_title(), f.t("sistembildirimbaslik"));
      EXPECT_EQ(f.notice_text(), f.t(c.text));
    }
    EXPECT_EQ(f.session.count("CommandKaraBorsaYukle"), asked + (c.code == 3 ? 1 : 0));
    // The click on the keys tab left the black market, so it can be visible again only because the
    // result reopened it.
    EXPECT_EQ(f.shown(kBlackMarket), c.code == 3);
    EXPECT_EQ(f.rows(), 3u);  // the rows stay until the next list
  }
}

// Captions are written to the template when the tab opens, and later rows take them from there.
// The order is therefore load the language, leave the tab, return, and only then deliver the list.
// Without the return the rows would keep the earlier captions.
TEST(BlackMarketTemplate, OpeningTheTabCaptionsLaterRowsInTheCurrentLanguage) {
  BlackMarket f;
  ASSERT_TRUE(LanguagesManager::Instance->LoadLanguage("Turkish"));
  f.ui.click(kShop + "/EsyalarButton");
  f.ui.click(kShop + "/KaraBorsaButton");
  f.list(kThree);
  EXPECT_EQ(f.label(1, "SatinAlinacakAdet/Input Field/Placeholder"), f.t("sadeadet"));
  EXPECT_EQ(f.label(1, "SatinAlButton/Yazi"), f.t("SatinAl"));
  EXPECT_EQ(f.label(1, "Ad"), f.menu().KaraborsaEsyalarAdi[4]);  // the names follow the language load
  // Makes sure the key has a real translation. If the lookup gave back the key itself, the caption
  // check above could pass without any translated text.
  EXPECT_NE(f.t("sadeadet"), "sadeadet");
}

}  // namespace
}  // namespace progression_test
