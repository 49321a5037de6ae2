#pragma once
// SistemYaratikKontrol: the networked world entity of the sea creature, spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY SistemYaratikKontrol
#include "model/entities/entity_events.inc"

class SistemYaratikKontrol final : public platform::ComponentOf<SistemYaratikKontrol, platform::net::SyncedBehaviour<SistemYaratikKontrol>> {
 public:
#define MODEL_ENTITY SistemYaratikKontrol
#include "model/entities/entity_members.inc"
};
