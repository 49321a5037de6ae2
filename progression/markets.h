#pragma once
// The markets of the shop: the black market, the auction, promotion codes and the referral reward.
// install_markets() registers their component, handlers, bodies and requests; progression's
// install() calls it.

namespace model {
class Installer;
}

namespace progression {

void install_markets(model::Installer& in);

}  // namespace progression
