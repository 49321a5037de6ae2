#pragma once
// CaseCell: the picture of one cell of the decorative reel (its parent is the cell's frame). Each
// spin sets it up anew: a rarity by the thresholds, then a picture of that rarity and the frame's
// colour of that rarity.

#include <vector>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {
class Fields;
class Random;
}  // namespace platform

class CaseCell final : public platform::ComponentOf<CaseCell> {
 public:
  struct ListOfSprites {
    std::vector<std::string> Sprites;
  };

  std::vector<ListOfSprites> _sprites;  // one group per rarity
  std::vector<int> _changes;            // rarity thresholds, one per rarity step (0 to 99)
  std::vector<platform::Color> _colors;  // frame colour per rarity

  // Rarity k is the first i for which a fresh draw from 0 to 99 exceeds _changes[i] (the number of
  // thresholds when none does); the picture is drawn from group k and the frame takes colour k. A
  // group that is missing or empty leaves the cell as it is; a missing colour leaves the frame's.
  void set_up(platform::Random& random);
  // The rarity alone, for the set-up.
  size_t draw_rarity(platform::Random& random) const;

  // Fields: "_sprites" (one text per group: the group's sprite paths separated by commas),
  // "_changes", "_colors" (r, g, b, a from 0 to 1, four numbers per colour).
  void describe(platform::Fields& f) override;

 protected:
  void awake() override;

 private:
  std::vector<std::string> sprite_groups_;
  std::vector<float> colour_numbers_;
};
