/*
 * Connects the world module to the game through a single call, install(). It registers component
 * types under names, binds functions to hooks, subscribes to events and lists the Player calls
 * that the module sends. The two describe functions are subscribers too: they attach button
 * handlers, by name, to GameManager and MenuManager. The game logic itself stays in the functions
 * named here.
 */
#include "world/world.h"

#include "model/game_manager.h"
#include "model/installer.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "ui/menu_manager.h"
#include "world/camera_rail.h"
#include "world/combat.h"
#include "world/coordinate_grid.h"
#include "world/drag_camera.h"
#include "world/draggable_item.h"
#include "world/goto_grid.h"
#include "world/inventory_slots.h"
#include "world/map_jumps.h"
#include "world/minimap_controls.h"
#include "world/projectile_system.h"
#include "world/sailing.h"
#include "world/ship_presentation.h"
#include "world/shortcut_bar.h"
#include "world/shortcut_bar_input.h"
#include "world/shortcut_handle.h"
#include "world/transition_countdown.h"
#include "world/world_entities.h"

namespace {

// The string is the handler's public name and is independent of the C++ name, so renaming a
// function does not change what a button has to ask for.
void describe_game_manager(const model::Describe<GameManager>& d) {
  d.f.handler("HaritaAtlaButton", &world::HaritaAtlaButton);
  d.f.handler("hedefeGit", &world::hedefeGit);
  // Combat: the attack command, the toggles, the speed stone, repair and respawn, the cooldowns
  // and the ammunition panels.
  d.f.handler("Saldir", &world::Saldir);
  // world::SaldiriDurdur is the hook body bound in install(), so the button calls the manager's
  // own method through a lambda. The unary plus turns that lambda into a plain function pointer,
  // like the other arguments.
  d.f.handler("SaldiriDurdur", +[](GameManager& gm) { gm.SaldiriDurdur(); });
  d.f.handler("BanaSaldiraniIsaretle", &world::BanaSaldiraniIsaretle);
  d.f.handler("BarutAcKapatButton", &world::BarutAcKapatButton);
  d.f.handler("KalkanAcKapatButton", &world::KalkanAcKapatButton);
  d.f.handler("HizTasiButton", &world::HizTasiButton);
  d.f.handler("tamirButton", &world::tamirButton);
  d.f.handler("YenidenDog", &world::YenidenDog);
  d.f.handler("UseSpellHiz", &world::UseSpellHiz);
  d.f.handler("UseSpellSaldiri", &world::UseSpellSaldiri);
  d.f.handler("GullnonACtive", &world::GullnonACtive);
  d.f.handler("WindowsGullnonACtive", &world::WindowsGullnonACtive);
  d.f.handler("WindowsZipkinnonACtive", &world::WindowsZipkinnonACtive);
  // The auto-rocket drop-down.
  d.f.handler("OtoRoketDurumuDegistir", &world::OtoRoketDurumuDegistir);
  d.f.handler("YardimciKaptanBaslatDurdurButtonKodu", &world::YardimciKaptanBaslatDurdurButtonKodu);
}

// These handlers receive the MenuManager itself. HaritadanCikisYapButton ignores it and goes
// through GameManager, while the two big map handlers use it to reach the map object.
void describe_menu_manager(const model::Describe<MenuManager>& d) {
  d.f.handler("HaritadanCikisYapButton", &world::HaritadanCikisYapButton);
  d.f.handler("BuyukHaritaAcButton", &world::BuyukHaritaAcButton);
  d.f.handler("BuyukHaritaKapat", &world::BuyukHaritaKapat);
}

}  // namespace

// Because the function is defined as world::install, names in its body are looked up in world
// first and need no prefix. The describe functions are found in the unnamed namespace outside it.
void world::install(model::Installer& in) {
  in.component<Kavrel>("Kavrel");
  in.component<CameraBounds>("CameraBounds");
  in.component<KavrelSnapBox>("KavrelSnapBox");
  in.component<JoystickCameraPan>("JoystickCameraPan");
  in.component<KavrelDolly>("KavrelDolly");
  in.component<KavrelZoomTarget>("KavrelZoomTarget");
  in.component<Kordinat>("Kordinat");
  in.component<HaritaKontrol>("HaritaKontrol");
  // The hook bodies find this component on MenuManager's SayacObjesi, and the next one sits on
  // BuyukHarita, where update() reads the chosen map.
  in.component<SayacGeriSayma>("SayacGeriSayma");
  in.component<BuyukHaritaNasilAcildi>("BuyukHaritaNasilAcildi");
  in.component<TowerRangeArea>("TowerRangeArea");
  in.component<MiniMapController1>("MiniMapController1");
  in.component<MiniMapCameraControl>("MiniMapCameraControl");
  in.component<ProjectileSystem>("ProjectileSystem");
  in.component<DraggableItem>("DraggableItem");
  in.component<InventorySlots>("InventorySlots");
  in.component<KisayolYuvasi>("KisayolYuvasi");
  in.component<ShortcutBarInput>("ShortcutBarInput");

  // Where a function has one overload, its name is enough: its parameter type tells which hook it
  // serves.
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
  // This and the next name are the free functions that take hook events, not the SayacGeriSayma
  // methods they forward to.
  in.body(SayaciBaslat);
  in.body(SayacIptalEt);
  in.body(HaritadanCikisYapmaBasarisiz);
  in.body(TargetSunucuIsinlanmaKullan);
  // Sprites, plates and the position lookup.
  in.body(GemiAnimasyonu);
  in.body(SyncOyuncuAdiYazdir);
  in.body(SetOyuncuKonum);
  // Combat: the fire gates and acknowledgements, volleys, the HUD, health and respawn, toggles.
  in.body(frame_target_drop);
  in.body(frame_double_tap);
  in.body(frame_combat);
  in.body(frame_death_countdown);
  in.body(TargetGulleHasarver);
  in.body(TargetZipkinYarat);
  in.body(RoketYaratildiktanSonrakiOlaylar);
  in.body(oyuncucephanesibittiZipkin);
  in.body(SavasYasakliBolgeUyarisi);
  // RpcGulleYarat is overloaded for Player and for five entity kinds, so the event type has to be
  // spelled out to select one.
  in.body<on::Player::RpcGulleYarat>(RpcGulleYarat);
  in.body(RpcZipkinYarat);
  in.body(RpcRoketYarat);
  in.body(SoldakiSaldiriBilgiMenusu);
  in.body(BanasaldiranBilgiMenusu);
  in.body(GulleDegistir);
  in.body(ZipkinDegistir);
  in.body(SaldiriDurdur);
  in.body(CanKontrol);
  in.body(MaksCanKontrol);
  in.body(TargetSunucuOyuncuyuYenidenDogur);
  in.body(OyuncuIsinla);
  in.body(OldurenKisiyeOdulVer);
  in.body(TargetSetOyuncuBarutDurum);
  in.body(TargetSetOyuncuKalkanDurum);
  in.body(TargetSunucuHizTasiKullan);
  in.body(HizTasiAnimasyonAktiflikDurumu);
  // The shortcut bar's auto-rocket setting.
  in.body(TargetOtoRoketDurumuDegistir);
  in.subscribe(on_rank);
  in.subscribe(on_enemies);
  in.subscribe(on_allies);
  in.subscribe(on_started);
  // Both describe functions are local to this source, so they can be connected only here; without
  // these two lines the button names above would not be attached.
  in.subscribe(describe_game_manager);
  in.subscribe(describe_menu_manager);

  in.sends<&Player::Sunucugemigezdir>();
  in.sends<&Player::HaritaAtlamaIstegiSunucu>();
  // This and the next four are the calls the countdown makes at zero, for ids 2, 3, 1, 4 and 5 in
  // that order. Another transition with its own Player call belongs here too.
  in.sends<&Player::HaritadanCikisYap>();
  in.sends<&Player::HaritalarArasiIsinlan>();
  in.sends<&Player::SunucuIsikTilsimiKullan>();
  in.sends<&Player::SunucuPoseidonHaritasinaGirisYap>();
  in.sends<&Player::SunucuDunyaPatronuHaritasinaGirisYap>();
  in.sends<&Player::AdaninKulelerininBilgileriniCekSunucu>();
  in.sends<&Player::GulleYarat>();
  in.sends<&Player::ZipkinYarat>();
  in.sends<&Player::CmdYardimciKaptaninHedefGemisiniBelirle>();
  in.sends<&Player::OyuncuBarutAcKapat>();
  in.sends<&Player::OyuncuKalkanAcKapat>();
  in.sends<&Player::SunucuHizTasiKullan>();
  in.sends<&Player::tamirOlBaslat>();
  in.sends<&Player::SunucuOyuncuyuYenidenDogur>();
  in.sends<&Player::RoketYarat>();
  in.sends<&Player::OtoRoketDurumuDegistir>();

  // World entities: their presentation and volleys, the reward lines, the boss's ranking and
  // sighting feed, the sparkle chests and the assistant captain.
  in.component<WorldEntities>("WorldEntities");
  // Its start() removes the Collider2D from its object, if there is one.
  in.component<KuleMenzilKontrol>("KuleMenzilKontrol");
  // The seven overloads share one template, which on a client starts an entity, adds it to
  // WorldEntities and removes it when it is disabled or destroyed. A kind without a line here
  // would never be registered, and so would get no fade or health bar updates.
  in.body<on::BaronKontrol::lifecycle>(entity_lifecycle);
  in.body<on::EtkinlikSistemGemisiKontrol::lifecycle>(entity_lifecycle);
  in.body<on::SistemGemisiKontrol::lifecycle>(entity_lifecycle);
  in.body<on::SistemYaratikKontrol::lifecycle>(entity_lifecycle);
  in.body<on::TentakelKontrol::lifecycle>(entity_lifecycle);
  in.body<on::KuleKontrol::lifecycle>(entity_lifecycle);
  in.body<on::SandikKontrol::lifecycle>(entity_lifecycle);
  // Bound for the three ship kinds, the ones that move: the new value is a destination, handed to
  // the ship's path follower together with its speed.
  in.body<on::BaronKontrol::SyncGemiyiHareketEttir>(SyncGemiyiHareketEttir);
  in.body<on::EtkinlikSistemGemisiKontrol::SyncGemiyiHareketEttir>(SyncGemiyiHareketEttir);
  in.body<on::SistemGemisiKontrol::SyncGemiyiHareketEttir>(SyncGemiyiHareketEttir);
  // The three ship kinds fire a full volley, the tentacle and the tower a single ball. Either way,
  // a shot at my ship first marks the shooter as its last attacker.
  in.body<on::BaronKontrol::RpcGulleYarat>(RpcGulleYarat);
  in.body<on::EtkinlikSistemGemisiKontrol::RpcGulleYarat>(RpcGulleYarat);
  in.body<on::SistemGemisiKontrol::RpcGulleYarat>(RpcGulleYarat);
  in.body<on::TentakelKontrol::RpcGulleYarat>(RpcGulleYarat);
  in.body<on::KuleKontrol::RpcGulleYarat>(RpcGulleYarat);
  // A change of either the name or the fleet tag rebuilds the whole plate from both. Before the
  // tower has started the change is ignored, because its start writes the plate anyway.
  in.subscribe(on_tower_name);
  in.subscribe(on_tower_fleet);
  in.body(TargetOdulDonusuAltinVeExp);
  in.body(TargetIsikTilsimiNpcOldur);
  // Two kinds share this function name, so here too the event type selects the overload.
  in.body<on::SistemYaratikKontrol::TargetOdulDonusu>(TargetOdulDonusu);
  in.body<on::TentakelKontrol::TargetOdulDonusu>(TargetOdulDonusu);
  in.body(TargetSandikDonus);
  in.body(TargetOdulDonusuBaron);
  in.body(TargetIsikHaritasiOdulDonusuAdmiral);
  in.body(TargetPoseidonHaritasiOdulDonus);
  in.body(TargetDunyaPatronuOdulDonus);
  in.body(TargetIsikTilsimiSayacGuncelle);
  in.body(TargetSonVurusEkOdulu);
  in.body(TargetSonVurusEtkinlikTasarimi);
  in.body(TargetSonVurus30KAltinKazandin);
  in.body(SiralamaGuncelle);
  in.body(SiralamaOdulleriDagitildiBildirimi);
  in.body(EtkinlikBaronuBildirimi);
  in.body(frame_assistant_target);
  in.body(TargetYardimciKaptaniBaslat);
  in.body(TargetSetOyuncuYardimciKaptanDurumu);
  in.body(SyncYardimciKaptanKafasiGoster);
  in.body(YardimciKaptanGunlukGuncelleme);
  // Sent when my ship touches a chest; the chest's overlap handler lets at least 2 s pass before
  // it asks again.
  in.sends<&Player::SandikToplamaIstegiGonder>();
  in.sends<&Player::YardimciKaptaniBaslatDurdur>();
  in.sends<&Player::YardimciKaptanGunlukYenileme>();
}
