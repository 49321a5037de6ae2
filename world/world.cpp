#include "world/world.h"

#include "model/installer.h"
#include "world/camera_rail.h"
#include "world/coordinate_grid.h"
#include "world/drag_camera.h"

void world::install(model::Installer& in) {
  in.component<Kavrel>("Kavrel");
  in.component<CameraBounds>("CameraBounds");
  in.component<KavrelSnapBox>("KavrelSnapBox");
  in.component<JoystickCameraPan>("JoystickCameraPan");
  in.component<KavrelDolly>("KavrelDolly");
  in.component<KavrelZoomTarget>("KavrelZoomTarget");
  in.component<Kordinat>("Kordinat");
  in.component<HaritaKontrol>("HaritaKontrol");

  in.body(MiniMapKameraAyarla);
  in.body(SeviyeKacSpriteAcKapat);
  in.body(KameraOyuncuyaKilitlensin);
}
