/*
 * Compares the card's design name with my ship's flags on each enable and switches the marker on
 * for a match. Without a ship, or with a flag other than 1, the marker keeps its state.
 */
#include "progression/design_lock.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"

void TasarimVarsaKilitle::on_enable() {
  const Player* ship = model::my_ship();
  if (!ship) return;
  const bool owned = (TasarimAdi == "Sultan" && ship->SultanGemiTasarimi == 1) ||
                     (TasarimAdi == "Columbus" && ship->ColumbusTasarimi == 1);
  if (!owned) return;
  if (platform::GameObject* marker = game_object().find("Kilit")) marker->set_active(true);
}

void TasarimVarsaKilitle::describe(platform::Fields& f) { f.string("TasarimAdi", TasarimAdi); }
