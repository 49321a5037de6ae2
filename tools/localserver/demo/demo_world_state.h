#pragma once
// What the parts of the demo world share: the accounts and who is signed in on which connection,
// the game manager's networked scene object, the world's options, and the helpers every rule uses
// to read a request and to answer it. Each part of the world is one file with one install
// function (demo_world.cpp lists them) that registers its request handlers and keeps its own
// state.
//
//   void install_fleets(World& w, LocalServer& s) {
//     w.handle(s, "FiloKurmaIstegiYollaSunucuya", [](World& w, LocalServer& s, const Request& r) {
//       if (!w.account_of(r.connection)) return;
//       w.reply(s, r, "TargetFiloKurmaDenemesiDonus", {int32_t{1}});
//     });
//     w.after_login.push_back([](World& w, LocalServer& s, const Request& r, Account& a) { ... pushes ... });
//   }

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/value.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "tools/localserver/demo/account_store.h"
#include "tools/localserver/local_server.h"

class GameManager;
class Player;

namespace localserver::demo {

class ScenarioRunner;

// The world's options: "--set key=value" on the command line (each part documents its keys).
using WorldOptions = std::map<std::string, std::string, std::less<>>;

struct World : std::enable_shared_from_this<World> {
  using Handler = std::function<void(World&, LocalServer&, const Request&)>;
  using AfterLogin = std::function<void(World&, LocalServer&, const Request&, Account&)>;

  AccountStore accounts;
  std::map<ConnectionId, int32_t> signed_in;  // connection -> oyuncuId
  WorldOptions options;
  GameObject* game_manager_object = nullptr;  // the networked scene object of GameManager
  // Run in order after a successful sign-in, before the login reply: each part pushes its values.
  std::vector<AfterLogin> after_login;
  // Fleet tags that no fleet of the fleets part holds (the sea part's bot ships), with the stance
  // every signed-in player takes toward them: the fleets part's enemy and ally pushes carry them
  // after the player's own fleet's, so that one push holds every list entry.
  struct OtherFleet {
    std::string tag;
    bool enemy = false;  // else an ally
    int32_t members = 0;
  };
  std::function<std::vector<OtherFleet>()> other_fleets;
  // Adds an offer to the black market (the economy part sets it): item kind 0 to 11, stock and
  // unit price above 0, currency 1 gold or 2 pearls; false for anything else.
  std::function<bool(int32_t kind, int32_t stock, int32_t price, int32_t currency)> add_black_market_offer;
  // What the fleets part lets the other parts read and spend of a fleet (the islands part pays
  // towers from the treasury): a player's fleet and role, a fleet by tag, and its treasury, whose
  // change push_treasury sends to every member online. Unset until the fleets part installs.
  struct FleetOf {
    int32_t id = 0;
    int32_t role = -1;
    std::string tag;
  };
  struct FleetAccess {
    std::function<std::optional<FleetOf>(int32_t oyuncuId)> of;  // nullopt: in no fleet
    std::function<std::optional<int32_t>(std::string_view tag)> id_of_tag;
    std::function<int32_t*(int32_t fleet, bool pearls)> treasury;  // its gold or pearls; nullptr: no fleet
    std::function<void(World&, LocalServer&, int32_t fleet)> push_treasury;
  } fleets;
  // The owner tags of the ten fleet islands for the login reply (the islands part); unset: none.
  std::function<std::vector<std::string>()> island_owners;

  // ---- scenario files (scenario.h) ----
  using ScenarioAction = std::function<bool(World&, LocalServer&, std::span<const std::string> words, std::string& error)>;
  using AfterFieldSet = std::function<void(World&, LocalServer&, Player&, std::string_view field)>;
  // "do NAME WORD..." lines: the actions the parts offer (false with the reason in error).
  std::map<std::string, ScenarioAction, std::less<>> scenario_actions;
  // Run after a "set" line changed a field of a ship (the sea part turns target into sailing).
  std::vector<AfterFieldSet> after_field_set;
  // Objects that scenario lines and the parts name (spawned objects, the sea part's bots).
  std::map<std::string, platform::Handle<GameObject>, std::less<>> named;
  // How many requests of each name arrived (the scenario action "counts" prints them).
  std::map<std::string, int, std::less<>> request_counts;
  // The scenario being played, if any.
  std::unique_ptr<ScenarioRunner> scenario;

  Account* account_of(ConnectionId c);
  // The signed-in connections, in the order of their connection numbers.
  std::vector<ConnectionId> signed_in_connections() const;
  Player* player_of(LocalServer& s, ConnectionId c);
  GameManager* game_manager();

  // Registers a request handler that prints the request (passwords masked) before it runs.
  void handle(LocalServer& s, std::string name, Handler handler);

  // Sends an owner call of Player to the requesting connection's own player object; to another
  // connection's; a broadcast of GameManager to every client. Refusals are console lines.
  void reply(LocalServer& s, const Request& r, std::string_view name, std::vector<platform::net::NetValue> args);
  void push(LocalServer& s, ConnectionId c, std::string_view name, std::vector<platform::net::NetValue> args);
  void broadcast(LocalServer& s, std::string_view name, std::vector<platform::net::NetValue> args);
  // A broadcast of GameManager sent only to the connections given (the others never receive it),
  // printed as "broadcast <name> to <player name> <player name> ..." in the order given.
  void broadcast_to(LocalServer& s, const std::vector<ConnectionId>& to, std::string_view name,
                    const std::vector<platform::net::NetValue>& args);

  // An option's value, or nullopt.
  std::optional<std::string_view> option(std::string_view key) const;
  // An option that is a whole number from least to most, or nullopt (with a console line naming
  // the option when it is set to anything else).
  std::optional<int32_t> option_in(std::string_view key, int32_t least, int32_t most) const;
};

// A request's arguments by position ("" / 0 / false when missing or of another type).
std::string arg_text(const Request& r, size_t i);
int32_t arg_int(const Request& r, size_t i);
bool arg_bool(const Request& r, size_t i);
platform::net::NetValue text(std::string s);

// "request <name> <args>", with every argument whose name mentions a password masked.
void print_request(const Request& r);

// Puts a spawned object at `at` at once, as every client sees it: a ship's path follower, its
// replicated place (a teleport) and, for a Player, its target (sea_rules.cpp).
void place_object(GameObject& o, platform::Vec3 at);

// The ship a scenario line or a part names: a name of the file or of a part (a bot), or a
// signed-in user name; nullptr when none.
Player* find_target(World& w, LocalServer& s, std::string_view name);

// Whether the account is banned now (the rankings part keeps the ban's end).
bool is_banned(const Account& a);

// The parts of the world (one file each, installed in this order).
void install_signin(World& w, LocalServer& s);     // signin_rules.cpp
void install_sea(World& w, LocalServer& s);        // sea_rules.cpp
void install_combat(World& w, LocalServer& s);     // combat_rules.cpp
void install_economy(World& w, LocalServer& s);    // economy_rules.cpp
void install_fleets(World& w, LocalServer& s);     // fleet_rules.cpp
void install_chat(World& w, LocalServer& s);       // chat_rules.cpp
void install_rankings(World& w, LocalServer& s);   // ranking_rules.cpp
void install_quests(World& w, LocalServer& s);     // quest_rules.cpp
void install_events(World& w, LocalServer& s);     // event_rules.cpp
void install_event_scores(World& w, LocalServer& s);  // event_score_rules.cpp
void install_shortcuts(World& w, LocalServer& s);  // shortcut_rules.cpp
void install_islands(World& w, LocalServer& s);    // island_rules.cpp
void install_entities(World& w, LocalServer& s);   // entity_rules.cpp

}  // namespace localserver::demo
