#pragma once
// The stacking of the interface's panels: the panel opened last is drawn on top and takes the
// presses, whichever canvas it lives in.
//
// Panels live in the main canvas beside the HUD or in canvases of their own (one per feature).
// Canvases draw by sort order, then hierarchy order; those from kOverlaySortOrder up (the exit
// screen, the notices) stay above every panel. Opening a panel puts it last among its siblings and
// its canvas last among the scene's roots, and raises the canvas's sort order to the highest one of
// the canvases below the overlays that show something, so it draws above them.
//
//   ui::bring_to_front(*panel);            // after showing it
//   if (GameObject* top = ui::top_panel(panels, events)) top->set_active(false);   // Esc

#include <vector>

#include "platform/scene/handle.h"

namespace platform {
class EventSystem;
class GameObject;
}  // namespace platform

namespace ui {

inline constexpr int kOverlaySortOrder = 50;

void bring_to_front(platform::GameObject& panel);

// The shown panel among `panels` that is drawn on top, or nullptr when none is shown.
platform::GameObject* top_panel(const std::vector<platform::GameObject*>& panels, platform::EventSystem& events);

}  // namespace ui
