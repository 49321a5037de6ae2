// The per-map minimap and HUD set-up of my ship (the body of Player::MiniMapKameraAyarla) and the
// level-lock marks of the map pictures (Player::SeviyeKacSpriteAcKapat).

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "ui/menu_manager.h"
#include "world/map_layout.h"
#include "world/world.h"

namespace {

// A handle that no longer resolves to an object is skipped, so callers can pass scene references
// that were left unassigned.
void show(const platform::Handle<platform::GameObject>& o, bool on) {
  if (platform::GameObject* obj = o.get()) obj->set_active(on);
}

const std::vector<std::string>& backgrounds(const GameManager& gm, world::BackgroundSet set) {
  switch (set) {
    case world::BackgroundSet::Sea: return gm.miniMapArkaPlanlar;
    case world::BackgroundSet::SecondSeries: return gm.miniMapSHArkaPlanlar;
    case world::BackgroundSet::Talisman: return gm.miniMapTilsimArkaPlanlar;
    // This case leaves the switch and shares the final return with any value outside the enum, so
    // a list comes back whatever the row holds.
    case world::BackgroundSet::EventMaps: break;
  }
  return gm.miniMapEtkinlikHaritalariArkaPlanlar;
}

// The big-map ship mark i of the 17 (maps 1..14, then 101..103), or none.
const GameManager::Object* big_map_mark(const GameManager& gm, int i) {
  const size_t sea = gm.BuyukMapStGemiIcon.size();
  if (i < 0) return nullptr;
  // Marks 0 to 13 index the first list directly. Mark 14 becomes entry 0 of the second list and
  // mark 16 entry 2. A list shorter than expected gives nullptr, which the caller skips.
  if (static_cast<size_t>(i) < 14) return static_cast<size_t>(i) < sea ? &gm.BuyukMapStGemiIcon[i] : nullptr;
  const size_t sh = static_cast<size_t>(i) - 14;
  return sh < gm.BuyukMapSHGemiIcon.size() ? &gm.BuyukMapSHGemiIcon[sh] : nullptr;
}

}  // namespace

void world::MiniMapKameraAyarla(const on::Player::MiniMapKameraAyarla& e) {
  const int32_t harita = e.self.harita;
  GameManager* gm = GameManager::gm;
  // These go off before the row is looked up, so a map without a row does not keep the previous
  // map's HUD objects.
  if (MenuManager* mm = MenuManager::menuManager) {
    show(mm->TilsimSayac, false);
    show(mm->HaritadanCikisObjesi, false);
    show(mm->GorevlerObjesi, false);
    show(mm->DunyaBossSiralamaObjesi, false);
  }
  const world::MapLayoutRow* row = world::find_map_layout(harita);
  if (!row || !gm) return;

  const std::vector<std::string>& sprites = backgrounds(*gm, row->background);
  if (platform::Image* image = gm->WinMiniMapArkaPlan.get()) {
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // and the old picture stays.
    if (static_cast<size_t>(row->background_index) < sprites.size())
      image->set_sprite(sprites[static_cast<size_t>(row->background_index)]);
  }
  if (platform::GameObject* camera = gm->MiniMapCamera.get())
    camera->set_position({row->minimap.x, row->minimap.y, -10});
  // Every mark is visited, which switches off the one of the previous map. A row value outside the
  // range leaves all of them off.
  for (int i = 0; i < world::kBigMapMarkCount; ++i)
    if (const GameManager::Object* mark = big_map_mark(*gm, i)) show(*mark, i == row->big_map_mark);

  if (MenuManager* mm = MenuManager::menuManager) {
    // The flags are bits of one value and can be combined. They only switch on, relying on the
    // reset at the top.
    if (row->hud & world::kTilsimSayac) show(mm->TilsimSayac, true);
    if (row->hud & world::kHaritadanCikisObjesi) show(mm->HaritadanCikisObjesi, true);
    if (row->hud & world::kGorevlerObjesi) show(mm->GorevlerObjesi, true);
    if (row->hud & world::kDunyaBossSiralamaObjesi) show(mm->DunyaBossSiralamaObjesi, true);
  }
}

void world::SeviyeKacSpriteAcKapat(const on::Player::SeviyeKacSpriteAcKapat& e) {
  const int32_t seviye = e.self.seviye;
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  // The shorter of the list and the constant bounds both loops.
  const size_t n = std::min<size_t>(gm->SeviyeMiniHaritaSrite.size(), world::kLevelLockCount);
  for (size_t i = 0; i < n; ++i) show(gm->SeviyeMiniHaritaSrite[i], false);
  // Entry i stands for level i + 2, so entry 0 is asked about level 2.
  for (size_t i = 0; i < n; ++i)
    if (world::level_lock_shown(seviye, static_cast<int>(i) + 2)) show(gm->SeviyeMiniHaritaSrite[i], true);
}
