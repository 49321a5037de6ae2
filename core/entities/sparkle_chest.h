#pragma once
// SandikKontrol: the networked world entity of the sparkle chest, spawned by the server on every
// client. This is the networked shell: its replicated fields and its remote calls, whose bodies are
// hooks that the entity's own feature fills (core/entities/sparkle_chest.cpp).

#include <cstdint>

#include "core/call_args.h"
#include "core/call_macros.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class SandikKontrol final
    : public platform::ComponentOf<SandikKontrol, platform::net::NetworkBehaviour> {
 public:
  using NetString = platform::net::NetString;
  using Vec3 = platform::Vec3;

  static void register_calls(platform::net::CallRegistry& registry);

  // Broadcasts and owner calls: void <Name>(arguments) is the body; bool send_<Name>(arguments)
  // sends it from a server.
#define CALL(kind, cls, name, id, flag, ...)   \
  CORE_IF(CORE_SAME_CLASS(cls, SandikKontrol)) \
  (CORE_CAT(CORE_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "core/call_table.def"
};
