/*
 * Builds the demo world on a local server and gives its parts their common tools. install loads
 * the accounts, prepares the player template and the game manager object, then lets the parts
 * register their handlers on one shared World. An incoming request is printed, counted and passed
 * to its handler, which reads it with the arg_ helpers and answers through reply, push or the two
 * broadcast forms. Those sends return nothing to the handler: a refusal only becomes a console
 * line. signed_in links connections to accounts and loses its entry when the client leaves.
 */
#include "tools/localserver/demo/demo_world.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/call_catalogue.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/net/network_transform.h"
#include "platform/scene/game_object.h"
#include "platform/text/parse.h"
#include "platform/text/utf.h"
#include "tools/localserver/calls/game_calls.h"
#include "tools/localserver/demo/demo_world_state.h"
#include "tools/localserver/demo/scenario.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;

namespace {

constexpr const char* kPlayerTemplate = "Player";
// The game manager is a networked scene object of the client's main scene with this scene id.
constexpr uint32_t kGameManagerSceneId = 1;

}  // namespace

// ---- World ----

Account* World::account_of(ConnectionId c) {
  // nullptr means the connection has not signed in. The account is looked up by id on every call,
  // since signed_in holds ids and not pointers.
  auto it = signed_in.find(c);
  return it == signed_in.end() ? nullptr : accounts.find_by_id(it->second);
}

// Returns a copy, so a caller can sign connections in or out while it walks the list.
std::vector<ConnectionId> World::signed_in_connections() const {
  std::vector<ConnectionId> out;
  for (const auto& [c, id] : signed_in) out.push_back(c);
  return out;
}

// nullptr both when the connection has no player object and when that object lacks a Player
// component, so callers need one check.
Player* World::player_of(LocalServer& s, ConnectionId c) {
  platform::GameObject* o = s.player_of(c);
  return o ? o->get_component<Player>() : nullptr;
}

GameManager* World::game_manager() {
  return game_manager_object ? game_manager_object->get_component<GameManager>() : nullptr;
}

void World::handle(LocalServer& s, std::string name, Handler handler) {
  // shared_from_this needs a World owned by a shared_ptr, as install makes it. The captured
  // pointer keeps the world alive for as long as the server holds the handler.
  s.on_request(std::move(name), [world = shared_from_this(), handler = std::move(handler)](LocalServer& server,
                                                                                          const Request& r) {
    // Printing and counting come before the handler, so a request that the handler ignores still
    // shows up in both.
    print_request(r);
    ++world->request_counts[r.name];
    handler(*world, server, r);
  });
}

void World::reply(LocalServer& s, const Request& r, std::string_view name, std::vector<NetValue> args) {
  std::string error;
  // The net id and component index come from the request itself, so the answer goes to the
  // component the request named, and only to the requesting connection.
  if (!send_game_call(s, r.net_id, r.component_index, "Player", name, args, r.connection, error))
    platform::console::error("demo: " + error);
}

void World::push(LocalServer& s, ConnectionId c, std::string_view name, std::vector<NetValue> args) {
  Player* p = player_of(s, c);
  std::string error;
  // error is filled only if the send was tried. Without a player the test stops early, and the
  // message names the connection instead.
  if (!p || !send_game_call(*p, name, args, std::nullopt, error))
    platform::console::error("demo: " + (p ? error : "no player on connection " + std::to_string(c)));
}

void World::broadcast(LocalServer& /*s*/, std::string_view name, std::vector<NetValue> args) {
  GameManager* gm = game_manager();
  std::string error;
  if (!gm || !send_game_call(*gm, name, args, std::nullopt, error))
    platform::console::error("demo: " + (gm ? error : std::string("no game manager")));
}

void World::broadcast_to(LocalServer& s, const std::vector<ConnectionId>& to, std::string_view name,
                         const std::vector<NetValue>& args) {
  GameManager* gm = game_manager();
  if (!gm) return platform::console::error("demo: no game manager");
  std::string line = "broadcast " + std::string(name) + " to";
  for (ConnectionId c : to) {
    std::string error;
    // A refused send is reported and the loop goes on, so one bad connection does not keep the
    // call from the rest.
    if (!send_game_call(s, gm->net_id(), gm->component_index(), "GameManager", name, args, c, error))
      platform::console::error("demo: " + error);
    const Player* p = player_of(s, c);
    // A connection without a player, or whose player has no name set, is shown by number, such as
    // "#7" for connection 7.
    line += " " + (p && p->oyuncuadi ? *p->oyuncuadi : "#" + std::to_string(c));
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::optional<std::string_view> World::option(std::string_view key) const {
  auto it = options.find(key);
  if (it == options.end()) return std::nullopt;
  // The view points into the options map, so it holds only while that entry stays unchanged.
  return std::string_view(it->second);
}

std::optional<int32_t> World::option_in(std::string_view key, int32_t least, int32_t most) const {
  const auto value = option(key);
  // An option that is not set gives nullopt silently; only a bad value is reported. With a range
  // of 0 to 10, "10" gives 10, while "12" parses but prints the error line and gives nullopt.
  if (!value) return std::nullopt;
  const auto n = platform::parse_int32(*value, false);
  if (n && *n >= least && *n <= most) return n;
  platform::console::error("demo: " + std::string(key) + " takes a whole number from " + std::to_string(least) +
                           " to " + std::to_string(most));
  return std::nullopt;
}

// ---- reading requests ----

namespace {

// A value as a request line shows it: a line, not the whole of a long text.
std::string printed(const NetValue& v) { return platform::shortened(net::value_to_text(v), 200); }

}  // namespace

std::string arg_text(const Request& r, size_t i) {
  if (!r.args || i >= r.args->size()) return {};
  const auto* s = std::get_if<net::NetString>(&(*r.args)[i]);
  // A null string also reads as "", so callers cannot tell missing, null and empty text apart.
  return s && *s ? **s : std::string();
}

int32_t arg_int(const Request& r, size_t i) {
  if (!r.args || i >= r.args->size()) return 0;
  // Nothing is converted: an argument that holds another type, even a bool, reads as 0.
  const auto* v = std::get_if<int32_t>(&(*r.args)[i]);
  return v ? *v : 0;
}

bool arg_bool(const Request& r, size_t i) {
  if (!r.args || i >= r.args->size()) return false;
  const auto* v = std::get_if<bool>(&(*r.args)[i]);
  return v && *v;
}

NetValue text(std::string s) { return NetValue(net::NetString(std::move(s))); }

void print_request(const Request& r) {
  std::string line = "request " + r.name;
  // The call's specification supplies the argument names that masking depends on. For an unknown
  // call id only the request name is printed.
  const model::CallSpec* call = model::find_call(r.call_id);
  if (r.args && call) {
    // Stops at the shorter list: three arguments against a specification of two print two, so no
    // value appears without a name to check.
    for (size_t i = 0; i < r.args->size() && i < call->args.size(); ++i) {
      line += " " + (is_secret(call->args[i]) ? std::string("***") : printed((*r.args)[i]));
    }
  }
  std::printf("%s\n", line.c_str());
  // Flushed so that the line appears at once even when output goes to a pipe or a file.
  std::fflush(stdout);
}

// ---- the world ----

std::filesystem::path default_accounts_file() { return NAVAL_DEMO_WORLD_DIR "/accounts.json"; }

bool install(LocalServer& server, const std::filesystem::path& accounts_file, const WorldOptions& options,
             std::string& error) {
  auto world = std::make_shared<World>();
  // Loaded before the server is touched, so a failed load leaves the server as it was.
  if (!world->accounts.load(accounts_file, error)) return false;
  world->options = options;

  platform::Scene& scene = server.scene();
  // A template already in the scene is used as it stands, which keeps its components from being
  // added twice.
  if (!scene.find_template(kPlayerTemplate)) {
    platform::GameObject& t = scene.create_template(kPlayerTemplate);
    t.add_component<net::NetworkIdentity>();
    t.add_component<Player>();
    // The same networked components, in the same order, as the client's ship template; the
    // ship sails on the same path finding.
    t.add_component<net::NetworkTransform>();
    t.add_component<platform::nav::PathFollower>();
  }
  server.set_player_template(kPlayerTemplate);
  install_game_calls(server);

  // The game manager, so that its broadcasts reach the clients' copy of the scene object.
  // GameManager::gm stays what it was: tests run a client in the same process, whose game manager
  // is the one the game's code means.
  GameManager* const client_gm = GameManager::gm;
  platform::GameObject& gm = scene.create_object("GameManager");
  gm.add_component<net::NetworkIdentity>().set_scene_id(kGameManagerSceneId);
  gm.add_component<GameManager>();
  GameManager::gm = client_gm;
  // Set before the parts install, because game_manager() returns nullptr until then and a
  // broadcast would end as a console line.
  world->game_manager_object = &gm;

  // The parts of the world.
  install_signin(*world, server);
  // after_login hooks run in the order they were added, so the order of these calls also decides
  // the order in which the parts' login pushes go out.
  install_sea(*world, server);
  install_combat(*world, server);
  install_economy(*world, server);
  install_fleets(*world, server);
  install_chat(*world, server);
  install_rankings(*world, server);
  install_quests(*world, server);
  install_events(*world, server);
  install_event_scores(*world, server);
  install_shortcuts(*world, server);
  install_islands(*world, server);
  install_entities(*world, server);

  // Once the entry is erased, account_of gives nullptr for the connection and
  // signed_in_connections no longer lists it.
  server.on_client_left([world](LocalServer&, ConnectionId c) { world->signed_in.erase(c); });

  // A scenario file ("--scenario FILE") plays from the first frame on.
  if (const auto file = world->option("scenario"))
    if (!start_scenario(*world, server, std::string(*file), error)) return false;
  // Reached when no scenario was asked for or when it started. A scenario that fails to start
  // makes the whole install return false, with the reason in error.
  return true;
}

}  // namespace localserver::demo
