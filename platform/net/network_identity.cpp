/*
 * Keeps the list that ties an object's networked components to its identity and numbers them for
 * the messages. Identity and components point at each other without owning, so whichever is
 * destroyed first clears the other's pointer. The list is built on first use or when the session
 * asks for it.
 */
#include "platform/net/network_identity.h"

#include "platform/device/console.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"

namespace platform::net {

NetworkIdentity::~NetworkIdentity() {
  for (NetworkBehaviour* b : behaviours_) b->identity_ = nullptr;
}

const std::vector<NetworkBehaviour*>& NetworkIdentity::behaviours() {
  if (!collected_) collect_behaviours();
  return behaviours_;
}

void NetworkIdentity::collect_behaviours() {
  for (NetworkBehaviour* b : behaviours_) b->identity_ = nullptr;
  behaviours_.clear();
  // Set even when nothing is found, so behaviours() does not scan an object without networked
  // components each time.
  collected_ = true;
  GameObject& object = game_object();
  for (size_t i = 0; i < object.component_count(); ++i) {
    auto* b = dynamic_cast<NetworkBehaviour*>(object.component(i));
    if (!b || b->destroyed()) continue;
    // The 256th component gets index 255, the largest that fits uint8_t; one more ends the scan.
    if (behaviours_.size() > 255) {
      console::error("Object " + object.path() +
                     " has more than 256 networked components; the rest are not networked.");
      break;
    }
    b->identity_ = this;
    b->component_index_ = static_cast<uint8_t>(behaviours_.size());
    behaviours_.push_back(b);
  }
}

NetworkBehaviour* NetworkIdentity::behaviour(size_t index) {
  const auto& list = behaviours();
  return index < list.size() ? list[index] : nullptr;
}

void NetworkIdentity::forget(NetworkBehaviour* b) {
  std::erase(behaviours_, b);
}

void NetworkIdentity::describe(Fields& f) { f.integer("sceneId", scene_id_); }

}  // namespace platform::net
