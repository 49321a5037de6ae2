/*
 * Hooks the object's trigger collider and records on the case each tagged tile that begins to
 * overlap it. A new tile replaces the one before, so the last to enter is what remains when the
 * strip stops.
 */
#include "progression/case_centre_line.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "progression/silver_case.h"

namespace {
constexpr const char* kTileTag = "Kasa";
}

void CenterLine::awake() {
  auto* line = game_object().get_component<platform::Collider2D>();
  // Without a collider there is nothing to hook, and no tile is ever recorded.
  if (!line) return;
  // The line's own object finds it again, so the handler holds nothing that could go stale.
  line->on_begin_overlap = [](platform::Collider2D& self, platform::Collider2D& other) {
    if (auto* l = self.game_object().get_component<CenterLine>()) l->tile_entered(other.game_object());
  };
}

void CenterLine::tile_entered(platform::GameObject& tile) {
  if (tile.tag() != kTileTag) return;
  platform::GameObject* box = openCasePan.get();
  // If the case object or its CaseScript is missing, the overlap is ignored.
  if (auto* reel = box ? box->get_component<CaseScript>() : nullptr)
    reel->OdulAlinacakNesne = platform::Handle<platform::GameObject>(&tile);
}

void CenterLine::describe(platform::Fields& f) { f.ref("openCasePan", openCasePan, platform::Optional); }
