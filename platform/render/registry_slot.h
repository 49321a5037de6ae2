#pragma once
// A component's place in a RenderSystem list. Copying a component (instantiation) must not copy
// its registration: the copy is registered on its own when it is enabled.

namespace platform {

struct RegistrySlot {
  int index = -1;
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }
  bool registered() const { return index >= 0; }
};

}  // namespace platform
