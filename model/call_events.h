#pragma once
// One event per broadcast and owner call, made from model/call_table.def: on::<Class>::<Name>
// holds the object the call arrived on (self) and the call's decoded arguments under their names
// in the table. The receiver raises it after the side check, the decode and the model's store;
// the one body a feature installs for it is the call's behaviour (model/hooks.h).
//
//   void TargetKuleDik(const on::Player::TargetKuleDik& e);   // e.self, e.donenDurum
//
// The arguments are views of the receiver's decoded values: a body that keeps one copies it.

#include <cstdint>
#include <string_view>

#include "model/call_args.h"
#include "model/call_macros.h"

class Player;
class GameManager;
class BaronKontrol;
class EtkinlikSistemGemisiKontrol;
class SistemGemisiKontrol;
class SistemYaratikKontrol;
class TentakelKontrol;
class KuleKontrol;
class SandikKontrol;

#define CALL(kind, cls, name, id, flag, ...) MODEL_EVENT_##kind(name, cls, name, id, __VA_ARGS__)
#define CALL_OVERLOAD(ev, kind, cls, name, id, flag, ...) MODEL_EVENT_##kind(ev, cls, name, id, __VA_ARGS__)
#include "model/call_table.def"
