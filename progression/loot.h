#pragma once
// Loot and reels: the witch's cauldron, the star maps and hull buffs, the cartographer officer,
// the silver case and the decorative reel. install_loot() registers their components, handlers,
// bodies and subscribers; progression's install() calls it.

namespace model {
class Installer;
}

namespace progression {

void install_loot(model::Installer& in);

}  // namespace progression
