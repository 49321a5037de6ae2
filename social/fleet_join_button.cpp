/*
 * Applies to the fleet of one search row by handing filoId to social::FiloBasvur. The id must be
 * filled in before the press; until then it is -1, which is passed on unchanged.
 */
#include "social/fleet_join_button.h"

#include "model/game_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/label.h"
#include "social/fleet_membership.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

void FiloBasvuruAt::awake() { ui::set_text(katilText, shell_text("FiloKatil")); }

void FiloBasvuruAt::filoBasvur() {
  if (GameManager* gm = GameManager::gm) social::FiloBasvur(*gm, filoId);
}

void FiloBasvuruAt::describe(platform::Fields& f) {
  f.integer("filoId", filoId);
  f.ref("katilText", katilText, platform::Optional);
  f.handler("filoBasvur", &FiloBasvuruAt::filoBasvur);
}
