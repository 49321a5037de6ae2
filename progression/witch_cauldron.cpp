/*
 * Prices and sends cauldron rituals, and shows what they won. The drop-down's text is parsed
 * afresh for both the cost label and the request, and both use ritual_cost, so the price shown and
 * the price checked agree. The page's component publishes itself through a static handle at start,
 * which lets the pearl and spell-mix pushes redraw the cost. The result push builds tiles and one
 * log line from the same list of counts.
 */
#include "progression/witch_cauldron.h"

#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/audio_source.h"
#include "platform/scene/fields.h"
#include "platform/text/parse.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

platform::Handle<CadiKazaniAdetDegistir> CadiKazaniAdetDegistir::cadikazaniadetdegistir;

namespace {

// The witch's refusal, shown as it stands.
constexpr const char* kWitchTitle = "Cadı";
constexpr const char* kWitchText = "Yeterli incin olduğunda tekrar gel.";

// The chosen number of rituals, or nothing when the option is not a whole number.
std::optional<int32_t> chosen_rituals(const platform::Dropdown* adet) {
  // A missing drop-down counts as no choice, the same as text that does not parse.
  if (!adet) return std::nullopt;
  return platform::parse_int32(adet->selected_text());
}

}  // namespace

void CadiKazaniAdetDegistir::start() {
  // Published before the first draw; from here on the pushes can reach the page.
  cadikazaniadetdegistir = platform::Handle<CadiKazaniAdetDegistir>(this);
  AdetDegistir();
}

void CadiKazaniAdetDegistir::AdetDegistir() {
  const Player* ship = model::my_ship();
  platform::Label* label = maliyetText.get();
  const std::optional<int32_t> n = chosen_rituals(adet.get());
  if (!ship || !label || !n) return;
  // 5 rituals with 2 mixes cost 300. 2 rituals with 5 mixes give -300, which the next test shows
  // as "0".
  const int64_t cost = progression::ritual_cost(*n, ship->oyuncuBuyuKarisimi);
  if (cost < 0) {
    label->set_text("0");
    return;
  }
  const std::string text = ui::plain(cost);
  label->set_text(ship->oyuncuInci < cost ? "<color=red>" + text + "</color>" : text);
}

void CadiKazaniAdetDegistir::RitueliBaslat() {
  Player* ship = model::my_ship();
  if (!ship) return;
  const std::optional<int32_t> n = chosen_rituals(adet.get());
  // The count is tested before the cost is worked out. A negative cost passes with no pearls at
  // all, because the mixes pay for everything.
  if (n && *n >= 1 && *n <= progression::kMaxRituals &&
      ship->oyuncuInci >= progression::ritual_cost(*n, ship->oyuncuBuyuKarisimi)) {
    ship->CmdRitueliBaslat(*n);
    if (platform::AudioSource* sound = CadiKazaniSesi.get()) sound->play();
    return;
  }
  // Reached for too few pearls, but also for an unreadable or out-of-range count.
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(kWitchTitle, kWitchText);
}

void CadiKazaniAdetDegistir::BuyuleriTemizle() {
  if (MenuManager* mm = MenuManager::menuManager)
    if (platform::GameObject* content = mm->CadiKazaniCikanBuyulerContent.get()) ui::destroy_children(*content);
}

void CadiKazaniAdetDegistir::describe(platform::Fields& f) {
  f.ref("adet", adet, platform::Optional);
  f.ref("maliyetText", maliyetText, platform::Optional);
  f.ref("CadiKazaniSesi", CadiKazaniSesi, platform::Optional);
  f.handler("AdetDegistir", &CadiKazaniAdetDegistir::AdetDegistir);
  f.handler("RitueliBaslat", &CadiKazaniAdetDegistir::RitueliBaslat);
  f.handler("BuyuleriTemizle", &CadiKazaniAdetDegistir::BuyuleriTemizle);
}

namespace progression {

// Takes 64-bit values, so the difference and the product of two 32-bit counts cannot overflow.
int64_t ritual_cost(int64_t rituals, int64_t spell_mixes) { return (rituals - spell_mixes) * kRitualPearls; }

void refresh_cauldron_cost() {
  if (CadiKazaniAdetDegistir* page = CadiKazaniAdetDegistir::cadikazaniadetdegistir.get()) page->AdetDegistir();
}

void cauldron_tab_opened(MenuManager& mm) {
  // Goes through the panel's own component, because the static handle is still empty before the
  // page has started.
  if (platform::GameObject* page = mm.CadiKazaniPanel.get())
    if (auto* cauldron = page->get_component<CadiKazaniAdetDegistir>()) cauldron->AdetDegistir();
}

void TargetCmdRitueliBaslat(const on::Player::TargetCmdRitueliBaslat& e) {
  MenuManager* mm = MenuManager::menuManager;
  // Without a content object no tiles are made, but the log line is still put together and sent.
  platform::GameObject* content = mm ? mm->CadiKazaniCikanBuyulerContent.get() : nullptr;
  std::string line;
  for (size_t i = 0; i < e.gelenOduller.size(); ++i) {
    const int32_t count = e.gelenOduller[i];
    // Kinds that were not won get neither a tile nor a place in the line.
    if (count <= 0) continue;
    // Tiles pile up below those of earlier results until the clear button.
    if (platform::GameObject* tile = content ? ui::make_row(*content, mm->CadiKazaniCikanBuyuPrefab) : nullptr) {
      if (auto* amount = ui::child<platform::Label>(*tile, "Adet")) amount->set_text(ui::plain(count));
      // The index i picks the sprite here and the text key below, so both lists must follow the
      // server's reward order.
      if (const std::string* sprite = ui::at(mm->CadiKazaniBuyulerSprite, static_cast<int64_t>(i)))
        if (auto* picture = tile->get_component<platform::Image>()) picture->set_sprite(*sprite);
    }
    line += ui::plain(count) + shell_text(kCauldronRewardKeys[i]);
    if (i == 0) refresh_cauldron_cost();  // spell mixes won: the cost follows
  }
  if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(line);
}

void cauldron_pearls_changed(const on::Player::changed::oyuncuInci& e) {
  // Other ships' counts change too; only my ship's affect the label.
  if (model::is_my_ship(e.self)) refresh_cauldron_cost();
}

void cauldron_spell_mix_changed(const on::Player::changed::oyuncuBuyuKarisimi& e) {
  if (model::is_my_ship(e.self)) refresh_cauldron_cost();
}

}  // namespace progression
