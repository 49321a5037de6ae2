/*
 * Carries a portal jump from the strip check to the arrival. The position check shows or hides the
 * jump button, the button only sends a request, and the map, position, minimap and label change
 * when the server's answer arrives. A refused jump ends in a notice and leaves the ship where it
 * is.
 */
#include "world/map_jumps.h"

#include <cmath>

#include "model/game_manager.h"
#include "model/maps.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/scene/game_object.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"
#include "world/drag_camera.h"

namespace world {

void HaritaAtlamaPozisyonKontrol(const on::Player::HaritaAtlamaPozisyonKontrol& e) {
  Player& ship = e.self;
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  const platform::Vec3 p = ship.game_object().position();
  const PortalStrip* strip = nullptr;
  platform::GameObject* button = gm->haritaAtlaButtonWindows.get();
  switch (check_strips(ship.harita, ship.seviye, p.x, p.y, &strip)) {
    case StripCheck::Button:
      if (button && !button->active_self()) button->set_active(true);
      break;
    case StripCheck::LevelNotice:
      // The check runs every frame, so without this flag a ship waiting on the strip would start a
      // new notice routine each time.
      if (!ship.bildirimGosteriliyor) {
        if (strip->fixed_text_notice)
          ship.start_routine(notices::GosterBildirim(ship, "Sistem", "Harita Atlamak için Seviyeniz Yetersiz"));
        else
          ship.start_routine(notices::GosterBildirim(ship, shell_text("sistembildirimbaslik"),
                                                     shell_text("sistembilidirmharitaatlamayetersiz")));
      }
      break;
    case StripCheck::None:
      if (button && button->active_self()) button->set_active(false);
      break;
  }
}

void HaritaAtlaButton(GameManager& gm) {
  // The camera stops following before the request goes out; TargetAtlamaIstegiSunucu calls
  // KameraOyuncuyaKilitlensin once the ship is in its new place.
  if (platform::GameObject* camera = gm.Kamera.get())
    if (Kavrel* k = camera->get_component<Kavrel>()) k->followTarget = nullptr;
  if (Player* ship = model::my_ship()) ship->HaritaAtlamaIstegiSunucu();
}

void TargetAtlamaIstegiSunucu(const on::Player::TargetAtlamaIstegiSunucu& e) {
  Player& ship = e.self;
  // Tested before anything is changed, so a bad place leaves map and position as they were. The z
  // value needs no test, as the teleport uses 0 instead.
  if (!std::isfinite(e.donenKonum.x) || !std::isfinite(e.donenKonum.y)) {
    platform::console::warning("TargetAtlamaIstegiSunucu: dropped a place that is not finite");
    return;
  }
  ship.set_harita(e.donenHarita);
  ship.teleport({e.donenKonum.x, e.donenKonum.y, 0});
  ship.MiniMapKameraAyarla();
  // A map without a label leaves the old text standing.
  if (MenuManager* mm = MenuManager::menuManager)
    if (auto label = model::map_label(e.donenHarita, [](std::string_view key) { return shell_text(key); }))
      ui::set_text(mm->WinMapText, *label);
  if (GameManager* gm = GameManager::gm) gm->KameraOyuncuyaKilitlensin();
}

void HaritaAtlamaUyarisiGonder(const on::Player::HaritaAtlamaUyarisiGonder& /*e*/) {
  if (MenuManager* mm = MenuManager::menuManager)
    mm->BildirimOlustur(shell_text("sistembildirimbaslik"), shell_text("sistembildirimhariatlamaaciklama"));
}

}  // namespace world
