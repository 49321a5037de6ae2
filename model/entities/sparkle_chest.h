#pragma once
// SandikKontrol: the networked world entity of the sparkle chest, spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY SandikKontrol
#include "model/entities/entity_events.inc"

class SandikKontrol final : public platform::ComponentOf<SandikKontrol, platform::net::NetworkBehaviour> {
 public:
#define MODEL_ENTITY SandikKontrol
#include "model/entities/entity_members.inc"
};
