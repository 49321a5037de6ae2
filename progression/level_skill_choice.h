#pragma once
// SeciliSeviyeYetenegi: on the level-skill description panel, the level skill it shows (1 attack,
// 2 defence, 3 economy; 0 until one is opened).

#include <cstdint>

#include "platform/scene/component.h"

class SeciliSeviyeYetenegi final : public platform::ComponentOf<SeciliSeviyeYetenegi> {
 public:
  int32_t SeciliSeviyeYetenegiId = 0;

  // Fields: "SeciliSeviyeYetenegiId".
  void describe(platform::Fields& f) override;
};
