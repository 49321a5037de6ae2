/*
 * Connects the scene's game controller to the model's events and to the code that looks it up
 * globally. awake publishes the instance in the static gm, which my_ship and services read, so
 * both give null while no controller is set. start and update only raise events and leave the work
 * to subscribers. describe goes through the field table, then the numbered name lists and the
 * hooks, and lets features add theirs last. The class's call receivers and senders come from
 * shared includes.
 */
#include "model/game_manager.h"

#include <chrono>

#include "model/call_sending.h"
#include "model/player.h"
#include "platform/render/audio_source.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

GameManager* GameManager::gm = nullptr;

namespace {

using platform::Optional;
using platform::Required;

constexpr std::chrono::hours kGameClockOffset{3};  // the game clock is UTC + 3 hours

// Field names of the numbered scene references.
constexpr const char* kBuyukMapSt[] = {
    "BuyukMapSt1GemiIcon",  "BuyukMapSt2GemiIcon",  "BuyukMapSt3GemiIcon",  "BuyukMapSt4GemiIcon",
    "BuyukMapSt5GemiIcon",  "BuyukMapSt6GemiIcon",  "BuyukMapSt7GemiIcon",  "BuyukMapSt8GemiIcon",
    "BuyukMapSt9GemiIcon",  "BuyukMapSt10GemiIcon", "BuyukMapSt11GemiIcon", "BuyukMapSt12GemiIcon",
    "BuyukMapSt13GemiIcon", "BuyukMapSt14GemiIcon"};
constexpr const char* kBuyukMapSH[] = {"BuyukMapSH1GemiIcon", "BuyukMapSH2GemiIcon", "BuyukMapSH3GemiIcon"};
// The names begin at 2, so the number in a name is its index plus 2: Seviye2 is at index 0 and
// Seviye14 at index 12.
constexpr const char* kSeviyeMiniHarita[] = {
    "Seviye2MiniHaritaSrite",  "Seviye3MiniHaritaSrite",  "Seviye4MiniHaritaSrite",
    "Seviye5MiniHaritaSrite",  "Seviye6MiniHaritaSrite",  "Seviye7MiniHaritaSrite",
    "Seviye8MiniHaritaSrite",  "Seviye9MiniHaritaSrite",  "Seviye10MiniHaritaSrite",
    "Seviye11MiniHaritaSrite", "Seviye12MiniHaritaSrite", "Seviye13MiniHaritaSrite",
    "Seviye14MiniHaritaSrite"};

// A list of objects described as one optional reference per name.
template <size_t N>
void numbered_refs(platform::Fields& f, const char* const (&names)[N], GameManager::Objects& refs) {
  // Sized before the loop because f.ref takes elements by reference, and growing the list later
  // could move them.
  refs.resize(N);
  for (size_t i = 0; i < N; ++i) f.ref(names[i], refs[i], Optional);
}

}  // namespace

GameManager::~GameManager() {
  // Clears gm only if it still points here; when a second controller has since run awake, its
  // pointer must survive this one's destruction.
  if (gm == this) gm = nullptr;
}

void GameManager::awake() { gm = this; }

void GameManager::start() { model::raise(on::GameManager::Start{*this}); }

void GameManager::update() { model::raise(on::GameManager::Update{*this}); }

Player* GameManager::my_player() const {
  platform::GameObject* ship = BenimGemim.get();
  if (!ship) return nullptr;
  Player* p = my_player_.get();
  // The cached Player counts only while it sits on the object BenimGemim names now; after a change
  // of ship the test fails and the component is looked up again.
  if (p && &p->game_object() == ship) return p;
  p = ship->get_component<Player>();
  my_player_ = p;
  return p;
}

// The offset is fixed, with no daylight saving: 22:30 UTC gives 01:30 on the next day.
platform::SystemTime GameManager::GetTurkeyTime() const { return scene().clock().utc_now() + kGameClockOffset; }

void GameManager::describe(platform::Fields& f) {
// The scene column selects the macro for each row; NoScene and Pushed rows expand to nothing.
#define FIELD(type, name, def, scene) MODEL_DESCRIBE_MEMBER_##scene(name)
#include "model/game_manager_fields.def"
  numbered_refs(f, kBuyukMapSt, BuyukMapStGemiIcon);
  numbered_refs(f, kBuyukMapSH, BuyukMapSHGemiIcon);
  numbered_refs(f, kSeviyeMiniHarita, SeviyeMiniHaritaSrite);

  // The local hooks a scene binds to buttons.
  f.handler("KameraOyuncuyaKilitlensin", &GameManager::KameraOyuncuyaKilitlensin);
  f.handler("oyundancikisiiptalet", &GameManager::oyundancikisiiptalet);
  // The features' own handlers and fields.
  model::raise(model::Describe<GameManager>{*this, f});
}

void GameManager::register_calls(platform::net::CallRegistry& registry) {
#define MODEL_CALL_CLASS GameManager
#include "model/call_receivers.inc"
}

#define MODEL_CALL_CLASS GameManager
#include "model/call_senders.inc"

namespace model {

Player* my_ship() {
  GameManager* g = GameManager::gm;
  return g ? g->my_player() : nullptr;
}

GameServices* services() {
  GameManager* g = GameManager::gm;
  return g ? g->services : nullptr;
}

}  // namespace model
