/*
 * Runs a spin in two steps: Scroll resets position and speed and redraws the cells, then update
 * moves the reel until the speed is used up and clears the flag, which lets the next press
 * through.
 */
#include "progression/decorative_reel.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "progression/decorative_reel_cell.h"
#include "ui/feature_support.h"

void CaseScroll::Scroll() {
  if (_isScrolling) return;
  game_object().rect().anchored_position = {kStartX, 0};
  _speed = kStartSpeed;
  _isScrolling = true;
  if (_cells.empty())
    for (int i = 0; i < kCells; ++i)
      if (platform::GameObject* copy = ui::make_row(game_object(), cellTemplate))
        if (auto* c = copy->get_component_in_children<CaseCell>(true)) _cells.emplace_back(c);
  for (const platform::Handle<CaseCell>& c : _cells)
    if (CaseCell* live = c.get()) live->set_up(random_.get());
}

void CaseScroll::update() {
  if (!_isScrolling && _speed == 0) return;  // at rest: nothing moves
  const float dt = scene().time().delta_time;
  // At speed 4, a frame of 1/60 second gives 1500 x 4 / 60 = 100, just at the cap; at speed 2 it
  // gives 50.
  if (const float step = std::min(kMaxStep, kSpeedScale * _speed * dt); step != 0)
    game_object().rect().anchored_position.x -= step;
  if (_speed > 0) {
    // The speed may dip below 0 here; the next frame sets it to 0 and ends the spin.
    _speed -= dt;
  } else {
    _speed = 0;
    _isScrolling = false;
  }
}

void CaseScroll::describe(platform::Fields& f) {
  f.template_ref("cellTemplate", cellTemplate, platform::Optional);
  f.number("_speed", _speed);
  f.boolean("_isScrolling", _isScrolling);
  f.handler("Scroll", &CaseScroll::Scroll);
}
