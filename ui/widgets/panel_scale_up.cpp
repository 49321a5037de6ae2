/*
 * Restarts a scale-up routine on each enable, driven by the scene's frame time.
 */
#include "ui/widgets/panel_scale_up.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

void PanelAcilisAnimasyonu::on_enable() { start_routine(ScaleUp()); }

platform::Routine PanelAcilisAnimasyonu::ScaleUp() {
  platform::GameObject& panel = game_object();
  panel.set_local_scale({0, 0, 0});
  float elapsed = 0;
  while (elapsed < animationDuration) {
    elapsed += scene().time().delta_time;
    // With a duration of 0.5, an elapsed 0.125 gives scale 0.25; a long last frame is cut to 1.
    float s = animationDuration > 0 ? elapsed / animationDuration : 1;
    s = s < 0 ? 0 : (s > 1 ? 1 : s);
    panel.set_local_scale({s, s, s});
    co_await platform::next_frame();
  }
  // Also the whole effect when the duration is 0 or less, as the loop is then skipped.
  panel.set_local_scale({1, 1, 1});
}

void PanelAcilisAnimasyonu::describe(platform::Fields& f) { f.number("animationDuration", animationDuration); }
