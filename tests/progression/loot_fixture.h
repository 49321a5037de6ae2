#pragma once
// The loot tests run on the signed-in shipped game (progression_fixture.h) with the collision
// layer's physics stage in the frame loop, as the client program has it, so the silver case's
// centre line sees its tiles. ScriptedRandom stands in for the random source where a test needs
// chosen draws.
//
//   LootFixture f;
//   f.open_cauldron();
//   f.deliver("TargetCmdRitueliBaslat", {f.ints({0, 5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0})});

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/device/random.h"
#include "platform/physics/physics_world.h"
#include "progression_fixture.h"

namespace progression_test {

inline const std::string kCauldron = kShop + "/CadiKazaniPanel";
inline const std::string kOfficers = "/OfficersCanvas/SubaylarPanel";
inline const std::string kOfficerPage = kOfficers + "/SubaylarinOlduguPanel";
inline const std::string kMissions = kOfficers + "/HaritaciSubayGorevleriPanel";
inline const std::string kCasePanel = "/CaseCanvas/KasaSistemiPanel";
inline const std::string kCase = kCasePanel + "/SandikSistemi";
inline const std::string kStrip = kCase + "/maskPanel/ScrollPanel";

// Draws in the order a test queues them; once they run out, the low end of each range.
class ScriptedRandom final : public platform::Random {
 public:
  std::deque<int32_t> draws;
  int taken = 0;
  int32_t range(int32_t lo, int32_t hi) override {
    ++taken;
    if (draws.empty()) return lo;
    const int32_t v = draws.front();
    draws.pop_front();
    return v < lo ? lo : v > hi ? hi : v;
  }
};

struct LootFixture : ProgressionFixture {
  LootFixture() { platform::PhysicsWorld2D::of(ui.scene()).attach(ui.loop()); }

  static NetValue ints(std::vector<int32_t> v) { return NetValue(platform::net::NetArray<int32_t>(std::move(v))); }
  // The shop's cauldron tab, opened as a player does.
  void open_cauldron() {
    ui.click(kHud + "/MenuButonlari/MagazaButton");
    ui.click(kShop + "/CadiKazaniButton");
  }
  // The newest log-book line, or "" when there is none.
  std::string last_log() { return gm().SeyirDefteriliste.empty() ? std::string() : gm().SeyirDefteriliste.front(); }
  size_t log_lines() { return gm().SeyirDefteriliste.size(); }
};

}  // namespace progression_test
