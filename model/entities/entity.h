#pragma once
// What every world-entity class is made of, from model/entities/entity_fields.def and
// model/call_table.def. A class's header expands it in three places:
//
//   #define MODEL_ENTITY SistemGemisiKontrol
//   #include "model/entities/entity_events.inc"     // before the class: its events
//   class SistemGemisiKontrol final : public platform::ComponentOf<SistemGemisiKontrol,
//       platform::net::SyncedBehaviour<SistemGemisiKontrol>> {
//    public:
//   #define MODEL_ENTITY SistemGemisiKontrol
//   #include "model/entities/entity_members.inc"    // fields, setters, handlers, senders
//   };
//
// and its .cpp expands model/entities/entity_calls.inc (replicated table, senders, receivers,
// template description). The bodies of the calls and handlers are the sea world's
// (model/hooks.h), and so is the presentation: each class raises on::<class>::lifecycle with the
// step of its life (start, enable, disable, destroy), whose one body the sea world
// installs.

#include <cstdint>
#include <string_view>

#include "model/call_args.h"
#include "model/call_events.h"
#include "model/call_macros.h"
#include "model/field_macros.h"
#include "model/field_types.h"
#include "model/hooks.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/sync_fields.h"
#include "platform/net/synced_behaviour.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/fields.h"

namespace model {
// The step of a world entity's life that on::<class>::lifecycle reports.
enum class EntityStep { Started, Enabled, Disabled, Destroyed };
}  // namespace model

#define MODEL_ENTITY_STRINGIFY_(x) #x
#define MODEL_ENTITY_STRINGIFY(x) MODEL_ENTITY_STRINGIFY_(x)
