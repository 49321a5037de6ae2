#pragma once
// Fleets, fleet islands, diplomacy, chat, rankings, profiles and moderation.
// install() registers the feature's component types, handlers and bodies.

namespace model {
class Installer;
}

namespace social {

void install(model::Installer& in);

}  // namespace social
