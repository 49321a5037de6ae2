#pragma once
// GameManager: the scene's single game controller, reached through GameManager::gm (set when it
// is created, before anything in the scene starts). It holds the shared state of the running game
// (my ship, the current target, the signed-in flag, the login's user name and password, the
// client version), the game-wide lists (log book, reward ticker) and the references to scene
// objects that the features use. It is a networked scene object so that the server's world-wide
// broadcasts reach it; it has no replicated fields and sends no requests.
//
// It knows no feature. Its fields are declared once in model/game_manager_fields.def; the
// behaviour is the features': the bodies of its broadcasts (model/call_events.h), its local hooks
// (model/local_hooks.def), the handlers they bind in scene files (subscribers of
// model::Describe<GameManager>), and what runs at its start and each frame (subscribers of
// on::GameManager::Start and on::GameManager::Update, in install order).

#include <cstdint>
#include <string>
#include <vector>

#include "model/call_args.h"
#include "model/call_events.h"
#include "model/call_macros.h"
#include "model/field_macros.h"
#include "model/field_types.h"
#include "model/game_services.h"
#include "model/hooks.h"
#include "model/local_hooks.h"
#include "model/start_order.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/call_registry.h"
#include "platform/net/codec.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
class Dropdown;
class Fields;
class GameObject;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class Player;
class GameManager;

// on::GameManager::changed::<field>: a Pushed field's value changed (its set_<field>).
#define MODEL_GM_CHANGED_EVENT_Pushed(type, name) MODEL_FIELD_CHANGED_EVENT(GameManager, type, name)
#define MODEL_GM_CHANGED_EVENT_Required(type, name)
#define MODEL_GM_CHANGED_EVENT_Optional(type, name)
#define MODEL_GM_CHANGED_EVENT_Template(type, name)
#define MODEL_GM_CHANGED_EVENT_Value(type, name)
#define MODEL_GM_CHANGED_EVENT_NoScene(type, name)
#define MODEL_GM_SETTER_Pushed(type, name) MODEL_SETTER_Pushed(GameManager, type, name)
#define MODEL_GM_SETTER_Required(type, name)
#define MODEL_GM_SETTER_Optional(type, name)
#define MODEL_GM_SETTER_Template(type, name)
#define MODEL_GM_SETTER_Value(type, name)
#define MODEL_GM_SETTER_NoScene(type, name)
namespace on::GameManager::changed {
#define FIELD(type, name, def, scene) MODEL_GM_CHANGED_EVENT_##scene(type, name)
#include "model/game_manager_fields.def"
}  // namespace on::GameManager::changed

class GameManager final : public platform::ComponentOf<GameManager, platform::net::NetworkBehaviour> {
 public:
  using Object = platform::Handle<platform::GameObject>;
  using Objects = std::vector<Object>;
  using Text = platform::Handle<platform::Label>;
  using Texts = std::vector<Text>;
  using Input = platform::Handle<platform::InputField>;
  using Strings = std::vector<std::string>;
  using NetString = platform::net::NetString;
  using NetStrings = std::vector<NetString>;

  GameManager() = default;
  GameManager(const GameManager&) = default;
  ~GameManager() override;

  // The scene's game controller while it exists (set when it is created), else nullptr.
  static GameManager* gm;

  int execution_order() const override { return start_order::kGameManager; }

  // The program's services (settings, secrets, device, resources, audio, connection); not owned.
  // The composition sets it before the first frame; null in tests that need none.
  GameServices* services = nullptr;

  // ---- the fields (model/game_manager_fields.def) ----
#define FIELD(type, name, def, scene) MODEL_FIELD_DECLARATION(type, name, def)
#include "model/game_manager_fields.def"
  // set_<name> of the Pushed fields.
#define FIELD(type, name, def, scene) MODEL_GM_SETTER_##scene(type, name)
#include "model/game_manager_fields.def"

  // The Player of BenimGemim, or nullptr before the server has given my ship (cached; follows
  // BenimGemim).
  Player* my_player() const;

  // The game clock: UTC now plus 3 hours; the device's time zone plays no part.
  platform::SystemTime GetTurkeyTime() const;

  // ---- local hooks (model/local_hooks.def) ----
#define HOOK(cls, name, ...) MODEL_IF(MODEL_SAME_CLASS(cls, GameManager))(MODEL_HOOK_MEMBER(cls, name, __VA_ARGS__))
#include "model/local_hooks.def"

  static void register_calls(platform::net::CallRegistry& registry);

  // Broadcasts: bool send_<Name>(arguments) sends it from a server.
#define CALL(kind, cls, name, id, flag, ...) \
  MODEL_IF(MODEL_SAME_CLASS(cls, GameManager))(MODEL_CAT(MODEL_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "model/call_table.def"

  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  mutable platform::Handle<Player> my_player_;
};

// GameManager's start and each of its frames (subscribers, in install order).
namespace on::GameManager {
struct Start {
  ::GameManager& self;
};
struct Update {
  ::GameManager& self;
};
}  // namespace on::GameManager

namespace model {

// My ship's Player, or nullptr before there is one (or without a game controller).
Player* my_ship();
// Whether p is my ship: the only Player whose pushes touch the screen.
inline bool is_my_ship(const Player& p) { return my_ship() == &p; }
// The program's services, or nullptr (no game controller, or a test that sets none).
GameServices* services();

}  // namespace model
