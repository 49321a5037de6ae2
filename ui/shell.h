#pragma once
// The interface shell: the menu manager and its panels, notices, the log book, localisation, the
// settings panel and the interface widgets, which every other feature shows itself through.
//
// install() registers the shell's component types, GameManager's start sequence, clock and tick,
// the shell's handlers on GameManager, the bodies of the log book and the older notice panel, and
// the premium prices' follow-up of my ship's premium state.

namespace model {
class Installer;
}

namespace ui {

void install(model::Installer& in);

}  // namespace ui
