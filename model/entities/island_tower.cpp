/*
 * Supplies KuleKontrol's out-of-class definitions through one expansion of entity_calls.inc.
 */
#include "model/entities/island_tower.h"

#include "model/call_sending.h"

#define MODEL_ENTITY KuleKontrol
#include "model/entities/entity_calls.inc"
