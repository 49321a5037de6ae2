#pragma once
// GameManager: the scene's single game controller, reached through GameManager::gm. It is a
// networked scene object so that the server's world-wide broadcasts (chat, notices, event
// openings, daily ticks) reach it; it has no replicated fields and sends no requests.
//
// This is the networked shell: the singleton, the broadcasts with their bodies (hooks of the
// features that fill them, core/game_manager_pending.cpp) and the event-map flags the server side
// of Player reads. The rest of the controller comes with its own features.

#include "core/call_args.h"
#include "core/call_macros.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/component.h"

class GameManager final : public platform::ComponentOf<GameManager, platform::net::NetworkBehaviour> {
 public:
  GameManager() = default;
  GameManager(const GameManager&) = default;
  ~GameManager() override;

  // The scene's game controller while it exists (set when it is created), else nullptr.
  static GameManager* gm;

  bool Etkinlik = false;                   // an event is running
  bool PiriltiEtkinligi = false;           // the sparkle event is running
  bool PoseidonEtkinlikHaritasi = false;   // the Poseidon event map is open
  bool DunyaBossEtkinlikHaritasi = false;  // the world-boss map is open

  static void register_calls(platform::net::CallRegistry& registry);

  // Broadcasts: void <Name>(arguments) is the body; bool send_<Name>(arguments) sends it.
#define CALL(kind, cls, name, id, flag, ...) \
  CORE_IF(CORE_SAME_CLASS(cls, GameManager))(CORE_CAT(CORE_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "core/call_table.def"

 protected:
  void awake() override;
};
