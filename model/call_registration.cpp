/*
 * Keeps three lists of the nine networked classes: one registers their call receivers, one names a
 * component by its class, and one adds the classes as scene components. A new class has to go into
 * all three. The names must match the class names in the call table letter for letter, since
 * send_call looks up rows by what networked_class_name returns.
 */
#include "model/call_registration.h"

#include "model/entities/boss.h"
#include "model/entities/event_ship.h"
#include "model/entities/island_tower.h"
#include "model/entities/sea_creature.h"
#include "model/entities/sparkle_chest.h"
#include "model/entities/system_ship.h"
#include "model/entities/tentacle.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/component_registry.h"

namespace model {

void register_calls(platform::net::CallRegistry& registry) {
  Player::register_calls(registry);
  GameManager::register_calls(registry);
  BaronKontrol::register_calls(registry);
  EtkinlikSistemGemisiKontrol::register_calls(registry);
  SistemGemisiKontrol::register_calls(registry);
  SistemYaratikKontrol::register_calls(registry);
  TentakelKontrol::register_calls(registry);
  KuleKontrol::register_calls(registry);
  SandikKontrol::register_calls(registry);
}

// Tests the object's dynamic type and returns the first match, so an object of a derived class
// gets the name of its listed base. If one listed class ever derives from another, the derived one
// must be tested first. The views point to string literals and do not depend on the object's
// lifetime.
std::string_view networked_class_name(const platform::net::NetworkBehaviour& b) {
  if (dynamic_cast<const Player*>(&b)) return "Player";
  if (dynamic_cast<const GameManager*>(&b)) return "GameManager";
  if (dynamic_cast<const BaronKontrol*>(&b)) return "BaronKontrol";
  if (dynamic_cast<const EtkinlikSistemGemisiKontrol*>(&b)) return "EtkinlikSistemGemisiKontrol";
  if (dynamic_cast<const SistemGemisiKontrol*>(&b)) return "SistemGemisiKontrol";
  if (dynamic_cast<const SistemYaratikKontrol*>(&b)) return "SistemYaratikKontrol";
  if (dynamic_cast<const TentakelKontrol*>(&b)) return "TentakelKontrol";
  if (dynamic_cast<const KuleKontrol*>(&b)) return "KuleKontrol";
  if (dynamic_cast<const SandikKontrol*>(&b)) return "SandikKontrol";
  // No row has an empty class name, so send_call finds no call for such a component and reports
  // that.
  return {};
}

namespace {
template <class T>
void add_once(platform::ComponentRegistry& registry, const char* name) {
  // A name already in the registry keeps its present component, so repeated registration does not
  // add it twice.
  if (!registry.find(name)) registry.add<T>(name);
}
}  // namespace

void register_components(platform::ComponentRegistry& registry) {
  add_once<Player>(registry, "Player");
  add_once<GameManager>(registry, "GameManager");
  add_once<BaronKontrol>(registry, "BaronKontrol");
  add_once<EtkinlikSistemGemisiKontrol>(registry, "EtkinlikSistemGemisiKontrol");
  add_once<SistemGemisiKontrol>(registry, "SistemGemisiKontrol");
  add_once<SistemYaratikKontrol>(registry, "SistemYaratikKontrol");
  add_once<TentakelKontrol>(registry, "TentakelKontrol");
  add_once<KuleKontrol>(registry, "KuleKontrol");
  add_once<SandikKontrol>(registry, "SandikKontrol");
}

}  // namespace model
