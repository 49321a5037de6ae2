#pragma once
// BarViewValueText: the number label of a progress bar with a mode of its own, BarType. Type 0
// writes the platform's standard text (the bar's fraction between minValue and maxValue); type 1
// writes my ship's experience points as they are, so that with maxValue set to the level's
// maximum the label reads experience " / " maximum; any other type leaves the text as it is. It
// rebuilds when the platform's number view does (the type-0 value changed, or a negative
// fraction).

#include <cstdint>
#include <string>

#include "platform/ui/value_bar.h"

class BarViewValueText final : public platform::ComponentOf<BarViewValueText, platform::ValueBarText> {
 public:
  int32_t BarType = 0;

  // Fields: ValueBarText's, "BarType".
  void describe(platform::Fields& f) override;

 protected:
  bool compose(const platform::ValueBar& bar, float fraction, std::string& out) override;
};
