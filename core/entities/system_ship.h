#pragma once
// SistemGemisiKontrol: the networked world entity of the system ship ("SistemGemisi"), spawned by
// the server on every client. This is the networked shell: its replicated fields and its remote
// calls, whose bodies are hooks that the entity's own feature fills
// (core/entities/system_ship.cpp).

#include <cstdint>

#include "core/call_args.h"
#include "core/call_macros.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/sync_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class SistemGemisiKontrol final
    : public platform::ComponentOf<SistemGemisiKontrol, platform::net::NetworkBehaviour> {
 public:
  using NetString = platform::net::NetString;
  using Vec3 = platform::Vec3;

  int32_t Can = 0;   // replicated bit 0
  Vec3 target = {};  // replicated bit 1, SyncGemiyiHareketEttir

  static const platform::net::SyncFieldTable<SistemGemisiKontrol>& sync_table();
  void serialize_state(platform::net::Writer& w, bool initial) override {
    sync_table().write(*this, w, initial);
  }
  void deserialize_state(platform::net::Reader& r, bool initial) override {
    sync_table().read(*this, r, initial);
  }
  bool has_state() const override { return true; }
  void set_Can(int32_t v) { sync_table().set<&SistemGemisiKontrol::Can>(*this, v); }
  void set_target(Vec3 v) { sync_table().set<&SistemGemisiKontrol::target>(*this, v); }
  // The ship sails to the new target (its feature moves the path follower).
  void SyncGemiyiHareketEttir(Vec3 oldvalue, Vec3 newvalue);

  static void register_calls(platform::net::CallRegistry& registry);

  // Broadcasts and owner calls: void <Name>(arguments) is the body; bool send_<Name>(arguments)
  // sends it from a server.
#define CALL(kind, cls, name, id, flag, ...)         \
  CORE_IF(CORE_SAME_CLASS(cls, SistemGemisiKontrol)) \
  (CORE_CAT(CORE_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "core/call_table.def"
};
