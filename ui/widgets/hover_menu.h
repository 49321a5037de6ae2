#pragma once
// MenuleriListele: a menu shown while the pointer is over this object.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class GameObject;
}

class MenuleriListele final : public platform::ComponentOf<MenuleriListele>,
                              public platform::PointerEnterHandler,
                              public platform::PointerExitHandler {
 public:
  platform::Handle<platform::GameObject> AcilacakMenu;  // may be unset: then nothing happens

  void on_pointer_enter(platform::PointerEventData& e) override;
  void on_pointer_exit(platform::PointerEventData& e) override;

  // Fields: "AcilacakMenu" (optional).
  void describe(platform::Fields& f) override;
};
