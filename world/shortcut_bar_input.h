#pragma once
// ShortcutBarInput: drives the shortcut bar in game, once my ship exists and the in-game interface
// shows. It restores the bar from the stored slots once per scene start, and checks the digit keys
// each frame, except while a text field has the keyboard (typing a chat line uses no item).

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/shortcut_slots.h"

namespace platform {
class EventSystem;
}

namespace world {

class ShortcutBarInput final : public platform::ComponentOf<ShortcutBarInput> {
 protected:
  void start() override;
  void update() override;

 private:
  BarRestoreOnce restore_;
  platform::Handle<platform::EventSystem> events_;
};

}  // namespace world
