#pragma once
// TooltipManager: the stat tooltip of a UI widget. When the widget starts it takes the animator of
// its own object and writes the text of its stat number (tooltipId) into its label, in the language
// of that moment: the keys of the table below, the fixed "VIP" for 3, and for any other number the
// label keeps its scene text. While the pointer is over the widget the animator is in
// "Tooltip In", after it leaves in "Tooltip Out". The box itself is shown on hover by the
// platform's TooltipHolder on the same widget (with no text of its own, so that it keeps this one).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Animator;
class Label;
}  // namespace platform

class TooltipManager final : public platform::ComponentOf<TooltipManager>,
                             public platform::PointerEnterHandler,
                             public platform::PointerExitHandler {
 public:
  platform::Handle<platform::Label> tooltipTxtObj;
  std::string tooltipText;  // kept for the scene; not read
  platform::Handle<platform::Animator> tooltipAnimator;
  int32_t tooltipId = -1;

  // The tooltip text of a stat number, or nullopt when the number has none.
  static std::optional<std::string> text_for(int32_t tooltip_id);

  void on_pointer_enter(platform::PointerEventData& e) override;
  void on_pointer_exit(platform::PointerEventData& e) override;

  // Fields: "tooltipTxtObj", "tooltipText", "tooltipId".
  void describe(platform::Fields& f) override;

 protected:
  void start() override;

 private:
  void play(const char* state);
};
