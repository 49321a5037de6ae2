// The demo world's markets with the shipped client over the loopback transport: the black market's
// offers, stock and every purchase result; the auction's bids within the bidder's gold, the
// closing by an administrator (and not by another player) or by the option; the promotion codes,
// used once each.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "progression/black_market_offer.h"
#include "progression_fixture.h"
#include "tests/support/demo_world.h"

namespace progression_test {
namespace {

// The shipped client with the black market's rows and the auction's labels at hand.
struct MarketGame : test_support::ShippedGame {
  explicit MarketGame(test_support::GameOptions o) : ShippedGame(std::move(o)) {}
  std::string last_log() { return gm().SeyirDefteriliste.empty() ? std::string() : gm().SeyirDefteriliste.front(); }
  platform::GameObject* offer_row(int32_t id) {
    platform::GameObject* list = menu().KaraborsaEsyalarPanel.get();
    for (size_t i = 0; list && i < list->child_count(); ++i)
      if (list->child(i)->find("SatinAlButton")->get_component<KaraborsaEsyaBilgileri>()->Id == id) return list->child(i);
    return nullptr;
  }
  std::string stock(int32_t id) {
    platform::GameObject* row = offer_row(id);
    return row ? row->find("StokMiktari")->get_component<platform::Label>()->text() : "(no row)";
  }
  std::string highest(int item) {
    return ui.text(kShop + "/IhalePanel/IhaleEsyalari/IhaleEsya" + std::to_string(item) + "/EnYuksekTeklifVerenKullaniciItem" +
                   std::to_string(item));
  }
};
using Client = test_support::DemoClient<MarketGame>;

struct DemoMarkets : test_support::DemoWorld<MarketGame> {
  using DemoWorld::DemoWorld;
  // Signed in once the sign-in's auction texts have arrived.
  bool sign_in(const char* name, const char* password) {
    return DemoWorld::sign_in(name, password) && run_until([&] { return client->highest(8) == "-"; });
  }
  // The notice text of the next purchase result.
  std::string buy(int32_t offer, int32_t adet) {
    client->dismiss_notice();
    client->me().CommandKaraborsaEsyaSatinAl(offer, adet);
    run_until([&] { return client->shown("/PopupCanvas/MobilBildirimPaneli"); }, 2);
    return client->shown("/PopupCanvas/MobilBildirimPaneli") ? client->notice_text() : "(nothing)";
  }
};

TEST(DemoBlackMarket, OffersInBothCurrenciesWithStockAndEveryResult) {
  DemoMarkets w;
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  c.dismiss_notice();
  if (c.shown("/QuestCanvas/GunlukGirisOduluSayfasi")) c.ui.click("/QuestCanvas/GunlukGirisOduluSayfasi/Kapat");
  c.ui.click(kHud + "/MenuButonlari/MagazaButton");
  c.ui.click(kShop + "/KaraBorsaButton");
  ASSERT_TRUE(w.run_until([&] { return c.menu().KaraborsaEsyalarPanel->child_count() == 6; }));
  EXPECT_EQ(c.stock(1), "5");
  EXPECT_EQ(c.offer_row(2)->find("SatinAlinacakAdet/Input Field/Icon")->get_component<platform::Image>()->sprite(),
            "sprites/icons/pearl.png");

  // An LC-3 for 15,000 of the 25,000 gold: bought, and the reloaded list shows one fewer.
  EXPECT_EQ(w.buy(1, 1), c.t("sistembildirimkaraborsaitembasarili"));
  ASSERT_TRUE(w.run_until([&] { return c.stock(1) == "4"; }));
  EXPECT_EQ(c.me().oyuncuAltin, 10000);
  EXPECT_EQ(c.me().LC3Depo, 2);
  // Ten speed stones at 2,500: short of gold. Offer 4 is sold out; six shields of three: short of
  // stock; a quantity the client would not send: no notice. Pearls pay for fire balls.
  EXPECT_EQ(w.buy(3, 10), c.t("sistembildirimkaraborsaitemyetersizpara"));
  EXPECT_EQ(w.buy(4, 1), c.t("sistembildirimkaraborsaitemstok"));
  EXPECT_EQ(w.buy(99, 1), c.t("sistembildirimkaraborsaitemstok"));
  EXPECT_EQ(w.buy(5, 6), c.t("sistembildirimkaraborsaitemyeteersizstok"));
  EXPECT_EQ(w.buy(5, 0), "(nothing)");
  EXPECT_EQ(w.buy(2, 3), c.t("sistembildirimkaraborsaitembasarili"));
  ASSERT_TRUE(w.run_until([&] { return c.stock(2) == "17"; }));
  EXPECT_EQ(c.me().oyuncuInci, 120 - 3 * 40);
  EXPECT_EQ(c.me().oyuncuHavaiFisekGulle, 120 + 300);
  EXPECT_EQ(c.stock(3), "10");
}

TEST(DemoAuction, BidsWithinTheGoldAndOnlyAnAdministratorCloses) {
  DemoMarkets w;
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("limanreisi", "fener1453"));
  EXPECT_EQ(c.me().oyunYetkisiDurum, 99);
  EXPECT_GT(c.gm().ihaleninBitmesineKalanZamanFloat, 0);
  EXPECT_LE(c.gm().ihaleninBitmesineKalanZamanFloat, 3600);
  Player& me = c.me();
  me.SunucuAltinBasIhale(500, 1);
  ASSERT_TRUE(w.run_until([&] { return c.highest(1) == "limanreisi: 500"; }));
  me.SunucuAltinBasIhale(400, 1);      // not above the highest
  me.SunucuAltinBasIhale(60000, 8);    // more than the 50,000 gold
  me.SunucuAltinBasIhale(700, 9);      // no such item
  w.run_for(0.5f);
  EXPECT_EQ(c.highest(1), "limanreisi: 500");
  EXPECT_EQ(c.highest(8), "-");

  me.CmdIhaleyiKapat();
  ASSERT_TRUE(w.run_until([&] { return c.last_log() == c.t("ihaleHavai"); }));
  ASSERT_TRUE(w.run_until([&] { return c.highest(1) == "-"; }));
  EXPECT_EQ(me.oyuncuAltin, 50000 - 500);
  EXPECT_EQ(me.oyuncuHavaiFisekGulle, 500);
}

TEST(DemoAuction, AnotherPlayerCannotCloseButTheOptionDoes) {
  DemoMarkets w(localserver::demo::WorldOptions{{"ihale.close_seconds", "3"}});
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  Player& me = c.me();
  me.SunucuAltinBasIhale(1000, 8);
  me.CmdIhaleyiKapat();  // not an administrator
  ASSERT_TRUE(w.run_until([&] { return c.highest(8) == "kaptan: 1000"; }));
  w.run_for(0.5f);
  EXPECT_EQ(me.LC3Depo, 1);
  ASSERT_TRUE(w.run_until([&] { return c.last_log() == c.t("ihaleLc3"); }, 4));
  ASSERT_TRUE(w.run_until([&] { return me.LC3Depo == 2; }));
  EXPECT_EQ(me.oyuncuAltin, 25000 - 1000);
}

TEST(DemoPromotion, EachCodeWorksOnceAndAnUnknownOneIsInvalid) {
  DemoMarkets w;
  Client& c = *w.client;
  ASSERT_TRUE(w.sign_in("kaptan", "denizci42"));
  auto redeem = [&](const char* code) {
    c.dismiss_notice();
    c.me().PromosyonKoduSunucuyaYolla(code);
    w.run_until([&] { return c.shown("/PopupCanvas/MobilBildirimPaneli"); }, 2);
    return c.notice_text();
  };
  EXPECT_EQ(redeem("INCI250"), c.t("InciPaket") + "250");
  EXPECT_EQ(c.me().oyuncuInci, 370);
  EXPECT_EQ(redeem("inci250"), c.t("Burasarimasahipsiniz"));
  EXPECT_EQ(c.me().oyuncuInci, 370);
  EXPECT_EQ(redeem("YOKBOYLEKOD"), c.t("GecersizKod"));
  EXPECT_EQ(redeem(""), c.t("GecersizKod"));
  EXPECT_EQ(redeem("altin5000"), "Kod başarıyla kullanıldı kazandın:\r\n\tAltin:5000");
  EXPECT_EQ(c.me().oyuncuAltin, 30000);
  EXPECT_EQ(redeem("hediye"), "Kod başarıyla kullanıldı kazandın");
  EXPECT_EQ(c.last_log(), "Kod başarıyla kullanıldı");
}

}  // namespace
}  // namespace progression_test
