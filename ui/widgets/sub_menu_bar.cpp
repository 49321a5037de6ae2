/*
 * Opens and closes four sub-menus through one shared toggle(), which reads the current state from
 * the menu object itself, so no separate record of the open one is kept.
 */
#include "ui/widgets/sub_menu_bar.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"

void AltMenuAcmaKapama::TumAltMenuleriKapat() {
  for (auto* menu : {&Etkinlik, &Liman, &Menu, &Siralama})
    if (*menu) (*menu)->set_active(false);
}

void AltMenuAcmaKapama::toggle(const platform::Handle<platform::GameObject>& menu) {
  if (!menu) return;
  if (menu->active_self()) {
    menu->set_active(false);
    return;
  }
  // Closing comes first because the loop covers this menu too; the other order would hide it
  // again.
  TumAltMenuleriKapat();
  menu->set_active(true);
}

void AltMenuAcmaKapama::describe(platform::Fields& f) {
  f.ref("Etkinlik", Etkinlik);
  f.ref("Liman", Liman);
  f.ref("Menu", Menu);
  f.ref("Siralama", Siralama);
  f.handler("TumAltMenuleriKapat", &AltMenuAcmaKapama::TumAltMenuleriKapat);
  f.handler("EtkinlikAc", &AltMenuAcmaKapama::EtkinlikAc);
  f.handler("LimanAc", &AltMenuAcmaKapama::LimanAc);
  f.handler("MenuAc", &AltMenuAcmaKapama::MenuAc);
  f.handler("SiralamaAc", &AltMenuAcmaKapama::SiralamaAc);
}
