#pragma once
// KuleKontrol: the networked world entity of the fleet-island tower, spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY KuleKontrol
#include "model/entities/entity_events.inc"

class KuleKontrol final : public platform::ComponentOf<KuleKontrol, platform::net::SyncedBehaviour<KuleKontrol>> {
 public:
#define MODEL_ENTITY KuleKontrol
#include "model/entities/entity_members.inc"
};
