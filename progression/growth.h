#pragma once
// Ship growth: skills and level skills, rank and experience, the shipyard's ships and designs,
// and the deck level. install_growth() registers their components, scene handlers and bodies;
// progression's install() calls it.

namespace model {
class Installer;
}

namespace progression {

void install_growth(model::Installer& in);

}  // namespace progression
