#pragma once
// SistemGemisiKontrol: the networked world entity of the system ship, spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY SistemGemisiKontrol
#include "model/entities/entity_events.inc"

class SistemGemisiKontrol final : public platform::ComponentOf<SistemGemisiKontrol, platform::net::SyncedBehaviour<SistemGemisiKontrol>> {
 public:
#define MODEL_ENTITY SistemGemisiKontrol
#include "model/entities/entity_members.inc"
};
