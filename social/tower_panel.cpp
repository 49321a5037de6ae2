/*
 * Runs the tower panel of a fleet island from the server's replies and the player's presses. The
 * reply with the level codes clears the old choice, stores code, picture and repair flag in each
 * place button and sets the buy buttons. The choices themselves live in MenuManager: a place
 * button writes the place, InsaEtmekIcinKuleSec writes the level, and the build and repair
 * handlers send them. A successful build or repair changes nothing locally but asks for the codes
 * again, so the panel shows what the server holds.
 */
#include "social/tower_panel.h"

#include <cstdlib>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "social/tower_place_button.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace social {

namespace {

// Null before the game manager exists, and the callers also allow for a manager that has no ship
// yet; a press then sends nothing.
Player* my_ship() { return GameManager::gm ? GameManager::gm->my_player() : nullptr; }

// The buy button of window k (1 to 3) in a place's slot object.
platform::GameObject* buy_button(platform::GameObject& slot, int k) {
  return slot.find("Pencere" + std::to_string(k) + "/SatinAlButton");
}

}  // namespace

std::array<AdaOfisiKuleYonetimi*, kTowerPlaces> tower_places(GameManager& gm) {
  // The braces set each entry to nullptr, so without a panel the callers can still loop over
  // twelve entries, as long as they test each one.
  std::array<AdaOfisiKuleYonetimi*, kTowerPlaces> out{};
  platform::GameObject* panel = gm.FiloOfisi.get();
  if (!panel) return out;
  for (size_t i = 0; i < kTowerPlaces; ++i)
    out[i] = ui::child<AdaOfisiKuleYonetimi>(*panel, "Ada/Kule" + std::to_string(i + 1) + "Button");
  return out;
}

void clear_tower_detail(MenuManager& mm, const AdaOfisiKuleYonetimi& place) {
  ui::show(place.KuleInsaEtButton, false);
  ui::show(place.KuleTamirEtButton, false);
  ui::show(mm.KuleTamirButonu, false);
  for (const auto& option : mm.InsaEdilebilirKuleler) ui::show(option, false);
  ui::set_text(place.KuleAdi, "");
  ui::set_text(place.KuleMaxCan, "");
  ui::set_text(place.KuleHasar, "");
  if (platform::Image* large = place.KuleResmi.get()) large->set_sprite(mm.KuleInsaattaSprite);
}

void TargetAdaninKulelerininBilgileriniCekSunucu(const on::Player::TargetAdaninKulelerininBilgileriniCekSunucu& e) {
  GameManager* gm = GameManager::gm;
  MenuManager* mm = MenuManager::menuManager;
  const std::vector<int8_t>& codes = e.donenAdaKuleleri;
  const std::vector<bool>& repairs = e.adaKuleleriTamirButonlari;
  // Checked before anything is touched, so a dropped reply leaves the panel and the choices as
  // they were. The exact sizes also make codes[i] and repairs[i] below valid for each place.
  if (!gm || !mm || codes.size() != kTowerPlaces || repairs.size() != kTowerPlaces) return;

  // A fresh panel: nothing chosen, nothing offered, until the player selects again.
  mm->seciliKuleHangisi = -1;
  mm->seciliKuleSeviyesi = -1;
  ui::show(mm->KuleTamirButonu, false);
  const auto places = tower_places(*gm);
  for (AdaOfisiKuleYonetimi* place : places)
    if (place) {
      clear_tower_detail(*mm, *place);  // the detail area is shared: once is enough
      break;
    }
  for (size_t i = 0; i < kTowerPlaces; ++i) {
    const int code = codes[i];
    if (AdaOfisiKuleYonetimi* place = places[i]) {
      // A negative code means the tower is being built: -2 takes the construction picture, 2 takes
      // KuleResimleri[2]. A code beyond the list gives a null pointer and so an empty picture
      // name.
      const std::string* picture = code < 0 ? &mm->KuleInsaattaSprite : ui::at(gm->KuleResimleri, code);
      place->KuleResmimNormal = picture ? *picture : std::string();
      // Also takes the selected picture off a place that was chosen before this reply.
      if (auto* image = place->game_object().get_component<platform::Image>()) image->set_sprite(place->KuleResmimNormal);
      place->KuleID = code;
      place->KuleTamirDurumu = repairs[i];
    }
    // The buy windows above the place's level offer their purchase; those up to it do not.
    const int level = std::abs(code);
    // With code -2 the level is 2, so windows 1 and 2 lose their buy button and window 3 gets it.
    // This stands outside the test for the place button, so the windows follow the reply even
    // where the scene lacks that button.
    if (const auto* slot = ui::at(gm->KuleIslemlerSlotlari, static_cast<int64_t>(i)); slot && slot->get())
      for (int k = 1; k <= kTowerLevels; ++k)
        if (platform::GameObject* buy = buy_button(*slot->get(), k)) buy->set_active(level < k);
  }
}

void TargetKuleDik(const on::Player::TargetKuleDik& e) {
  // Statuses other than 1 and 2 are ignored without a notice.
  if (e.donenDurum == 1) e.self.AdaninKulelerininBilgileriniCekSunucu();
  else if (e.donenDurum == 2) notices::notice("Ada", "KuleSinir");
}

void TargetKuleTamiret(const on::Player::TargetKuleTamiret& e) {
  switch (e.donenDurum) {
    case 0: notices::notice("sistembildirimbaslik", "FiloAltinYetersiz"); break;
    case 1:
      // The new codes are requested first; the notice does not wait for them.
      e.self.AdaninKulelerininBilgileriniCekSunucu();
      notices::notice("sistembildirimbaslik", "KuleTamirBaslat");
      break;
    case 2:
      if (GameManager* gm = GameManager::gm) gm->BildirimOlustur(shell_text("sistembildirimbaslik"), shell_text("sistembildirimsiDestek"));
      break;
    default: break;
  }
}

void TargetFiloAltiniYetersiz(const on::Player::TargetFiloAltiniYetersiz&) {
  notices::notice("sistembildirimbaslik", "FiloAltinYetersiz");
}

void TargetFiloInciYetersiz(const on::Player::TargetFiloInciYetersiz&) {
  notices::notice("sistembildirimbaslik", "FiloInciYetersiz");
}

void InsaEtmekIcinKuleSec(MenuManager& mm, int secilenKuleId) {
  for (int k = 1; k <= kTowerLevels; ++k) {
    // The options are indexed from 0 but the picture lists by level. For id 2, option 1 gets
    // SeciliKuleSpritelari[2], while options 0 and 2 get entries 1 and 3 of NormalKuleSpritelari.
    const auto* option = ui::at(mm.InsaEdilebilirKuleler, k - 1);
    platform::Image* image = option && option->get() ? option->get()->get_component<platform::Image>() : nullptr;
    if (!image) continue;
    const std::vector<std::string>& pictures = k == secilenKuleId ? mm.SeciliKuleSpritelari : mm.NormalKuleSpritelari;
    if (const std::string* picture = ui::at(pictures, k)) image->set_sprite(*picture);
  }
  if (secilenKuleId >= 1 && secilenKuleId <= kTowerLevels) mm.seciliKuleSeviyesi = secilenKuleId;
}

void KuleInsaEtButton(MenuManager& mm) {
  // The level goes first, the place second. Both are plain numbers, so take care not to swap them.
  if (Player* ship = my_ship()) ship->KuleDik(mm.seciliKuleSeviyesi, mm.seciliKuleHangisi);
}

void KuleTamirEtButton(MenuManager& mm) {
  if (Player* ship = my_ship()) ship->KuleTamiret(mm.seciliKuleHangisi);
}

}  // namespace social
