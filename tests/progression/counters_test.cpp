// The counters' value pushes: each stores its value and, for my ship only, writes its labels in
// the shipped scene in its format; another player's object and a host write nothing; the premium
// status shows the premium icon and the shop's prices follow it, also across a language reload.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "progression_fixture.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

// The name is used twice, once for the box and once for the label inside it: slot("BarutSlot")
// gives kHud + "/Cephanelik/BarutSlotKutusu/BarutSlot". phone() below builds the same pair
// directly under kHud.
std::string slot(const std::string& name) { return kHud + "/Cephanelik/" + name + "Kutusu/" + name; }
std::string phone(const std::string& name) { return kHud + "/" + name + "Kutusu/" + name; }
// These constants are built at start-up in the order they are written, so kAll must stay above the
// paths that start with it, and kCounterLabels, which copies them, below.
const std::string kAll = kHud + "/TumVarliklarim";
const std::string kAltin = kAll + "/AltinPaneli/WinAltinTXT";
const std::string kInci = kAll + "/InciPaneli/WindowsInciText";
const std::string kCadiInci = kShop + "/CadiKazaniPanel/Inci/OyuncuInciMiktariCadiKazani";
const std::string kKristal = kAll + "/KristalPaneli/KristalImage/KristalText";
const std::string kOzu = kAll + "/EtkinlikOzu";
const std::string kBuyu = kShop + "/CadiKazaniPanel/BuyuKarisimi/CadiKazaniBuyuKarisimiAdetText";
const std::string kAnahtar = kShop + "/KeysPanel/GumusAnahtarAdetText";
// Shared by the silver and the gold harpoon pushes, so its text depends on which of the two came
// last.
const std::string kSecili = slot("WindowsSeciliZipkinText");

// Every label a counter push may write.
const std::vector<std::string> kCounterLabels = {
    kAltin, kInci, kCadiInci, kKristal, kOzu, kBuyu, kAnahtar, slot("WindowsAlevGulleSlot"),
    slot("WindowsHavaiGulleSlot"), slot("WindowsKabakGulleSlot"), slot("WindowsGumusZipkinSlot"),
    slot("WindowsAltinZipkinSlot"), kSecili, slot("YildirimRoketiSlot"), slot("BarutSlot"), slot("KalkanSlot"),
    slot("HizTasiSlot"), slot("IsikTilsimiSlot"), slot("IsinlanmaTasiSlot"), phone("AndroidBarutText"),
    phone("AndroidKalkanText"), phone("AndroidHizTasiText")};

// One push and what it must leave behind. The field is a pointer to member, so the same row can be
// checked on whichever Player received the push. An empty map means that no watched label may
// change.
struct Row {
  const char* call;
  int32_t Player::*field;
  int32_t value;
  std::map<std::string, std::string> written;  // label path -> text; every other label unchanged
};

// The values probe the formats: 1000000 must read "1,000,000" as oyuncuAltin but "1000000" as
// oyuncuBuyuKarisimi, and both ends of the int32 range appear with separators. The lowest value is
// written as a subtraction because 2147483648 does not fit in an int. The caption is a parameter
// because it depends on the loaded language; tests that never read the expected texts pass "".
std::vector<Row> rows(const std::string& ozu_caption) {
  return {
      {"TargetSetOyuncuAltin", &Player::oyuncuAltin, 1000000, {{kAltin, "1,000,000"}}},
      {"TargetSetOyuncuInci", &Player::oyuncuInci, -1234, {{kInci, "-1,234"}, {kCadiInci, "-1,234"}}},
      {"TargetSetOyuncuKristal", &Player::Kristal, 0, {{kKristal, "0"}}},
      {"TargetSetOyuncuEtkinlikOzu", &Player::oyuncuEtkinlikOzu, 1500, {{kOzu, ozu_caption + "\n1,500"}}},
      {"TargetSetBuyuKarisimi", &Player::oyuncuBuyuKarisimi, 1000000, {{kBuyu, "1000000"}}},
      {"TargetSetOyuncuGumusAnahtar", &Player::oyuncuGumusAnahtar, 3, {{kAnahtar, "3"}}},
      {"TargetSetOyuncuAlevGullesi", &Player::oyuncuAlevGulle, 12345, {{slot("WindowsAlevGulleSlot"), "12,345"}}},
      {"TargetSetOyuncuSifaGullesi", &Player::oyuncuSifaGulle, 77, {}},
      {"TargetSetOyuncuHavaiFisek", &Player::oyuncuHavaiFisekGulle, -5, {{slot("WindowsHavaiGulleSlot"), "-5"}}},
      {"TargetSetOyuncuKabakGulle", &Player::oyuncuKabakGulle, 999, {{slot("WindowsKabakGulleSlot"), "999"}}},
      {"TargetSetOyuncuGumusZipkin", &Player::oyuncuGumusZipkin, 2500,
       {{slot("WindowsGumusZipkinSlot"), "2,500"}, {kSecili, "2,500"}}},
      {"TargetSetOyuncuAltinZipkin", &Player::oyuncuAltinZipkin, 7, {{slot("WindowsAltinZipkinSlot"), "7"}, {kSecili, "7"}}},
      {"TargetOyuncuYildirimRoket", &Player::oyuncuYildirimRoket, 2147483647, {{slot("YildirimRoketiSlot"), "2,147,483,647"}}},
      {"TargetSetOyuncuBarut", &Player::oyuncuBarut, 1000, {{slot("BarutSlot"), "1,000"}, {phone("AndroidBarutText"), "1,000"}}},
      {"TargetSetOyuncuKalkan", &Player::oyuncuKalkan, -2147483647 - 1,
       {{slot("KalkanSlot"), "-2,147,483,648"}, {phone("AndroidKalkanText"), "-2,147,483,648"}}},
      {"TargetSetOyuncuHiztasi", &Player::oyuncuHizTasi, 4, {{slot("HizTasiSlot"), "4"}, {phone("AndroidHizTasiText"), "4"}}},
      {"TargetSetOyuncuIsikTilsimi", &Player::oyuncuIsikTilsimi, 10, {{slot("IsikTilsimiSlot"), "10"}}},
      {"TargetSetOyuncuIsinlanmaTasi", &Player::oyuncuIsinlanmaTasi, 1, {{slot("IsinlanmaTasiSlot"), "1"}}},
      {"TargetSetOyuncuPremiumDurumu", &Player::OyuncuPremiumDurumu, 1, {}},  // the icon: below
  };
}

// A snapshot of the watched labels. Comparing whole maps also catches a push that writes a label
// it should leave alone, which checking just the expected label would miss.
std::map<std::string, std::string> texts(ProgressionFixture& f) {
  std::map<std::string, std::string> out;
  for (const std::string& path : kCounterLabels) out[path] = f.ui.text(path);
  return out;
}

TEST(CounterPushes, EachStoresItsValueAndWritesOnlyItsLabelsInItsFormat) {
  ProgressionFixture f;
  const std::string caption = f.t("EtkinlikOzu");
  // Stops here if the lookup gives back the key itself, since the oyuncuEtkinlikOzu row would then
  // be built on the key and not on a real caption.
  ASSERT_NE(caption, "EtkinlikOzu");
  for (const Row& row : rows(caption)) {
    SCOPED_TRACE(row.call);
    // Taken before the push, because the rows share one fixture and their texts pile up. kSecili,
    // for instance, holds "2,500" after the silver row and "7" after the gold one.
    std::map<std::string, std::string> expected = texts(f);
    for (const auto& [path, text] : row.written) expected[path] = text;
    f.push(row.call, row.value);
    EXPECT_EQ(f.ship->*row.field, row.value);
    EXPECT_EQ(texts(f), expected);
  }
  // Rests on the premium row having pushed 1 in the loop; the icon is no label, so the snapshots
  // cannot show it.
  EXPECT_TRUE(f.menu().PremiumBuff->active_self());
}

TEST(CounterPushes, TheSelectedHarpoonCountIsTheLastHarpoonPushed) {
  ProgressionFixture f;
  f.push("TargetSetOyuncuGumusZipkin", 30);
  f.push("TargetSetOyuncuAltinZipkin", 12);
  EXPECT_EQ(f.ui.text(kSecili), "12");
  // The second silver push shows that the shared label goes back as well: 30, then 12, then 31.
  // The gold slot must still read 12 afterwards.
  f.push("TargetSetOyuncuGumusZipkin", 31);
  EXPECT_EQ(f.ui.text(kSecili), "31");
  EXPECT_EQ(f.ui.text(slot("WindowsAltinZipkinSlot")), "12");
}

TEST(CounterPushes, AnotherPlayersObjectAndAHostWriteNothing) {
  ProgressionFixture f;
  const std::map<std::string, std::string> before = texts(f);
  Player& other = f.other_ship();
  // If both were the same object, the pushes below would land on my ship and the test would prove
  // nothing about other players.
  ASSERT_NE(&other, f.ship);
  for (const Row& row : rows("")) f.push_to(other, row.call, row.value);
  EXPECT_EQ(other.oyuncuAltin, 1000000);  // its copy keeps the value
  EXPECT_EQ(other.OyuncuPremiumDurumu, 1);
  EXPECT_EQ(texts(f), before);
  EXPECT_FALSE(f.menu().PremiumBuff->active_self());
  EXPECT_EQ(f.ship->oyuncuAltin, 0);

  // On a host the server's own copy is the truth: the push changes neither the value nor a label.
  HostContext host;
  // From here my own ship runs under a host context, so a label left unchanged can no longer be
  // explained by the object belonging to someone else.
  f.ship->game_object().get_component<platform::net::NetworkIdentity>()->set_context(&host);
  for (const Row& row : rows("")) f.push(row.call, row.value);
  EXPECT_EQ(f.ship->oyuncuAltin, 0);
  EXPECT_EQ(f.ship->OyuncuPremiumDurumu, 0);
  EXPECT_EQ(texts(f), before);
  EXPECT_FALSE(f.menu().PremiumBuff->active_self());
  // host is declared after f and so is destroyed first; without this line the identity would still
  // point to it while the fixture is torn down.
  f.ship->game_object().get_component<platform::net::NetworkIdentity>()->set_context(&f.session);
}

TEST(Premium, OneShowsTheIconAndThePremiumPricesZeroHidesItAndAReloadKeepsTheState) {
  ProgressionFixture f;
  LanguagesManager& lang = *LanguagesManager::Instance;
  const std::string lc1 = kItems + "/Sol/Urun0/lc1Fiyat";
  // This label has text only while premium is on, and is empty otherwise, unlike lc1, which
  // switches between two prices.
  const std::string pumpkin_premium = kItems + "/Sol/Urun13/KabakGullesiViplikFiyat";
  platform::GameObject& icon = f.ui.at(kHud + "/PremiumBuff");
  EXPECT_FALSE(icon.active_self());
  EXPECT_EQ(f.ui.text(lc1), lang.GetText("lc1Fiyat"));
  EXPECT_EQ(f.ui.text(pumpkin_premium), "");

  f.push("TargetSetOyuncuPremiumDurumu", 1);
  EXPECT_TRUE(icon.active_self());
  EXPECT_EQ(f.ui.text(lc1), lang.GetText("lc1FiyatVIP"));
  EXPECT_EQ(f.ui.text(pumpkin_premium), lang.GetText("KabakGullesiViplikFiyat"));

  f.push("TargetSetOyuncuPremiumDurumu", 0);
  EXPECT_FALSE(icon.active_self());
  EXPECT_EQ(f.ui.text(lc1), lang.GetText("lc1Fiyat"));

  f.push("TargetSetOyuncuPremiumDurumu", 1);
  // The reload happens with premium on, so the prices must be written again from the stored
  // status. The expected text is looked up after it and is therefore in the new language.
  ASSERT_TRUE(lang.LoadLanguage("Turkish"));
  EXPECT_TRUE(icon.active_self());
  EXPECT_EQ(f.ui.text(lc1), lang.GetText("lc1FiyatVIP"));
  // Were the two prices the same text, the check above could not tell a kept premium state from a
  // lost one.
  EXPECT_NE(lang.GetText("lc1FiyatVIP"), lang.GetText("lc1Fiyat"));

  // Premium means exactly 1, not merely a value other than zero: 2 hides the icon, and the reload
  // that follows must bring the regular price.
  f.push("TargetSetOyuncuPremiumDurumu", 2);  // not premium
  EXPECT_FALSE(icon.active_self());
  ASSERT_TRUE(lang.LoadLanguage("English"));
  EXPECT_EQ(f.ui.text(lc1), lang.GetText("lc1Fiyat"));
}

}  // namespace
}  // namespace progression_test
