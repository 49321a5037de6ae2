// The shop: buying as typed, the two purchase replies, the category filters with and without an
// event, the one tab rule of all five tab openers, and the interface labels of the items, keys and
// depot pages in the shipped scene, each showing the stored language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "progression/shop.h"
#include "progression_fixture.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

struct Shop : ProgressionFixture {
  Shop() {
    ui.click(kHud + "/MenuButonlari/MagazaButton");
    EXPECT_TRUE(ProgressionFixture::shown(kItems));
  }
  std::string row(int id) {
    const bool left = id <= 7 || id == 13;
    return kItems + (left ? "/Sol/Urun" : "/Sag/Urun") + std::to_string(id);
  }
  // Types into a product's count field as a player does (the field is emptied first).
  void type_count(int id, std::string_view typed) {
    ui.at(row(id) + "/AdetGirisi").get_component<platform::InputField>()->set_text("");
    if (!typed.empty()) ui.type_into(row(id) + "/AdetGirisi", typed);
  }
  bool entry_shown(int id) { return ProgressionFixture::shown(row(id)); }
};

TEST(Buying, TheCountIsSentAsTypedWhenItIsAWholeNumber) {
  using V = std::vector<int32_t>;
  const struct {
    const char* name;
    int id;
    const char* typed;  // nullptr: nothing typed (the field as the scene has it)
    std::optional<V> sent;
  } cases[] = {
      {"valid", 0, "3", V{0, 3}},
      {"as the scene starts", 9, nullptr, V{9, 1}},
      {"empty", 0, "", std::nullopt},
      {"zero", 4, "0", V{4, 0}},
      {"a lone minus", 0, "-", std::nullopt},
      {"negative", 5, "-5", V{5, -5}},
      {"11 digits", 0, "12345678901", std::nullopt},
      {"the largest int32", 1, "2147483647", V{1, 2147483647}},
      {"the pumpkin balls, last count field", 13, "2", V{13, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shop f;
    if (c.id == 13) {  // offered during an event only
      f.gm().Etkinlik = true;
      f.ui.click(kItems + "/FiltreCubugu/GullelerToggle");
      f.ui.click(kItems + "/FiltreCubugu/GullelerToggle");
    }
    if (c.typed) f.type_count(c.id, c.typed);
    f.ui.click(f.row(c.id) + "/SatinAlButton");
    EXPECT_EQ(f.last_ints("SunucuyaSatinAlmaIstegiYolla"), c.sent);
    EXPECT_EQ(f.session.count("SunucuyaSatinAlmaIstegiYolla"), c.sent ? 1 : 0);
  }
}

TEST(Buying, SingleUnitProductsSendOneAndUnknownIdsNothing) {
  Shop f;
  for (int id : progression::kSingleUnitProducts) {
    SCOPED_TRACE(id);
    f.ui.click(f.row(id) + "/SatinAlButton");
    EXPECT_EQ(f.last_ints("SunucuyaSatinAlmaIstegiYolla"), (std::vector<int32_t>{id, 1}));
  }
  f.ui.click(kShop + "/KeysButton");
  f.ui.click(kShop + "/KeysPanel/GumusAnahtarSatinAlButton");
  EXPECT_EQ(f.last_ints("SunucuyaSatinAlmaIstegiYolla"), (std::vector<int32_t>{19, 1}));
  const int before = f.session.count("SunucuyaSatinAlmaIstegiYolla");
  // Ids the scene's count fields do not cover, as a wrongly bound button would pass them.
  for (int id : {14, 16, 20, -1, 1 << 30}) call_handler(f.menu(), "SatinAl", platform::HandlerArg::of(id));
  EXPECT_EQ(f.session.count("SunucuyaSatinAlmaIstegiYolla"), before);
}

TEST(Buying, EachReplyShowsItsNoticeAndOtherCodesNothing) {
  const struct {
    const char* name;
    const char* call;
    std::vector<NetValue> args;
    const char* title;  // nullptr: nothing shown
    const char* text;
  } cases[] = {
      {"success", "SatinAlmaBasariliBildirimi", {}, "sistembildirimsatinalmabaslik", "sistembildirimsatinalmaaciklama"},
      {"invalid", "TargetRpcHataBildirimi", {NetValue(int32_t{1})}, "sistembildirimhataliislembaslik",
       "sistembildirimhataliislemaciklama"},
      {"no gold", "TargetRpcHataBildirimi", {NetValue(int32_t{0})}, "sistembildirimaltinyetersizbaslik",
       "sistembildirimaltinyetersizaciklama"},
      {"2", "TargetRpcHataBildirimi", {NetValue(int32_t{2})}, nullptr, nullptr},
      {"-1", "TargetRpcHataBildirimi", {NetValue(int32_t{-1})}, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressionFixture f;
    f.deliver(c.call, c.args);
    EXPECT_EQ(f.shown("/PopupCanvas/MobilBildirimPaneli"), c.title != nullptr);
    if (c.title) {
      EXPECT_EQ(f.notice_title(), f.t(c.title));
      EXPECT_EQ(f.notice_text(), f.t(c.text));
    }
    EXPECT_EQ(f.ship->oyuncuAltin, 0);  // no reply changes a counter
  }
}

TEST(Filters, EachToggleShowsOrHidesItsCategoryAndPumpkinsNeedAnEvent) {
  Shop f;
  const std::string bar = kItems + "/FiltreCubugu/";
  const std::vector<int> cannonballs = {4, 5, 13}, cannons = {0, 1, 2, 3}, supplies = {8, 9, 10, 11, 18};
  EXPECT_FALSE(f.entry_shown(13));  // the scene starts without the event-only entry
  for (bool event : {false, true}) {
    SCOPED_TRACE(event ? "during an event" : "no event");
    f.gm().Etkinlik = event;
    f.ui.click(bar + "GullelerToggle");  // off
    for (int id : cannonballs) EXPECT_FALSE(f.entry_shown(id)) << id;
    f.ui.click(bar + "GullelerToggle");  // on
    EXPECT_TRUE(f.entry_shown(4));
    EXPECT_TRUE(f.entry_shown(5));
    EXPECT_EQ(f.entry_shown(13), event);
  }
  f.ui.click(bar + "ToplarToggle");
  for (int id : cannons) EXPECT_FALSE(f.entry_shown(id)) << id;
  EXPECT_TRUE(f.entry_shown(6));  // the other categories stay
  f.ui.click(bar + "ToplarToggle");
  for (int id : cannons) EXPECT_TRUE(f.entry_shown(id)) << id;

  // Clearing turns every toggle off, and their handlers hide every category.
  f.ui.click(bar + "FiltreleriTemizleButton");
  for (const MenuManager::Object& t : f.menu().MarketToggles) EXPECT_FALSE(t->get_component<platform::Toggle>()->is_on());
  for (int id : {0, 4, 5, 13, 6, 7, 8, 18, 12, 17, 19}) EXPECT_FALSE(f.entry_shown(id)) << id;
  f.ui.click(bar + "EkMalzemelerToggle");
  for (int id : supplies) EXPECT_TRUE(f.entry_shown(id)) << id;
  f.ui.click(bar + "EtkinlikEsyalariToggle");
  f.ui.click(bar + "ZipkinlarToggle");
  for (int id : {12, 17, 19, 6, 7}) EXPECT_TRUE(f.entry_shown(id)) << id;
}

TEST(ShopTabs, EveryOpenerGreensItsCaptionAndShowsOnlyItsPage) {
  const struct {
    const char* button;
    const char* page;
    const char* request;  // what the opener asks the server first, or nullptr
  } tabs[] = {{"EsyalarButton", "EsyalarPanel", nullptr},
              {"KaraBorsaButton", "KaraBorsaPanel", "CommandKaraBorsaYukle"},
              {"KeysButton", "KeysPanel", nullptr},
              {"IhaleButton", "IhalePanel", "CmdIhaleEnyuksekTeklifVereniGoster"},
              {"CadiKazaniButton", "CadiKazaniPanel", nullptr}};
  for (size_t chosen = 0; chosen < std::size(tabs); ++chosen) {
    SCOPED_TRACE(tabs[chosen].button);
    Shop f;
    const struct {
      const char* caption;
      std::string text;
    } captions[] = {{"EsyalarButton/EsyalarButtonText", shell_text("Esyalar")},
                    {"KaraBorsaButton/KaraBorsaButtonText", shell_text("KaraBorsa")},
                    {"KeysButton/KeysButtonText", "Keys"},
                    {"IhaleButton/IhaleButtonText", shell_text("IhaleBaslik")},
                    {"CadiKazaniButton/CadiKazaniText", shell_text("CadikazaniBaslik")}};
    // Start from another tab, so the items page and caption have to give way.
    f.ui.click(kShop + "/" + tabs[(chosen + 2) % std::size(tabs)].button);
    const int asked = tabs[chosen].request ? f.session.count(tabs[chosen].request) : 0;
    f.ui.click(kShop + "/" + tabs[chosen].button);
    for (size_t i = 0; i < std::size(tabs); ++i) {
      EXPECT_EQ(f.ui.at(kShop + "/" + tabs[i].page).active_self(), i == chosen) << tabs[i].page;
      const std::string& plain = captions[i].text;
      EXPECT_EQ(f.ui.text(kShop + "/" + captions[i].caption), i == chosen ? "<color=green>" + plain + "</color>" : plain);
    }
    if (tabs[chosen].request) {
      EXPECT_EQ(f.session.count(tabs[chosen].request), asked + 1);
    }
  }
}

// The interface labels of the HUD's counters, the items tab, the keys page and the depot: each is
// in the shipped scene, named after its member, and shows its key's text in the stored language.
TEST(ShopLabels, EveryLabelOfThesePanelsShowsTheStoredLanguage) {
  const std::vector<std::string_view> members = {
      "lc1Baslik", "lc1Fiyat", "SatinAl", "Adet", "lc2fiyat", "mc1Fiyat", "lc3Fiyat", "HavaiBaslik", "HavaiFiyat",
      "AlevGulleBaslik", "AlevFiyat", "GumusZipkinBaslik", "GumusZipkinFiyat", "AltinZipkinBaslik", "AltinZipkinFiyat",
      "RoketBaslik", "RoketFiyat", "BarutBaslik", "BarutFiyat", "kalkanBaslik", "KalkanFiyat", "HizTasiBaslik",
      "HizTasiFiyat", "SatinAl2", "SatinAl3", "SatinAl4", "SatinAl5", "SatinAl6", "SatinAl7", "SatinAl8", "SatinAl9",
      "SatinAl10", "SatinAl11", "SatinAl12", "Adet2", "Adet3", "Adet4", "Adet5", "Adet6", "Adet7", "Adet8", "Adet9",
      "Adet10", "Adet11", "Adet12", "Esyagenelgorunum", "Filtre", "Toplar", "FiltreGulle", "FiltreZipkinlar",
      "EkMalzemeler", "FiltreTemzileme", "MarketEtkinlik", "Kalan", "KristalMarket", "KristalFiyat",
      "IsiktilsimiBaslik", "IsikTilsimMarketAciklama", "IsinlanmaTasiBaslik", "IsinlanmaTasiFiyat",
      "KabakGullesiBaslik", "KabakGullesiFiyat", "GumusAnahtar", "SatinAl13", "SatinAl14", "SatinAl15", "SatinAl16",
      "SatinAl17", "SatinAl18", "Adet13", "GumusAnahtarFiyat", "Depo", "Depoda", "Donatilmis", "TopAktar",
      "CadikazaniBasliktmp"};
  ProgressionFixture f;
  LanguagesManager& lang = *LanguagesManager::Instance;
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(lang.LoadLanguage(language));
    for (std::string_view member : members) expect_interface_label(lang, member, {"/ShopCanvas/", "/DepotCanvas/"});
  }
}

}  // namespace
}  // namespace progression_test
