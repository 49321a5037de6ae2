// Locking the main camera on my ship: the drag camera follows the object in its followTarget.

#include "core/game_manager.h"
#include "platform/scene/game_object.h"
#include "world/drag_camera.h"

void GameManager::KameraOyuncuyaKilitlensin() {
  platform::GameObject* camera = Kamera.get();
  Kavrel* controller = camera ? camera->get_component<Kavrel>() : nullptr;
  if (controller) controller->followTarget = BenimGemim;
}
