/*
 * Adds the identity and transform types to a component registry, each under the name by which it
 * is then looked up.
 */
#include "platform/net/register_net_components.h"

#include "platform/net/network_identity.h"
#include "platform/net/network_transform.h"
#include "platform/scene/component_registry.h"

namespace platform::net {

void register_net_components(ComponentRegistry& registry) {
  registry.add<NetworkIdentity>("NetworkIdentity");
  registry.add<NetworkTransform>("NetworkTransform");
}

}  // namespace platform::net
