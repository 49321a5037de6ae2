#include "world/world.h"

#include "model/game_manager.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "ui/menu_manager.h"
#include "world/camera_rail.h"
#include "world/coordinate_grid.h"
#include "world/drag_camera.h"
#include "world/goto_grid.h"
#include "world/map_jumps.h"
#include "world/minimap_controls.h"
#include "world/sailing.h"
#include "world/ship_presentation.h"
#include "world/transition_countdown.h"

namespace {

void describe_game_manager(const model::Describe<GameManager>& d) {
  d.f.handler("HaritaAtlaButton", &world::HaritaAtlaButton);
  d.f.handler("hedefeGit", &world::hedefeGit);
}

void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("HaritadanCikisYapButton", &world::HaritadanCikisYapButton);
  d.f.handler("BuyukHaritaAcButton", &world::BuyukHaritaAcButton);
  d.f.handler("BuyukHaritaKapat", &world::BuyukHaritaKapat);
}

}  // namespace

void world::install(model::Installer& in) {
  in.component<Kavrel>("Kavrel");
  in.component<CameraBounds>("CameraBounds");
  in.component<KavrelSnapBox>("KavrelSnapBox");
  in.component<JoystickCameraPan>("JoystickCameraPan");
  in.component<KavrelDolly>("KavrelDolly");
  in.component<KavrelZoomTarget>("KavrelZoomTarget");
  in.component<Kordinat>("Kordinat");
  in.component<HaritaKontrol>("HaritaKontrol");
  in.component<SayacGeriSayma>("SayacGeriSayma");
  in.component<BuyukHaritaNasilAcildi>("BuyukHaritaNasilAcildi");
  in.component<TowerRangeArea>("TowerRangeArea");
  in.component<MiniMapController1>("MiniMapController1");
  in.component<MiniMapCameraControl>("MiniMapCameraControl");

  in.body(MiniMapKameraAyarla);
  in.body(SeviyeKacSpriteAcKapat);
  in.body(KameraOyuncuyaKilitlensin);

  // Sailing and map jumps.
  in.body(GemiHareketEttir);
  in.body(HizKontrol);
  in.body(OyuncuGitmekIstenilenYereTikla);
  in.body(HaritaAtlamaPozisyonKontrol);
  in.body(TargetAtlamaIstegiSunucu);
  in.body(HaritaAtlamaUyarisiGonder);
  in.body(SayaciBaslat);
  in.body(SayacIptalEt);
  in.body(HaritadanCikisYapmaBasarisiz);
  // Sprites, plates and the position lookup.
  in.body(GemiAnimasyonu);
  in.body(SyncOyuncuAdiYazdir);
  in.body(SetOyuncuKonum);
  in.subscribe(on_rank);
  in.subscribe(on_enemies);
  in.subscribe(on_allies);
  in.subscribe(on_started);
  in.subscribe(describe_game_manager);
  in.subscribe(describe_menu_manager);

  in.sends<&Player::Sunucugemigezdir>();
  in.sends<&Player::HaritaAtlamaIstegiSunucu>();
  in.sends<&Player::HaritadanCikisYap>();
  in.sends<&Player::HaritalarArasiIsinlan>();
  in.sends<&Player::SunucuIsikTilsimiKullan>();
  in.sends<&Player::SunucuPoseidonHaritasinaGirisYap>();
  in.sends<&Player::SunucuDunyaPatronuHaritasinaGirisYap>();
  in.sends<&Player::AdaninKulelerininBilgileriniCekSunucu>();
}
