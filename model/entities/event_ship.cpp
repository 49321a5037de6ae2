/*
 * Expands the shared entity_calls.inc to define the members EtkinlikSistemGemisiKontrol declares.
 */
#include "model/entities/event_ship.h"

#include "model/call_sending.h"

#define MODEL_ENTITY EtkinlikSistemGemisiKontrol
#include "model/entities/entity_calls.inc"
