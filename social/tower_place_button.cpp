/*
 * Handles a press on one place of the tower panel. It records the place in MenuManager, puts all
 * place pictures back to normal, clears the shared detail area and then fills it from the level
 * code that the last panel reply stored in this button. Nothing is sent here: the build and repair
 * buttons later read the recorded place. The order matters, because each step shows again part of
 * what the one before it reset.
 */
#include "social/tower_place_button.h"

#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "social/tower_panel.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace {

// The detail labels' keys of a finished tower, by level 1 to 3.
struct LevelTexts {
  std::string_view name, max_health, damage;
};
// Indexed by level - 1, as there is no entry for the empty place. Raising kTowerLevels without
// adding a row would still compile and leave empty keys.
constexpr LevelTexts kLevelTexts[social::kTowerLevels] = {
    {"kuleadiseviye1", "kulemaxcanseviye1", "kulehasarseviye1"},
    {"kuleadiseviye2", "kulemaxcanseviye2", "kulehasarseviye2"},
    {"kuleadiseviye3", "kulemaxcanseviye3", "kulehasarseviye3"},
};

// A picture by level from a scene list; a level the list lacks shows none.
void set_picture(platform::Image* image, const std::string* sprite) {
  if (image) image->set_sprite(sprite ? *sprite : std::string());
}

}  // namespace

void AdaOfisiKuleYonetimi::KuleBilgileriniYukle() {
  MenuManager* mm = MenuManager::menuManager;
  GameManager* gm = GameManager::gm;
  if (!mm || !gm) return;
  mm->seciliKuleHangisi = HangiKule;
  // Resets this button too; its selected picture is set again at the end, and only for codes 0 to
  // 3.
  for (AdaOfisiKuleYonetimi* place : social::tower_places(*gm))
    if (place)
      if (auto* image = place->game_object().get_component<platform::Image>()) image->set_sprite(place->KuleResmimNormal);
  social::clear_tower_detail(*mm, *this);
  // Must follow clear_tower_detail, which hides this button. It precedes the return below, so
  // repair depends on the flag alone and not on the level code.
  ui::show(KuleTamirEtButton, KuleTamirDurumu);

  const bool finished = KuleID >= 0 && KuleID <= social::kTowerLevels;
  if (KuleID < 0 && KuleID >= -social::kTowerLevels) ui::set_text(KuleAdi, shell_text("kuleadiinsaathalinde"));
  // Also keeps the index KuleID - 1 below inside kLevelTexts.
  if (!finished) return;
  if (KuleID == 0) {
    ui::set_text(KuleAdi, shell_text("kuleadiyok"));
  } else {
    const LevelTexts& texts = kLevelTexts[KuleID - 1];
    ui::set_text(KuleAdi, shell_text(texts.name));
    ui::set_text(KuleMaxCan, shell_text(texts.max_health));
    ui::set_text(KuleHasar, shell_text(texts.damage));
  }
  ui::show(KuleInsaEtButton, KuleID < social::kTowerLevels);
  // Only levels above the present one are offered: code 1 shows the options at indexes 1 and 2,
  // code 3 shows none.
  for (int k = KuleID + 1; k <= social::kTowerLevels; ++k)
    if (const auto* option = ui::at(mm->InsaEdilebilirKuleler, k - 1)) ui::show(*option, true);
  set_picture(game_object().get_component<platform::Image>(), ui::at(mm->SeciliKuleSpritelari, KuleID));
  set_picture(KuleResmi.get(), ui::at(gm->KuleResimleri, KuleID));
}

void AdaOfisiKuleYonetimi::describe(platform::Fields& f) {
  // Optional, matching the code above, which also tests the handles and pictures it uses directly.
  f.ref("KuleResmi", KuleResmi, platform::Optional);
  f.ref("KuleAdi", KuleAdi, platform::Optional);
  f.ref("KuleMaxCan", KuleMaxCan, platform::Optional);
  f.ref("KuleHasar", KuleHasar, platform::Optional);
  f.ref("KuleTamirEtButton", KuleTamirEtButton, platform::Optional);
  f.ref("KuleInsaEtButton", KuleInsaEtButton, platform::Optional);
  f.string("KuleResmimNormal", KuleResmimNormal);
  f.boolean("KuleTamirDurumu", KuleTamirDurumu);
  f.integer("KuleID", KuleID);
  // Unlike the three values before it, this one is not overwritten by the panel reply.
  f.integer("HangiKule", HangiKule);
  f.handler("KuleBilgileriniYukle", &AdaOfisiKuleYonetimi::KuleBilgileriniYukle);
}
