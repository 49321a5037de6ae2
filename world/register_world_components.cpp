/*
 * Binds eight component types to the string names that scene files use for them, with one add call
 * per type on the caller's registry. Each name is spelled exactly like its class.
 */
#include "world/register_world_components.h"

#include "platform/scene/component_registry.h"
#include "world/camera_rail.h"
#include "world/coordinate_grid.h"
#include "world/drag_camera.h"

void register_world_components(platform::ComponentRegistry& registry) {
  registry.add<Kavrel>("Kavrel");
  registry.add<CameraBounds>("CameraBounds");
  registry.add<KavrelSnapBox>("KavrelSnapBox");
  registry.add<JoystickCameraPan>("JoystickCameraPan");
  registry.add<KavrelDolly>("KavrelDolly");
  registry.add<KavrelZoomTarget>("KavrelZoomTarget");
  registry.add<Kordinat>("Kordinat");
  registry.add<HaritaKontrol>("HaritaKontrol");
}
