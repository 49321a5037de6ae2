/*
 * Carries promotion codes from the input field to the server and turns the replies into what the
 * player sees. The send button needs both an input field and my ship; the reply handler looks the
 * reward id up in one table and builds the notice and the log-book line from that row. Sending and
 * answering share no state here, so a reply is handled on its own data alone. The referral reply
 * is only a code mapped to a notice.
 */
#include "progression/promotion.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/scene/game_object.h"
#include "platform/ui/input_field.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// One reward id of the code's reply: its notice is `fixed`, then the text of `key` (when set),
// then the amount (when `amount`); its log-book line is that text, or `log` where the line
// differs, or none.
struct PromotionReward {
  int32_t id;
  std::string_view fixed;
  std::string_view key;
  bool amount;
  bool logged;
  // Read only when `logged` is set. It replaces the whole line, so an amount in the notice does
  // not reach the log then.
  std::optional<std::string_view> log;
};

// Tested before the table search, so an invalid code brings up neither the payment-support notice
// nor a log line.
constexpr int32_t kGecersizKod = -1;

// Rows are found by id, not by position, so their order is free but each id must stay unique: the
// search stops at the first match.
constexpr PromotionReward kRewards[] = {
    {0, "", "Burasarimasahipsiniz", false, false, {}},
    {1, "", "InciPaket", true, true, {}},
    {2, "", "PremiıumPaket", false, true, {}},
    {3, "Deadlus ", "tasarimkazandiniz", false, true, {}},
    {4, "Red Baron", "tasarimkazandiniz", false, true, {}},
    {5, "Curse of the Seas", "tasarimkazandiniz", false, true, {}},
    {6, "1 Adet yardımcı kaptan kazandınız", "", false, true, {}},
    {7, "1 Adet Black shadow", "", false, true, {}},
    {8, "1 Adet Black Queen", "", false, true, {}},
    {9, "Kod başarıyla kullanıldı kazandın:\r\n\tAltin:", "", true, true, {}},
    {10, "Kod başarıyla kullanıldı kazandın", "", false, true, "Kod başarıyla kullanıldı"},
    {11, "1 Adet Zapata", "", false, true, {}},
    {12, "1x Jesus", "", false, true, {}},
    {13, "1x HB Kitabı", "", false, true, "1x Kitabı"},
};

constexpr ui::CodeNotice kReferansNotices[] = {
    {1, "sistembildirimbaslik", "ReferansBaglaOdul"},
    {0, "sistembildirimbaslik", "IDBulunamadı"},
};

}  // namespace

// A missing object and an object without an input field end in the same warning, and nothing is
// sent.
void PromosyonKoduSunucuyaYollaButton(MenuManager& /*mm*/, platform::GameObject* yollanacakPromosyonKodu) {
  const auto* field = yollanacakPromosyonKodu ? yollanacakPromosyonKodu->get_component<platform::InputField>() : nullptr;
  if (!field) {
    platform::console::warning("the promotion code button has no input field");
    return;
  }
  if (Player* ship = model::my_ship()) ship->PromosyonKoduSunucuyaYolla(field->text());
}

void TargetPromosyonKoduSunucuyaYolla(const on::Player::TargetPromosyonKoduSunucuyaYolla& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  const std::string title = shell_text("sistembildirimbaslik");
  if (e.odulId == kGecersizKod) {
    mm->BildirimOlustur(title, shell_text("GecersizKod"));
    return;
  }
  for (const PromotionReward& r : kRewards) {
    if (r.id != e.odulId) continue;
    std::string text(r.fixed);
    if (!r.key.empty()) text += shell_text(r.key);
    // For id 9 with amount 500 the fixed text ends in "Altin:" and 500 follows it; the log line,
    // having no text of its own, repeats both.
    if (r.amount) text += ui::plain(e.odulAdet);
    ui::show(mm->OdemeIcinDestekBildirimi, true);
    mm->BildirimOlustur(title, text);
    if (r.logged)
      if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(r.log ? std::string(*r.log) : text);
    return;
  }
}

void TargetReferansBagla(const on::Player::TargetReferansBagla& e) { ui::notice_for(e.donenDurum, kReferansNotices); }

}  // namespace progression
