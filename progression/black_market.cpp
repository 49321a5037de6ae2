/*
 * Fills the black-market tab from the server's parallel arrays and reacts to the purchase result.
 * The list handler first works out how many rows all arrays can supply, logs at most one warning,
 * then rebuilds the rows from the template in MenuManager. Each row's buy button receives its
 * offer id, which ties a later purchase to that offer. A successful purchase opens the tab again
 * instead of editing the rows in place.
 */
#include "progression/black_market.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/button.h"
#include "progression/black_market_offer.h"
#include "progression/shop.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// Each entry links a result code to its two text keys; the bought code uses the shared constant
// because the handler below also tests for it.
constexpr ui::CodeNotice kSatinAlmaNotices[] = {
    {1, "sistembildirimbaslik", "sistembildirimkaraborsaitemstok"},
    {2, "sistembildirimbaslik", "sistembildirimkaraborsaitemyetersizpara"},
    {kKaraborsaSatinAlindi, "sistembildirimbaslik", "sistembildirimkaraborsaitembasarili"},
    {4, "sistembildirimbaslik", "sistembildirimkaraborsaitemyeteersizstok"},
};

// The row template's children.
constexpr std::string_view kBuyButton = "SatinAlButton";
constexpr std::string_view kPicture = "EsyaResmi";
constexpr std::string_view kName = "Ad";
constexpr std::string_view kStock = "StokMiktari";
constexpr std::string_view kPrice = "Fiyat";
// The slashes step down through nested children, so the path must match the template's hierarchy.
constexpr std::string_view kCurrencyIcon = "SatinAlinacakAdet/Input Field/Icon";

// The picture of `index` from a scene list into the image, when both are there.
void show_picture(platform::GameObject& row, std::string_view path, const std::vector<std::string>& sprites,
                  int64_t index) {
  // An index without a sprite, or a row without the image, leaves the template's picture in place.
  if (const std::string* sprite = ui::at(sprites, index))
    if (auto* image = ui::child<platform::Image>(row, path)) image->set_sprite(*sprite);
}

}  // namespace

void relabel_offer_template(MenuManager& mm) {
  platform::GameObject* slot = mm.KaraborsaSlot.get();
  if (!slot) return;
  if (auto* field = slot->get_component_in_children<platform::InputField>(true)) {
    const std::vector<platform::Label*> labels = field->game_object().get_components_in_children<platform::Label>(true);
    // The first label is left alone; the size test keeps index 1 valid when the field has fewer
    // labels.
    if (labels.size() > 1) labels[1]->set_text(shell_text("sadeadet"));
  }
  if (auto* button = slot->get_component_in_children<platform::Button>(true))
    if (auto* caption = button->game_object().get_component_in_children<platform::Label>(true))
      caption->set_text(shell_text("SatinAl"));
}

void TargetCommandKaraBorsaYukle(const on::Player::TargetCommandKaraBorsaYukle& e) {
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* content = mm ? mm->KaraborsaEsyalarPanel.get() : nullptr;
  if (!content) return;
  const std::vector<int32_t>& ids = e.donenKaraborsaId;
  const std::vector<int32_t>& kinds = e.donenKaraborsaItemId;
  const std::vector<int32_t>& stocks = e.donenKaraborsaItemAdet;
  const std::vector<int32_t>& prices = e.donenKaraborsaItemFiyat;
  const std::vector<int32_t>& currencies = e.donenKaraborsaItemParaBirimi;
  // The shortest array sets the limit, so index i is valid in all five arrays below.
  const size_t longest_fit = std::min({ids.size(), kinds.size(), stocks.size(), prices.size(), currencies.size()});
  // The count is raised to 0 before the cast, since a negative one would turn into a huge size_t.
  // A count of 5 with one array of 4 entries gives 4 rows.
  const size_t rows = std::min(static_cast<size_t>(std::max(e.donenVeriSayisi, 0)), longest_fit);

  // True at the start when the server announced more rows than the arrays can fill; the loop adds
  // unknown kinds and currencies. A single flag keeps it to one warning however many rows are
  // affected.
  bool odd = rows < static_cast<size_t>(std::max(e.donenVeriSayisi, 0));
  for (size_t i = 0; i < rows; ++i) {
    odd = odd || kinds[i] < 0 || kinds[i] >= kKaraborsaEsyaTipleri || currencies[i] < 1 ||
          currencies[i] > kKaraborsaParaBirimleri;
  }
  if (odd)
    platform::console::warning("black market: a list of " + std::to_string(e.donenVeriSayisi) + " offers with " +
                               std::to_string(longest_fit) +
                               " entries in its shortest array, or with an unknown item kind or currency; " +
                               std::to_string(rows) + " rows shown");

  // The lambda holds references to the event's arrays and to locals, so it must have run for each
  // row before this function returns.
  ui::rebuild_rows(*content, mm->KaraborsaSlot, rows, [&](platform::GameObject& row, size_t i) {
    // The button gets the offer's id, not the item kind, because the id is what the purchase
    // command sends.
    if (auto* offer = ui::child<KaraborsaEsyaBilgileri>(row, kBuyButton)) offer->Id = ids[i];
    const int32_t kind = kinds[i];
    // Tested again for each row: the warning above drops no row, so an unknown kind still gets
    // here and must not be used as an index.
    if (kind >= 0 && kind < kKaraborsaEsyaTipleri) {
      show_picture(row, kPicture, mm->KaraborsaEsyalarSprite, kind);
      if (const std::string* name = ui::at(mm->KaraborsaEsyalarAdi, kind))
        if (auto* label = ui::child<platform::Label>(row, kName)) label->set_text(*name);
    }
    if (auto* label = ui::child<platform::Label>(row, kStock)) label->set_text(ui::plain(stocks[i]));
    if (auto* label = ui::child<platform::Label>(row, kPrice)) label->set_text(ui::plain(prices[i]));
    // Currency codes start at 1 and the sprite list at 0, so code 2 takes sprite 1.
    if (currencies[i] >= 1 && currencies[i] <= kKaraborsaParaBirimleri)
      show_picture(row, kCurrencyIcon, mm->KaraborsaParaBirimiSprite, currencies[i] - 1);
  });
}

void KaraborsaSatinAlmaUyarisi(const on::Player::KaraborsaSatinAlmaUyarisi& e) {
  ui::notice_for(e.donenUyariId, kSatinAlmaNotices);
  // Codes other than bought leave the list on screen as it is.
  if (e.donenUyariId == kKaraborsaSatinAlindi)
    if (MenuManager* mm = MenuManager::menuManager) KaraBorsaAc(*mm);
}

}  // namespace progression
