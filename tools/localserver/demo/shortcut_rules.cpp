// The demo world's shortcut-bar rules (test rules, not the game's). The bar's stocks are the
// economy part's pushes after sign-in and its rocket the combat part's RoketYarat; this part adds:
// - OtoRoketDurumuDegistir(v): a mode other than the player's is kept on the server's copy and
//   confirmed with TargetOtoRoketDurumuDegistir(v); the same mode gets no answer. While the mode
//   is 1, the server fires a rocket every roketSaldiriHizi seconds at the ship the player last
//   fired at (its last GulleYarat, ZipkinYarat or RoketYarat with a target), through the combat
//   part's own RoketYarat rule (stock, range, interval, the harbour).
// Options: "shortcut.speed_stone=refuse" refuses every speed stone (no answer, nothing spent), so
// that the bar's stone shows no cooldown; "accept" (the default) leaves the combat part's rule.

#include <map>
#include <memory>

#include "model/player.h"
#include "platform/device/console.h"
#include "platform/net/codec.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace {

struct AutoRockets {
  std::map<ConnectionId, platform::InvokeId> timers;
};

// The last request of this connection that fired at a target, as a rocket request at it.
std::optional<Request> last_shot_at(LocalServer& s, ConnectionId c) {
  const auto& seen = s.requests();
  for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
    if (it->connection != c || (it->name != "GulleYarat" && it->name != "ZipkinYarat" && it->name != "RoketYarat"))
      continue;
    if (!it->args || it->args->empty()) continue;
    const auto* ref = std::get_if<platform::net::ObjectRef>(&(*it->args)[0]);
    if (!ref || !ref->net_id) continue;
    Request r = it->heading();
    r.name = "RoketYarat";
    r.args = std::vector<platform::net::NetValue>{*ref};
    return r;
  }
  return std::nullopt;
}

void set_auto_rockets(World& w, LocalServer& s, Player& me, ConnectionId c, AutoRockets& a, bool on) {
  if (auto it = a.timers.find(c); it != a.timers.end()) {
    me.cancel_invoke(it->second);
    a.timers.erase(it);
  }
  if (!on) return;
  std::weak_ptr<World> world = w.shared_from_this();
  const float every = me.roketSaldiriHizi > 0.5f ? me.roketSaldiriHizi : 0.5f;
  a.timers[c] = me.invoke_repeating(every, every, [world, &s, c] {
    auto live = world.lock();
    if (!live || !live->account_of(c)) return;
    if (const auto shot = last_shot_at(s, c)) s.run_request(*shot);
  });
}

}  // namespace

void install_shortcuts(World& w, LocalServer& s) {
  auto rockets = std::make_shared<AutoRockets>();
  w.handle(s, "OtoRoketDurumuDegistir", [rockets](World& w, LocalServer& s, const Request& r) {
    Player* me = w.player_of(s, r.connection);
    if (!me || !w.account_of(r.connection)) return;
    const int32_t v = arg_int(r, 0);
    if (v == me->OtoRoketDurumu) return;  // the mode held already: no answer
    me->OtoRoketDurumu = v;
    w.reply(s, r, "TargetOtoRoketDurumuDegistir", {v});
    set_auto_rockets(w, s, *me, r.connection, *rockets, v == 1);
  });
  const auto stone = w.option("shortcut.speed_stone");
  if (stone && *stone == "refuse") {
    w.handle(s, "SunucuHizTasiKullan", [](World&, LocalServer&, const Request&) {});
  } else if (stone && *stone != "accept") {
    platform::console::error("demo: shortcut.speed_stone takes accept or refuse");
  }
}

}  // namespace localserver::demo
