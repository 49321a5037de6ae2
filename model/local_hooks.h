#pragma once
// The events of the local hooks (model/local_hooks.def): on::<class>::<name>.

#include <cstdint>
#include <string>

#include "model/field_macros.h"

class Player;
class GameManager;

#define HOOK(cls, name, ...) MODEL_HOOK_EVENT(cls, name, __VA_ARGS__)
#include "model/local_hooks.def"
