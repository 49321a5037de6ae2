#pragma once
// The demo world's world entities (entity_rules.cpp): what other parts call to put an entity to
// sea, take it away, and hit it.

#include <cstdint>
#include <string>

#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

// A fleet-island tower for the fleet `fleet_tag` on place `place` (1 to 12) of the island of map
// `map` (5 to 14), named `name`, with `health` as its health and maximum: a networked KuleKontrol
// with those replicated fields, or nullptr (a map or place outside those, health below 1).
GameObject* spawn_island_tower(World& world, int32_t map, int32_t place, const std::string& fleet_tag,
                               const std::string& name, int32_t health);
// Takes a tower (or any spawned entity) away from every client; a null object changes nothing.
void despawn_entity(World& world, GameObject* entity);

// Whether `o` is a live world entity that shots can hit (not a chest).
bool is_live_entity(const GameObject& o);
// A shot of `hasar` by the player of connection `c` at the entity `o`: its health goes down; at 0
// the kill pays the shooter (the reward owner call and the value pushes), the entity leaves and a
// new one comes later.
void damage_entity(World& world, LocalServer& s, ConnectionId c, GameObject& o, int32_t hasar);

}  // namespace localserver::demo
