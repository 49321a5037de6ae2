/*
 * Expands entity_calls.inc with SistemYaratikKontrol as the class it defines for.
 */
#include "model/entities/sea_creature.h"

#include "model/call_sending.h"

#define MODEL_ENTITY SistemYaratikKontrol
#include "model/entities/entity_calls.inc"
