/*
 * Turns a value and a maximum into a fraction and pushes it to a fill and a number view.
 * set_value() stores the inputs; with no speed, or before anything was shown, the fraction goes
 * out at once, otherwise update() walks shown_ towards it frame by frame. Every output passes
 * through show(), so image, rect and view get the same number. The text view then turns that
 * fraction back into a number within its own range and rewrites its label when the number changes.
 */
#include "platform/ui/value_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/number_format.h"

namespace platform {

namespace {

// NaN fails the first comparison, so it becomes 0.
float clamp01(float f) { return f > 0 ? (f < 1 ? f : 1) : 0; }

bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}

}  // namespace

void ValueBar::set_value(float value, float maximum) {
  value_ = std::isnan(value) ? 0 : value;
  max_ = std::isnan(maximum) ? 0 : maximum;
  // With a speed set and something already shown, nothing is drawn here; update() carries the bar
  // over.
  if (speed <= 0 || shown_ < 0) show(fraction());
}

float ValueBar::fraction() const { return max_ > 0 ? clamp01(value_ / max_) : 0; }

void ValueBar::finish_animation() { show(fraction()); }

void ValueBar::show(float f) {
  if (f == shown_) return;
  shown_ = f;
  if (Image* img = fill_image.get()) img->set_fill_amount(f);
  if (GameObject* r = fill_rect.get()) {
    r->rect().anchor_min.x = 0;
    r->rect().anchor_max.x = f;
  }
  // The handle holds a plain Component, so the cast finds the view interface; a component without
  // it is skipped.
  if (auto* view = dynamic_cast<ValueBarView*>(number_view.get())) view->show_fraction(*this, f);
}

void ValueBar::update() {
  const float target = fraction();
  if (shown_ == target || speed <= 0) return;
  const float step = speed * scene().time().delta_time;
  // min and max stop the step at the target, so the equality test above does become true. From 0.2
  // to 0.5 at speed 1 and 0.1 s frames it shows 0.3, 0.4, 0.5.
  show(shown_ < target ? std::min(target, shown_ + step) : std::max(target, shown_ - step));
}

void ValueBar::awake() {
  if (!number_view) {
    if (GameObject* holder = game_object().find(kNumberViewPath)) {
      for (size_t i = 0; i < holder->component_count(); ++i) {
        Component* c = holder->component(i);
        if (dynamic_cast<ValueBarView*>(c)) {
          number_view = c;
          break;
        }
      }
    }
  }
  // A value set before the first activation reached no number view: show it again, to all.
  shown_ = -1;
  // fraction() is never negative, so it differs from -1 and show() can't return early.
  show(fraction());
}

void ValueBar::describe(Fields& f) {
  f.number("value", value_);
  f.number("maxValue", max_);
  f.number("speed", speed);
  f.ref("fillImage", fill_image, Optional);
  f.ref("fillRect", fill_rect, Optional);
  f.ref("numberView", number_view, Optional);
}

std::string ValueBarText::standard_text(float fraction) const {
  const int d = std::clamp(num_decimals, 0, 15);
  const std::string format = "N" + std::to_string(d);
  // With a range of 0 to 200, no decimals and fraction 0.333, 66.6 is written as 67.
  const double v = round_half_even(min_value + clamp01(fraction) * (max_value - min_value), d);
  std::string out = prefix + format_number(v, format) + number_unit;
  if (show_max_value) out += " / " + format_number(static_cast<double>(max_value), format) + number_unit;
  return out + suffix;
}

bool ValueBarText::compose(const ValueBar& bar, float fraction, std::string& out) {
  (void)bar;
  out = standard_text(fraction);
  return true;
}

void ValueBarText::show_fraction(const ValueBar& bar, float fraction) {
  const int d = std::clamp(num_decimals, 0, 15);
  const auto v = static_cast<float>(round_half_even(min_value + clamp01(fraction) * (max_value - min_value), d));
  // Fractions that round to the same number stop here: 0.501 and 0.504 of 0 to 100 both give 50. A
  // negative fraction skips the test and forces a rewrite.
  if (fraction >= 0 && approximately(v, last_display_value)) return;
  last_display_value = v;
  // Looked up here too, since a bar may call before this object's awake() has run.
  if (!text) text = game_object().get_component<Label>();
  std::string out;
  if (compose(bar, fraction, out))
    if (Label* l = text.get()) l->set_text(out);
}

void ValueBarText::awake() {
  if (!text) text = game_object().get_component<Label>();
}

void ValueBarText::describe(Fields& f) {
  f.ref("text", text, Optional);
  f.string("prefix", prefix);
  f.number("minValue", min_value);
  f.number("maxValue", max_value);
  f.integer("numDecimals", num_decimals);
  f.boolean("showMaxValue", show_max_value);
  f.string("numberUnit", number_unit);
  f.string("suffix", suffix);
}

}  // namespace platform
