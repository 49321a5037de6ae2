#pragma once
// ValueBar: a progress bar (health, experience) showing value / maximum as a fraction clamped to
// 0..1 (0 when the maximum is 0 or below). The shown fraction follows at `speed` per second (0 =
// at once); each change of it goes to the fill (an image's fill amount and/or a rect's anchors)
// and to the number view, which is the ValueBarView component on the child "BarHolder/Percentage"
// unless one is set.
//
// ValueBarText is the platform's number view: prefix, the value, unit, " / " max + unit when
// show_max_value, suffix; the value is min_value + fraction * (max_value - min_value) written as
// "N<num_decimals>" after rounding half to even. It rebuilds only when that value changes (by more
// than about one millionth) or the fraction is negative. A game view derives from it and overrides
// compose() to supply its own text for the modes it adds.

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace platform {

class ValueBar;

class ValueBarView {
 public:
  virtual ~ValueBarView() = default;
  virtual void show_fraction(const ValueBar& bar, float fraction) = 0;
};

class ValueBar : public ComponentOf<ValueBar> {
 public:
  static constexpr const char* kNumberViewPath = "BarHolder/Percentage";

  float value() const { return value_; }
  float max_value() const { return max_; }
  void set_value(float value, float maximum);
  void set_value(float value) { set_value(value, max_); }
  void set_max_value(float maximum) { set_value(value_, maximum); }
  // Where the bar is heading, and what it shows now.
  float fraction() const;
  float shown_fraction() const { return shown_; }
  // Jumps to the target at once.
  void finish_animation();

  float speed = 0;  // fraction per second; 0 shows changes at once
  Handle<Image> fill_image;      // its fill amount = the shown fraction
  Handle<GameObject> fill_rect;  // its horizontal anchors span 0..shown fraction
  ComponentHandle number_view;   // a ValueBarView; default: the one at "BarHolder/Percentage"

  // Fields: "value", "maxValue", "speed", "fillImage", "fillRect", "numberView".
  void describe(Fields& f) override;

 protected:
  void awake() override;
  void update() override;

 private:
  void show(float f);
  float value_ = 0, max_ = 100;
  float shown_ = -1;  // nothing shown yet
};

class ValueBarText : public ComponentOf<ValueBarText>, public ValueBarView {
 public:
  Handle<Label> text;  // the label it writes; default: the label on its own object
  std::string prefix;
  float min_value = 0;
  float max_value = 100;
  int num_decimals = 0;
  bool show_max_value = false;
  std::string number_unit;
  std::string suffix;
  float last_display_value = 0;

  void show_fraction(const ValueBar& bar, float fraction) override;
  // The standard text for a fraction.
  std::string standard_text(float fraction) const;

  // Fields: "text", "prefix", "minValue", "maxValue", "numDecimals", "showMaxValue", "numberUnit",
  // "suffix".
  void describe(Fields& f) override;

 protected:
  // The text for a fraction; false leaves the label as it is. Views with modes of their own
  // override this (and may call standard_text).
  virtual bool compose(const ValueBar& bar, float fraction, std::string& out);
  void awake() override;
};

}  // namespace platform
