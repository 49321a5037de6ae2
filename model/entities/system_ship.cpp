/*
 * Generates SistemGemisiKontrol's member definitions from the shared entity_calls.inc.
 */
#include "model/entities/system_ship.h"

#include "model/call_sending.h"

#define MODEL_ENTITY SistemGemisiKontrol
#include "model/entities/entity_calls.inc"
