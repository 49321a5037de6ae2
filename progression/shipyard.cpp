/*
 * Drives the shipyard's two pages and redraws a ship when its model changes. Opening the
 * class-ship page compares my elite points with an ascending table of thresholds and removes the
 * locks already reached. A use button only sends a request; the sprite is swapped by the change
 * handler of the model id.
 */
#include "progression/shipyard.h"

#include <iterator>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/dropdown.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"

namespace progression {

namespace {

constexpr size_t kLockCount = std::size(kClassShipLocks);

void show_pages(GameManager& gm, bool class_ships) {
  ui::show(gm.SinifGemileri, class_ships);
  ui::show(gm.OzelGemiler, !class_ships);
}

}  // namespace

// The page is switched before the checks, so it appears even when there is no ship to compute
// locks for.
void ElitPuanaGoreGemiKullandir(const on::GameManager::ElitPuanaGoreGemiKullandir& e) {
  show_pages(e.self, true);
  MenuManager* mm = MenuManager::menuManager;
  const Player* ship = model::my_ship();
  if (!mm || !ship) return;
  const int64_t elite = ship->oyuncuElitPuan;
  auto lock = [&](size_t k) { return k < mm->SinifGemileriKiliti.size() ? mm->SinifGemileriKiliti[k].get() : nullptr; };
  // With 25000 elite points locks 0 and 1 open, and lock 2, due at 40000, shows its first child as
  // the marker. Below 8000 the loop ends at once, without a marker. Stopping at the first
  // unreached threshold relies on the table's ascending order.
  for (size_t k = 0; k < kLockCount; ++k) {
    if (elite < kClassShipLocks[k]) break;
    if (platform::GameObject* open = lock(k)) open->set_active(false);
    // The marker of the next lock to open.
    if (k + 1 < kLockCount && elite < kClassShipLocks[k + 1])
      if (platform::GameObject* next = lock(k + 1); next && next->child_count() > 0) next->child(0)->set_active(true);
  }
}

void OzelGemiKullandir(GameManager& gm) {
  const platform::Dropdown* pages = gm.LimanDP.get();
  if (!pages) return;
  if (pages->value() == 1) show_pages(gm, false);
  else if (pages->value() == 0) show_pages(gm, true);
}

void GemiKullanButton(GameManager&, int gemiID) {
  if (Player* ship = model::my_ship()) ship->SunucudaGemiDegistir(gemiID);
}

void GemiKullan(const on::Player::GemiKullan& e) {
  Player& ship = e.self;
  if (ship.is_server_only() || !ship.OyunaGirisYapildimi) return;
  // The second entry of the model's pair: model 7 gives entry 15. Computed in 64 bits so that a
  // large id cannot overflow.
  const int64_t frame = 2 * int64_t{e.newvalue} + 1;
  const std::string* sprite = e.newvalue >= 0 ? ui::at(ship.GemiAnimasyon, frame) : nullptr;
  platform::SpriteRenderer* body = ship.ship_sprite();
  if (!body)
    if (platform::GameObject* gemi = ship.game_object().find("Gemi")) body = gemi->get_component<platform::SpriteRenderer>();
  if (sprite && body) body->set_sprite(*sprite);
}

}  // namespace progression
