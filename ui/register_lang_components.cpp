/*
 * Ties component types to the names they are looked up by, skipping names the registry already
 * holds, so a repeated call adds no second entry.
 */
#include "ui/register_lang_components.h"

#include "platform/scene/component_registry.h"
#include "ui/dildegistirme.h"
#include "ui/languages_manager.h"
#include "ui/settings_panel.h"
#include "ui/widgets/drag_window.h"
#include "ui/widgets/fps_logger.h"
#include "ui/widgets/hover_menu.h"
#include "ui/widgets/panel_scale_up.h"
#include "ui/widgets/pointer_follower.h"
#include "ui/widgets/self_clearing_label.h"
#include "ui/widgets/sub_menu_bar.h"
#include "ui/widgets/turn_animation.h"

namespace {

template <class T>
void add_once(platform::ComponentRegistry& registry, const char* name) {
  // An earlier registration under the same name wins, even if it was made for another type.
  if (!registry.find(name)) registry.add<T>(name);
}

}  // namespace

void register_lang_components(platform::ComponentRegistry& registry) {
  // Runs on every call, because the name check covers component types only.
  settings_panel::add_game_manager_feature();
  // The string, not the class name, is the key; renaming a class leaves it unchanged unless the
  // string is edited too.
  add_once<LanguagesManager>(registry, "LanguagesManager");
  add_once<Dildegistirme>(registry, "Dildegistirme");
  add_once<GrapichSettings>(registry, "GrapichSettings");
  add_once<ShowHide>(registry, "ShowHide");
  add_once<Drag>(registry, "Drag");
  add_once<AltMenuAcmaKapama>(registry, "AltMenuAcmaKapama");
  add_once<MenuKaydirici>(registry, "MenuKaydirici");
  add_once<MenuleriListele>(registry, "MenuleriListele");
  add_once<DondurmeAnimasyonu>(registry, "DondurmeAnimasyonu");
  add_once<FpsDebuger>(registry, "FpsDebuger");
  add_once<PanelAcilisAnimasyonu>(registry, "PanelAcilisAnimasyonu");
  add_once<TextIciBosalt>(registry, "TextIciBosalt");
}
