#pragma once
// The world entities on a client: the boss, event ships, system ships, sea creatures, tentacles,
// fleet-island towers and sparkle chests that the server spawns.
//
// WorldEntities (one per scene, on a root object of its own) holds a registry per kind: an entity
// joins it when it starts on a client and leaves it when it is switched off or destroyed, with
// the children its presentation touches found once. Its frame steps every registered entity:
// the distance fade from my ship with the name plate, health bar and minimap icon, the sprite by
// heading of the ships, and the sea creature's switch-off. Whatever looks for entities of a kind
// (the assistant captain's choice) walks these registries instead of the tree by tag.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "model/call_events.h"
#include "model/local_hooks.h"
#include "model/player.h"
#include "model/entities/boss.h"
#include "model/entities/event_ship.h"
#include "model/entities/island_tower.h"
#include "model/entities/sea_creature.h"
#include "model/entities/sparkle_chest.h"
#include "model/entities/system_ship.h"
#include "model/entities/tentacle.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
class Label;
class SpriteRenderer;
class ValueBar;
class ValueBarText;
namespace nav {
class PathFollower;
}
}  // namespace platform

namespace world {

// One registered entity and the children of its presentation.
template <class T>
struct EntityEntry {
  platform::Handle<T> self;
  platform::Handle<platform::GameObject> object;
  platform::Handle<platform::SpriteRenderer> body;      // "Gemi"
  platform::Handle<platform::GameObject> plate;         // "OyuncuAdi"
  platform::Handle<platform::GameObject> canvas;        // "OyuncuCanvas"
  platform::Handle<platform::GameObject> icon;          // "MiniMapIcon"
  platform::Handle<platform::ValueBar> bar;             // "OyuncuCanvas/Can"
  platform::Handle<platform::ValueBarText> bar_text;    // its number view
  platform::Handle<platform::nav::PathFollower> follower;
  float shown_can = -1, shown_max = -1;  // what the health bar shows
};

class WorldEntities final : public platform::ComponentOf<WorldEntities> {
 public:
  // The scene's registries, made on a root object of their own when the scene has none; find
  // only looks (nullptr when none).
  static WorldEntities& of(platform::Scene& scene);
  static WorldEntities* find(const platform::Scene& scene);

  template <class T>
  const std::vector<EntityEntry<T>>& all() const {
    return std::get<std::vector<EntityEntry<T>>>(kinds_);
  }
  template <class T>
  void add(T& entity);
  template <class T>
  void remove(T& entity);
  size_t size() const;

  // One frame of every registered entity's presentation (the component's own frame runs it).
  void step(float dt);

  // The entity templates the server spawns by their path ("templates/system_ship.json"): scene
  // data, referenced here so that the client holds them.
  platform::Handle<platform::GameObject> BaronSablonu, EtkinlikGemisiSablonu, SistemGemisiSablonu,
      DenizYaratigiSablonu, TentakelSablonu, KuleSablonu, SandikSablonu;
  void describe(platform::Fields& f) override;

 protected:
  void update() override;

 private:
  template <class T>
  std::vector<EntityEntry<T>>& list() {
    return std::get<std::vector<EntityEntry<T>>>(kinds_);
  }
  std::tuple<std::vector<EntityEntry<BaronKontrol>>, std::vector<EntityEntry<EtkinlikSistemGemisiKontrol>>,
             std::vector<EntityEntry<SistemGemisiKontrol>>, std::vector<EntityEntry<SistemYaratikKontrol>>,
             std::vector<EntityEntry<TentakelKontrol>>, std::vector<EntityEntry<KuleKontrol>>,
             std::vector<EntityEntry<SandikKontrol>>>
      kinds_;
};

// On a tower's range object ("KuleMenzil"): the client has no use for its collider, which it
// removes when it starts, so that the range never catches a press or a contact.
class KuleMenzilKontrol final : public platform::ComponentOf<KuleMenzilKontrol> {
 protected:
  void start() override;
};

// The body frame of a ship for its heading quadrant: 1 frame 1; 2 frame 1 mirrored; 3 and 4
// frame 0 mirrored; anything else frame 0.
struct EntityFrame {
  size_t index;
  bool flip;
};
EntityFrame entity_frame(int32_t yon_id);
// Whether a ship shows its low sails: Can / MaxCan below 0.3 (never with MaxCan 0).
bool low_sails(int32_t can, int32_t max_can);
// The tower's plate: the fleet tag in square brackets directly followed by the name, all gold,
// both made safe for rich text.
std::string tower_plate(const KuleKontrol& tower);

// ---- bodies ----
void entity_lifecycle(const on::BaronKontrol::lifecycle& e);
void entity_lifecycle(const on::EtkinlikSistemGemisiKontrol::lifecycle& e);
void entity_lifecycle(const on::SistemGemisiKontrol::lifecycle& e);
void entity_lifecycle(const on::SistemYaratikKontrol::lifecycle& e);
void entity_lifecycle(const on::TentakelKontrol::lifecycle& e);
void entity_lifecycle(const on::KuleKontrol::lifecycle& e);
void entity_lifecycle(const on::SandikKontrol::lifecycle& e);
void SyncGemiyiHareketEttir(const on::BaronKontrol::SyncGemiyiHareketEttir& e);
void SyncGemiyiHareketEttir(const on::EtkinlikSistemGemisiKontrol::SyncGemiyiHareketEttir& e);
void SyncGemiyiHareketEttir(const on::SistemGemisiKontrol::SyncGemiyiHareketEttir& e);
void RpcGulleYarat(const on::BaronKontrol::RpcGulleYarat& e);
void RpcGulleYarat(const on::EtkinlikSistemGemisiKontrol::RpcGulleYarat& e);
void RpcGulleYarat(const on::SistemGemisiKontrol::RpcGulleYarat& e);
void RpcGulleYarat(const on::TentakelKontrol::RpcGulleYarat& e);
void RpcGulleYarat(const on::KuleKontrol::RpcGulleYarat& e);
void on_tower_name(const on::KuleKontrol::changed::geminame& e);
void on_tower_fleet(const on::KuleKontrol::changed::filoKisaltmasi& e);

// ---- reward lines (world/entity_rewards.cpp) ----
void TargetOdulDonusuAltinVeExp(const on::SistemGemisiKontrol::TargetOdulDonusuAltinVeExp& e);
void TargetIsikTilsimiNpcOldur(const on::SistemGemisiKontrol::TargetIsikTilsimiNpcOldur& e);
void TargetOdulDonusu(const on::SistemYaratikKontrol::TargetOdulDonusu& e);
void TargetOdulDonusu(const on::TentakelKontrol::TargetOdulDonusu& e);
void TargetSandikDonus(const on::SandikKontrol::TargetSandikDonus& e);
void TargetOdulDonusuBaron(const on::Player::TargetOdulDonusuBaron& e);
void TargetIsikHaritasiOdulDonusuAdmiral(const on::Player::TargetIsikHaritasiOdulDonusuAdmiral& e);
void TargetPoseidonHaritasiOdulDonus(const on::Player::TargetPoseidonHaritasiOdulDonus& e);
void TargetDunyaPatronuOdulDonus(const on::Player::TargetDunyaPatronuOdulDonus& e);
void TargetIsikTilsimiSayacGuncelle(const on::Player::TargetIsikTilsimiSayacGuncelle& e);
void TargetSonVurusEkOdulu(const on::Player::TargetSonVurusEkOdulu& e);
void TargetSonVurusEtkinlikTasarimi(const on::Player::TargetSonVurusEtkinlikTasarimi& e);
void TargetSonVurus30KAltinKazandin(const on::Player::TargetSonVurus30KAltinKazandin& e);
// The log-book name of a chest's reward type code (OdulTipiKodu); "" for codes without one.
const char* chest_reward_key(int32_t code);

// ---- the boss's ranking and the sighting feed (world/boss_ranking.cpp) ----
void SiralamaGuncelle(const on::BaronKontrol::SiralamaGuncelle& e);
void SiralamaOdulleriDagitildiBildirimi(const on::BaronKontrol::SiralamaOdulleriDagitildiBildirimi& e);
void EtkinlikBaronuBildirimi(const on::GameManager::EtkinlikBaronuBildirimi& e);

// ---- the assistant captain (world/assistant_captain.cpp) ----
void frame_assistant_target(const on::Player::frame_assistant_target& e);
void TargetYardimciKaptaniBaslat(const on::Player::TargetYardimciKaptaniBaslat& e);
void TargetSetOyuncuYardimciKaptanDurumu(const on::Player::TargetSetOyuncuYardimciKaptanDurumu& e);
void SyncYardimciKaptanKafasiGoster(const on::Player::SyncYardimciKaptanKafasiGoster& e);
void YardimciKaptanGunlukGuncelleme(const on::GameManager::YardimciKaptanGunlukGuncelleme& e);
void YardimciKaptanBaslatDurdurButtonKodu(GameManager& gm);
// The captain's choice among the registered entities: the nearest live system ship, tentacle or
// sea creature, then chest, of the kinds whose toggle is on (ties keep the earlier kind);
// nullptr when none.
struct CaptainChoice {
  bool system_ships = false, tentacles = false, creatures = false, chests = false;
};
platform::GameObject* captain_choice(const WorldEntities& w, platform::Vec3 from, CaptainChoice c);
// The time-left label: hours (two digits at least) ":" minutes.
std::string captain_time_left(int32_t minutes);

}  // namespace world
