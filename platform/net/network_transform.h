#pragma once
// NetworkTransform: the replicated place of a networked object. It is this program's own block
// (not part of any game class's fixed state), one more networked component after the game's.
//
// Replicated fields, in bit order:
//   0  position   Vec3   where the object stands on the server
//   1  teleports  int32  how many times the server has put it somewhere at once
//
// Server: at the end of each frame (late update), when sendInterval seconds have passed since
// the last send and the object has moved more than minMove from the sent place, the place is
// set (dirty) and goes out with the frame's state. teleported() sends the place at once with a
// new teleport count.
//
// Client: the first (full) state places the object (Placement::Spawn); a new teleport count is a
// Placement::Teleport; any other place further than tolerance from where the object stands is a
// Placement::Correction; closer ones change nothing, so an object moved by the client's own
// copy of its movement (a ship's path follower) is not pulled back and forth. on_place decides
// what a placement does (the game hands it to the ship's path follower); without one the object
// is moved there. Values that are not finite are dropped with a console line.

#include <cstdint>
#include <functional>

#include "platform/net/synced_behaviour.h"
#include "platform/scene/math.h"

namespace platform::net {

enum class Placement { Spawn, Teleport, Correction };

class NetworkTransform final : public ComponentOf<NetworkTransform, SyncedBehaviour<NetworkTransform>> {
 public:
  NetworkTransform() = default;
  NetworkTransform(const NetworkTransform& o);

  // ---- replicated ----
  Vec3 position;
  int32_t teleports = 0;

  // ---- settings (template) ----
  float tolerance = 1.5f;      // client: a server place nearer than this is left to the object
  float sendInterval = 0.1f;   // server: seconds between sends of a moving object
  float minMove = 0.05f;       // server: smaller moves are not sent

  std::function<void(Placement kind, Vec3 position)> on_place;

  static const SyncFieldTable<NetworkTransform>& sync_table();
  void describe(Fields& f) override;

  // Server: the object was put where it stands at once; clients teleport it there.
  void teleported();
  // Server: sends the place now if it moved (late_update does this on its interval).
  void send_place();

  void deserialize_state(Reader& r, bool initial) override;

 protected:
  void late_update() override;

 private:
  void apply(Placement kind);
  float since_send_ = 0;
};

}  // namespace platform::net
