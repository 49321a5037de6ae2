#pragma once
// Ship progression and the economy: ships and class ships, cannons, designs, deck level, skills, officers, rank and experience, counters, the shop and the markets.
// install() registers the feature's component types, handlers and bodies.

namespace model {
class Installer;
}

namespace progression {

void install(model::Installer& in);

}  // namespace progression
