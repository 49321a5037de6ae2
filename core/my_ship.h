#pragma once
// Small helpers of the sign-in and account flows: my ship's Player and the scene's managers.

#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "core/player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace signin {

// My ship's Player, or nullptr before the server has given one.
inline Player* my_ship() {
  GameManager* gm = GameManager::gm;
  platform::GameObject* ship = gm ? gm->BenimGemim.get() : nullptr;
  return ship ? ship->get_component<Player>() : nullptr;
}

inline void show(const platform::Handle<platform::GameObject>& o, bool on) {
  if (platform::GameObject* obj = o.get()) obj->set_active(on);
}

// A notice whose title and text are localisation keys.
inline void notice(std::string_view title_key, std::string_view text_key) {
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(shell_text(title_key), shell_text(text_key));
}

}  // namespace signin
