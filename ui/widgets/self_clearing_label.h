#pragma once
// TextIciBosalt: a label that fades out over 12 seconds after each change of its text and then
// empties itself. A new text shows at once at the label's original colour and restarts the fade.

#include <string>

#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class Label;
}

class TextIciBosalt final : public platform::ComponentOf<TextIciBosalt> {
 public:
  static constexpr float kFadeSeconds = 12;

  platform::Handle<platform::Label> metinYazisiText;  // unset: the object's own label
  platform::RoutineId clearCoroutine = 0;            // the running fade, 0 when none
  std::string metinyazisi;                           // the last text seen
  platform::Color originalColor;

  // The fade routine: from originalColor to transparent over kFadeSeconds, then the text is
  // emptied.
  platform::Routine ClearTextAfterDelay();

  // Fields: "metinYazisiText" (optional).
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void update() override;
};
