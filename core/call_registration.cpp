/*
 * Gathers the nine networked classes in one place, for installing their call receivers and for
 * finding the class name of an object known only by its base type. A new networked class needs a
 * line in both functions.
 */
#include "core/call_registration.h"

#include "core/entities/boss.h"
#include "core/entities/event_ship.h"
#include "core/entities/island_tower.h"
#include "core/entities/sea_creature.h"
#include "core/entities/sparkle_chest.h"
#include "core/entities/system_ship.h"
#include "core/entities/tentacle.h"
#include "core/game_manager.h"
#include "core/player.h"

namespace core {

// Each class adds its own receivers to the one registry passed in.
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

// The dynamic type decides and the first match wins, so a class derived from a listed one would
// have to be tested before its base. An object of no listed class gives an empty view.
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
  return {};
}

}  // namespace core
