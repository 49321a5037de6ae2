/*
 * Expands entity_calls.inc so that TentakelKontrol's declared members get definitions.
 */
#include "model/entities/tentacle.h"

#include "model/call_sending.h"

#define MODEL_ENTITY TentakelKontrol
#include "model/entities/entity_calls.inc"
