#pragma once
// Registers the network layer's components for scene files: "NetworkIdentity" and "NetworkTransform".

namespace platform {
class ComponentRegistry;
}

namespace platform::net {

void register_net_components(ComponentRegistry& registry);

}  // namespace platform::net
