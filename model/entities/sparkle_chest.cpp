/*
 * Expands entity_calls.inc for SandikKontrol, which derives from plain NetworkBehaviour.
 */
#include "model/entities/sparkle_chest.h"

#include "model/call_sending.h"

#define MODEL_ENTITY SandikKontrol
#include "model/entities/entity_calls.inc"
