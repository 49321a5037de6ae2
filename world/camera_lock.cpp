// Locking the main camera on my ship: the drag camera follows the object in its followTarget.

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "world/drag_camera.h"
#include "world/world.h"

void world::KameraOyuncuyaKilitlensin(const on::GameManager::KameraOyuncuyaKilitlensin& e) {
  GameManager& gm = e.self;
  platform::GameObject* camera = gm.Kamera.get();
  Kavrel* controller = camera ? camera->get_component<Kavrel>() : nullptr;
  if (controller) controller->followTarget = gm.BenimGemim;
}
