/*
 * Adds the shell's feature first, then registers each component type whose name is still free.
 */
#include "ui/register_shell_components.h"

#include "core/game_manager.h"
#include "platform/scene/component_registry.h"
#include "ui/game_manager_shell.h"
#include "ui/log_book.h"
#include "ui/menu_manager.h"

void register_shell_components(platform::ComponentRegistry& registry) {
  add_game_manager_shell();
  // The check keeps an existing entry, so calling this again leaves the registered types
  // unchanged.
  if (!registry.find("GameManager")) registry.add<GameManager>("GameManager");
  if (!registry.find("MenuManager")) registry.add<MenuManager>("MenuManager");
  if (!registry.find("MiniSeyirDefteriGorunurlukKontrolu"))
    registry.add<MiniSeyirDefteriGorunurlukKontrolu>("MiniSeyirDefteriGorunurlukKontrolu");
}
