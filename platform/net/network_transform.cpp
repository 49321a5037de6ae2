/*
 * Sends an object's place from the server and applies it on clients. On the server, late_update()
 * and teleported() set the synced fields, which the session sends as dirty state. On a client,
 * deserialize_state() compares what arrived with the old teleport count and the object's own
 * place, and apply() carries out the placement chosen. The position field is the last sent or
 * received place, which may differ from where the object stands.
 */
#include "platform/net/network_transform.h"

#include <cmath>
#include <string>

#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform::net {

namespace {
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// The settings are copied but on_place is not, so a copy needs its own handler.
NetworkTransform::NetworkTransform(const NetworkTransform& o)
    : ComponentOf<NetworkTransform, SyncedBehaviour<NetworkTransform>>(o),
      tolerance(o.tolerance),
      sendInterval(o.sendInterval),
      minMove(o.minMove) {}

const SyncFieldTable<NetworkTransform>& NetworkTransform::sync_table() {
  static const SyncFieldTable<NetworkTransform> table =
      SyncFieldTable<NetworkTransform>{}.field(&NetworkTransform::position).field(&NetworkTransform::teleports);
  return table;
}

void NetworkTransform::describe(Fields& f) {
  f.number("tolerance", tolerance);
  f.number("sendInterval", sendInterval);
  f.number("minMove", minMove);
}

void NetworkTransform::teleported() {
  sync_set<&NetworkTransform::position>(game_object().position());
  sync_set<&NetworkTransform::teleports>(teleports + 1);
  since_send_ = 0;
}

void NetworkTransform::send_place() {
  const Vec3 p = game_object().position();
  // The distance is taken from the last sent place, so slow movement adds up: steps of 0.02 pass a
  // minMove of 0.05 at the third, 0.06 away. Returning without resetting the timer lets
  // late_update() look again next frame.
  if ((p - position).length() <= minMove) return;
  sync_set<&NetworkTransform::position>(p);
  since_send_ = 0;
}

void NetworkTransform::late_update() {
  if (!is_server()) return;
  since_send_ += scene().time().delta_time;
  if (since_send_ >= sendInterval) send_place();
}

void NetworkTransform::deserialize_state(Reader& r, bool initial) {
  const int32_t teleports_before = teleports;
  SyncedBehaviour<NetworkTransform>::deserialize_state(r, initial);
  if (!finite(position)) {
    platform::console::warning("NetworkTransform: dropped a place that is not finite (net id " +
                            std::to_string(net_id()) + ")");
    position = game_object().position();
    return;
  }
  // The teleport count is tested before the distance, so a jump shorter than tolerance still
  // counts as a teleport.
  if (initial) apply(Placement::Spawn);
  else if (teleports != teleports_before) apply(Placement::Teleport);
  else if ((game_object().position() - position).length() > tolerance) apply(Placement::Correction);
}

void NetworkTransform::apply(Placement kind) {
  if (on_place) on_place(kind, position);
  else game_object().set_position(position);
}

}  // namespace platform::net
