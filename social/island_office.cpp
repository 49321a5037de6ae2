/*
 * Shows an island's tower button when my ship enters the office area and hides it when the ship
 * leaves, and hands the owner broadcast to the shared island table. Overlap events are first
 * reduced to those of my own ship; an entry is then checked against the owner table and my role.
 */
#include "social/island_office.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "ui/feature_support.h"
#include "ui/fleet_gates.h"
#include "ui/scene_helpers.h"

namespace {

constexpr const char* kShipTag = "Oyuncu";

// My ship, when `other` is its object or one of its collider children (its hit area).
Player* my_ship_of(platform::GameObject& other) {
  GameManager* gm = GameManager::gm;
  platform::GameObject* mine = gm ? gm->BenimGemim.get() : nullptr;
  if (!mine || mine->tag() != kShipTag) return nullptr;
  // Only one parent level is compared, so a collider nested deeper under the ship does not count
  // as the ship.
  if (&other != mine && other.parent() != mine) return nullptr;
  return mine->get_component<Player>();
}

}  // namespace

void FiloAdasiOfisi::awake() {
  auto* area = game_object().get_component<platform::Collider2D>();
  if (!area) return;
  // The handlers find the office again through the area's own object: they hold nothing that
  // could go stale.
  area->on_begin_overlap = [](platform::Collider2D& self, platform::Collider2D& other) {
    if (auto* office = self.game_object().get_component<FiloAdasiOfisi>()) office->entered(other.game_object());
  };
  area->on_end_overlap = [](platform::Collider2D& self, platform::Collider2D& other) {
    if (auto* office = self.game_object().get_component<FiloAdasiOfisi>()) office->left(other.game_object());
  };
}

void FiloAdasiOfisi::entered(platform::GameObject& other) {
  const Player* me = my_ship_of(other);
  // A ship returned by my_ship_of implies that GameManager::gm is set, so the test of `me` must
  // stay first in this condition.
  if (me && social::office_opens_for(GameManager::gm->FiloAdalariSahibiKisaAdlari, harita, *me)) ui::show(KuleButton, true);
}

// Owner and role are not tested here: the button has to go even if the fleet lost the island while
// the ship was inside.
void FiloAdasiOfisi::left(platform::GameObject& other) {
  if (my_ship_of(other)) ui::show(KuleButton, false);
}

void FiloAdasiOfisi::describe(platform::Fields& f) {
  f.ref("KuleButton", KuleButton, platform::Optional);
  f.integer("AdaSahibiFiloId", AdaSahibiFiloId);
  f.integers("AdayaHasarVerenFiloIDler", AdayaHasarVerenFiloIDler);
  f.integers("AdayaHasarVerenFiloHasarlar", AdayaHasarVerenFiloHasarlar);
  f.integer("harita", harita);
  f.number("enSonUyariYapilanSure", enSonUyariYapilanSure);
}

namespace social {

bool office_opens_for(const std::vector<std::optional<std::string>>& owners, int32_t harita, const Player& me) {
  // Map 5 reads entry 0. An office left at the default map 0 gets a negative index and so finds no
  // owner.
  const auto* owner = ui::at(owners, int64_t{harita} - ui::fleet::kFirstIslandMap);
  return owner && ui::fleet::manages(me) &&
         ui::fleet::same_tag(ui::fleet::tag_text(*owner), ui::fleet::tag_text(me.OyuncuFiloKisaltma));
}

void ClienRpcFiloAdalariYukleEleDegistirenAda(const on::GameManager::ClienRpcFiloAdalariYukleEleDegistirenAda& e) {
  ui::fleet::set_island_owners(e.self, e.adaSahibiFiloKisaAdlari);
}

}  // namespace social
