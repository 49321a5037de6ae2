#pragma once
// CaseScroll: the decorative reel beside the silver case, 100 cells that spin on a button press,
// each showing a random picture in a random rarity colour (CaseCell). It sends nothing, grants
// nothing and logs nothing. A spin puts the reel at (1080, 0) in its parent, speed 4, and each
// frame moves it left by min(100, 1500 x speed x frame time) while the speed falls by the frame
// time, so it lasts about 4 seconds; a press while it spins is ignored. The cells are made once,
// at the first spin, and drawn anew on every spin.

#include <vector>

#include "platform/device/random.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
}  // namespace platform

class CaseCell;

class CaseScroll final : public platform::ComponentOf<CaseScroll> {
 public:
  static constexpr int kCells = 100;
  static constexpr float kStartX = 1080, kStartSpeed = 4, kSpeedScale = 1500, kMaxStep = 100;

  platform::Handle<platform::GameObject> cellTemplate;  // the cell template; a CaseCell in its children
  float _speed = 0;
  bool _isScrolling = false;
  std::vector<platform::Handle<CaseCell>> _cells;

  // The spin button.
  void Scroll();

  // The source of the cells' draws; by default one of its own, seeded from the system.
  void set_random(platform::Random& random) { random_.inject(random); }

  // Fields: "cellTemplate", "_speed", "_isScrolling"; handler "Scroll".
  void describe(platform::Fields& f) override;

 protected:
  void update() override;

 private:
  platform::InjectableRandom random_;
};
