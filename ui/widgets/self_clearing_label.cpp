/*
 * Watches a label by comparing its text each frame with the last text seen. A difference makes
 * update() stop the running fade, restore the colour and start ClearTextAfterDelay(), with
 * clearCoroutine linking the two.
 */
#include "ui/widgets/self_clearing_label.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

void TextIciBosalt::start() {
  if (!metinYazisiText) metinYazisiText = game_object().get_component<platform::Label>();
  if (!metinYazisiText) return;
  // The initial text is recorded as already seen, so it does not start a fade.
  metinyazisi = metinYazisiText->text();
  originalColor = metinYazisiText->color();
}

void TextIciBosalt::update() {
  platform::Label* label = metinYazisiText.get();
  // Setting the same text again is not noticed and leaves a running fade alone.
  if (!label || label->text() == metinyazisi) return;
  metinyazisi = label->text();
  if (clearCoroutine != 0) stop_routine(clearCoroutine);
  label->set_color(originalColor);
  clearCoroutine = start_routine(ClearTextAfterDelay());
}

platform::Routine TextIciBosalt::ClearTextAfterDelay() {
  platform::Color target = originalColor;
  target.a = 0;
  float t = 0;
  while (t < kFadeSeconds) {
    if (platform::Label* label = metinYazisiText.get()) {
      // Only alpha changes, since target shares the other channels: 3 seconds in, k is 0.25 and an
      // alpha of 1 has become 0.75.
      const float k = t / kFadeSeconds;
      label->set_color({originalColor.r + (target.r - originalColor.r) * k,
                        originalColor.g + (target.g - originalColor.g) * k,
                        originalColor.b + (target.b - originalColor.b) * k,
                        originalColor.a + (target.a - originalColor.a) * k});
    }
    co_await platform::next_frame();
    t += scene().time().delta_time;
  }
  if (platform::Label* label = metinYazisiText.get()) {
    label->set_color(target);
    label->set_text("");
  }
  // Tells update() that no fade is left to stop.
  clearCoroutine = 0;
}

void TextIciBosalt::describe(platform::Fields& f) { f.ref("metinYazisiText", metinYazisiText, platform::Optional); }
