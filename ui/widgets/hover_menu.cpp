/*
 * Switches the AcilacakMenu object on at pointer enter and off at pointer exit, testing the
 * optional reference each time.
 */
#include "ui/widgets/hover_menu.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"

void MenuleriListele::on_pointer_enter(platform::PointerEventData&) {
  if (AcilacakMenu) AcilacakMenu->set_active(true);
}

void MenuleriListele::on_pointer_exit(platform::PointerEventData&) {
  if (AcilacakMenu) AcilacakMenu->set_active(false);
}

void MenuleriListele::describe(platform::Fields& f) { f.ref("AcilacakMenu", AcilacakMenu, platform::Optional); }
