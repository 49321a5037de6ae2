#pragma once
// Small helpers for the references the managers hold: each does nothing when the reference is
// none (the scene may not have the object).

#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/ui/label.h"

namespace ui {

inline void show(const platform::Handle<platform::GameObject>& o, bool on) {
  if (platform::GameObject* obj = o.get()) obj->set_active(on);
}

inline void set_text(const platform::Handle<platform::Label>& label, std::string_view text) {
  if (platform::Label* l = label.get()) l->set_text(text);
}

}  // namespace ui
