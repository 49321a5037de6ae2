/*
 * Moves the reel towards its winning tile each frame, taking the tile's index and the landing
 * offset from the CaseScript found among its ancestors. The distance is measured anew every frame,
 * so the strip slows as it gets closer.
 */
#include "progression/case_strip.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "progression/silver_case.h"

CaseScript* ScrollScript::owner() {
  // The walk up the parents runs only while the cached handle gives nothing.
  if (CaseScript* c = case_.get()) return c;
  for (platform::GameObject* o = game_object().parent(); o; o = o->parent())
    if (auto* c = o->get_component<CaseScript>()) {
      case_ = platform::Handle<CaseScript>(c);
      return c;
    }
  return nullptr;
}

void ScrollScript::update() {
  CaseScript* box = owner();
  // The sign test must come before the cast below, where a negative index would become a huge
  // size_t.
  if (!box || box->durulacakOdulSirasi < 0) return;
  const platform::GameObject* tile = game_object().child(static_cast<size_t>(box->durulacakOdulSirasi));
  if (!tile) return;
  const float d = box->game_object().position().x - tile->position().x + static_cast<float>(box->kaymaXDegeri);
  if (d >= -kStopDistance) {
    hiz = 0;
    return;
  }
  hiz = 0.5f * d;
  float step = hiz * scene().time().delta_time;
  // Both values are negative here, so the smaller is the longer move: with d = -200, speed -100
  // and a 3 second frame, -300 is cut to -200.
  if (step < d) step = d;  // never past the landing point
  progression::move_case_x(game_object(), step);
}

void ScrollScript::describe(platform::Fields& f) { f.number("hiz", hiz); }

namespace progression {

void place_case_object(platform::GameObject& obj, float x, float y) {
  obj.rect().anchored_position = {x, y};
  obj.set_local_position({x, y, obj.local_position().z});
}

void move_case_x(platform::GameObject& obj, float dx) {
  const platform::Vec3 p = obj.local_position();
  place_case_object(obj, p.x + dx, p.y);
}

}  // namespace progression
