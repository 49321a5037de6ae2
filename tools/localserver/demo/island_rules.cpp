// The demo world's part for the fleet islands: who holds each island and its towers
// (islands.json beside this file: by map, the owner fleet's tag and the towers standing), the
// tower panel's requests, the fleet panel's islands tab and the owner change of a scenario. The
// fleets, roles and treasuries are the fleets part's (World::fleets). Every rule is checked here
// whatever the client showed; a refused request is a "demo: islands refused ..." line.
//
// - AdaninKulelerininBilgileriniCekSunucu: the island of the sender's map, for a member of its
//   owner fleet: the twelve level codes (0 empty, 1 to 3 a tower, -1 to -3 one being built) and
//   whether each tower can be repaired (a finished tower below its maximum health).
// - KuleDik(level, place): the owner fleet's leader or assistant, place 1 to 12, level 1 to 3 and
//   above the finished tower standing there, within the tower limit (else TargetKuleDik(2)); the
//   treasury pays the level's price (short: TargetFiloAltiniYetersiz or TargetFiloInciYetersiz).
//   Then TargetKuleDik(1), the place shows -level for islands.build_seconds and then the level,
//   at full health, and the tower entity is put on the sea for every client (a conquest takes
//   it away again).
// - KuleTamiret(place): a repairable tower of the owner fleet, by its leader or assistant, for
//   kRepairGold: 1 and full health; a treasury short of it 0; anything else 2.
// - FiloIciAdalariYukle: the islands tab of the sender's fleet.
// - Scenario "do island MAP TAG": the island of MAP passes to the fleet TAG ("-" for none) with
//   no towers; every client gets the owner broadcast and every signed-in player the conquest
//   notice SunucuBildirimleri(2, MAP).
//
// Options: islands.build_seconds=N (0 to 600, 3 unless set), islands.tower_limit=N (1 to 12, 6
// unless set).

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/text/parse.h"
#include "tools/localserver/demo/demo_world_state.h"
#include "tools/localserver/demo/entity_spawners.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;

namespace {

constexpr int32_t kFirstMap = 5;
constexpr size_t kIslands = 10, kPlaces = 12;
constexpr int32_t kLevels = 3;
constexpr int32_t kLeader = 1, kAssistant = 2;
constexpr int32_t kConquered = 2;  // SunucuBildirimleri: the island of a map was conquered
constexpr int32_t kRepairGold = 500;

struct LevelRule {
  int32_t gold, pearls, max_health;
};
// By level 1 to 3; the health is the one the client's level texts name.
constexpr LevelRule kLevelRules[kLevels] = {{1000, 10, 100000}, {2500, 20, 250000}, {5000, 40, 500000}};

struct Tower {
  int32_t level = 0;  // 0: an empty place
  bool building = false;
  int32_t health = 0;
  platform::Handle<GameObject> entity;  // the tower on the sea, once built here
  int32_t code() const { return building ? -level : level; }
  bool repairable() const { return level > 0 && !building && health < kLevelRules[level - 1].max_health; }
};

struct Island {
  std::string owner;  // the owner fleet's tag; empty: none
  std::array<Tower, kPlaces> towers;
};

void refuse(const Request& r, const std::string& why) {
  platform::console::info("demo: islands refused " + r.name + ": " + why);
}

NetValue ints(std::vector<int32_t> v) { return NetValue(net::NetArray<int32_t>(std::move(v))); }

class IslandRules : public std::enable_shared_from_this<IslandRules> {
 public:
  IslandRules(std::array<Island, kIslands> islands, float build_seconds, size_t tower_limit)
      : islands_(std::move(islands)), build_seconds_(build_seconds), tower_limit_(tower_limit) {}

  static void install(const std::shared_ptr<IslandRules>& self, World& w, LocalServer& srv) {
    auto on = [&](const char* name, void (IslandRules::*fn)(World&, LocalServer&, const Request&)) {
      w.handle(srv, name, [self, fn](World& w, LocalServer& s, const Request& r) { ((*self).*fn)(w, s, r); });
    };
    on("AdaninKulelerininBilgileriniCekSunucu", &IslandRules::panel);
    on("KuleDik", &IslandRules::build);
    on("KuleTamiret", &IslandRules::repair);
    on("FiloIciAdalariYukle", &IslandRules::overview);
    w.island_owners = [self] {
      std::vector<std::string> out;
      for (const Island& i : self->islands_) out.push_back(i.owner);
      return out;
    };
    w.scenario_actions["island"] = [self](World& w, LocalServer& s, std::span<const std::string> words, std::string& error) {
      const auto map = words.size() == 2 ? platform::parse_int32(words[0], false) : std::nullopt;
      if (!map || !self->island(*map)) return (error = "island takes a map from 5 to 14 and a fleet tag (- for none)"), false;
      self->conquer(w, s, *map, words[1] == "-" ? std::string() : words[1]);
      return true;
    };
  }

 private:
  // A request's sender on an island map, with its fleet.
  struct Sender {
    Account* account = nullptr;
    std::optional<World::FleetOf> fleet;
    int32_t map = 0;
    Island* island = nullptr;
    bool owner() const { return island && fleet && !island->owner.empty() && island->owner == fleet->tag; }
    bool manages() const { return owner() && (fleet->role == kLeader || fleet->role == kAssistant); }
  };

  Island* island(int32_t map) {
    const int64_t i = int64_t{map} - kFirstMap;
    return i >= 0 && i < static_cast<int64_t>(kIslands) ? &islands_[static_cast<size_t>(i)] : nullptr;
  }

  Sender sender(World& w, LocalServer& s, const Request& r) {
    Sender out;
    out.account = w.account_of(r.connection);
    const Player* p = w.player_of(s, r.connection);
    if (!out.account || !p) return out;
    if (w.fleets.of) out.fleet = w.fleets.of(out.account->oyuncuId);
    out.map = p->harita;
    out.island = island(out.map);
    return out;
  }

  void panel(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, s, r);
    if (!me.owner()) return refuse(r, "not on an island of the sender's fleet");
    reply_panel(w, s, r, *me.island);
  }

  void reply_panel(World& w, LocalServer& s, const Request& r, const Island& island) {
    std::vector<int8_t> codes;
    std::vector<bool> repairs;
    for (const Tower& t : island.towers) {
      codes.push_back(static_cast<int8_t>(t.code()));
      repairs.push_back(t.repairable());
    }
    w.reply(s, r, "TargetAdaninKulelerininBilgileriniCekSunucu",
            {NetValue(net::NetArray<int8_t>(std::move(codes))), NetValue(net::NetArray<bool>(std::move(repairs)))});
  }

  void build(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, s, r);
    const int32_t level = arg_int(r, 0), place = arg_int(r, 1);
    if (!me.manages()) return refuse(r, "not the island owner's leader or assistant");
    if (place < 1 || place > static_cast<int32_t>(kPlaces) || level < 1 || level > kLevels)
      return refuse(r, "no such place or level");
    Tower& tower = me.island->towers[static_cast<size_t>(place - 1)];
    if (tower.building || level <= tower.level) return refuse(r, "being built, or not above the tower standing");
    size_t standing = 0;
    for (const Tower& t : me.island->towers) standing += t.level > 0 ? 1 : 0;
    if (tower.level == 0 && standing >= tower_limit_) {
      refuse(r, "the island's tower limit");
      return w.reply(s, r, "TargetKuleDik", {int32_t{2}});
    }
    const LevelRule& price = kLevelRules[level - 1];
    int32_t* gold = w.fleets.treasury ? w.fleets.treasury(me.fleet->id, false) : nullptr;
    int32_t* pearls = w.fleets.treasury ? w.fleets.treasury(me.fleet->id, true) : nullptr;
    if (!gold || !pearls) return refuse(r, "no treasury");
    if (*gold < price.gold) return w.reply(s, r, "TargetFiloAltiniYetersiz", {});
    if (*pearls < price.pearls) return w.reply(s, r, "TargetFiloInciYetersiz", {});
    *gold -= price.gold;
    *pearls -= price.pearls;
    w.fleets.push_treasury(w, s, me.fleet->id);
    tower.level = level, tower.building = true, tower.health = 0;  // the standing tower stays until then
    w.reply(s, r, "TargetKuleDik", {int32_t{1}});
    finish_later(w, s, me.map, place, level);
  }

  // The tower under construction stands finished after the build time, unless the island has
  // changed hands or the place has changed in between.
  void finish_later(World& w, LocalServer& s, int32_t map, int32_t place, int32_t level) {
    GameManager* gm = w.game_manager();
    if (!gm) return;
    const std::string owner = island(map)->owner;
    gm->invoke(build_seconds_, [self = weak_from_this(), world = std::weak_ptr<World>(w.shared_from_this()), &s, map,
                                place, level, owner] {
      auto rules = self.lock();
      auto live = world.lock();
      if (!rules || !live) return;
      Island* isl = rules->island(map);
      Tower& t = isl->towers[static_cast<size_t>(place - 1)];
      if (isl->owner != owner || !t.building || t.level != level) return;
      // The finished tower replaces on the sea whatever stood on the place before.
      despawn_entity(*live, t.entity.get());
      t = {level, false, kLevelRules[level - 1].max_health, {}};
      platform::console::info("demo: islands tower " + std::to_string(level) + " built on map " + std::to_string(map) +
                              " place " + std::to_string(place));
      t.entity = spawn_island_tower(*live, map, place, owner, owner + " " + std::to_string(place), t.health);
    });
  }

  void repair(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, s, r);
    const int32_t place = arg_int(r, 0);
    Tower* tower = me.island && place >= 1 && place <= static_cast<int32_t>(kPlaces)
                       ? &me.island->towers[static_cast<size_t>(place - 1)]
                       : nullptr;
    if (!me.manages() || !tower || !tower->repairable()) {
      refuse(r, "not the owner's leader or assistant, or nothing to repair there");
      if (me.account) w.reply(s, r, "TargetKuleTamiret", {int32_t{2}});
      return;
    }
    int32_t* gold = w.fleets.treasury ? w.fleets.treasury(me.fleet->id, false) : nullptr;
    if (!gold || *gold < kRepairGold) return w.reply(s, r, "TargetKuleTamiret", {int32_t{0}});
    *gold -= kRepairGold;
    w.fleets.push_treasury(w, s, me.fleet->id);
    tower->health = kLevelRules[tower->level - 1].max_health;
    w.reply(s, r, "TargetKuleTamiret", {int32_t{1}});
  }

  void overview(World& w, LocalServer& s, const Request& r) {
    const Sender me = sender(w, s, r);
    if (!me.account) return refuse(r, "not signed in");
    std::vector<NetValue> args;
    std::vector<int32_t> held;
    for (const Island& i : islands_) held.push_back(me.fleet && !i.owner.empty() && i.owner == me.fleet->tag ? 1 : 0);
    args.push_back(ints(std::move(held)));
    for (const Island& i : islands_) {
      std::vector<int32_t> codes;
      for (const Tower& t : i.towers) codes.push_back(t.code());
      args.push_back(ints(std::move(codes)));
    }
    for (const Island& i : islands_) {
      std::vector<int32_t> max_health, health;
      for (const Tower& t : i.towers) {
        max_health.push_back(t.level > 0 ? kLevelRules[t.level - 1].max_health : 0);
        health.push_back(t.health);
      }
      args.push_back(ints(std::move(max_health)));
      args.push_back(ints(std::move(health)));
    }
    w.reply(s, r, "TargetFiloIciAdalariYukle", std::move(args));
  }

  void conquer(World& w, LocalServer& s, int32_t map, std::string owner) {
    Island& isl = *island(map);
    for (Tower& t : isl.towers) despawn_entity(w, t.entity.get());
    isl = Island{std::move(owner), {}};
    std::vector<net::NetString> owners;
    for (const Island& i : islands_) owners.emplace_back(i.owner);
    w.broadcast(s, "ClienRpcFiloAdalariYukleEleDegistirenAda", {NetValue(net::NetArray<net::NetString>(std::move(owners)))});
    w.broadcast_to(s, w.signed_in_connections(), "SunucuBildirimleri", {kConquered, map});
  }

  std::array<Island, kIslands> islands_;
  float build_seconds_;
  size_t tower_limit_;
};

// A whole-number option within [lo, hi], or the default (a console line for a bad value).
int32_t option_in(const World& w, std::string_view key, int32_t lo, int32_t hi, int32_t fallback) {
  const auto text = w.option(key);
  if (!text) return fallback;
  if (auto n = platform::parse_int32(*text); n && *n >= lo && *n <= hi) return *n;
  platform::console::error("demo: " + std::string(key) + " takes a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi));
  return fallback;
}

// The islands of the data file; an unreadable file leaves every island without an owner.
std::array<Island, kIslands> load() {
  std::array<Island, kIslands> out;
  const std::string file = NAVAL_DEMO_WORLD_DIR "/islands.json";
  try {
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& a : doc.at("adalar")) {
      const int64_t i = int64_t{a.at("harita").get<int32_t>()} - kFirstMap;
      if (i < 0 || i >= static_cast<int64_t>(kIslands)) throw std::runtime_error("a map without a fleet island");
      Island& isl = out[static_cast<size_t>(i)];
      isl.owner = a.value("filo", "");
      for (const auto& t : a.value("kuleler", nlohmann::json::array())) {
        const int32_t place = t.at("yer").get<int32_t>(), level = t.at("seviye").get<int32_t>();
        if (place < 1 || place > static_cast<int32_t>(kPlaces) || level < 1 || level > kLevels)
          throw std::runtime_error("a tower outside places 1 to 12 or levels 1 to 3");
        isl.towers[static_cast<size_t>(place - 1)] = {level, false, t.value("can", kLevelRules[level - 1].max_health), {}};
      }
    }
  } catch (const std::exception& e) {
    platform::console::error("demo: " + file + ": " + e.what());
    out = {};
  }
  return out;
}

}  // namespace

void install_islands(World& w, LocalServer& s) {
  auto rules = std::make_shared<IslandRules>(load(), static_cast<float>(option_in(w, "islands.build_seconds", 0, 600, 3)),
                                             static_cast<size_t>(option_in(w, "islands.tower_limit", 1, 12, 6)));
  IslandRules::install(rules, w, s);
}

}  // namespace localserver::demo
