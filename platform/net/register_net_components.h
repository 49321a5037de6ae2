#pragma once
// Registers the network layer's component for scene files: "NetworkIdentity".

namespace platform {
class ComponentRegistry;
}

namespace platform::net {

void register_net_components(ComponentRegistry& registry);

}  // namespace platform::net
