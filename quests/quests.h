#pragma once
// Quests, daily quests, the daily login reward, events and event maps.
// install() registers the feature's component types, handlers and bodies.

namespace model {
class Installer;
}

namespace quests {

void install(model::Installer& in);

}  // namespace quests
