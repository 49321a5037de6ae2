/*
 * Composes a progress bar's label according to BarType. Type 0 goes to the base class, while type
 * 1 is built from my ship's experience points and ignores the bar and fraction passed in.
 */
#include "progression/experience_bar_text.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/text/number_format.h"

bool BarViewValueText::compose(const platform::ValueBar& bar, float fraction, std::string& out) {
  if (BarType == 0) return ValueBarText::compose(bar, fraction, out);
  if (BarType != 1) return false;
  const Player* ship = model::my_ship();
  if (!ship) return false;
  // A num_decimals of 2 gives "N2"; -1 becomes "N0" and 20 becomes "N15".
  const std::string format = "N" + std::to_string(std::clamp(num_decimals, 0, 15));
  out = prefix + platform::format_number(int64_t{ship->oyuncuTecrubePuan}, format) + number_unit;
  if (show_max_value) out += " / " + platform::format_number(static_cast<double>(max_value), format) + number_unit;
  out += suffix;
  return true;
}

void BarViewValueText::describe(platform::Fields& f) {
  ValueBarText::describe(f);
  f.integer("BarType", BarType);
}
