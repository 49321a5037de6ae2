// The interface labels of the black market, the auction, the promotion code and the payment-support
// notice: each row of the label table is a label of these pages in the shipped scene and shows its
// key's text in the stored language.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "progression_fixture.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"

namespace progression_test {
namespace {

struct Page {
  std::string path;
  std::vector<std::string> members;
};

std::vector<Page> pages() {
  Page auction{kShop + "/IhalePanel",
               {"IhaleBasliktmp", "IhaleBaslik1TMP", "IhaleBaslik2TMP", "IhaleBaslik3TMP", "IhaleBaslik4TMP",
                "IhaleHavaiAdetTMP", "IhaleAlevAdetTMP", "IhaleZipkinAdetTMP", "IhaleRoketAdetTMP",
                "IhaleHiztasiAdetTMP", "IhaleBarutAdetTMP", "IhaleKalkanAdetTMP", "IhaleLc3AdetTMP"}};
  for (int i = 1; i <= 8; ++i) {
    auction.members.push_back("IhaleTeklif" + std::to_string(i) + "TMP");
    auction.members.push_back("IhaleTeklifver" + std::to_string(i) + "TMP");
  }
  return {{kShop + "/KaraBorsaPanel", {"KaraBorsaEsyaAdi", "KaraBorsaStok", "KaraBorsaStokFiyat", "KaraBorsaSatinAl", "CikisZaman"}},
          auction,
          {kShop + "/KeysPanel", {"KeysKod", "Kullan11"}},
          {"/ShopCanvas/OdemeIcinDestekBildirimi", {"OdemeBilgisi"}}};
}

TEST(MarketsLabels, EveryLabelOfThesePagesShowsTheStoredLanguage) {
  ProgressionFixture f;
  LanguagesManager& lang = *LanguagesManager::Instance;
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(lang.LoadLanguage(language));
    for (const Page& page : pages()) {
      for (const std::string& member : page.members) {
        const ui::InterfaceLabel* row = nullptr;
        for (const ui::InterfaceLabel& r : ui::kInterfaceLabels)
          if (r.member == member) row = &r;
        ASSERT_TRUE(row) << member << " is no member of the label table";
        const platform::Label* label = lang.labels.find(member);
        ASSERT_TRUE(label) << member << " is not in the shipped scene";
        EXPECT_TRUE(label->game_object().path().starts_with(page.path)) << member << " at " << label->game_object().path();
        EXPECT_EQ(label->text(), lang.GetText(row->key)) << member;
        EXPECT_TRUE(lang.texts.contains(row->key)) << member << ": no text of " << row->key;
      }
    }
  }
}

}  // namespace
}  // namespace progression_test
