#pragma once
// TentakelKontrol: the networked world entity of the tentacle, spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY TentakelKontrol
#include "model/entities/entity_events.inc"

class TentakelKontrol final : public platform::ComponentOf<TentakelKontrol, platform::net::SyncedBehaviour<TentakelKontrol>> {
 public:
#define MODEL_ENTITY TentakelKontrol
#include "model/entities/entity_members.inc"
};
