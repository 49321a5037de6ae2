/*
 * Drives the shortcut bar each frame: once the HUD panel is active and my ship exists, it restores
 * the stored items, then passes digit keys on unless a field has focus.
 */
#include "world/shortcut_bar_input.h"

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"
#include "ui/menu_manager.h"
#include "world/shortcut_bar.h"

namespace world {

void ShortcutBarInput::start() { events_ = platform::EventSystem::find(scene()); }

void ShortcutBarInput::update() {
  MenuManager* mm = MenuManager::menuManager;
  const platform::GameObject* hud = mm ? mm->OyunIciPanel.get() : nullptr;
  if (!hud || !hud->active_in_hierarchy() || !model::my_ship()) return;
  // Taken only after the checks above, so a hidden HUD does not use up the restore.
  if (restore_.take()) AyarlariYukle(*mm);
  platform::EventSystem* events = events_.get();
  if (events && !events->focused_field()) SkillBarKisayollarinaBasildimiKontrolu(*mm, events->input());
}

}  // namespace world
