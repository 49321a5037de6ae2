/*
 * Defines BaronKontrol's replicated table and calls by expanding the shared entity_calls.inc.
 */
#include "model/entities/boss.h"

#include "model/call_sending.h"

#define MODEL_ENTITY BaronKontrol
#include "model/entities/entity_calls.inc"
