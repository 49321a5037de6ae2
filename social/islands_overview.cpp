/*
 * Turns the server's reply about the fleet's islands into rows of the islands tab. The reply's
 * separate arrays are gathered into one ordered list of pointers, their shape is checked, and then
 * one row is built for each island held, with its places filled from the matching level and health
 * arrays. After the check, array positions alone decide which island a value belongs to.
 */
#include "social/islands_overview.h"

#include <string>

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/value_bar.h"
#include "social/placed_list.h"
#include "social/tower_panel.h"
#include "ui/feature_support.h"
#include "ui/fleet_gates.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace social {

namespace {

// With ten islands this is 1 + 3 * 10 = 31.
constexpr size_t kArrays = 1 + 3 * ui::fleet::kFleetIslands;

// The row code indexes these arrays without further checks, so every count and pointer is tested
// here. The number of arrays comes first, which keeps the later reads within the list.
bool well_formed(const std::vector<const std::vector<int32_t>*>& arrays) {
  if (arrays.size() != kArrays || !arrays[0] || arrays[0]->size() != ui::fleet::kFleetIslands) return false;
  for (size_t i = 1; i < kArrays; ++i)
    if (!arrays[i] || arrays[i]->size() != kTowerPlaces) return false;
  return true;
}

// Code -1 gives the construction picture without a bar, code 0 gives picture 0 without a bar, and
// code 2 gives picture 2 with a bar.
void fill_place(platform::GameObject& row, int n, int32_t code, int32_t max_health, int32_t health,
                const std::string& construction, const std::vector<std::string>& pictures) {
  const std::string window = "Pencere" + std::to_string(n) + "/";
  if (auto* label = ui::child<platform::Label>(row, window + "KuleYeriText")) label->set_text("Tower " + std::to_string(n));
  if (auto* image = ui::child<platform::Image>(row, window + "KuleIMG")) {
    const std::string* picture = code < 0 ? &construction : ui::at(pictures, code);
    image->set_sprite(picture ? *picture : std::string());
  }
  platform::GameObject* bar = row.find(window + "Slider");
  // A missing bar is reported and ends this place; its caption and picture have been set already.
  if (!bar) return ui::report_missing_child(row, window + "Slider");
  bar->set_active(code >= 1);
  if (auto* value = bar->get_component<platform::ValueBar>(); value && code >= 1) {
    value->set_value(static_cast<float>(health), static_cast<float>(max_health));
  }
}

}  // namespace

void AddItemsFiloAdalarSlot(GameManager& gm, const std::vector<const std::vector<int32_t>*>& arrays) {
  if (!well_formed(arrays)) return;
  const std::vector<int32_t>& held = *arrays[0];
  // Maps row numbers to island indexes. If only flags 1 and 4 are set, it holds {1, 4}: row 0
  // shows map 6 and row 1 shows map 9. A flag other than 1 leaves the island out.
  std::vector<size_t> islands;
  for (size_t k = 0; k < ui::fleet::kFleetIslands; ++k)
    if (held[k] == 1) islands.push_back(k);
  const MenuManager* mm = MenuManager::menuManager;
  const std::string construction = mm ? mm->KuleInsaattaSprite : std::string();
  const std::string map_word = shell_text("Harita");
  // The content, row list and running height are references to GameManager's fields, so rebuild
  // updates those directly; the sizes are copies.
  PlacedList list{gm.FiloAdalarSlotcontent,  gm.FiloAdalarSlotitemPrefab,     gm.FiloAdalarSlotitemList,
                  gm.FiloAdalarSlotcontentHeight, gm.FiloAdalarSlotitemHeight, gm.FiloAdalarSlotspacing,
                  gm.FiloAdalarSlotcontentPadding};
  list.rebuild(islands.size(), [&](platform::GameObject& row, size_t r) {
    const size_t k = islands[r];
    if (auto* title = ui::child<platform::Label>(row, "HaritaTXT"))
      title->set_text(map_word + " " + std::to_string(k + ui::fleet::kFirstIslandMap));
    const std::vector<int32_t>& codes = *arrays[1 + k];
    // Health arrays follow the level codes in pairs, maximum first. For map 7, k is 2: codes are
    // at 3, maximum health at 1 + 10 + 4 = 15 and health at 16.
    const std::vector<int32_t>& max_health = *arrays[1 + ui::fleet::kFleetIslands + 2 * k];
    const std::vector<int32_t>& health = *arrays[2 + ui::fleet::kFleetIslands + 2 * k];
    for (size_t i = 0; i < kTowerPlaces; ++i)
      fill_place(row, static_cast<int>(i + 1), codes[i], max_health[i], health[i], construction, gm.KuleResimleri);
  });
}

void TargetFiloIciAdalariYukle(const on::Player::TargetFiloIciAdalariYukle& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  // The order must match the index arithmetic in AddItemsFiloAdalarSlot. Two arrays of equal
  // length that were swapped would pass the shape check and show their values in the wrong place.
  AddItemsFiloAdalarSlot(
      *gm, {&e.donenFilonunAdalari,       &e.donenHarita5,  &e.donenHarita6,  &e.donenHarita7,  &e.donenHarita8,
            &e.donenHarita9,              &e.donenHarita10, &e.donenHarita11, &e.donenHarita12, &e.donenHarita13,
            &e.donenHarita14,             &e.donenHarita5KulelerMaxCan,  &e.donenHarita5KulelerCan,
            &e.donenHarita6KulelerMaxCan,  &e.donenHarita6KulelerCan,   &e.donenHarita7KulelerMaxCan,
            &e.donenHarita7KulelerCan,     &e.donenHarita8KulelerMaxCan,  &e.donenHarita8KulelerCan,
            &e.donenHarita9KulelerMaxCan,  &e.donenHarita9KulelerCan,   &e.donenHarita10KulelerMaxCan,
            &e.donenHarita10KulelerCan,    &e.donenHarita11KulelerMaxCan, &e.donenHarita11KulelerCan,
            &e.donenHarita12KulelerMaxCan, &e.donenHarita12KulelerCan,  &e.donenHarita13KulelerMaxCan,
            &e.donenHarita13KulelerCan,    &e.donenHarita14KulelerMaxCan, &e.donenHarita14KulelerCan});
}

}  // namespace social
