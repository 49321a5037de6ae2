/*
 * Hands the name in a member row to social::FilodanOyuncuAt when pressed. The label is read at
 * that moment, and a missing label gives an empty name.
 */
#include "social/fleet_kick_button.h"

#include "model/game_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/label.h"
#include "social/fleet_membership.h"

void FilodanOyuncuAt::FilodanAt() {
  const platform::Label* name = OyuncuAd.get();
  if (GameManager* gm = GameManager::gm) social::FilodanOyuncuAt(*gm, name ? name->text() : std::string());
}

void FilodanOyuncuAt::describe(platform::Fields& f) {
  f.ref("OyuncuAd", OyuncuAd, platform::Optional);
  f.ref("FilodanAtText", FilodanAtText, platform::Optional);
  f.handler("FilodanAt", &FilodanOyuncuAt::FilodanAt);
}
