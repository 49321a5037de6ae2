#pragma once
// EtkinlikSistemGemisiKontrol: the networked world entity of the event ship, spawned by the server on every client: its
// replicated fields (model/entities/entity_fields.def) and its remote calls, whose bodies are the
// sea world's.

#include "model/entities/entity.h"

#define MODEL_ENTITY EtkinlikSistemGemisiKontrol
#include "model/entities/entity_events.inc"

class EtkinlikSistemGemisiKontrol final : public platform::ComponentOf<EtkinlikSistemGemisiKontrol, platform::net::SyncedBehaviour<EtkinlikSistemGemisiKontrol>> {
 public:
#define MODEL_ENTITY EtkinlikSistemGemisiKontrol
#include "model/entities/entity_members.inc"
};
