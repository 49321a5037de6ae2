#pragma once
// FiloBasvuruAt: the join control of a fleet search row. The search reply stores the row's fleet
// id; the row's join button, bound to filoBasvur in the row template, applies to that fleet. Its
// caption takes the text of "FiloKatil" when the row is made.

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class Label;
}  // namespace platform

class FiloBasvuruAt final : public platform::ComponentOf<FiloBasvuruAt> {
 public:
  int32_t filoId = -1;
  platform::Handle<platform::Label> katilText;  // the join button's caption

  void filoBasvur();

  // Fields: "filoId", "katilText"; handler "filoBasvur".
  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
};
