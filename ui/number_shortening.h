#pragma once
// GameManager.SayilariKisalt: large numbers shortened for ranking rows (1500 -> "1.5K").

#include <string>

// The number divided by the largest unit it reaches (T = 10^12, B = 10^9, M = 10^6, K = 1000),
// written "0.##" with the unit's letter; below 1000 (and negative) written as a whole number.
// Comparisons and the division are in single precision, with no carry into the next unit
// (999,999 -> "1000K"). NaN and infinities are written as such, without a unit.
std::string SayilariKisalt(float number);
