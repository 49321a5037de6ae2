#pragma once
// A networked component whose replicated state is exactly its SyncFieldTable: it implements the
// state overrides of NetworkBehaviour from Derived::sync_table() and gives the guarded setter.
//
//   class Ship : public platform::ComponentOf<Ship, platform::net::SyncedBehaviour<Ship>> {
//    public:
//     int32_t Can = 0;
//     void CanKontrol(int32_t old_value, int32_t new_value);
//     static const SyncFieldTable<Ship>& sync_table();   // .field(&Ship::Can, &Ship::CanKontrol) ...
//     void SetCan(int32_t v) { sync_set<&Ship::Can>(v); }
//   };

#include <utility>

#include "platform/net/network_behaviour.h"
#include "platform/net/sync_fields.h"

namespace platform::net {

template <class Derived, class Base = NetworkBehaviour>
class SyncedBehaviour : public Base {
 public:
  using Base::Base;

  bool has_state() const override { return true; }
  void serialize_state(Writer& w, bool initial) override {
    Derived::sync_table().write(self(), w, initial);
  }
  void deserialize_state(Reader& r, bool initial) override {
    Derived::sync_table().read(self(), r, initial);
  }

 protected:
  // The guarded setter of a replicated member: compare, store, mark dirty, handler in a host.
  template <auto Member, class V>
  void sync_set(V&& value) {
    Derived::sync_table().template set<Member>(self(), std::forward<V>(value));
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace platform::net
