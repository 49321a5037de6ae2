/*
 * Places a grid marker by projecting its UI element into the world and then fixing one axis to the
 * map's grid line. The late step gathers the objects and the screen point, and marker_position
 * does the conversion without changing any state.
 */
#include "world/coordinate_grid.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_rect.h"
#include "world/map_layout.h"

void Kordinat::describe(platform::Fields& f) {
  f.ref("uiElement", uiElement);
  f.ref("mainCamera", mainCamera);
  f.ref("targetObject", targetObject);
  f.number("offsetZ", offsetZ);
  f.integer("KordinatTuru", KordinatTuru);
}

platform::Vec3 Kordinat::marker_position(platform::Vec2 screen, int harita) const {
  const platform::Camera* camera = mainCamera.get();
  if (!camera) return {};
  platform::Vec3 p = camera->screen_to_world({screen.x, screen.y, 10});
  // Only the pinned axis is replaced; the other keeps the camera's result, so the marker still
  // slides along its grid line.
  if (const world::MapLayoutRow* row = world::find_map_layout(harita)) {
    if (KordinatTuru == 0) p.x = row->grid_x;
    else p.y = row->grid_y;
  }
  return p;
}

void Kordinat::late_update() {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  platform::GameObject* ship = gm->BenimGemim.get();
  platform::GameObject* element = uiElement.get();
  platform::GameObject* target = targetObject.get();
  if (!ship || !element || !target || !mainCamera) return;
  const Player* player = gm->my_player();
  platform::Rect r;
  // If the element has no screen rectangle, the target keeps its last position.
  if (!platform::screen_rect(*element, r)) return;
  const platform::Vec2 pivot = element->rect().pivot;
  // The pivot is a fraction of the rectangle: x 100, width 40 and pivot 0.5 give 120.
  const platform::Vec2 screen{r.x + pivot.x * r.w, r.y + pivot.y * r.h};
  target->set_position(marker_position(screen, player ? player->harita : 0));
}
