#pragma once
// KuleKontrol: the networked world entity of the fleet-island tower, spawned by the server on every
// client. This is the networked shell: its replicated fields and its remote calls, whose bodies are
// hooks that the entity's own feature fills (core/entities/island_tower.cpp).

#include <cstdint>

#include "core/call_args.h"
#include "core/call_macros.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/sync_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class KuleKontrol final
    : public platform::ComponentOf<KuleKontrol, platform::net::NetworkBehaviour> {
 public:
  using NetString = platform::net::NetString;
  using Vec3 = platform::Vec3;

  NetString geminame = std::nullopt;        // replicated bit 0
  NetString filoKisaltmasi = std::nullopt;  // replicated bit 1
  int32_t HaritaKac = 1;                    // replicated bit 2
  int32_t Can = 1;                          // replicated bit 3
  int32_t MaxCan = 1;                       // replicated bit 4
  int32_t hangiKule = 0;                    // replicated bit 5

  static const platform::net::SyncFieldTable<KuleKontrol>& sync_table();
  void serialize_state(platform::net::Writer& w, bool initial) override {
    sync_table().write(*this, w, initial);
  }
  void deserialize_state(platform::net::Reader& r, bool initial) override {
    sync_table().read(*this, r, initial);
  }
  bool has_state() const override { return true; }
  void set_geminame(NetString v) { sync_table().set<&KuleKontrol::geminame>(*this, std::move(v)); }
  void set_filoKisaltmasi(NetString v) {
    sync_table().set<&KuleKontrol::filoKisaltmasi>(*this, std::move(v));
  }
  void set_HaritaKac(int32_t v) { sync_table().set<&KuleKontrol::HaritaKac>(*this, v); }
  void set_Can(int32_t v) { sync_table().set<&KuleKontrol::Can>(*this, v); }
  void set_MaxCan(int32_t v) { sync_table().set<&KuleKontrol::MaxCan>(*this, v); }
  void set_hangiKule(int32_t v) { sync_table().set<&KuleKontrol::hangiKule>(*this, v); }

  static void register_calls(platform::net::CallRegistry& registry);

  // Broadcasts and owner calls: void <Name>(arguments) is the body; bool send_<Name>(arguments)
  // sends it from a server.
#define CALL(kind, cls, name, id, flag, ...) \
  CORE_IF(CORE_SAME_CLASS(cls, KuleKontrol))(CORE_CAT(CORE_DECLARE_, kind)(name, flag, __VA_ARGS__))
#include "core/call_table.def"
};
