#include "quests/event_scores.h"

#include <algorithm>
#include <string>

#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/value_bar.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/number_shortening.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace quests {

namespace {

MenuManager* menu_for_my_ship(const auto& e) { return ui::for_my_ship(e) ? MenuManager::menuManager : nullptr; }

void set_label(platform::GameObject& slot, std::string_view path, const std::string& text) {
  if (auto* label = ui::child<platform::Label>(slot, path)) label->set_text(text);
}

}  // namespace

void TargetSetEtkinlikKalanLC4(const on::Player::TargetSetEtkinlikKalanLC4& e) {
  if (MenuManager* mm = menu_for_my_ship(e))
    ui::set_text(mm->EtkinlikKalanLC4, shell_text("Kalan") + ui::plain(e.self.etkinlikKalanLC4));
}

// Tiers only ever switch on: a lower damage later (a new event's 0) leaves them as they are.
void TargetSetOyuncuEtkinlikGemilerineVerilenZarar(const on::Player::TargetSetOyuncuEtkinlikGemilerineVerilenZarar& e) {
  MenuManager* mm = menu_for_my_ship(e);
  if (!mm) return;
  const float damage = e.self.oyuncuEtkinlikGemilerineVerilenZarar;
  const platform::Handle<platform::GameObject>* texts[3] = {&mm->EtkinlikOdulleriOdul1Text, &mm->EtkinlikOdulleriOdul2Text,
                                                            &mm->EtkinlikOdulleriOdul3Text};
  platform::Handle<platform::Image>* images[3] = {&mm->EtkinlikOdulleriOdul1Image, &mm->EtkinlikOdulleriOdul2Image,
                                                  &mm->EtkinlikOdulleriOdul3Image};
  for (size_t tier = 0; tier < 3; ++tier) {
    if (!(damage >= kEventTierDamage[tier])) continue;
    ui::show(*texts[tier], true);
    if (platform::Image* image = images[tier]->get()) image->set_sprite(mm->Lc4Resim);
  }
  platform::GameObject* slider = mm->EtkinlikGoreviSlider.get();
  if (!slider) return;
  if (platform::GameObject* view = slider->find(platform::ValueBar::kNumberViewPath))
    if (auto* text = view->get_component<platform::ValueBarText>()) text->max_value = kEventBarMaximum;
  if (auto* bar = slider->get_component<platform::ValueBar>()) bar->set_value(damage, kEventBarMaximum);
}

// Slot n shows the n-th name and points, in the server's order. Only as many slots as both arrays
// fill are written; every later slot is emptied, so a shorter reply leaves no earlier ranking
// behind. Names go into plain labels, so mark-up in a name shows as typed.
void TargetEtkinlikSiralamasiYukle(const on::Player::TargetEtkinlikSiralamasiYukle& e) {
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* content = mm ? mm->EtkinlikSiralamasiContent.get() : nullptr;
  if (!content) return;
  const size_t rows = std::min({kEventRankingSlots, e.OyuncuAdlari.size(), e.oyuncuEtkinlikPuanlari.size()});
  std::string name;
  for (size_t n = 1; n <= kEventRankingSlots; ++n) {
    name = "EtkinlikSiralamasiSlot" + std::to_string(n);
    platform::GameObject* slot = content->find(name);
    if (!slot) {
      ui::report_missing_child(*content, name);
      continue;
    }
    const bool filled = n <= rows;
    set_label(*slot, "OyuncuAdi", filled ? e.OyuncuAdlari[n - 1] : std::string());
    set_label(*slot, "EtkinlikPuani", filled ? SayilariKisalt(e.oyuncuEtkinlikPuanlari[n - 1]) : std::string());
  }
}

}  // namespace quests
