/*
 * Drives the inside view of the fleet panel on this client. The tab handlers share one switching
 * routine, which recolours the captions and leaves a single page visible; the overview also
 * recomputes its bonus text from the island owner table, while the members and islands tabs ask
 * for their lists through my ship. The choice of tab is not stored: the green caption and the
 * visible page are its only record. The page still switches when the menu manager or my ship is
 * absent.
 */
#include "social/fleet_panel.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/ui/image.h"
#include "ui/feature_support.h"
#include "ui/fleet_gates.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace social {

namespace {

// These values index the caption keys, the caption labels and the pages in switch_tab, so all
// three arrays must keep this order.
enum Tab { kGenel, kUyeler, kAdalar, kDiplomasi, kTabs };

// Each tab's caption key.
constexpr std::string_view kTabCaptionKeys[kTabs] = {"FiloGenelGorünüm", "FiloUyeler", "FiloAdalari", "Diplomasi"};
constexpr int kIcons = 26;
constexpr int32_t kFirstIslandMap = 5, kLastIslandMap = 14;  // one fleet island each

void switch_tab(GameManager& gm, Tab chosen) {
  if (MenuManager* mm = MenuManager::menuManager) {
    const MenuManager::Text* captions[kTabs] = {&mm->Filogenelgorunum, &mm->Filouyeler, &mm->Filoadalari,
                                                &mm->FiloDiplomasi};
    for (int t = 0; t < kTabs; ++t) {
      const std::string text = shell_text(kTabCaptionKeys[t]);
      ui::set_text(*captions[t], t == chosen ? "<color=green>" + text + "</color>" : text);
    }
  }
  const GameManager::Object* pages[kTabs] = {&gm.FiloiciGenel, &gm.FiloiciUyeler, &gm.FiloiciAdalar, &gm.FiloIciDiplomasi};
  for (int t = 0; t < kTabs; ++t)
    if (t != chosen) ui::show(*pages[t], false);
  ui::show(*pages[chosen], true);
}

}  // namespace

std::string island_bonus_text(const std::vector<std::optional<std::string>>& owners, std::string_view my_tag,
                              int32_t harita) {
  size_t owned = 0;
  for (const auto& owner : owners) owned += ui::fleet::same_tag(ui::fleet::tag_text(owner), my_tag) ? 1 : 0;
  if (owned == 0) return shell_text("AdaYok");
  // Each island adds one percent: three owned islands start the text with "%3 ".
  std::string text = "%" + std::to_string(owned) + " " + shell_text("FiloBonusHasarArtıs");
  // Map 7 reads entry 2. The subtraction runs in 64 bits, so an extreme map number cannot overflow
  // before the range test below.
  const auto* here = ui::at(owners, int64_t{harita} - kFirstIslandMap);
  if (harita >= kFirstIslandMap && harita <= kLastIslandMap && here &&
      ui::fleet::same_tag(ui::fleet::tag_text(*here), my_tag))
    text += shell_text("FiloBonusHasar") + shell_text("FiloBonusAzCephane") + shell_text("FiloBonusAzTamir");
  return text;
}

void FiloicigenelAc(const on::GameManager::FiloicigenelAc& e) {
  GameManager& gm = e.self;
  if (MenuManager* mm = MenuManager::menuManager) {
    const Player* ship = gm.my_player();
    ui::set_text(mm->FiloBonuslari,
                 island_bonus_text(gm.FiloAdalariSahibiKisaAdlari, ship ? ui::fleet::tag_text(ship->OyuncuFiloKisaltma) : "",
                                   ship ? ship->harita : 0));
  }
  switch_tab(gm, kGenel);
}

void FiloicigenelAcButton(GameManager& gm) { gm.FiloicigenelAc(); }

// The page switches before the ship is looked up, so without a ship the tab still opens and only
// the requests are left out.
void FiloiciUyelerAc(GameManager& gm) {
  switch_tab(gm, kUyeler);
  Player* ship = gm.my_player();
  if (!ship) return;
  // Only a leader or an assistant sees applications; a player without a role (-1) never asks.
  if (ui::fleet::manages(*ship)) ship->FiloBasvurulariniGoster();
  ship->FiloUyeleriniGoster();
}

void FiloiciAdalarAc(GameManager& gm) {
  switch_tab(gm, kAdalar);
  if (Player* ship = gm.my_player()) ship->FiloIciAdalariYukle();
}

void FiloIciDiplomasiAc(GameManager& gm) { switch_tab(gm, kDiplomasi); }

void FiloKapa(GameManager& gm) { ui::show(gm.FiloAna, false); }

void FiloAyarlariIconSec(GameManager& gm, int SeciliIcon) {
  if (SeciliIcon < 0 || SeciliIcon >= kIcons) return;
  // The picture list may be shorter than the icon range; the icon then keeps its present picture.
  const std::string* sprite = ui::at(gm.Filoiconlari, SeciliIcon);
  if (platform::Image* icon = gm.IconProfilIMG.get(); icon && sprite) icon->set_sprite(*sprite);
}

}  // namespace social
