#pragma once
// BaronKontrol: the networked world entity of the boss ("Baron"), spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY BaronKontrol
#include "model/entities/entity_events.inc"

class BaronKontrol final : public platform::ComponentOf<BaronKontrol, platform::net::SyncedBehaviour<BaronKontrol>> {
 public:
#define MODEL_ENTITY BaronKontrol
#include "model/entities/entity_members.inc"
};
